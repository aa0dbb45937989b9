// Class and subject names as special-data blocks: opened into the editor, edited, uploaded.
#include "uploadsupport.h"

#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/msettings.h"
#include "upload/muploadd.h"
#include "upload/specialdata.h"

using namespace plat;

namespace {
// The settings file whose records 96 (subjects) and 97 and 98 (classes) are compared before and
// after an upload.
const char* kSettings = "C:\\quenbar\\dba\\fat\\lumq1620.dat";
}

// Drives the menu handlers as the window does: click 1 opens a block into the editor, the test
// edits its text, click 2 uploads it. Results are judged by the stored record bytes, the editor's
// text, the menu mark, the dialogs and the "Saved" popup.
class SpecialDataTest : public UploadTest {
protected:
    // The names start 22 bytes into a 300-byte record and take 200 bytes. Whole fields are
    // compared, so a change in the padding would show too.
    QByteArray names(int recNo) const { return record(kSettings, 300, recNo).mid(22, 200); }
    // Each record is read before its Text is replaced, so its other fields go back as they were.
    void putClassNames(const QStringList& names) {
        FormatRecord r;
        for (int rec : {97, 98}) {
            r.RecNo = int16_t(rec);
            ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
            QString text;
            // Thirteen names of 15 characters take 195 of the 200, and a fourteenth would not fit.
            // Names from the fourteenth on go to record 98.
            const QStringList part = rec == 97 ? names.mid(0, 13) : names.mid(13);
            for (const QString& n : part) text += fixedWidth(n, 15);
            r.Text = fixedWidth(text, 200);
            ASSERT_EQ(WriteFormatRecord(context->fileAidTable(), r), 0);
        }
    }
    QStringList classes() const {
        QStringList out;
        for (int i = 1; i <= 23; ++i) out << QStringLiteral("Class %1").arg(i);
        return out;
    }
};

TEST_F(SpecialDataTest, OpenThenUploadClassesRewritesTheSameNames) {
    putClassNames(classes());
    const QByteArray r97 = names(97), r98 = names(98);
    handlers->mnusft1_Click(1);
    const QStringList lines = UploadLines(form->txtmsg);
    // 26 lines are the start line, the caption, 23 names and the end line, so class n stands at
    // index n + 1.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines.at(0), "#Start#");
    EXPECT_EQ(lines.at(1), "/---Classes(Max.15 Characters)---/");
    EXPECT_EQ(lines.at(2), "Class 1        #");
    EXPECT_EQ(lines.at(25), "#End#");
    handlers->mnusft1_Click(2);
    EXPECT_EQ(names(97), r97);
    EXPECT_EQ(names(98), r98);
    EXPECT_TRUE(form->txtmsg.isEmpty());
    EXPECT_EQ(popup->shown, QStringList({"     Saved "}));
    // A finished upload takes the mark off the open item, so the block must be opened again before
    // another upload.
    EXPECT_FALSE(form->marked("mnusft1(1)"));
}

TEST_F(SpecialDataTest, NamesLoseLeadingBlanksAndMissingOnesStayBlank) {
    putClassNames(classes());
    handlers->mnusft1_Click(1);
    QStringList lines = UploadLines(form->txtmsg);
    // Removing index 22 three times takes out classes 21, 22 and 23, since the later lines move up
    // each time. The end line then follows class 20.
    lines.removeAt(22);
    lines.removeAt(22);
    lines.removeAt(22);
    // Eighteen characters before the #, but 15 once the leading blanks go: the limit is on the
    // name as stored.
    lines[2] = "   " + QString(15, u'n') + "#";
    form->txtmsg = lines.join("\r\n") + "\r\n";
    handlers->mnusft1_Click(2);
    const QString stored = QString::fromLatin1(names(97) + names(98));
    EXPECT_EQ(stored.mid(0, 15), QString(15, u'n'));
    EXPECT_EQ(stored.mid(15, 15), fixedWidth("Class 2", 15));
    EXPECT_EQ(stored.mid(20 * 15 - 0, 45), QString(45, u' '));
}

