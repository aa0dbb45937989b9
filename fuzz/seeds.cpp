// Writes the fuzz targets' first seeds: records the suite's own routines make (the settings file,
// the path file, the default lists) and a few typical records built in code, a handful per target.
// Usage: kv_fuzz_seeds <corpus folder>
#include "books/bookpages.h"
#include "dictionary/dictrecords.h"
#include "lists/defaultlists.h"
#include "lists/listrecords.h"
#include "lists/treerecords.h"
#include "media/mformatlists.h"
#include "media/rtftext.h"
#include "papers/papercodes.h"
#include "platform/drivepaths.h"
#include "platform/textcodec.h"
#include "suite/appcontext.h"
#include "suite/mcomdba.h"
#include "suite/mediaindex.h"
#include "suite/minstall.h"
#include "suite/mpathfile.h"
#include "suite/msettings.h"
#include "suite/suiterecords.h"
#include "teaching/dayrecord.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {
// The corpus folder, set by main before the first seed; each target's seeds go in a folder of
// their own beneath it.
QString g_out;

// Puts one seed at <corpus>/fuzz_<target>/<name>, making the folders as needed. A file already
// there under that name is replaced, so names must differ within a target. A failure is printed
// and the run goes on with the next seed.
void seed(const QString& target, const QString& name, const QByteArray& bytes) {
    const QString dir = g_out + QStringLiteral("/fuzz_") + target;
    QDir().mkpath(dir);
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
}

// Records 1, 2, the middle one and the last of a file the routines wrote.
void seedFromFile(const QString& target, const QString& windowsPath, int length) {
    // The Windows path is turned into its place under the drives root, so the routine that makes
    // the file must have run before this. If it can't be opened, the target goes without these
    // seeds.
    QFile f(plat::hostPath(windowsPath));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing %s\n", qPrintable(windowsPath));
        return;
    }
    const QByteArray all = f.readAll();
    // Whole records only: a part of a record at the file's end is not counted and so never seeded.
    const int n = int(all.size() / length);
    // With 9 records this takes 1, 2, 4 and 9. Small files repeat or miss a number: 3 records give
    // 1, 2, 1, 3, where the second 1 rewrites the same seed with the same bytes.
    for (int r : {1, 2, n / 2, n}) {
        // Drops the numbers a small file lacks: with one record, 2 and 1 / 2 = 0 are skipped; with
        // none, all four are.
        if (r < 1 || r > n) continue;
        // The seed is named by the last part of the path and the record's number, such as
        // "lumq1620.dat-1".
        seed(target, QStringLiteral("%1-%2").arg(windowsPath.section(u'\\', -1)).arg(r),
             all.mid((r - 1) * length, length));
    }
}
} // namespace

