// Every kind of counted record file the suite reads, with its header damaged in every way,
// opened and saved through the routines its window calls: the damage is said in a box naming the
// file, nothing is written over it or beside it, and no open reads for long.
//
// The kinds come from the code: a reader gets a count only through plat::readHeader, which
// takes a plat::HeaderKind, so the enum is every kind there is; the table has one row per
// enumerator and fails for one it has none for. The file catalog's slots are matched to those
// kinds or to the mechanism that checks them instead, and a slot the test does not know fails.
//
// The readers come from the code too: scripts/check-damage-table.py finds every function of src
// that reads a counted file's header, directly or, among the records and routines, through other
// functions however deep, and fails for one that no Reader row of readers() names; each row runs
// its functions against every damage of their kind.
#include "papersupport.h"
#include "typedquestion.h"

#include "books/booklists.h"
#include "books/bookmedia.h"
#include "books/bookpages.h"
#include "books/ebooksmodel.h"
#include "books/lessonpages.h"
#include "books/questionfiles.h"
#include "books/questiontexts.h"
#include "dictionary/lettercount.h"
#include "dictionary/mdatapages.h"
#include "dictionary/mwordmedia.h"
#include "papers/paperfiles.h"
#include "papers/paperrecords.h"
#include "papers/paperstore.h"
#include "papers/papergrid.h"
#include "reader/readerwords.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "listformsupport.h"
#include "lists/listdamage.h"
#include "lists/listedit.h"
#include "lists/listio.h"
#include "lists/listsets.h"
#include "othercopy.h"
#include "openerwatch.h"
#include "papers/activitycodefile.h"
#include "papers/m0905qpa.h"
#include "papers/paperlists.h"
#include "qbank/m1203qab.h"
#include "qbank/qbankcounts.h"
#include "teaching/m1304orv.h"
#include "teachingsupport.h"
#include "upload/muploadd.h"
#include "media/mformatlists.h"
#include "papers/headingfiles.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "suite/mcodes.h"
#include "platform/saidonce.h"
#include "suite/mcomdba.h"
#include "suite/mediaindex.h"
#include "suite/minstall.h"
#include "upload/mediafiles.h"
#include "upload/activitycodes.h"
#include "upload/specialdata.h"
#include "upload/uploadform.h"
#include "uploadedpage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <functional>

using namespace plat;

namespace headerdamage {

class Headings : public HeadingsView {
public:
    QString classFolder() const override { return QStringLiteral("c01"); }
    void addHeading(int, const QString& item) override { listed << item; }
    QString headingCode() const override { return QStringLiteral("Q9"); }
    QString headingText() const override { return QStringLiteral("A heading typed"); }
    QString headingFontName() const override { return QStringLiteral("Arial"); }
    double headingFontSize() const override { return 12; }
    QStringList listed;
    // What was listed beyond the defaults the sound file holds and "#New": never a record's bytes
    // taken for a heading.
    QString listedBeyondDefaults() const {
        QStringList odd;
        for (const QString& line : listed) {
            const int n = line.section(u' ', -1).toInt();
            QString code, sentence;
            if (n >= 1 && n <= 52) GetQuestionHeading(n, code, sentence);
            if (line != QStringLiteral("#New") && line != QStringLiteral("%1    %2").arg(trimBlanks(trimBlanks(code).left(10))).arg(n))
                odd << line;
        }
        return odd.isEmpty() ? QString() : QStringLiteral("listed: ") + odd.join(u'|');
    }
};

// One way a header is damaged, applied to a sound file of `held` records; `applies` says for
// which kinds it is damage (all when empty).
struct Damage {
    const char* name;
    std::function<void(QByteArray& bytes, const HeaderLayout& l)> apply;
    std::function<bool(const HeaderLayout& l)> applies = {};
    // Where the count goes in before its record, this is an add cut off, not damage: the records
    // held are used and the count is offered to be set (UnfinishedAddTable); damage elsewhere.
    bool cutAdd = false;
};

void putCount(QByteArray& bytes, const HeaderLayout& l, int64_t v) {
    if (l.countWidth == 2) putI16(bytes, l.countOffset, int16_t(v));
    else putI32(bytes, l.countOffset, int32_t(v));
}
int64_t heldOf(const QByteArray& bytes, const HeaderLayout& l) { return bytes.size() / l.recordLength; }

const Damage kDamages[] = {
    {"record 1 zeroed", [](QByteArray& b, const HeaderLayout& l) { b.replace(0, l.recordLength, QByteArray(l.recordLength, '\0')); }},
    {"count huge", [](QByteArray& b, const HeaderLayout& l) { putCount(b, l, l.countWidth == 2 ? 32767 : 300000); }},
    {"count negative", [](QByteArray& b, const HeaderLayout& l) { putCount(b, l, -5); }},
    {"count 0 over records held", [](QByteArray& b, const HeaderLayout& l) { putCount(b, l, 0); }},
    // One record short is an add cut off between its count and its record where the count goes
    // first (UnfinishedAddTable); two short is damage to every kind.
    {"cut at a record", [](QByteArray& b, const HeaderLayout& l) { b.truncate((heldOf(b, l) - 1) * l.recordLength); },
     [](const HeaderLayout& l) { return !l.countBeforeRecord; }},
    {"cut inside one", [](QByteArray& b, const HeaderLayout& l) { b.truncate((heldOf(b, l) - 1) * l.recordLength + 7); },
     [](const HeaderLayout& l) { return !l.countBeforeRecord; }},
    {"cut two records short", [](QByteArray& b, const HeaderLayout& l) { b.truncate((heldOf(b, l) - 2) * l.recordLength); }},
    // Believed, the next add would write over a record held.
    {"count below the records held", [](QByteArray& b, const HeaderLayout& l) { putCount(b, l, heldOf(b, l) - 2); },
     [](const HeaderLayout& l) { return l.countOnlyGrows; }},
    {"count one past the records held", [](QByteArray& b, const HeaderLayout& l) { putCount(b, l, heldOf(b, l) + 1); }, {},
     /*cutAdd*/ true},
    {"random bytes",
     [](QByteArray& b, const HeaderLayout&) {
         QRandomGenerator random(78);
         for (char& c : b) c = char(random.bounded(256));
     }},
};

// A kind's row: its file, a sound file made by the suite's own routines, and the open and the
// save its window makes; each gives what it told beyond the boxes (a returned message).
struct Row {
    HeaderKind kind;
    HeaderLayout layout;
    QString file;
    std::function<QByteArray()> sound;
    std::function<QString()> open;
    std::function<QString()> save;
};

// A reader of a counted file, as scripts/check-damage-table.py finds them in src: the functions
// of src the row runs (named as that script matches them), the kind of file, and the run, which
// gives what it told beyond the boxes (a returned damage, or what it did that it must not). A
// reader of another file of its kind than the kind's row gives that file and its sound bytes.
struct Reader {
    std::vector<const char*> names;
    HeaderKind kind;
    std::function<QString()> run;
    QString file = {};
    std::function<QByteArray()> sound = {};
};

class HeaderDamageTable : public PapersTest {
protected:
    void SetUp() override {
        PapersTest::SetUp();
        ASSERT_TRUE(InstallData().ok);
        lessonInUse();  // 1st Class (row 6) with its folder c01, English and Lesson 1
        FakeRows rows;
        rows.captions[6] = QStringLiteral("Blanks");
        ASSERT_EQ(AddMenu(*context, 6, 0, path(), rows), 0);
        menu = selection();
        menu.Menu = item(1, QStringLiteral("Blanks"), 6);
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\dic\\tdic"));
    }
    // Every file of the folder, the damaged one among them, byte for byte.
    QMap<QString, QByteArray> folderOf(const QString& file) const {
        QMap<QString, QByteArray> files;
        const QDir folder(host(file.left(file.lastIndexOf(u'\\'))));
        for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile in(f.absoluteFilePath());
            files[f.fileName()] = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
        }
        return files;
    }
    QStringList boxesSince(qsizetype from) const { return dialogs->messages().mid(from); }