TEST_F(SpecialDataTest, ABadBlockWritesNothingAndSaysWhichLine) {
    putClassNames(classes());
    const QByteArray r97 = names(97);
    const struct {
        int line;
        const char* text;
        const char* says;
    } cases[] = {{5, "", "Line 6 is empty: nothing was written"},
                 {25, "/---no end---/", "Line 26, \"/---no end---/\": a start or caption line stands inside the Classes block"},
                 {1, "/---Subjects(Max.15 Characters)---/", "Line 2 is not the caption of the Classes block"},
                 // A name cut to its slot would be stored as another name.
                 {2, "   nnnnnnnnnnnnnnnn#", "Line 3 is longer than 15 characters: nothing was written"},
                 // The end line is a mark: text typed on it would be written nowhere.
                 {25, "#End# Class 24#", "Line 26, \"#End# Class 24#\": the end line of the Classes block is #End# alone"}};
    for (const auto& c : cases) {
        // Opening again replaces the text the previous case left refused, so each case holds a
        // single fault.
        handlers->mnusft1_Click(1);
        QStringList lines = UploadLines(form->txtmsg);
        lines[c.line] = c.text;
        const QString typed = lines.join("\r\n") + "\r\n";
        form->txtmsg = typed;
        handlers->mnusft1_Click(2);
        EXPECT_EQ(names(97), r97) << c.says;
        // The refused text stays in the editor as typed, ready to be mended.
        EXPECT_EQ(form->txtmsg, typed);
        EXPECT_TRUE(dialogs->messages().last().startsWith(c.says)) << dialogs->messages().last().toStdString();
    }
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(SpecialDataTest, UploadWithoutOpenDoesNothingAndOpeningClearsOtherMarks) {
    handlers->mnusft1_Click(1);
    handlers->mnusft2_Click(1);
    EXPECT_FALSE(form->marked("mnusft1(1)"));
    EXPECT_TRUE(form->marked("mnusft2(1)"));
    const QByteArray r97 = names(97);
    // A block with the right start, caption and end, and fewer names than 23 are no fault. The
    // upload stops because opening the subjects took the classes' mark away.
    form->txtmsg = "#Start#\r\n/---Classes(Max.15 Characters)---/\r\nX#\r\n#End#\r\n";
    handlers->mnusft1_Click(2);
    EXPECT_EQ(names(97), r97);
    // The subjects' upload takes only a subjects block.
    handlers->mnusft2_Click(2);
    EXPECT_EQ(names(97), r97);
    EXPECT_TRUE(dialogs->messages().last().startsWith("Line 2 is not the caption of the Subjects block"));
}

TEST_F(SpecialDataTest, SubjectsComeBackAsOpened) {
    const QByteArray r96 = names(96);
    handlers->mnusft2_Click(1);
    EXPECT_EQ(UploadLines(form->txtmsg).at(2), "01. English    #");
    handlers->mnusft2_Click(2);
    EXPECT_EQ(names(96), r96);
    EXPECT_TRUE(form->txtmsg.isEmpty());
}

// A subject's name names its clips' folder: a name the list forms would refuse for a folder
// (a wildcard a look-up would match any folder by, a separator, a drive colon) is refused by its
// line in the same words, and nothing is written. A class's name names no folder.
TEST_F(SpecialDataTest, SubjectNamesAFolderCantHoldAreRefusedByTheirLine) {
    const QByteArray r96 = names(96);
    const struct {
        int line;  // from 0
        const char* name;
        const char* says;
    } cases[] = {
        {4, "03. Cien?as", "Line 5, \"03. Cien?as\": subject 3 is no folder name"},
        {2, "01. Arte*", "Line 3, \"01. Arte*\": subject 1 is no folder name"},
        {14, "13. Mat/emat", "Line 15, \"13. Mat/emat\": subject 13 is no folder name"},
        {7, "06. C:ivics", "Line 8, \"06. C:ivics\": subject 6 is no folder name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlers->mnusft2_Click(1);
        QStringList lines = UploadLines(form->txtmsg);
        lines[c.line] = QString::fromLatin1(c.name) + u'#';
        const QString typed = lines.join("\r\n") + "\r\n";
        form->txtmsg = typed;
        // Cleared after opening, so the one message counted below comes from this upload.
        dialogs->asked.clear();
        handlers->mnusft2_Click(2);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().first().startsWith(QString::fromLatin1(c.says))) << dialogs->messages().first().toStdString();
        EXPECT_TRUE(dialogs->messages().first().contains("which can't hold \\ / : * or ?"));
        EXPECT_EQ(names(96), r96);
        EXPECT_EQ(form->txtmsg, typed);
    }
    // Checked before the class upload below, which goes through.
    EXPECT_TRUE(popup->shown.isEmpty());

    // A class's folders are named by the class list's codes, not by these names.
    putClassNames(classes());
    handlers->mnusft1_Click(1);
    QStringList lines = UploadLines(form->txtmsg);
    // Typed without padding: the upload fills the name's 8 characters up to its 15-character slot.
    lines[2] = "Clase ?A#";
    form->txtmsg = lines.join("\r\n") + "\r\n";
    dialogs->asked.clear();
    handlers->mnusft1_Click(2);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(names(97).left(15), QByteArray("Clase ?A").leftJustified(15, ' '));
}