int main(int argc, char** argv) {
    // The QTextDocument built near the end needs a GUI application for its fonts. Qt also takes
    // its own options out of argv here, so argc is checked after this.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_fuzz_seeds <corpus folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir root;
    plat::setDrivesRoot(root.path());
    AppContext context;

    // These five run before the seedFromFile calls, which read back from disk what they wrote.
    InstallData();
    MakeDefaultAbbreviations();
    MakeDefaultSubjects();
    MakeDefaultLessons();
    MakeDefaultMenu();

    seedFromFile(QStringLiteral("FormatRecord"), QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat"),
                 FormatRecord::kLength);
    // Built by hand, with each text padded by spaces to its field's width. leftJustified does not
    // cut a longer text, so a changed one must still fit.
    PathRecord p;
    p.FolderText = QStringLiteral("C:\\quenbar\\dba\\fat\\").leftJustified(PathRecord::kFolderWidth);
    p.LengthText = QStringLiteral("300").leftJustified(PathRecord::kLengthWidth);
    p.FileNameText = QStringLiteral("lumq1620.dat").leftJustified(PathRecord::kFileNameWidth);
    p.Drive = QStringLiteral("C:").leftJustified(PathRecord::kDriveWidth);
    seed(QStringLiteral("PathRecord"), QStringLiteral("settings-row"), p.encode());
    seedFromFile(QStringLiteral("ListRecord"), QString::fromLatin1(deflist::kAbbreviations), ListRecord::kLength);
    // The same slices as for ListRecord, cut at that record's length and stored under the same
    // names, but in the ListHead target's folder.
    seedFromFile(QStringLiteral("ListHead"), QString::fromLatin1(deflist::kAbbreviations), ListRecord::kLength);
    seedFromFile(QStringLiteral("SubjectListRecord"), QString::fromLatin1(deflist::kSubjects),
                 SubjectListRecord::kLength);
    // These share a folder with the subjects' seeds; the list's file name at the start of each
    // seed's name tells them apart.
    seedFromFile(QStringLiteral("SubjectListRecord"), QString::fromLatin1(deflist::kMenus),
                 SubjectListRecord::kLength);

    HeadingRecord h;
    // Comes before the assignments, so that they have the last word and the fields not named here
    // are left as the clearing sets them.
    ClearHeadingRecord(h);
    h.Count = 52;
    h.HeadingNo = 1;
    h.HeadingCode = QStringLiteral("01").leftJustified(HeadingRecord::wHeadingCode);
    h.HeadingText = QStringLiteral("Answer the following questions.").leftJustified(HeadingRecord::wHeadingText);
    h.FontSize = 12;
    h.FontName = QStringLiteral("Times New Roman").leftJustified(HeadingRecord::wFontName);
    seed(QStringLiteral("HeadingRecord"), QStringLiteral("heading-1"), h.encode());

    ErrorReportRecord e;
    e.Serial = 2;
    e.Label = QStringLiteral("S.No:2:").leftJustified(ErrorReportRecord::wLabel);
    e.Message = QStringLiteral("Subject/File Not found ").leftJustified(ErrorReportRecord::wMessage);
    seed(QStringLiteral("ErrorReportRecord"), QStringLiteral("line-2"), e.encode());

    LessonTitleLengthRecord tl;
    tl.TitleRecords = 1;
    tl.TitleLength = 80;
    seed(QStringLiteral("LessonTitleLengthRecord"), QStringLiteral("recl"), tl.encode());

    DictWordRecord w;
    w.RecordNo = 1;
    w.WordCount = 1;
    // The rows are filled up with NULs, where the texts of the records above are filled with
    // spaces.
    w.row(1) = QStringLiteral("apple").leftJustified(DictWordRecord::wRow, QChar(0));
    w.row(2) = QStringLiteral("n.").leftJustified(DictWordRecord::wRow, QChar(0));
    w.row(3) = QStringLiteral("a round fruit").leftJustified(DictWordRecord::wRow, QChar(0));
    w.SlotSize.fill(12.0f);
    w.EnglishMinutes.fill(3.0f);
    seed(QStringLiteral("DictWordRecord"), QStringLiteral("apple"), w.encode());

    // This record and the question index head below feed one target, SizedRecords, so their seed
    // names must differ.
    LessonTitleRecord t;
    t.Count = 8;
    t.Title = QStringLiteral("Lesson 1").leftJustified(80);
    seed(QStringLiteral("SizedRecords"), QStringLiteral("title"), t.encode());
    QuestionIndexHead q;
    q.QuestionCount = 3;
    q.Rest = QByteArray(16, ' ');
    seed(QStringLiteral("SizedRecords"), QStringLiteral("index"), q.encode());

    // The texts are not padded, as the record's length follows from them. The line break inside
    // the question seeds a text of more than one line.
    QuestionTextRecord qt;
    qt.QNo = 7;
    qt.Heading = QStringLiteral("1. Short Questions");
    qt.Question = QStringLiteral("What is a noun?\r\nGive two.");
    qt.Answer = QStringLiteral("A naming word.");
    seed(QStringLiteral("QuestionTextRecord"), QStringLiteral("q7"), qt.encode());

    // Texts are stored as ANSI bytes because the target decodes its input with fromAnsi.
    seed(QStringLiteral("ItemText"), QStringLiteral("class"), plat::toAnsi(QStringLiteral("01. Class 1          0104")));
    seed(QStringLiteral("ItemText"), QStringLiteral("lesson"), plat::toAnsi(QStringLiteral("07. Lesson 7     1203")));
    // Two characters outside ASCII; the euro sign is not in Latin-1 either.
    seed(QStringLiteral("Ansi"), QStringLiteral("euro"), plat::toAnsi(QStringLiteral("\u20ac 10, caf\u00e9")));

    // The records and texts of the books, time tables, media lists and viewers.
    BookPageRecord page;
    InitBookHeader(page);
    page.Title = QStringLiteral("The Seasons").leftJustified(BookPageRecord::wTitle);
    page.LineText[0] = QStringLiteral("Spring comes after winter.").leftJustified(BookPageRecord::wLineText);
    page.LineCount = 1;
    seed(QStringLiteral("BookPageRecord"), QStringLiteral("page-1"), page.encode());

    DayRecord day;
    day.DayNo = 60;
    DayToDate(60, day.DateText);
    ClearDayRecord(day);
    day.slot(1).StartTime = QStringLiteral("09:30AM");
    day.slot(1).SlotStatus = QStringLiteral("Y");
    day.slot(1).Minutes = 25;
    seed(QStringLiteral("DayRecord"), QStringLiteral("day-60"), day.encode());

    // Serves twice: as a seed of its own and as record 1 of the symbols files below, where its
    // EntryTotal is the count for the whole file.
    MediaIndexRecord m;
    m.EntryNo = 1;
    m.EntryTotal = 3;
    m.EntryCode = QStringLiteral("000001");
    m.EntryName = QStringLiteral("01.-dot").leftJustified(MediaIndexRecord::wEntryName);
    seed(QStringLiteral("MediaIndexRecord"), QStringLiteral("symbol-1"), m.encode());
    // Whole symbols files: three entries counted, a count past the end, and one cut short.
    QByteArray symbols = m.encode();
    // Later records hold their own number in both fields, as an add leaves them: record 2 has
    // EntryNo 2 and EntryTotal 2, while the file's count of 3 stands in record 1.
    for (int32_t n = 2; n <= 3; ++n) {
        MediaIndexRecord e = m;
        e.EntryNo = n;
        e.EntryTotal = n;
        e.EntryName = QStringLiteral("%1,-comma").arg(n, 2, 10, QChar(u'0')).leftJustified(MediaIndexRecord::wEntryName);
        symbols += e.encode();
    }
    seed(QStringLiteral("MediaIndexFile"), QStringLiteral("symbols-3"), symbols);
    QByteArray past = symbols;
    // The count is stored low byte first, so its third byte weighs 65,536: 0x1e (30) there adds
    // 1,966,080 to the 3 already counted. An add to such a file has to be refused.
    past[MediaIndexRecord::oEntryTotal + 2] = 0x1e;  // 1,966,083 entries counted
    seed(QStringLiteral("MediaIndexFile"), QStringLiteral("symbols-count-past-end"), past);
    // Cut from symbols, which the change to the copy did not touch, so record 1 still counts three
    // entries.
    seed(QStringLiteral("MediaIndexFile"), QStringLiteral("symbols-cut"), symbols.left(241));

    QString listPath;
    QStringList formats;
    // The list's path comes back in listPath and is used only on success (0). Otherwise this
    // target gets no seed and nothing is printed.
    if (LoadFormatList(2, QString::fromLatin1(kFormatKinds[2].file), listPath, formats) == 0)
        seedFromFile(QStringLiteral("FormatListRecord"), listPath, FormatListRecord::kLength);

    {
        // The master record is picked out by its number, since seedFromFile takes only the first
        // two, middle and last records. Its offset is the 77 records before it.
        QFile settings(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat")));
        if (settings.open(QIODevice::ReadOnly))
            seed(QStringLiteral("MasterRecord"), QStringLiteral("record-78"),
                 settings.readAll().mid((MasterRecord::kRecordNumber - 1) * FormatRecord::kLength, FormatRecord::kLength));
    }

    // The codes are made from the list by the suite's routine, so the two seeds are one cell in
    // both its forms.
    QString cell = QStringLiteral("1,3,45,90"), codes;
    int16_t count = 0;
    ItemListToCodes(cell, count, codes);
    seed(QStringLiteral("CellCodes"), QStringLiteral("list"), plat::toAnsi(cell));
    seed(QStringLiteral("CellCodes"), QStringLiteral("codes"), plat::toAnsi(codes));

    // A full time, one typed without the colon and the M, and a text that is no clock time. The
    // target also reads the first two bytes as a day number: "09" is 0x30 and 0x39, giving day
    // 14,640.
    seed(QStringLiteral("PeriodTime"), QStringLiteral("am"), "09:30AM");
    seed(QStringLiteral("PeriodTime"), QStringLiteral("typed"), "1145P");
    seed(QStringLiteral("PeriodTime"), QStringLiteral("free"), "AVAILBL");

    // Covers a comma inside quotes, doubled quotes (the field reads Say "hi") and CR LF line ends;
    // the tabbed seed has bare line feeds.
    seed(QStringLiteral("TableText"), QStringLiteral("csv"), "Name,Marks\r\n\"Ravi, K\",45\r\n\"Say \"\"hi\"\"\",7\r\n");
    seed(QStringLiteral("TableText"), QStringLiteral("tabbed"), "Day\tPeriod\n1\t09:30AM\n");

    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Lesson 1\n"), bold);
    // Despite its name this format is italic and blue, so the document holds two runs that differ
    // in style, the second with characters outside ASCII.
    QTextCharFormat plain;
    plain.setFontItalic(true);
    plain.setForeground(Qt::blue);
    cursor.insertText(QStringLiteral("caf\u00e9 \u20ac 10"), plain);
    seed(QStringLiteral("RtfText"), QStringLiteral("doc"), writeRtf(doc));

    // The target splits at the first line feed: "The Seasons" is the title, and the rest is the
    // text, with both kinds of line end, an apostrophe and a digit.
    seed(QStringLiteral("ReaderWords"), QStringLiteral("page"), "The Seasons\nSpring comes after winter.\r\nIt's 3 o'clock!\n");
    // Also returned when a seed could not be written or a file was missing; only the messages on
    // stderr tell.
    return 0;
}