    std::vector<Row> rows() {
        std::vector<Row> out;
        const QString letters = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\dwords.dat");
        const auto letterWord = [](const QString& w, int32_t n, int32_t count) {
            DictWordRecord r;
            r.row(1) = w;
            r.KeyRow = 1;
            r.SaveFlag = QStringLiteral("N");
            r.RecordNo = n;
            r.WordCount = count;
            return r.encode();
        };
        out.push_back({HeaderKind::LetterFile, kLetterFileHeader, letters,
                       [=] { return letterWord("dog", 1, 3) + letterWord("door", 2, 2) + letterWord("duck", 3, 3); },
                       [] {
                           // A word the file holds, by the scan and by the index.
                           for (const bool indexed : {false, true}) {
                               DictWordIndex words;
                               DictWordModel form;
                               form.cmbword = QStringLiteral("door");
                               LookUpWord(form, 2, indexed ? &words : nullptr);
                           }
                           return QString();
                       },
                       [this] {
                           // The user's Save of a new word, its mend declined.
                           DictWordModel shown;
                           shown.cmbword = QStringLiteral("dove");
                           shown.rows[1].txt3 = QStringLiteral("dove");
                           shown.rows[3].txt3 = QStringLiteral("noun");
                           shown.txtyes = QStringLiteral("N");
                           shown.unwritten = true;
                           dialogs->answer(vbNo);
                           const WordSave s = SaveShownWordAsked(shown);
                           return s.saved() ? QStringLiteral("saved") : s.message;
                       }});
        const QString formats = QLatin1String(kFormatsFolder) + QStringLiteral("\\pformat1.dat");
        out.push_back({HeaderKind::FormatList, kFormatListHeader, formats,
                       [=, this] {
                           QString p;
                           QStringList names;
                           EXPECT_EQ(LoadFormatList(3, QStringLiteral("pformat1.dat"), p, names), 0);
                           FormatSaveOutcome o;
                           EXPECT_EQ(SaveFormatEntry(p, QStringLiteral("New"), QStringLiteral(".png"), o), 0);
                           EXPECT_EQ(SaveFormatEntry(p, QStringLiteral("New"), QStringLiteral(".gif"), o), 0);
                           return fileBytes(formats);
                       },
                       [] {
                           QString p;
                           QStringList names;
                           LoadFormatList(3, QStringLiteral("pformat1.dat"), p, names);
                           // Only names that are names: no blank entry, no stray bytes.
                           for (const QString& n : names)
                               if (n != u"New" && !n.startsWith(u'.')) return QStringLiteral("listed as a name: ") + n;
                           return QString();
                       },
                       [=, this] {
                           FormatSaveOutcome o;
                           dialogs->answer(vbNo);  // its mend declined
                           SaveFormatEntry(formats, QStringLiteral("New"), QStringLiteral(".bmp"), o);
                           return o.added || o.renamedList ? QStringLiteral("saved") : QString();
                       }});
        const QString index = QuestionIndexPath(menu)->FullPath.trimmed();
        out.push_back({HeaderKind::QuestionIndex, kQuestionIndexHeader, index,
                       [=, this] {
                           for (int k = 1; k <= 3; ++k) {
                               FileInfo fi;
                               int16_t n = 0;
                               EXPECT_EQ(SaveQuestionRecord(menu, fi, n, 1, editor), ShownSave::Saved);
                           }
                           return fileBytes(index);
                       },
                       [this] {
                           FakeBox numbers(false);
                           int16_t first = 0;
                           ListQuestionNos(context->fileList(), menu, numbers, first);
                           QuestionIndexRecord r;
                           uint8_t isNew = 1;
                           // "New" gives no number from a damaged count ("Q.0", "Q.-4").
                           if (LoadQuestionRecord(context->fileList(), context->fileAidTable(), menu, r, isNew, editor) == 0)
                               return QStringLiteral("a new question numbered %1").arg(r.QNo);
                           return QString();
                       },
                       [this] {
                           FileInfo fi;
                           int16_t n = 0;
                           return SaveQuestionRecord(menu, fi, n, 1, editor) == ShownSave::Saved ? QStringLiteral("saved")
                                                                                                 : QString();
                       }});
        const QString headings = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\qahdgs\\enghdgs1.dat");
        out.push_back({HeaderKind::Headings, kHeadingsHeader, headings,
                       [=, this] {
                           Headings form;
                           EXPECT_EQ(ListHeadings(form, 1), 0);  // made with its 52 headings
                           return fileBytes(headings);
                       },
                       [] {
                           // Only the headings its records hold under their own numbers.
                           Headings form;
                           ListHeadings(form, 1);
                           return form.listedBeyondDefaults();
                       },
                       [this] {
                           // The user's save of a new heading, its mend declined.
                           Headings form;
                           int32_t number = 0;
                           HeadingRecord work;
                           dialogs->answer(vbNo);
                           return SaveHeading(form, 1, number, work, nullptr) == ShownSave::Saved ? QStringLiteral("saved")
                                                                                                 : QString();
                       }});
        const QString symbols = QString::fromLatin1(kSymbolsFile);
        out.push_back({HeaderKind::MediaIndex, kMediaIndexHeader, symbols,
                       [=, this] {
                           QByteArray all;
                           for (int32_t k = 1; k <= 3; ++k) {
                               MediaIndexRecord r;
                               r.EntryNo = k;
                               r.EntryTotal = k == 1 ? 3 : k;
                               r.EntryName = QStringLiteral("%1.-sign %1").arg(k, 2, 10, QChar(u'0'));
                               all += r.encode();
                           }
                           writeFile(symbols, all);
                           return all;
                       },
                       [] {
                           UploadForm form;
                           ListSymbols(form);
                           // Only entries that hold their own number are listed, never a record's bytes.
                           for (const QString& line : form.txtmsg.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                               if (!line.contains(QStringLiteral(".-sign"))) return QStringLiteral("listed: ") + line;
                           return QString();
                       },
                       [this] {
                           // The upload's save of the symbols listed and one more, its mend declined.
                           UploadForm form;
                           form.toPage = 3;
                           SpecialBlock block;
                           block.entries = {QStringLiteral("01.-sign 01"), QStringLiteral("02.-sign 02"),
                                            QStringLiteral("03.-sign 03"), QStringLiteral("04.-new")};
                           block.lines = {1, 2, 3, 4};
                           dialogs->answer(vbNo);
                           const int16_t written = WriteMediaBlock(form, context->fileAidTable(), 8, block);
                           return written == 0 ? QStringLiteral("saved") : QString();
                       }});
        const QString book = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");
        const DataTables tables{context->fileAidTable(), context->ebooksTable()};
        // A page added to lesson 1 as UPLOAD DATA adds one.
        const auto addPage = [tables] {
            BookPageRecord r;
            r.SubjectNo = 1;
            r.ClassFolder = QStringLiteral("c01");
            r.LessonNo = 1;
            r.NewLessonFlag = QStringLiteral("N");
            return AddBookPageAsUploaded(tables, r);
        };
        out.push_back({HeaderKind::Book, kBookHeader, book,
                       [=, this] {
                           for (int k = 1; k <= 3; ++k) EXPECT_EQ(addPage(), 0);
                           return fileBytes(book);
                       },
                       [=, this] {
                           // Opening the book (E-BOOKS, UPLOAD DATA), then its page list (E-BOOKS' AllPages).
                           BookPageRecord r;
                           r.SubjectNo = 1;
                           r.ClassFolder = QStringLiteral("c01");
                           if (OpenSubjectFile(tables, r) == 0) return QStringLiteral("opened, %1 pages").arg(r.pages());
                           FakeBox numbers(false);
                           ListBookPages(tables, r, numbers);
                           return QString();
                       },
                       [=] { return addPage() == 0 ? QStringLiteral("saved") : QString(); }});
        const QString classes = QString::fromLatin1(FileCatalog(0).path);
        const QByteArray classList = fileBytes(classes);  // as the fixture made it
        out.push_back({HeaderKind::CountedList, kCountedListHeader, classes,
                       [=, this] {
                           writeFile(classes, classList);
                           return classList;
                       },
                       [] {
                           FakeRows form;
                           LoadClassList(form);
                           return QString();
                       },
                       [this] {
                           // The list form's save of the names shown: the mend it asks about, declined.
                           FakeRows form;
                           LoadClassList(form);
                           form.texts[6] = QStringLiteral("First Class");
                           dialogs->answer(vbNo);
                           return SaveClassList(form) == 0 ? QStringLiteral("saved") : QString();
                       }});
        const QString codes = ActivityCodesPath();
        out.push_back({HeaderKind::ActivityCodes, kActivityCodesHeader, codes,
                       [=, this] {
                           QByteArray all;
                           for (int32_t k = 1; k <= 3; ++k) {
                               ActivityCodeRecord r;
                               r.RecNo = k;
                               r.Count = k == 1 ? 3 : 0;
                               r.CodeText = QStringLiteral("A%1:Code %1").arg(k);
                               all += r.encode();
                           }
                           writeFile(codes, all);
                           return all;
                       },
                       [] {
                           // The headings form's list of codes.
                           QStringList items;
                           LoadActivityCodes(items);
                           for (const QString& i : items)
                               if (!i.contains(QStringLiteral(":Code "))) return QStringLiteral("listed: ") + i;
                           return QString();
                       },
                       [] {
                           // The upload's block of codes, shown for an upload that writes them anew.
                           UploadForm form;
                           ListActivityCodes(form);
                           return QString();
                       }});
        return out;
    }

    std::vector<Reader> readers();
    QByteArray soundNow;  // the sound bytes of the file a reader's row damages

    SelectionRecord menu;
    TypedQuestion editor;
};

TEST_F(HeaderDamageTable, EveryKindDamagedEveryWayIsSaidInABoxAndKept) {
    const std::vector<Row> table = rows();
    for (int k = 0; k < kHeaderKinds; ++k) {
        const HeaderKind kind = HeaderKind(k);
        const auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.kind == kind; });
        if (row == table.end()) {
            ADD_FAILURE() << "no row for the " << headerKindName(kind).toStdString();
            continue;
        }
        SCOPED_TRACE(headerKindName(kind).toStdString());
        EXPECT_EQ(row->layout.kind, kind);
        QFile::remove(host(row->file));
        const QByteArray sound = row->sound();
        ASSERT_GE(heldOf(sound, row->layout), 3);
        ASSERT_TRUE(checkHeaderBytes(row->file, sound, row->layout).ok());
        for (const Damage& d : kDamages) {
            if (d.applies && !d.applies(row->layout)) continue;
            if (d.cutAdd && row->layout.countBeforeRecord) continue;  // AnAddCutOffAfterItsCountIsShownSaidAndMended
            SCOPED_TRACE(d.name);
            QByteArray bytes = sound;
            d.apply(bytes, row->layout);
            const QString damage = checkHeaderBytes(row->file, bytes, row->layout).damage();
            ASSERT_TRUE(damage.startsWith(QStringLiteral("Damaged: ") + row->file)) << damage.toStdString();
            writeFile(row->file, bytes);
            const QMap<QString, QByteArray> before = folderOf(row->file);
            for (const bool opening : {true, false}) {
                SCOPED_TRACE(opening ? "open" : "save");
                const qsizetype from = dialogs->messages().size();
                popup->shown.clear();
                QElapsedTimer clock;
                clock.start();
                const QString result = opening ? row->open() : row->save();
                // A count of 300,000 must not be walked: far under this, even under the sanitizers.
                EXPECT_LT(clock.elapsed(), 5000);
                const QStringList boxes = boxesSince(from);
                EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QString& b) { return b.contains(damage); }) ||
                            (!opening && result.contains(damage)))
                    << "boxes: " << boxes.join(u'|').toStdString() << " result: " << result.toStdString();
                for (const QString& b : boxes + popup->shown) EXPECT_FALSE(b.contains(QStringLiteral("Not Found"))) << b.toStdString();
                if (opening) EXPECT_TRUE(result.isEmpty()) << result.toStdString();
                else EXPECT_NE(result, QStringLiteral("saved"));
                EXPECT_EQ(folderOf(row->file), before);
                EXPECT_EQ(dialogs->pendingAnswers(), 0) << "a save asked nothing";
            }
        }
    }
}

// The catalog's files: each slot is a counted kind of the table or has its own check, named here.
TEST_F(HeaderDamageTable, EveryCatalogFileIsACheckedKind) {
    const QMap<int, QString> checkedElsewhere = {
        {1, "the settings file: no count; record 78 holds its own number"},
        {2, "the drives file: no routine reads it"},
        {5, "the password reset file: no count"},
        {7, "the dictionary's pages folder: no count"},
        {8, "the web pages file: no count"},
        {9, "the default subjects: copied row by row into a class's list (a counted list), their own size never read"},
        {10, "the default lessons: copied row by row into a subject's list (a counted list), their own size never read"},
        {11, "the default menus: copied row by row into a lesson's list (a counted list), their own size never read"},
        {12, "the error report: no count in a header; its serial checked against the file"},
        {14, "the time table's day files: no count"},
    };
    const QMap<int, HeaderKind> counted = {
        {0, HeaderKind::CountedList},   // the list of classes
        {6, HeaderKind::LetterFile},
        {13, HeaderKind::CountedList},  // the class folders' lists of subjects, lessons and menus
        {15, HeaderKind::ActivityCodes},
    };
    for (int i = 0; i <= 20; ++i) {
        const CatalogEntry e = FileCatalog(i);
        if (e.recordLength == 0) continue;
        EXPECT_TRUE(counted.contains(i) || checkedElsewhere.contains(i)) << "catalog slot " << i << " " << e.path;
    }
    EXPECT_EQ(FileCatalog(6).recordLength, kLetterFileHeader.recordLength);
    for (const int i : {0, 13}) EXPECT_EQ(FileCatalog(i).recordLength, kCountedListHeader.recordLength) << i;
    EXPECT_EQ(FileCatalog(15).recordLength, kActivityCodesHeader.recordLength);
}

} // namespace headerdamage

