/*
 * Works out the full path and record length of a data file from the configuration tables, and asks
 * for a picture's size. ResolveDataFile picks the route by the file kind: SubjectFileName,
 * DictionaryFileName or the caller's own path. It puts the data prefix from settings record 1
 * before all but dictionary paths, and checks that the result resolves. The routines run inside
 * Trapped, so a fail() deep in a helper ends the whole attempt, and callers go by a non-zero
 * result.
 */
#include "mdatafile.h"

#include "mcommod1.h"
#include "mconfig.h"
#include "msettings.h"
#include "mtrap.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suiterecords.h"

#include <optional>

using namespace plat;

namespace {
// Files are opened and closed inside one routine, so the first file number is always free.
constexpr int32_t kFreeFileNumber = 1;

// The record lengths of the subject and dictionary files are whole numbers; a blank or
// non-numeric text is an error of the resolver, not a zero.
int32_t strictLength(const QString& text) {
    bool ok = false;
    // The whole text has to be a number: "150" passes, while "150 bytes" and a blank fail.
    // FileAidTable::recordLength differs, giving 0 for a blank.
    const double v = trimBlanks(text).toDouble(&ok);
    if (!ok) fail(QStringLiteral("Not a number: %1").arg(text));
    const std::optional<int32_t> n = toInt32(v);
    if (!n) fail(QStringLiteral("Out of range: %1").arg(text));
    return *n;
}

// Indexed by SubjectIndex. Slot 0 is null, and SubjectFileName's check for 1..15 is what keeps it
// and anything past the end from being used.
const char* const kSubjectFiles[16] = {
    nullptr,     "eng01.dat", "tel02.dat", "hin03.dat", "mat04.dat", "sci05.dat", "soc06.dat", "sub07.dat",
    "sub08.dat", "sub09.dat", "sub10.dat", "sub11.dat", "sub12.dat", "msg13.dat", "qpa14.dat", "orv15.dat",
};

// An empty result means the number has no file. For example 26 gives "ezz26.dat" and 37 gives
// "lan12.dat"; only the names for 1..4 start with a backslash, which DictionaryFileName has to
// allow for.
QString dictionaryFile(int n) {
    if (n == 1 || n == 3 || n == 4) return QStringLiteral("\\awords.dat");
    if (n == 2) return QStringLiteral("\\bwords.dat");
    if (n >= 5 && n <= 26) {
        const QChar letter(u'a' + (n - 1));
        return QStringLiteral("e") + letter + letter + twoDigits(n) + QStringLiteral(".dat");
    }
    if (n >= 27 && n <= 37) return QStringLiteral("lan") + twoDigits(n - 25) + QStringLiteral(".dat");
    return {};
}
} // namespace

QString DataPathPrefix(const QString& record1Text) {
    const QString prefix = trimField(leftStr(record1Text, kDataPrefixWidth));
    return prefix.isEmpty() ? QString::fromLatin1(kDefaultDataPrefix) : prefix;
}

int16_t SubjectFileName(const EBooksTable& t, FileInfo& fi) {
    return Trapped("com1:17", trap::message(QStringLiteral("Subject Data Not found")), [&]() -> int16_t {
        if (fi.SubjectIndex < 1 || fi.SubjectIndex > 15) fail();
        const QString code = trimBlanks(fi.FolderCode);
        // The code becomes a folder name; one that would name another folder is no class.
        if (!isSafeName(code)) fail(unsafeNameMessage(code));
        // Row 9 is read for every subject, so it must hold a number even when 14 or 15 then takes
        // its length from row 7 or 8. By default 14 gets 4500, 15 gets 1400 and the others 6000.
        int32_t length = strictLength(t.txtdbfrecl(9));
        if (fi.SubjectIndex == 14) length = strictLength(t.txtdbfrecl(7));
        if (fi.SubjectIndex == 15) length = strictLength(t.txtdbfrecl(8));
        const QString folder = trimBlanks(t.txtdbfpath(5));
        // Backslash and a three-character code fill the width of 4 exactly. Code "c10" with
        // subject 1 gives "\c10eng01.dat", and with the default folder the path
        // "\cls\c10\c10eng01.dat", still without drive or prefix.
        fi.FileName = fixedWidth(QStringLiteral("\\") + code, 4) + QString::fromLatin1(kSubjectFiles[fi.SubjectIndex]);
        fi.RecordLength = length;
        fi.FullPath = folder + QStringLiteral("\\") + code + trimBlanks(fi.FileName);
        return 0;
    });
}

