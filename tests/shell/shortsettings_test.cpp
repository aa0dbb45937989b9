// A settings file cut at every byte of its first three records: the start, password and home
// screens open on it without reading past its end, and nothing they do alone changes it; a
// format written into it changes its record only and grows the file no further than that record.
#include "shellfixture.h"
#include "platform/ui/forms.h"
#include "suite/mcomdba.h"
#include "suite/msettings.h"

using namespace plat;

namespace {
constexpr int kLongest = 900;  // three records
}

class ShortSettingsTest : public ShellUiTest, public ::testing::WithParamInterface<int> {
protected:
    void cutTo(int length) {
        writeSettingsFile(patternedSettings().left(length));
        dialogs->asked.clear();
    }
    void closeAll() {
        Forms::unloadAll();
        processEvents();
    }
    // The lengths of one slice of 0..900, so the slices run side by side.
    static constexpr int kSlice = 100;
    int first() const { return GetParam() * kSlice; }
    int last() const { return first() + kSlice == kLongest ? kLongest : first() + kSlice - 1; }
};

// The screens read records 78 and 79, beyond every length here, so each cut behaves alike: one
// length in seven and each record's edges stand for the rest and keep the run short. A file
// that ends before the log-in's fields is damage, never protection off.
TEST_P(ShortSettingsTest, TheScreensOpenOnShortFilesAsDamagedAndLeaveThemAsTheyWere) {
    for (int length = first(); length <= last(); ++length) {
        const int inRecord = length % 300;
        if (length % 7 != 0 && inRecord > 1 && inRecord < 299) continue;
        SCOPED_TRACE(length);
        cutTo(length);
        // No master record: Start says the file is damaged and asks for the password.
        f10011sta* s = start();
        ASSERT_NE(s, nullptr);
        startAndHandOver(s);
        EXPECT_EQ(home(), nullptr);
        EXPECT_NE(log(), nullptr);
        EXPECT_EQ(dialogs->messages(), QStringList{CutSettingsMessage(kSettings) + " The password is asked for."});
        closeAll();
        dialogs->asked.clear();
        // Switching protection on asks for the password first: there is none to check a typed
        // one against, so it is refused with the damage and no flag is written.
        s = start();
        f10012log* w = openLog(s, PasswordMode::ProtectionOn);
        ASSERT_NE(w, nullptr);
        type(w->txtpassw, QStringLiteral("secret"));
        w->cmdok->click();
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{CutSettingsMessage(kSettings)});
        EXPECT_EQ(home(), nullptr);
        EXPECT_EQ(fileBytes(kSettings).size(), length);
        EXPECT_TRUE(changedOffsets().isEmpty());
        closeAll();
        if (HasFailure()) break;
    }
}

TEST_P(ShortSettingsTest, AFormatWrittenIntoAShortFileChangesItsRecordOnly) {
    constexpr int kRecord = 2, kFrom = (kRecord - 1) * 300, kTo = kRecord * 300;
    for (int length = first(); length <= last(); ++length) {
        SCOPED_TRACE(length);
        cutTo(length);
        FormatRecord r = sampleRecord(kRecord, QStringLiteral("Cut file"));
        const int16_t result = WriteFormatRecord(context->fileAidTable(), r);
        const QByteArray after = fileBytes(kSettings);
        if (result == 0) {
            EXPECT_EQ(after.size(), std::max(length, kTo));
            EXPECT_EQ(stored(kRecord).Text.trimmed(), QStringLiteral("Cut file"));
        } else {
            EXPECT_EQ(after.size(), length);
        }
        for (int at : changedOffsets()) {
            if (at >= length) continue;  // grown: the sizes above say how far
            EXPECT_TRUE(at >= kFrom && at < kTo) << "byte " << at << " outside the record changed";
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, ShortSettingsTest, ::testing::Range(0, kLongest / 100),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "From" + std::to_string(info.param * 100);
                         });