namespace headerdamage {

// Whether a kind's count can fall, and whether a count one past its records is an add cut off
// after raising its count: nothing is removed from a letter file, a question index, a headings
// list, the clips and symbols lists or a list of sets; a format list's Remove takes an entry out.
// A letter file, a book and a question index may hold an add that raised the count first (files
// written by such adds); the suite's own adds write the record first and the count last.
TEST(HeaderKinds, EachKindSaysWhetherItsCountFallsAndWhetherItGoesBeforeTheRecord) {
    struct Rule {
        HeaderLayout layout;
        bool grows, countFirst;
    };
    const Rule rules[] = {
        {kLetterFileHeader, true, true},   {kFormatListHeader, false, false}, {kQuestionIndexHeader, true, true},
        {kHeadingsHeader, true, false},    {kMediaIndexHeader, true, false},  {kBookHeader, false, true},
        {kCountedListHeader, true, false}, {kActivityCodesHeader, false, false},
    };
    ASSERT_EQ(std::size(rules), size_t(kHeaderKinds));
    for (const Rule& r : rules) {
        SCOPED_TRACE(headerKindName(r.layout.kind).toStdString());
        EXPECT_EQ(r.layout.countOnlyGrows, r.grows);
        EXPECT_EQ(r.layout.countBeforeRecord, r.countFirst);
    }
}

// A file whose last add was cut off between its count and its record: where it is opened the
// records held are used, the box says one add did not finish, nothing is written unasked; a Yes
// sets the count to the records held, and so does the next add.
TEST_F(HeaderDamageTable, AnAddCutOffAfterItsCountIsShownSaidAndMended) {
    const std::vector<Row> table = rows();
    // The opening that offers the mend: E-DICTIONARY's Search, E-BOOKS' menu of questions, a book's open.
    const QMap<HeaderKind, std::function<void()>> opens = {
        {HeaderKind::LetterFile,
         [] {
             DictWordModel form;
             DictWordRecord r;
             r.KeyRow = 1;
             r.SearchMode = 2;
             r.row(1) = QStringLiteral("door");
             r.KeyLength = 4;
             FileInfo fi;
             EXPECT_EQ(SearchDictWords(form, r, fi), 0);  // the word is found among those held
         }},
        {HeaderKind::QuestionIndex,
         [this] {
             FakeBox numbers(false);
             int16_t first = 0;
             ListQuestionNos(context->fileList(), menu, numbers, first);
             EXPECT_EQ(numbers.items().size(), 2);
         }},
        {HeaderKind::Book,
         [this] {
             BookPageRecord r;
             r.SubjectNo = 1;
             r.ClassFolder = QStringLiteral("c01");
             EXPECT_EQ(OpenSubjectFile(DataTables{context->fileAidTable(), context->ebooksTable()}, r), 0);
             EXPECT_EQ(r.pages(), 2);
         }},
    };
    int kinds = 0;
    for (const Row& row : table) {
        if (!row.layout.countBeforeRecord) continue;
        ++kinds;
        SCOPED_TRACE(headerKindName(row.kind).toStdString());
        ASSERT_TRUE(opens.contains(row.kind)) << "no opening for the kind";
        QFile::remove(host(row.file));
        const QByteArray sound = row.sound();
        ASSERT_EQ(heldOf(sound, row.layout), 3);
        const QByteArray cut = sound.left(2 * row.layout.recordLength);
        const HeaderRead read = checkHeaderBytes(row.file, cut, row.layout);
        ASSERT_TRUE(read.ok()) << read.damage().toStdString();
        EXPECT_EQ(read.header()->count(), 2);
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(yes ? "Yes" : "No");
            writeFile(row.file, cut);
            const qsizetype from = dialogs->messages().size();
            if (yes) dialogs->answer(vbYes);
            opens[row.kind]();
            const QStringList boxes = boxesSince(from);
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QString& b) {
                return b.startsWith(row.file + QStringLiteral(": one add did not finish"));
            })) << boxes.join(u'|').toStdString();
            EXPECT_EQ(dialogs->pendingAnswers(), 0);
            QByteArray mended = cut;
            if (yes) putCount(mended, row.layout, 2);
            EXPECT_EQ(fileBytes(row.file), mended);
        }
        if (row.kind == HeaderKind::LetterFile) continue;  // its Save asks about the word; its add is tested there
        // The next add goes to record 3 and counts it.
        writeFile(row.file, cut);
        EXPECT_EQ(row.save(), QStringLiteral("saved"));
        const HeaderRead after = checkHeaderBytes(row.file, fileBytes(row.file), row.layout);
        ASSERT_TRUE(after.ok()) << after.damage().toStdString();
        EXPECT_EQ(after.header()->count(), 3);
        EXPECT_FALSE(after.header()->unfinishedAdd());
    }
    EXPECT_EQ(kinds, 3);
}

// A record past the count, read under the lock every add holds from its record to its count,
// is no add under way but one cut off after its record went in, or a count set back: it is no
// damage, and the adds that write their record first never write a new one over it. The
// question index's save says so and offers the count; a Yes lets the next add go after it.
TEST_F(HeaderDamageTable, ARecordPastTheCountIsNeverWrittenOverByAnAdd) {
    int kinds = 0;
    for (const Row& row : rows()) {
        SCOPED_TRACE(headerKindName(row.kind).toStdString());
        QFile::remove(host(row.file));
        const QByteArray sound = row.sound();
        const int64_t held = heldOf(sound, row.layout);
        ASSERT_GE(held, 2);
        QByteArray below = sound;
        putCount(below, row.layout, held - 1);
        const HeaderRead read = checkHeaderBytes(row.file, below, row.layout);
        ASSERT_TRUE(read.ok()) << read.damage().toStdString();
        EXPECT_EQ(read.header()->count(), held - 1);
        EXPECT_EQ(read.header()->uncountedRecord(), row.layout.countOnlyGrows);
        if (row.kind == HeaderKind::LetterFile) {
            ++kinds;
            writeFile(row.file, below);
            DictWordModel shown;
            shown.cmbword = QStringLiteral("dove");
            shown.rows[1].txt3 = QStringLiteral("dove");
            shown.rows[3].txt3 = QStringLiteral("noun");
            shown.txtyes = QStringLiteral("N");
            shown.unwritten = true;
            const WordSave s = SaveShownWord(shown);
            EXPECT_FALSE(s.saved());
            EXPECT_TRUE(s.message.contains(QStringLiteral("holds a word past its count, in record %1").arg(held))) << s.message.toStdString();
            EXPECT_EQ(fileBytes(row.file), below);
        }
        if (row.kind != HeaderKind::QuestionIndex) continue;
        ++kinds;
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(yes ? "Yes" : "No");
            writeFile(row.file, below);
            const qsizetype from = dialogs->messages().size();
            dialogs->answer(yes ? vbYes : vbNo);
            EXPECT_EQ(row.save(), QString());
            const QStringList boxes = boxesSince(from);
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("holds question %1 past its count").arg(held))) << boxes[0].toStdString();
            EXPECT_EQ(fileBytes(row.file), yes ? sound : below);
        }
        EXPECT_EQ(row.save(), QStringLiteral("saved"));
        const QByteArray after = fileBytes(row.file);
        EXPECT_EQ(after.left(sound.size()).mid(row.layout.recordLength), sound.mid(row.layout.recordLength));
        const HeaderRead now = checkHeaderBytes(row.file, after, row.layout);
        ASSERT_TRUE(now.ok()) << now.damage().toStdString();
        EXPECT_EQ(now.header()->count(), held + 1);
    }
    EXPECT_EQ(kinds, 2);
}

} // namespace headerdamage