uint8_t DictionaryFileName(const FileAidTable& t, FileInfo& fi) {
    return static_cast<uint8_t>(Trapped("com1:16", trap::silent(), [&]() -> int16_t {
        const QString name = dictionaryFile(fi.DictFileIndex);
        if (name.isEmpty()) return 1;
        const QString folder = trimBlanks(t.txt(30));
        // Converted before any field of fi is set, so a bad length leaves the caller's record as
        // it was.
        const int32_t length = strictLength(t.txtrecl(30));
        fi.FolderCode = folder;
        fi.RecordLength = length;
        fi.FileName = name;
        // Row 30 is a whole folder path with its drive: the file lies directly in it.
        QString base = folder;
        while (base.endsWith(u'\\')) base.chop(1);
        // One backslash joins the parts however the folder or name was written: 1 gives
        // "C:\quenbar\dba\dic\tdic\awords.dat" by default. fi.FileName keeps its leading
        // backslash.
        fi.FullPath = base + QStringLiteral("\\") + (name.startsWith(u'\\') ? name.mid(1) : name);
        return 0;
    }));
}

int16_t ResolveDataFile(const DataTables& tables, FileInfo& fi) {
    MessageRecord m;
    return Trapped(m, "com1:07", trap::silent(), [&]() -> int16_t {
        FormatRecord settings;
        settings.RecNo = 1;
        ReadFormatRecord(tables.aid, settings);  // a failed read leaves a blank text: the default prefix
        const QString kind = trimBlanks(fi.FileKind);
        // Work goes on in a copy, and fi is replaced only at the end; after a failure the caller
        // still has its record unchanged.
        FileInfo out = fi;
        QString full;
        if (kind == u"p") {
            if (SubjectFileName(tables.ebooks, out) != 0) return 1;
            full = DataPathPrefix(settings.Text) + trimBlanks(out.FullPath);
        } else if (kind == u"d") {
            if (DictionaryFileName(tables.aid, out) != 0) return 1;
            full = trimBlanks(out.FullPath);  // already a whole path
        } else {
            full = DataPathPrefix(settings.Text) + trimBlanks(out.FullPath);
        }
        // Only tests that the path can be resolved. The record keeps the path as built, not the
        // host's form of it.
        const HostPath hp = resolve(full);
        if (!hp.ok) {
            m.MessageText = hp.error;
            m.Result = ShowMessage(m);
            return 1;
        }
        out.FullPath = full;
        out.FileNumber = kFreeFileNumber;
        fi = out;
        return 0;
    });
}

// Cancel or a blank answer leaves that size as it was. Each accepted answer is stored at once, so
// a height stays changed even if the width then fails.
int16_t AskPictureSize(int16_t& height, int16_t& width) {
    return Trapped("com1:19", trap::message(), [&]() -> int16_t {
        const struct { const char* prompt; int16_t& out; } asks[] = {
            {"Picture Height(cm):", height},
            {"Picture Width(cm):", width},
        };
        for (const auto& a : asks) {
            const std::optional<QString> answer =
                dialogs().inputBox(QString::fromLatin1(a.prompt), QStringLiteral("TAVRIN"), QString());
            if (!answer || trimBlanks(*answer).isEmpty()) continue;
            bool ok = false;
            const double cm = trimBlanks(*answer).toDouble(&ok);
            // A negative size is no size: it is refused like a text.
            if (!ok || cm < 0) {
                say(QStringLiteral("Enter Valid number"));
                fail();
            }
            const std::optional<int16_t> whole = toInt16(cm);
            if (!whole) fail();
            // Centimetres to twips, computed as int so that the product can't overflow before the
            // check. The largest size that fits is 57 cm (32319); 58 cm gives 32886 and fails.
            const int twips = *whole * 567;
            if (twips > INT16_MAX) fail();
            a.out = static_cast<int16_t>(twips);
        }
        return 0;
    });
}