namespace headerdamage {

class BankGrid : public QuestionBankGrid {
public:
    QString cell(int, int) const override { return {}; }
    void setCell(int, int, const QString&) override {}
    void setRowCaption(int, const QString&) override {}
    void setGrandTotal(const QString&) override {}
};

class PaperTexts : public PaperTextsView {
public:
    QString paperText(Paper p) const override { return texts.value(p); }
    void setPaperText(Paper p, const QString& text) override { texts[p] = text; }
    void setInfo(Paper, int, const QString&) override {}
    QMap<Paper, QString> texts;
};

class Lessons : public LessonRangeBoxes {
public:
    void addFromLesson(const QString& item) override { from << item; }
    void addToLesson(const QString& item) override { to << item; }
    QStringList from, to;
};

// What a run that listed something wrong, or found what it must not, gives back.
QString listedIf(bool wrong, const QString& what) { return wrong ? QStringLiteral("listed: ") + what : QString(); }

std::vector<Reader> HeaderDamageTable::readers() {
    std::vector<Reader> out;
    const DataTables tables{context->fileAidTable(), context->ebooksTable()};

    // Letter files: E-DICTIONARY's Search and Save, the word count, the scan the lookups share,
    // the READER's word grid and play list, the DATA viewer's pages.
    const QString letters = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\dwords.dat");
    out.push_back(Reader{{"SearchDictWords", "offerLetterFileMend", "offerLetterCount", "LookUpWord", "searchIndexed",
                          "searchFindsDamage", "DictWordIndex::find", "DictWordIndex::lookUp", "DictWordIndex::current",
                          "DictWordIndex::Letter::read", "DictWordIndex::startingWith"},
                         HeaderKind::LetterFile, [] {
                             // The Search of a word the file holds and the type-ahead, by the scan and by the index.
                             for (const bool indexed : {false, true}) {
                                 DictWordIndex words;
                                 for (const int16_t mode : {int16_t(2), int16_t(1)}) {
                                     DictWordModel form;
                                     form.cmbword = mode == 2 ? QStringLiteral("door") : QStringLiteral("do");
                                     LookUpWord(form, mode, indexed ? &words : nullptr);
                                     for (const QString& w : form.cmbwordList)
                                         if (!w.startsWith(QStringLiteral("do"))) return QStringLiteral("listed: ") + w;
                                 }
                             }
                             return QString();
                         }});
    out.push_back(Reader{{"ScanLetterFile"}, HeaderKind::LetterFile, [=] {
                             const LetterScan s = ScanLetterFile(letters, 1, [](int32_t, const char*) { return true; });
                             // An add cut off: the words held are scanned, no more.
                             return s.ok ? listedIf(s.count != 3, QString::number(s.count)) : s.damage;
                         }});
    out.push_back(Reader{{"DictWordCount", "CountWordsByLetter", "LetterCountOffers::offer"}, HeaderKind::LetterFile, [] {
                             // TOTAL WORDS' line of d, a count to set offered (and declined): the words held.
                             std::array<QString, 28> counts;
                             LetterCountOffers offers;
                             CountWordsByLetter(counts, 4, &offers);
                             if (counts[4] != kDamagedCount && counts[4] != u"3") return QStringLiteral("listed: ") + counts[4];
                             DictWordRecord r;
                             r.KeyRow = 1;
                             r.row(1) = QStringLiteral("door");
                             int32_t count = -1;
                             return DictWordCount(r, &count) == 0 ? listedIf(count != 3, QString::number(count)) : QString();
                         }});
    out.push_back(Reader{{"ShowWordMedia", "lookUpOf", "CheckDictWord", "FindDictWordAny", "FindDictWord", "findWord",
                          "GetWordAudio", "GetWordDoc", "GetWordPicture", "GetWordVideo", "getWordMedia", "findHeadwordRow"},
                         HeaderKind::LetterFile, [] {
                             // The READER's word grid in every kind: a word the file holds is never "Word Not Found".
                             WordMediaGrid grid;
                             LetterCountOffers offers;
                             QStringList shown;
                             for (int16_t kind = 1; kind <= 5; ++kind) {
                                 ShowWordMedia(grid, {QStringLiteral("door"), QStringLiteral("line-1")}, kind, 0, &offers);
                                 if (grid.txt[1].toolTip.contains(QStringLiteral("Word Not Found")))
                                     return QStringLiteral("listed: ") + grid.txt[1].toolTip;
                                 shown << grid.txt[1].toolTip;
                             }
                             return shown.join(u'|');
                         }});
    out.push_back(Reader{{"BuildReaderAudioList", "FindLineAudios", "findLineAudios", "PlayListLookups::offerCount",
                          "GetWordSound", "getWordSound", "DictWordIndex::findRow", "DictWordIndex::letterState"},
                         HeaderKind::LetterFile, [] {
                             // The READER's play list, with the READER's kept index and without, and a
                             // word cut at a symbol: the words the file holds are never "Word NotFound".
                             QStringList missed;
                             DictWordIndex kept;
                             LetterCountOffers offers;
                             for (const bool own : {true, false}) {
                                 ReaderLists lists;
                                 lists.combaudlst = {QStringLiteral("door"), QStringLiteral("duck"), QStringLiteral("line-1")};
                                 if (own) BuildReaderAudioList(lists, 0);
                                 else BuildReaderAudioList(lists, 0, kept, &offers);
                                 missed << lists.cmbmwords;
                             }
                             ReaderLists cut;
                             QString text = QStringLiteral("0");
                             FindLineAudios(cut, QStringLiteral("door"), text, &kept);
                             missed << cut.cmbmwords;
                             for (const QString& m : missed)
                                 if (m.contains(QStringLiteral("Word NotFound"))) return QStringLiteral("listed: ") + m;
                             return missed.join(u'|');
                         }});
    out.push_back(Reader{{"ShowWordsPage", "ShowExamplesPage", "mdatapages.cpp:makePage", "BuildFirstDataPage", "NextDataPage",
                          "ChangeDataPageSize", "ShowExamplesFrom"},
                         HeaderKind::LetterFile, [this] {
                             // The DATA viewer: the words of d a page at a time, and the examples from d on.
                             makeDirs(QStringLiteral("C:\\quenbar\\dba\\dic\\zzz"));
                             DataViewerModel words;
                             words.examples = false;
                             words.nextLetter = 4;
                             words.allLetters = false;
                             words.maxLines = 2;
                             BuildFirstDataPage(words);
                             NextDataPage(words);
                             ChangeDataPageSize(words, 3);
                             DataViewerModel examples;
                             ShowExamplesFrom(examples, QStringLiteral("Examples"), 1, 4);
                             for (const QString& line : words.txtmsg.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                                 if (line != kNoWords && !line.startsWith(u'd')) return QStringLiteral("listed: ") + line;
                             KillDataPages(words);
                             KillDataPages(examples);
                             return QString();
                         }});
    out.push_back(Reader{{"SaveDictWord", "SaveShownWordAsked", "SaveShownWord"}, HeaderKind::LetterFile, [] {
                             // A changed word saved over a damaged file: the mend is asked, and declined.
                             DictWordModel shown;
                             shown.cmbword = QStringLiteral("dove");
                             shown.rows[1].txt3 = QStringLiteral("dove");
                             shown.rows[3].txt3 = QStringLiteral("noun");
                             shown.txtyes = QStringLiteral("N");
                             shown.unwritten = true;
                             const WordSave s = SaveShownWordAsked(shown);
                             return s.saved() ? QStringLiteral("saved") : s.message;
                         }});

    // Question indexes: E-BOOKS' menu, question and save, the papers, the bank, the time table.
    const QString index = QuestionIndexPath(menu)->FullPath.trimmed();
    FileInfo indexFile = *QuestionIndexPath(menu);
    out.push_back(Reader{{"openMenuIndex", "ListQuestionNos", "OfferQuestionCount"}, HeaderKind::QuestionIndex, [this] {
                             FakeBox numbers(false);
                             int16_t first = 0;
                             ListQuestionNos(context->fileList(), menu, numbers, first);
                             return listedIf(numbers.items().size() > 3, numbers.items().join(u','));
                         }});
    out.push_back(Reader{{"LoadQuestionRecord", "findQuestion"}, HeaderKind::QuestionIndex, [this] {
                             QuestionIndexRecord r;
                             r.QNo = 2;
                             uint8_t isNew = 0;
                             LoadQuestionRecord(context->fileList(), context->fileAidTable(), menu, r, isNew, editor);
                             return QString();
                         }});
    out.push_back(Reader{{"SaveQuestionRecord"}, HeaderKind::QuestionIndex, [this] {
                             FileInfo fi;
                             int16_t n = 0;
                             QString why;
                             const ShownSave s = SaveQuestionRecord(menu, fi, n, 1, editor, nullptr, false, &why);
                             // One add cut off: the new question goes in after the three held.
                             if (s != ShownSave::Saved) return why;
                             return n == 4 ? QStringLiteral("saved") : QStringLiteral("listed: saved as %1").arg(n);
                         }});
    out.push_back(Reader{{"CompareShownQuestion"}, HeaderKind::QuestionIndex, [=, this]() -> QString {
                             // Auto Save's look at question 2 as shown: a damaged index is no save of another copy.
                             ShownQuestion shown{ShownRecord::asRead(2, QByteArray(QuestionIndexRecord::kLength, 'x')),
                                                 fileBytes(QuestionTextPath(indexFile, 2))};
                             const QuestionOnFile found = CompareShownQuestion(menu, shown);
                             if (found.now != QuestionOnFile::Now::Unknown) return QStringLiteral("compared as read");
                             // Not known to be another copy's: Auto Save goes on to its save, which says why not.
                             FileInfo fi;
                             int16_t n = 2;
                             QString why;
                             const ShownSave s = SaveQuestionRecord(menu, fi, n, 0, editor, &shown, false, &why);
                             return s == ShownSave::Saved ? QStringLiteral("saved") : why;
                         }});
    out.push_back(Reader{{"ReadQuestion"}, HeaderKind::QuestionIndex, [=] {
                             // A question generated onto a paper.
                             QuestionIndexRecord entry;
                             entry.QNo = 2;
                             QuestionTextRecord text;
                             ReadQuestion(indexFile, entry, text);
                             return QString();
                         }});
    out.push_back(Reader{{"ListQuestionNumbers"}, HeaderKind::QuestionIndex, [this] {
                             FakeChain chain;
                             chain.texts[PaperChainView::cmbclass1] = menu.Class;
                             chain.texts[PaperChainView::cmbsub1] = menu.Subject;
                             chain.texts[PaperChainView::cmbuno] = menu.Lesson;
                             chain.texts[PaperChainView::cmbmenu] = menu.Menu;
                             SelectionRecord s;
                             ListQuestionNumbers(context->fileList(), s, chain);
                             return listedIf(chain.items.value(PaperChainView::cmbpno).size() > 3,
                                             chain.items.value(PaperChainView::cmbpno).join(u','));
                         }});
    out.push_back(Reader{{"ForEachQuestionRecord", "CountQuestions", "CountImpQuestions", "FindFirstQuestion", "FindQuestion"},
                         HeaderKind::QuestionIndex, [=] {
                             // The bank's counts, its first important question and a question found by number.
                             int16_t count = 0, important = 0;
                             CountQuestions(indexFile, count);
                             CountImpQuestions(indexFile, important, 1);
                             int32_t record = 0;
                             FindFirstQuestion(indexFile, record, 1);
                             QuestionTextRecord text;
                             FindQuestion(indexFile, 2, text);
                             return listedIf(count > 3 || important > 3 || record > 3, QStringLiteral("%1 %2 %3").arg(count).arg(important).arg(record));
                         }});
    out.push_back(Reader{{"loadNumbers", "LoadQuestionNos", "LoadImpQuestionNos"}, HeaderKind::QuestionIndex, [=] {
                             QStringList numbers, important;
                             int16_t first = 0;
                             LoadQuestionNos(indexFile, numbers, first);
                             LoadImpQuestionNos(indexFile, important, first, 1);
                             return listedIf(numbers.size() > 3 || important.size() > 3, (numbers + important).join(u','));
                         },
                         index, [=, this] {
                             // Question 2 marked important, so that the important ones are listed too.
                             QByteArray bytes = fileBytes(index);
                             bytes[QuestionIndexRecord::kLength + QuestionIndexRecord::oImpMark] = '1';
                             return bytes;
                         }});
    out.push_back(Reader{{"FindSlotQuestion"}, HeaderKind::QuestionIndex, [this] {
                             QObject asker;
                             QuestionIndexRecord q;
                             q.QNo = 2;
                             FindSlotQuestion(*context, OpenerStandIn::of(asker), menu, q, 1, 25);
                             return QString();
                         }});
    out.push_back(Reader{{"LoadPageCombo"}, HeaderKind::QuestionIndex, [this] {
                             FakeSelectors sel;
                             sel.texts = {menu.Class, menu.Subject, menu.Lesson, menu.Menu, {}};
                             SelectionRecord s;
                             QStringList numbers;
                             LoadPageCombo(context->fileList(), context->fileAidTable(), s, sel,
                                           [&](const QString& n) { numbers << n; });
                             return listedIf(numbers.size() > 3, numbers.join(u','));
                         }});

    // Headings: the headings form's list and save.
    out.push_back(Reader{{"eachHeading", "ListHeadings", "headingfiles.cpp:listInto", "ListHeadingsSorted"}, HeaderKind::Headings, [] {
                             Headings form;
                             ListHeadings(form, 1);
                             ListHeadingsSorted(form, 1, 1);
                             return form.listedBeyondDefaults();
                         }});
    out.push_back(Reader{{"SaveHeading"}, HeaderKind::Headings, [this] {
                             Headings form;
                             int32_t number = 0;
                             HeadingRecord work;
                             // A damaged file is written anew only after a Yes: here a No.
                             if (!checkHeaderBytes(QString(), fileBytes(QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\qahdgs\\enghdgs1.dat")),
                                                   kHeadingsHeader)
                                      .ok())
                                 dialogs->answer(vbNo);
                             return SaveHeading(form, 1, number, work, nullptr) == ShownSave::Saved ? QStringLiteral("saved")
                                                                                                   : QString();
                         }});

    // The symbols list: UPLOAD DATA's list and add, the reader's spoken symbols.
    const QString symbols = QString::fromLatin1(kSymbolsFile);
    out.push_back(Reader{{"ListMediaIndexFile", "ListSymbols", "mediafiles.cpp:listFile"}, HeaderKind::MediaIndex, [] {
                             UploadForm form;
                             ListSymbols(form);
                             for (const QString& line : form.txtmsg.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                                 if (!line.contains(QStringLiteral(".-sign"))) return QStringLiteral("listed: ") + line;
                             return QString();
                         }});
    out.push_back(Reader{{"AddMediaIndexEntry"}, HeaderKind::MediaIndex, [=] {
                             MediaIndexRecord added;
                             QString error;
                             const bool ok = AddMediaIndexEntry(
                                 symbols, [](int32_t n) {
                                     MediaIndexRecord r;
                                     r.EntryName = QStringLiteral("%1.-new").arg(n, 2, 10, QChar(u'0'));
                                     return r;
                                 },
                                 added, error);
                             return ok ? QStringLiteral("saved") : error;
                         }});
    out.push_back(Reader{{"MediaIndexCount"}, HeaderKind::MediaIndex, [=] {
                             RecordFile f;
                             if (!f.open(symbols, MediaIndexRecord::kLength, RecordFile::NoCreate)) return f.error();
                             QString why;
                             const std::optional<int32_t> count = MediaIndexCount(f, &why);
                             return count ? QStringLiteral("counted %1").arg(*count) : why;
                         }});
    out.push_back(Reader{{"FindSymbolWord"}, HeaderKind::MediaIndex, [] {
                             QString symbol = QStringLiteral("-"), word;
                             FindSymbolWord(symbol, word);
                             return listedIf(!word.isEmpty(), word);
                         }});
    out.push_back(Reader{{"SymbolWords::read", "SymbolWords::find", "ClassifySymbol", "readerwords.cpp:classifySymbol"},
                         HeaderKind::MediaIndex, [] {
                             // One play list's look-ups: a symbol after another, the file read once;
                             // and a play list of a word cut at a symbol.
                             SymbolWords words;
                             QString first = QStringLiteral("-"), second = QStringLiteral("-"), word;
                             words.find(first, word);
                             words.find(second, word);
                             int16_t flag = 1;
                             QString symbol = QStringLiteral("-"), spoken;
                             ClassifySymbol(flag, symbol, spoken);
                             if (!spoken.isEmpty()) return QStringLiteral("listed: ") + spoken;
                             ReaderLists lists;
                             lists.combaudlst = {QStringLiteral("a-b"), QStringLiteral("line-1")};
                             BuildReaderAudioList(lists, 0);
                             return listedIf(!word.isEmpty(), word);
                         }});

    // Books: E-BOOKS' open and page list, UPLOAD DATA's new pages and rewritten page, a page's clip total.
    out.push_back(Reader{{"OpenSubjectFile", "ListBookPages"}, HeaderKind::Book, [=] {
                             BookPageRecord r;
                             r.SubjectNo = 1;
                             r.ClassFolder = QStringLiteral("c01");
                             const int16_t opened = OpenSubjectFile(tables, r);
                             FakeBox numbers(false);
                             ListBookPages(tables, r, numbers);
                             // NewPage, AllPages and the pages held, never more.
                             if (opened == 0) return listedIf(numbers.items().size() != 5, numbers.items().join(u','));
                             return listedIf(numbers.items().size() > 5, numbers.items().join(u','));
                         }});
    out.push_back(Reader{{"AppendBookPages", "WriteBookPage", "appendChecked"}, HeaderKind::Book, [=] {
                             BookPageRecord r;
                             r.SubjectNo = 1;
                             r.ClassFolder = QStringLiteral("c01");
                             r.LessonNo = 1;
                             r.NewLessonFlag = QStringLiteral("N");
                             return AddBookPageAsUploaded(tables, r) == 0 ? QStringLiteral("saved") : QString();
                         }});
    {
        // A page's clip count names its book by the subject's name, as the settings' record 96 holds it once installed.
        const QString settingsFile = QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat");
        QByteArray settings = fileBytes(settingsFile);
        FormatRecord names;
        names.RecNo = kSubjectNamesRecord;
        names.ChangeKind = names.RecNo;
        names.Text = DefaultSubjectNames();
        settings.replace((kSubjectNamesRecord - 1) * FormatRecord::kLength, FormatRecord::kLength, names.encode());
        writeFile(settingsFile, settings);
    }
    out.push_back(Reader{{"UpdateClipTotal"}, HeaderKind::Book, [=, this] {
                             ClipCounts counts;
                             counts.Previous = 0;
                             counts.Current = 1;
                             return UpdateClipTotal(tables, class6(), english(), counts) == 0 ? QStringLiteral("saved")
                                                                                            : QString();
                         }});
    out.push_back(Reader{{"rewritePages"}, HeaderKind::Book, [=] {
                             // UPLOAD DATA's notes over page 2, its text checked already.
                             UploadForm form;
                             form.tables.emplace(tables);
                             form.subjectNo = 1;
                             form.txtcfolder = QStringLiteral("c01");
                             form.txtpno = QStringLiteral("2");
                             BookPageRecord text;
                             text.LineText[0] = QStringLiteral("Rewritten");
                             form.checkedPages << text;
                             BookPageRecord r;
                             r.SubjectNo = 1;
                             r.ClassFolder = QStringLiteral("c01");
                             r.NewPageFlag = QStringLiteral("N");
                             return WriteBookPage(form, r) == 0 ? QStringLiteral("saved") : QString();
                         }});

    // Counted lists: the list of classes in its form, its editor and every box that lists it.
    const QString classes = QString::fromLatin1(FileCatalog(0).path);
    out.push_back(Reader{{"listio.cpp:load", "LoadClassList"}, HeaderKind::CountedList, [] {
                             FakeRows form;
                             LoadClassList(form);
                             return QString();
                         }});
    out.push_back(Reader{{"listio.cpp:save", "saveDamaged", "SaveDamagedList", "SaveClassList"}, HeaderKind::CountedList, [] {
                             FakeRows form;
                             LoadClassList(form);
                             form.texts[6] = QStringLiteral("First Class");
                             return SaveClassList(form) == 0 ? QStringLiteral("saved") : QString();
                         }});
    out.push_back(Reader{{"ListFileDamage"}, HeaderKind::CountedList,
                         [=] { return ListFileDamage(classes, ListRecord::kLength, {52, true}); }});
    out.push_back(Reader{{"ItemsInUse"}, HeaderKind::CountedList, [=] {
                             QStringList items;
                             ItemsInUse(classes, ListLayout::List, 8, items);
                             return QString();
                         }});
    out.push_back(Reader{{"checkedListSize", "ReAddClass", "RemoveClass", "listedit.cpp:reAdd", "removeSets"}, HeaderKind::CountedList, [this] {
                             int16_t refused = 0;
                             ReAddClass(*context, 6, refused);
                             RemoveClass(*context, 6, class6());
                             return QString();
                         }});
    out.push_back(Reader{{"listedit.cpp:itemsInUse", "listedit.cpp:writeEntry", "AddClass", "listedit.cpp:add", "mendClassFolders"},
                         HeaderKind::CountedList, [this] {
                             // CLASSES MENU's Add of a class not in use.
                             return AddClass(*context, 7, QStringLiteral("2nd Class"), 0) == 0 ? QStringLiteral("saved")
                                                                                              : QString();
                         }});
    out.push_back(Reader{{"booklists.cpp:fillFrom", "FillClassCombo", "booklists.cpp:fillBox"}, HeaderKind::CountedList, [this] {
                             FakeBox box;
                             FillClassCombo(context->fileList(), context->fileAidTable(), box);
                             return QString();
                         }});
    out.push_back(Reader{{"paperlists.cpp:fill", "ListClasses"}, HeaderKind::CountedList, [this] {
                             FakeChain chain;
                             ListClasses(context->fileList(), context->fileAidTable(), chain);
                             return QString();
                         }});
    out.push_back(Reader{{"loadList", "LoadTeachClassCombo", "mcom1304.cpp:loadClasses", "LoadTableClassCombo", "LoadSlotClassCombo",
                          "ResetTimeTable"},
                         HeaderKind::CountedList, [this] {
                             // The time table's and TAVRIN's class boxes, and the time table's reset.
                             LoadTeachClassCombo(context->fileList(), context->fileAidTable(), [](const QString&) {});
                             LoadTableClassCombo(context->fileList(), context->fileAidTable(), [](const QString&) {});
                             LoadSlotClassCombo(context->fileList(), context->fileAidTable(), [](const QString&) {});
                             FakeSelectors sel;
                             FakeGrid grid;
                             ResetTimeTable(context->fileList(), context->fileAidTable(), sel, grid);
                             return QString();
                         }});
    // A lesson's list of menus, as the question bank reads it.
    FileInfo menus;
    menus.FullPath = menuList();
    menus.RecordLength = SubjectListRecord::kLength;
    const auto menusSound = [this] { return fileBytes(menuList()); };
    out.push_back(Reader{{"LoadMenuWorkList"}, HeaderKind::CountedList, [=] {
                             QStringList work;
                             LoadMenuWorkList(menus, work);
                             return QString();
                         },
                         menuList(), menusSound});
    out.push_back(Reader{{"LoadMenuCaptions"}, HeaderKind::CountedList, [=] {
                             BankGrid grid;
                             LoadMenuCaptions(menus, grid);
                             return QString();
                         },
                         menuList(), menusSound});
    out.push_back(Reader{{"ListLessonMenus"}, HeaderKind::CountedList, [=] {
                             QStringList items;
                             ListLessonMenus(menus, 0, QString(), items);
                             return QString();
                         },
                         menuList(), menusSound});
    // A subject's list of lessons, as a media folder is named from it.
    out.push_back(Reader{{"nameInList", "GetLessonName", "MediaFolderPath"}, HeaderKind::CountedList, [this] {
                             QString name;
                             GetLessonName(context->fileList(), class6(), english(), lesson1(), name);
                             if (!name.isEmpty() && name != u"Lesson 1") return QStringLiteral("listed: ") + name;
                             // A clip's folder of the lesson: none from a name not read ("01. ").
                             QString cls = class6(), sub = english(), les = lesson1(), folder;
                             if (MediaFolderPath(context->fileList(), 48, cls, sub, les, folder) == 0 &&
                                 !folder.contains(QStringLiteral("Lesson 1")))
                                 return QStringLiteral("listed: folder ") + folder;
                             return QString();
                         },
                         lessonList(), [this] { return fileBytes(lessonList()); }});

    // Format lists: the formats window's list, save and remove; a list damaged by another copy
    // while this one waited for its lock.
    const QString formats = QLatin1String(kFormatsFolder) + QStringLiteral("\\pformat1.dat");
    out.push_back(Reader{{"LoadFormatList"}, HeaderKind::FormatList, [] {
                             QString p;
                             QStringList names;
                             LoadFormatList(3, QStringLiteral("pformat1.dat"), p, names);
                             for (const QString& n : names)
                                 if (n != u"New" && !n.startsWith(u'.')) return QStringLiteral("listed as a name: ") + n;
                             return QString();
                         }});
    out.push_back(Reader{{"damagedList", "SaveFormatEntry", "RemoveFormatEntry"}, HeaderKind::FormatList, [formats] {
                             FormatSaveOutcome o;
                             SaveFormatEntry(formats, QStringLiteral("New"), QStringLiteral(".bmp"), o);
                             RemoveFormatEntry(formats, QStringLiteral(".gif"));
                             return o.added || o.renamedList ? QStringLiteral("saved") : QString();
                         }});
    out.push_back(Reader{{"checkedEntries"}, HeaderKind::FormatList, [=, this] {
                             // Sound when looked at; damaged, as the table has it, by the copy that held the lock.
                             const QByteArray damaged = fileBytes(formats);
                             writeFile(formats, soundNow);
                             FormatSaveOutcome o;
                             {
                                 OtherCopyLock other;
                                 if (!other.lock(host(formats))) return QStringLiteral("not locked: ") + other.error();
                                 const LockWaitWatch letGo([&](bool waiting) {
                                     if (!waiting || !other.isLocked()) return;
                                     writeFile(formats, damaged);
                                     other.unlock();
                                 });
                                 SaveFormatEntry(formats, QStringLiteral("New"), QStringLiteral(".bmp"), o);
                             }
                             return o.added || o.renamedList ? QStringLiteral("saved") : QString();
                         }});

    // Activity codes: the headings form's and the upload's lists.
    out.push_back(Reader{{"CheckedActivityCodeCount", "LoadActivityCodes"}, HeaderKind::ActivityCodes, [] {
                             QStringList items;
                             LoadActivityCodes(items);
                             for (const QString& i : items)
                                 if (!i.contains(QStringLiteral(":Code "))) return QStringLiteral("listed: ") + i;
                             return QString();
                         }});

    // Question indexes, read on: E-BOOKS' Delete and its offer of deleted questions, the READER's
    // questions, the question bank's grid and the preparation's menus, a paper generated.
    out.push_back(Reader{{"DeleteMenuQuestion", "ReuseDeletedQuestion"}, HeaderKind::QuestionIndex, [this] {
                             int16_t number = 0;
                             const int16_t reused = ReuseDeletedQuestion(context->fileList(), menu, number);
                             const int16_t deleted = DeleteMenuQuestion(context->fileList(), menu, 2);
                             return reused == 2 || deleted == 2 ? QStringLiteral("saved") : QString();
                         }});
    out.push_back(Reader{{"FetchQuestionRecord", "QuestionsReaderText"}, HeaderKind::QuestionIndex, [=, this] {
                             const QString text = QuestionsReaderText(context->fileList(), {QStringLiteral("1"), QStringLiteral("2")},
                                                                      0, 1, indexFile);
                             return text;
                         }});
    out.push_back(Reader{{"FillQuestionBank", "ListMenusWithQuestions", "FirstMenuWithQuestions", "qbankcounts.cpp:workListOf"},
                         HeaderKind::QuestionIndex, [this] {
                             BankChoice choice{menu.Class, menu.Subject, {menu.Lesson}, 0};
                             BankGrid grid;
                             FillQuestionBank(choice, grid);
                             choice.Imp = 1;
                             int16_t lesson = 0;
                             QStringList menus;
                             ListMenusWithQuestions(choice, 0, 0, lesson, menus);
                             SelectionRecord s = menu;
                             FirstMenuWithQuestions(s, {menu.Menu});
                             return QString();
                         }});
    out.push_back(Reader{{"GeneratdAzirad"}, HeaderKind::QuestionIndex, [this] {
                             // A paper whose PO column 1 takes questions 1 to 3 of the menu.
                             PaperRecord paper;
                             PaperGrid grid;
                             FakeChain on;
                             on.texts[PaperChainView::cmbclass1] = menu.Class;
                             on.texts[PaperChainView::cmbsub1] = menu.Subject;
                             on.texts[PaperChainView::cmbmenu] = menu.Menu;
                             NewPaperRecord(paper, grid);
                             ShowPaper(context->fileList(), grid, on, paper);
                             grid.setText(PaperGrid::cell(1, 1), QStringLiteral("1"));
                             grid.setText(PaperGrid::cell(18, 1), QStringLiteral("0101") + MenuNumbersPlaceholder().mid(4));
                             grid.setText(PaperGrid::ord(1), QStringLiteral("EN"));
                             grid.setText(PaperGrid::cell(2, 1), QStringLiteral("1,2,3"));
                             SetRowMenuNumber(grid, on, 1, 2);
                             StorePaper(grid, paper);
                             PaperHeadingsRecord headings;
                             PaperTexts texts;
                             QList<MissedQuestion> missed;
                             GeneratdAzirad(context->fileList(), paper, headings, grid, on, texts, missed);
                             // The questions held are on the paper, never more.
                             const QString questions = texts.paperText(PaperTextsView::QuestionPaper);
                             return listedIf(questions.contains(QStringLiteral("(4)")), questions);
                         }});

    // The symbols and common clips lists in UPLOAD DATA: adds, backup and restore, the block shown
    // and uploaded.
    const auto mediaSound = [](const QString& path) {
        return [path] {
            QByteArray all;
            for (int32_t k = 1; k <= 3; ++k) {
                MediaIndexRecord r;
                r.EntryNo = k;
                r.EntryTotal = k == 1 ? 3 : k;
                r.EntryName = QStringLiteral("%1.-sign %1").arg(k, 2, 10, QChar(u'0'));
                all += r.encode();
            }
            return all;
        };
    };
    const QString clips = QString::fromLatin1(kClipsFile);
    out.push_back(Reader{{"AddSymbol", "mediafiles.cpp:addEntry"}, HeaderKind::MediaIndex, [] {
                             MediaIndexRecord r;
                             r.EntryName = QStringLiteral("04.-new");
                             return AddSymbol(r) == 0 ? QStringLiteral("saved") : QString();
                         }});
    out.push_back(Reader{{"AddMediaEntry"}, HeaderKind::MediaIndex, [] {
                             MediaIndexRecord r;
                             r.EntryName = QStringLiteral("04AU song");
                             return AddMediaEntry(r) == 0 ? QStringLiteral("saved") : QString();
                         },
                         clips, mediaSound(clips)});
    out.push_back(Reader{{"ListMediaIndex"}, HeaderKind::MediaIndex, [] {
                             UploadForm form;
                             ListMediaIndex(form);
                             // Only entries that hold their own number, and the placeholder of a new clip.
                             for (const QString& line : form.txtmsg.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                                 if (!line.contains(QStringLiteral(".-sign")) && !line.contains(QStringLiteral("XX newclip(s)")))
                                     return QStringLiteral("listed: ") + line;
                             return QString();
                         },
                         clips, mediaSound(clips)});
    out.push_back(Reader{{"BackupMediaFile", "mediafiles.cpp:copyFile"}, HeaderKind::MediaIndex, [] {
                             UploadForm form;
                             return BackupMediaFile(form) == 0 ? QStringLiteral("saved") : QString();
                         }});
    const QString symbolsBackup = QString::fromLatin1(kSymbolsBackup);
    out.push_back(Reader{{"RestoreMediaFile"}, HeaderKind::MediaIndex, [] {
                             UploadForm form;
                             return RestoreMediaFile(form) == 0 ? QStringLiteral("saved") : QString();
                         },
                         symbolsBackup, mediaSound(symbolsBackup)});
    out.push_back(Reader{{"WriteMediaBlock", "mediafiles.cpp:damageOf", "replaceDamagedList", "ShowSpecialBlock", "SaveShownBlock",
                          "UploadSpecialData"},
                         HeaderKind::MediaIndex, [this] {
                             // The symbols block shown, then uploaded with one more (its mend declined).
                             UploadForm form;
                             ShowSpecialBlock(form, context->fileAidTable(), skSymbols);
                             int32_t limit = 0;
                             const int16_t shown = UploadSpecialData(form, context->fileAidTable(), limit);
                             SpecialBlock block;
                             block.entries = {QStringLiteral("01.-sign 01"), QStringLiteral("02.-sign 02"),
                                              QStringLiteral("03.-sign 03"), QStringLiteral("04.-new")};
                             block.lines = {1, 2, 3, 4};
                             form.toPage = 3;
                             const int16_t written = WriteMediaBlock(form, context->fileAidTable(), skSymbols, block);
                             return shown == kSpecialWritten || written == kSpecialWritten ? QStringLiteral("saved") : QString();
                         }});

    // Activity codes: UPLOAD DATA's block shown (a damaged file's upload writes it anew, as its box
    // says), and uploaded after another copy damaged the file shown: the damage is said, nothing
    // is written.
    const QString codes = ActivityCodesPath();
    out.push_back(Reader{{"ListActivityCodes", "ShowSpecialBlock"}, HeaderKind::ActivityCodes, [this] {
                             UploadForm form;
                             ListActivityCodes(form);
                             UploadForm block;
                             ShowSpecialBlock(block, context->fileAidTable(), skActivityCodes);
                             return QString();
                         }});
    out.push_back(Reader{{"UploadActivityCodes"}, HeaderKind::ActivityCodes, [=, this] {
                             const QByteArray damaged = fileBytes(codes);
                             writeFile(codes, soundNow);
                             UploadForm block;
                             ShowSpecialBlock(block, context->fileAidTable(), skActivityCodes);
                             writeFile(codes, damaged);
                             int32_t limit = 0;
                             return UploadActivityCodes(block, context->fileAidTable(), limit) == kSpecialWritten
                                        ? QStringLiteral("saved")
                                        : QString();
                         }});

    // Books: E-BOOKS' lesson pages, UPLOAD DATA's lessons, pages and new page.
    out.push_back(Reader{{"PagesOfLesson", "EBooksModel::openLesson"}, HeaderKind::Book, [=] {
                             const LessonPages found = PagesOfLesson(tables, 1, QStringLiteral("c01"), 1);
                             EBooksModel model;
                             model.subjectNo = 1;
                             model.classFolder = QStringLiteral("c01");
                             const EBooksModel::LessonChoice chosen = model.openLesson(tables, QStringLiteral("1"));
                             return listedIf(found.pages.size() > 3 || chosen.pages.size() > 3,
                                             QStringLiteral("%1 %2").arg(found.pages.size()).arg(chosen.pages.size()));
                         }});
    out.push_back(Reader{{"LoadBookLessons", "ChooseUploadLesson", "ShowUploadPages", "InsertPageTemplate", "UploadPages"},
                         HeaderKind::Book, [=] {
                             // English of 1st Class chosen, its lesson 1, then a new page typed and uploaded.
                             UploadForm form;
                             form.tables.emplace(tables);
                             form.cmbclass.items = QStringList(23, QStringLiteral("Class"));
                             form.cmbclass.index = 5;
                             form.cmbsub.items = {QStringLiteral("01. English")};
                             form.cmbsub.index = 0;
                             LoadBookLessons(form);
                             form.txtuno = QStringLiteral("1");
                             ChooseUploadLesson(form);
                             form.cmbpno.items = {QStringLiteral("NewPage(s)")};
                             form.cmbpno.index = 0;
                             int16_t kind = 1;
                             ShowUploadPages(form, kind);
                             InsertPageTemplate(form);
                             BookPageRecord r;
                             return UploadPages(form, r, kind) == 0 ? QStringLiteral("saved") : QString();
                         }});

    // Counted lists: a class's new set as UPLOAD DATA adds it; a class's subjects, a subject's
    // lessons and a lesson's menus in every form and box that reads them.
    out.push_back(Reader{{"AddClassEntry", "listedit.cpp:entryAs"}, HeaderKind::CountedList, [] {
                             ListRecord rec;
                             rec.ParentRow = 6;
                             return AddClassEntry(rec, 1) == 0 ? QStringLiteral("saved") : QString();
                         }});
    FileInfo subjects;
    subjects.FullPath = subjectList();
    subjects.RecordLength = SubjectListRecord::kLength;
    out.push_back(Reader{{"ShowClassSubjects", "SaveSubjectList", "AddSubject", "ReAddSubject", "RemoveSubject", "AddSubjectEntry",
                          "FillSubjectCombo", "ListExamSubjects", "LoadSubjectCombo", "GetSubjectName"},
                         HeaderKind::CountedList, [=, this] {
                             FileInfo fi = subjects;
                             FakeRows form;
                             ShowClassSubjects(fi, form);
                             FakeBox box;
                             FillSubjectCombo(context->fileList(), context->fileAidTable(), class6(), box);
                             FakeChain chain;
                             ListExamSubjects(context->fileList(), context->fileAidTable(), class6(), chain);
                             LoadSubjectCombo(context->fileList(), context->fileAidTable(), class6(), [](const QString&) {});
                             QString name;
                             GetSubjectName(context->fileList(), class6(), english(), name);
                             if (!name.isEmpty() && name != u"English") return QStringLiteral("listed: ") + name;
                             bool saved = SaveSubjectList(fi, form) == 0;
                             FakeRows rows;
                             rows.captions[2] = QStringLiteral("Maths");
                             saved = AddSubject(*context, 2, 0, path(), rows) == 0 || saved;
                             int16_t refused = 0;
                             ReAddSubject(*context, 1, refused, path());
                             RemoveSubject(*context, 1, path());
                             SubjectListRecord rec;
                             saved = AddSubjectEntry(rec, 3, 0, path()) == 0 || saved;
                             return saved ? QStringLiteral("saved") : QString();
                         },
                         subjectList(), [this] { return fileBytes(subjectList()); }});
    out.push_back(Reader{{"LoadLessonList", "SaveLessonList", "listio.cpp:loadFrom", "listio.cpp:saveTo", "AddLesson", "ReAddLesson",
                          "RemoveLesson", "AddLessonEntry", "FillLessonCombo", "ListLessonEntries", "ListLessons", "LoadLessonCombo",
                          "ShowSlotItem"},
                         HeaderKind::CountedList, [this] {
                             FileInfo fi;
                             fi.FullPath = lessonList();
                             FakeRows form;
                             LoadLessonList(fi, form);
                             FakeBox box;
                             FillLessonCombo(context->fileList(), context->fileAidTable(), class6(), english(), box);
                             Lessons range;
                             FileInfo listed = fi;
                             ListLessonEntries(listed, range);
                             FakeChain chain;
                             ListLessons(context->fileList(), context->fileAidTable(), class6(), english(), chain);
                             LoadLessonCombo(context->fileList(), context->fileAidTable(), class6(), english(), [](const QString&) {});
                             // A period's clip of the lesson: its folder is named from the list.
                             QObject asker;
                             QuestionIndexRecord q;
                             q.QNo = 1;
                             q.MediaFile = QStringLiteral("song.wav");
                             QString why;
                             ShowSlotItem(*context, OpenerStandIn::of(asker), selection(), q, QuestionTextRecord(), 48, 5, &why);
                             bool saved = SaveLessonList(fi, form) == 0;
                             FakeRows rows;
                             rows.captions[2] = QStringLiteral("Lesson 2");
                             saved = AddLesson(*context, 2, 0, path(), rows) == 0 || saved;
                             int16_t refused = 0;
                             ReAddLesson(*context, 1, refused, path());
                             RemoveLesson(*context, 1, path());
                             SubjectListRecord rec;
                             FileInfo made;
                             saved = AddLessonEntry(rec, made, 3, 0, path()) == 0 || saved;
                             return saved ? QStringLiteral("saved") : QString();
                         },
                         lessonList(), [this] { return fileBytes(lessonList()); }});
    out.push_back(Reader{{"LoadMenuList", "SaveMenuList", "AddMenu", "ReAddMenu", "RemoveMenu", "AddMenuEntry", "AddBookMenuItem",
                          "FillMenuCombo", "ListMenus", "LoadMenuCombo"},
                         HeaderKind::CountedList, [this] {
                             FileInfo fi;
                             fi.FullPath = menuList();
                             FakeRows form;
                             LoadMenuList(fi, form);
                             FakeBox box;
                             FillMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(), box);
                             FakeChain chain;
                             ListMenus(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(), chain);
                             LoadMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(),
                                           [](const QString&) {});
                             bool saved = SaveMenuList(fi, form) == 0;
                             FakeRows rows;
                             rows.captions[2] = QStringLiteral("Words");
                             rows.captions[3] = QStringLiteral("Verbs");
                             saved = AddMenu(*context, 2, 0, path(), rows) == 0 || saved;
                             saved = AddBookMenuItem(*context, 3, 0, path(), rows) == 0 || saved;
                             int16_t refused = 0;
                             ReAddMenu(*context, 6, refused, path());
                             RemoveMenu(*context, 6, path());
                             SubjectListRecord rec;
                             FileInfo made;
                             saved = AddMenuEntry(rec, made, 4, 0, path()) == 0 || saved;
                             return saved ? QStringLiteral("saved") : QString();
                         },
                         menuList(), [this] { return fileBytes(menuList()); }});
    return out;
}

// Every reader of a counted file (scripts/check-damage-table.py finds them in src and fails for
// one the table has no row for) with its file damaged in every way that applies to its kind: the
// damage is said in a box naming the file (or given back to the caller that says it), nothing is
// written over it or beside it, and nothing is asked that stays unanswered. An add cut off after
// raising its count is no damage where the count goes first: nothing says the file damaged, and
// nothing is written unless the user says Yes to setting the count.
TEST_F(HeaderDamageTable, EveryReaderDamagedEveryWayIsSaidInABoxAndKept) {
    const std::vector<Row> kinds = rows();
    const std::vector<Reader> table = readers();
    // The sound bytes of each kind's file, made once.
    QMap<HeaderKind, QByteArray> soundOf;
    for (const Row& row : kinds) {
        QFile::remove(host(row.file));
        soundOf[row.kind] = row.sound();
    }
    for (const Reader& reader : table) {
        QStringList names;
        for (const char* n : reader.names) names << QString::fromLatin1(n);
        SCOPED_TRACE(names.join(u'/').toStdString());
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Row& r) { return r.kind == reader.kind; });
        ASSERT_NE(kind, kinds.end());
        const HeaderLayout& layout = kind->layout;
        const QString file = reader.file.isEmpty() ? kind->file : reader.file;
        const QByteArray sound = reader.sound ? reader.sound() : soundOf.value(reader.kind);
        ASSERT_GE(heldOf(sound, layout), 3);
        ASSERT_TRUE(checkHeaderBytes(file, sound, layout).ok());
        // Every kind's file as sound, this reader's damaged.
        for (const Row& row : kinds) writeFile(row.file, soundOf.value(row.kind));
        soundNow = sound;
        for (const Damage& d : kDamages) {
            if (d.applies && !d.applies(layout)) continue;
            SCOPED_TRACE(d.name);
            QByteArray bytes = sound;
            d.apply(bytes, layout);
            const HeaderRead read = checkHeaderBytes(file, bytes, layout);
            ASSERT_EQ(read.ok(), d.cutAdd && layout.countBeforeRecord) << read.damage().toStdString();
            writeFile(file, bytes);
            const QMap<QString, QByteArray> before = folderOf(file);
            const qsizetype from = dialogs->messages().size();
            popup->shown.clear();
            failureOver(QStringLiteral("question index"));
            failureOver(QStringLiteral("letter file"));
            failureOver(QStringLiteral("symbols list"));
            const QString result = reader.run();
            // A routine's failure pop-up is said too: it names its cause.
            const QStringList boxes = boxesSince(from) + popup->shown;
            const QString said = "boxes: " + boxes.join(u'|') + " result: " + result;
            if (read.ok()) {
                for (const QString& b : boxes) EXPECT_FALSE(b.contains(QStringLiteral("Damaged: "))) << said.toStdString();
                EXPECT_FALSE(result.contains(QStringLiteral("Damaged: "))) << said.toStdString();
                EXPECT_FALSE(result.startsWith(QStringLiteral("listed"))) << said.toStdString();
                if (result == QStringLiteral("saved")) {
                    // The user's own save: it goes in over the records held, and the file reads sound.
                    const HeaderRead after = checkHeaderBytes(file, fileBytes(file), layout);
                    EXPECT_TRUE(after.ok()) << after.damage().toStdString();
                    EXPECT_EQ(dialogs->pendingAnswers(), 0);
                    continue;
                }
            } else {
                EXPECT_TRUE(result.contains(read.damage()) ||
                            std::any_of(boxes.begin(), boxes.end(), [&](const QString& b) { return b.contains(read.damage()); }))
                    << said.toStdString();
                EXPECT_FALSE(result == QStringLiteral("saved") || result.startsWith(QStringLiteral("listed")) ||
                             result.startsWith(QStringLiteral("counted")))
                    << said.toStdString();
            }
            for (const QString& b : boxes) EXPECT_FALSE(b.contains(QStringLiteral("Not Found"))) << said.toStdString();
            EXPECT_EQ(folderOf(file), before) << said.toStdString();
            EXPECT_EQ(dialogs->pendingAnswers(), 0);
        }
        writeFile(file, sound);
    }
}

} // namespace headerdamage

namespace headerdamage {

// Each run of a list reader, with what it told: the boxes and pop-ups since `from`, and its result.
QStringList toldSince(const ScriptedDialogs& dialogs, qsizetype from, const PopupRecorder& popup, const QString& result) {
    return dialogs.messages().mid(from) + popup.shown + QStringList{result};
}

// Another copy adding a set to a list holds the list's lock and has written the first 40 bytes of
// its record after the records counted. Every reader of the lists sets are added to (the table's
// rows, found from the code) reads the records counted, or waits for the lock as every add does
// and reads the add finished: none calls the list damaged or unreadable, and none asks.
TEST_F(HeaderDamageTable, EveryListReaderReadsAroundAnotherCopysAddUnderWay) {
    const std::vector<Row> kinds = rows();
    QMap<HeaderKind, QByteArray> soundOf;
    for (const Row& row : kinds) {
        QFile::remove(host(row.file));
        soundOf[row.kind] = row.sound();
    }
    const int len = kCountedListHeader.recordLength;
    int run = 0;
    for (const Reader& reader : readers()) {
        if (reader.kind != HeaderKind::CountedList) continue;
        QStringList names;
        for (const char* n : reader.names) names << QString::fromLatin1(n);
        SCOPED_TRACE(names.join(u'/').toStdString());
        ++run;
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Row& r) { return r.kind == reader.kind; });
        ASSERT_NE(kind, kinds.end());
        for (const Row& row : kinds) writeFile(row.file, soundOf.value(row.kind));
        const QString file = reader.file.isEmpty() ? kind->file : reader.file;
        const QByteArray sound = reader.sound ? reader.sound() : soundOf.value(reader.kind);
        writeFile(file, sound);
        soundNow = sound;
        // The other copy's new set: a further set of the list's last row, numbered as an add numbers it.
        const int16_t c = int16_t(sound.size() / len + 1);
        QByteArray added = sound.right(len);
        putI16(added, ListHead::oRow, c);
        QByteArray count(2, '\0');
        putI16(count, 0, c);
        AddUnderWay other;
        ASSERT_TRUE(other.start(host(file), added, 40));
        const LockWaitWatch finishes([&](bool waiting) {
            if (waiting) other.finish({{ListHead::oListSize, count}});
        });
        const qsizetype from = dialogs->messages().size();
        popup->shown.clear();
        const QString result = reader.run();
        other.finish({{ListHead::oListSize, count}});
        for (const QString& told : toldSince(*dialogs, from, *popup, result)) {
            EXPECT_FALSE(told.contains(QStringLiteral("Damaged")) || told.contains(QStringLiteral("ends inside")) ||
                         told.contains(QStringLiteral("not readable")) || told.startsWith(QStringLiteral("listed")))
                << told.toStdString();
        }
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
    }
    EXPECT_GE(run, 10);
}

// A whole record past the count, read where the file is listed to choose from: a question past
// its index's count, a set past its menu list's count. Every listing says the file and that
// record with the offer to count it; No lists what is counted and writes nothing, and asks only
// once while the same opening or filling (a plat::SaidOnce) lists the file again; Yes sets the
// count to the records held, and the record is listed.
TEST_F(HeaderDamageTable, ARecordPastTheCountIsSaidAndOfferedWhereTheFileIsListed) {
    const std::vector<Row> kinds = rows();
    const Row& questions = *std::find_if(kinds.begin(), kinds.end(), [](const Row& r) { return r.kind == HeaderKind::QuestionIndex; });
    QFile::remove(host(questions.file));
    const QByteArray index = questions.sound();  // questions 1 to 3
    const FileInfo indexFile = *QuestionIndexPath(menu);
    // Blanks in a second set, the list's record 53.
    FakeRows captions;
    captions.captions[6] = QStringLiteral("Blanks");
    dialogs->answer(vbYes);
    ASSERT_EQ(AddMenu(*context, 6, 0, path(), captions), 0);
    const QByteArray menus = fileBytes(menuList());
    ASSERT_EQ(menus.size(), 53 * SubjectListRecord::kLength);
    FileInfo menuFile;
    menuFile.FullPath = menuList();
    menuFile.RecordLength = SubjectListRecord::kLength;
    const QString blanks2 = item(2, QStringLiteral("Blanks"), 6);

    struct Listing {
        const char* where;
        HeaderLayout layout;
        QString file, said;
        QByteArray sound;
        QStringList counted, all;  // listed under the count set back, and once it is set
        std::function<QStringList()> list;
    };
    const auto numbers = [](int last) {
        QStringList n;
        for (int i = 1; i <= last; ++i) n << QString::number(i);
        return n;
    };
    const QString pastQuestion = questions.file + QStringLiteral(" holds question 3 past its count (its header says 2)");
    const QString pastSet = menuList() + QStringLiteral(" holds an entry past its count: record 53, \"Blanks\", is not counted (its header says 52)");
    const auto trimmed = [](QStringList l) {
        for (QString& s : l) s = trimBlanks(s);
        return l;
    };
    const auto menuSets = [&](const QStringList& items) {
        // The sets of Blanks listed, by set number.
        QStringList sets;
        for (const QString& i : trimmed(items))
            if (i.contains(QStringLiteral("Blanks"))) sets << i.left(i.indexOf(u'.'));
        return sets;
    };
    const QStringList oneSet{QStringLiteral("1")}, twoSets{QStringLiteral("1"), QStringLiteral("2")};
    const Listing listings[] = {
        {"E-BOOKS' question numbers", kQuestionIndexHeader, questions.file, pastQuestion, index, numbers(2), numbers(3),
         [this] {
             FakeBox box(false);
             int16_t first = 0;
             ListQuestionNos(context->fileList(), menu, box, first);
             return box.items();
         }},
        {"PREPARATION's question numbers", kQuestionIndexHeader, questions.file, pastQuestion, index, numbers(2), numbers(3),
         [=] {
             QStringList n;
             int16_t first = 0;
             LoadQuestionNos(indexFile, n, first);
             return n;
         }},
        {"QUESTION BANK's count", kQuestionIndexHeader, questions.file, pastQuestion, index, {"2"}, {"3"},
         [=] {
             int16_t count = 0;
             CountQuestions(indexFile, count);
             return QStringList{QString::number(count)};
         }},
        {"EXAM PAPER MENU's question numbers", kQuestionIndexHeader, questions.file, pastQuestion, index, numbers(2), numbers(3),
         [this] {
             FakeChain chain;
             chain.texts[PaperChainView::cmbclass1] = menu.Class;
             chain.texts[PaperChainView::cmbsub1] = menu.Subject;
             chain.texts[PaperChainView::cmbuno] = menu.Lesson;
             chain.texts[PaperChainView::cmbmenu] = menu.Menu;
             SelectionRecord s;
             ListQuestionNumbers(context->fileList(), s, chain);
             return chain.items.value(PaperChainView::cmbpno);
         }},
        {"TIME TABLE's question numbers", kQuestionIndexHeader, questions.file, pastQuestion, index, numbers(2), numbers(3),
         [this] {
             FakeSelectors sel;
             sel.texts = {menu.Class, menu.Subject, menu.Lesson, menu.Menu, {}};
             SelectionRecord s;
             QStringList n;
             LoadPageCombo(context->fileList(), context->fileAidTable(), s, sel, [&](const QString& q) { n << q; });
             return n;
         }},
        {"E-BOOKS' menus", kCountedListHeader, menuList(), pastSet, menus, oneSet, twoSets,
         [=, this] {
             FakeBox box(false);
             FillMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(), box);
             return menuSets(box.items());
         }},
        {"PREPARATION's menus", kCountedListHeader, menuList(), pastSet, menus, oneSet, twoSets,
         [=] {
             QStringList items;
             ListLessonMenus(menuFile, -1, QString(), items);
             return menuSets(items);
         }},
        {"QUESTION BANK's menus", kCountedListHeader, menuList(), pastSet, menus, oneSet, twoSets,
         [=] {
             QStringList work;
             LoadMenuWorkList(menuFile, work);
             return menuSets(work);
         }},
        {"EXAM PAPER MENU's menus", kCountedListHeader, menuList(), pastSet, menus, oneSet, twoSets,
         [=, this] {
             FakeChain chain;
             ListMenus(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(), chain);
             return menuSets(chain.items.value(PaperChainView::cmbmenu));
         }},
        {"TIME TABLE's menus", kCountedListHeader, menuList(), pastSet, menus, oneSet, twoSets,
         [=, this] {
             QStringList items;
             LoadMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(),
                           [&](const QString& i) { items << i; });
             return menuSets(items);
         }},
    };
    for (const Listing& l : listings) {
        SCOPED_TRACE(l.where);
        QByteArray below = l.sound;
        const int64_t held = heldOf(below, l.layout);
        putCount(below, l.layout, held - 1);
        const auto asked = [&](qsizetype from) {
            const QStringList boxes = boxesSince(from);
            return QStringLiteral("%1 box(es): ").arg(boxes.size()) + boxes.join(u'|');
        };
        // No: what is counted is listed, and nothing is written.
        writeFile(l.file, below);
        qsizetype from = dialogs->messages().size();
        dialogs->answer(vbNo);
        EXPECT_EQ(l.list(), l.counted);
        const QStringList boxes = boxesSince(from);
        ASSERT_EQ(boxes.size(), 1) << asked(from).toStdString();
        EXPECT_TRUE(boxes[0].startsWith(l.said)) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("Set its count to %1 now?").arg(held))) << boxes[0].toStdString();
        EXPECT_EQ(fileBytes(l.file), below);
        // Listed again in one opening: asked once.
        from = dialogs->messages().size();
        dialogs->answer(vbNo);
        {
            const SaidOnce opening;
            EXPECT_EQ(l.list(), l.counted);
            EXPECT_EQ(l.list(), l.counted);
        }
        EXPECT_EQ(boxesSince(from).size(), 1) << asked(from).toStdString();
        // Yes: counted, and listed.
        from = dialogs->messages().size();
        dialogs->answer(vbYes);
        EXPECT_EQ(l.list(), l.all);
        EXPECT_EQ(boxesSince(from).size(), 1) << asked(from).toStdString();
        EXPECT_EQ(fileBytes(l.file), l.sound);
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        writeFile(l.file, l.sound);
    }
}

} // namespace headerdamage
