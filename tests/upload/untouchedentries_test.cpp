// UPLOAD DATA's blocks through the window: an entry the user leaves as the editor shows it keeps
// the file's bytes, whatever they hold (a no-break space the editor gives back as a blank, zero
// bytes where ours pads with blanks), under one copy or two. Each block x each way its entry is
// stored x who changed it: nobody, this copy, the other copy, both (asked, No writes ours).
#include "activitycodes.h"
#include "listsupport.h"
#include "storedpaper.h"
#include "uploadwindow.h"

#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "papers/paperfiles.h"
#include "lists/itemtext.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mediaindex.h"
#include "suite/msettings.h"
#include "teaching/dayrecord.h"
#include "upload/mediafiles.h"
#include "upload/muploadd.h"
#include "widgettools.h"

#include <QRegularExpression>
#include <QTest>

using namespace plat;

namespace {
enum class Who { Nobody, Here, Other, Both };
const char* whoName(Who w) {
    switch (w) {
    case Who::Nobody: return "untouched";
    case Who::Here: return "changed here";
    case Who::Other: return "changed by the other copy";
    default: return "changed by both";
    }
}

// How a writer elsewhere stored the entry's text (which has a blank inside) in its field.
struct Stored {
    const char* name;
    char inside;  // the byte in place of the text's blank
    char pad;     // the bytes after the text
};
constexpr Stored kStored[] = {{"a no-break space, zero padding", '\xA0', '\0'},
                              {"zero padding", ' ', '\0'},
                              {"blank padding", ' ', ' '}};

QByteArray storedAs(const QString& text, int width, const Stored& s) {
    QByteArray b = toAnsi(text);
    b.replace(' ', QByteArray(1, s.inside));
    return b + QByteArray(width - b.size(), s.pad);
}
QByteArray blankPadded(const QString& text, int width) { return toAnsi(fixedWidth(text, width)); }
} // namespace

class UntouchedEntryTest : public UploadWindowTest {
protected:
    // One block of the upload, its entry and another one.
    struct Block {
        QString name;
        QString file;
        qsizetype at = 0;  // the entry's text in the file
        int width = 0;
        QString text;      // as stored, a blank inside
        QString mine, theirs;
        int line = 0, otherLine = 0;  // editor lines (from 0) of the entry and of another entry
        std::function<QString(fuploadd*, const QString&)> lineOf;  // the entry's line holding a text
        std::function<QString(fuploadd*)> otherEdit;               // what we type over the other entry's line
        std::function<void()> prepare;                             // the files as found, the entry as written by us
        std::function<void(fuploadd*)> open;
        std::function<void(UploadForm&, UploadHandlers&)> openOther;
        QByteArray upload;  // the menu item of our window that uploads
        std::function<void(UploadHandlers&)> uploadOther;
        QString named;  // the start of the question about the entry
    };

    // The other copy: another upload window on its own context, as another copy of the suite is.
    void freshOther() {
        otherHands.reset();
        other = std::make_unique<UploadForm>();
        otherHands = std::make_unique<UploadHandlers>(*other, otherContext);
        otherHands->Form_Load();
    }
    // Line `line` (from 0) of the editor typed over by keys.
    static void typeLine(fuploadd* w, int line, const QString& text) {
        w->txtmsg->setFocus();
        QTest::keyClick(w->txtmsg, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < line; ++i) QTest::keyClick(w->txtmsg, Qt::Key_Down);
        QTest::keyClick(w->txtmsg, Qt::Key_Home);
        QTest::keyClick(w->txtmsg, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(w->txtmsg, text);
    }
    QByteArray entry(const Block& b) const { return fileBytes(b.file).mid(b.at, b.width); }

    void run(const Block& b) {
        fuploadd* w = open();
        ASSERT_NE(w, nullptr);
        for (const Stored& s : kStored) {
            for (const Who who : {Who::Nobody, Who::Here, Who::Other, Who::Both}) {
                SCOPED_TRACE(QStringLiteral("%1, stored with %2, %3").arg(b.name, QLatin1String(s.name), QLatin1String(whoName(who))).toStdString());
                b.prepare();
                QByteArray bytes = fileBytes(b.file);
                const QByteArray was = storedAs(b.text, b.width, s);
                bytes.replace(b.at, b.width, was);
                writeFile(b.file, bytes);
                b.open(w);
                ASSERT_TRUE(UploadLines(w->model().txtmsg).value(b.line).contains(QString(b.text).replace(u' ', fromAnsi(QByteArray(1, s.inside)))))
                    << UploadLines(w->model().txtmsg).value(b.line).toStdString();
                freshOther();
                b.openOther(*other, *otherHands);
                if (who == Who::Other || who == Who::Both) {
                    editLine(*other, b.line, b.lineOf(w, b.theirs));
                    b.uploadOther(*otherHands);
                    ASSERT_EQ(entry(b), blankPadded(b.theirs, b.width)) << dialogs->messages().join(u'|').toStdString();
                }
                dialogs->asked.clear();
                if (who == Who::Both) dialogs->answer(vbNo);
                if (who == Who::Here || who == Who::Both) typeLine(w, b.line, b.lineOf(w, b.mine));
                else typeLine(w, b.otherLine, b.otherEdit(w));
                trigger(w, b.upload.constData());
                const QByteArray expected = who == Who::Nobody  ? was
                                            : who == Who::Other ? blankPadded(b.theirs, b.width)
                                                                : blankPadded(b.mine, b.width);
                EXPECT_EQ(entry(b), expected);
                const QStringList asked = dialogs->messages().filter(QStringLiteral("was changed and saved on another computer"));
                if (who == Who::Both) {
                    ASSERT_EQ(asked.size(), 1) << dialogs->messages().join(u'|').toStdString();
                    EXPECT_TRUE(QRegularExpression(b.named).match(asked.first()).hasMatch()) << asked.first().toStdString();
                } else {
                    EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();
                }
            }
        }
    }

    // A special-data block of one entry a line, "text#", as SpecialData's `menu` opens (1) and
    // uploads (2) it: entry 2 (the editor's line 3) stored at `at`, and a line after it typed over.
    Block entryPerLine(const QString& name, const QString& file, qsizetype at, int width, const QString& text,
                       const QString& mine, const QString& theirs, int otherLine, const QString& otherEdit, const char* menu,
                       void (UploadHandlers::*handler)(int), const QString& named) {
        Block b{name, file, at, width, text, mine, theirs, 3, otherLine};
        b.lineOf = [](fuploadd*, const QString& t) { return t + u'#'; };
        b.otherEdit = [otherEdit](fuploadd*) { return otherEdit; };
        const QByteArray open = QStringLiteral("%1(1)").arg(QLatin1String(menu)).toLatin1();
        b.open = [open](fuploadd* w) { trigger(w, open.constData()); };
        b.openOther = [handler](UploadForm&, UploadHandlers& h) { (h.*handler)(1); };
        b.upload = QStringLiteral("%1(2)").arg(QLatin1String(menu)).toLatin1();
        b.uploadOther = [handler](UploadHandlers& h) { (h.*handler)(2); };
        b.named = named;
        return b;
    }

    // The class or subject names of the settings file: entry 2, and entry 5.
    Block names(bool classes) {
        const QString settings = QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat");
        const QByteArray asFound = fileBytes(settings);
        Block b = entryPerLine(classes ? QStringLiteral("class names") : QStringLiteral("subject names"), settings,
                               qsizetype((classes ? 97 : 96) - 1) * FormatRecord::kLength + FormatRecord::oText + 15, 15,
                               QStringLiteral("2nd Class"), QStringLiteral("Mine"), QStringLiteral("Second"), 6,
                               QStringLiteral("Fifth#"), classes ? "mnusft1" : "mnusft2",
                               classes ? &UploadHandlers::mnusft1_Click : &UploadHandlers::mnusft2_Click,
                               classes ? QStringLiteral("^Class 2 \\(2nd.Class\\) of the class names list was changed")
                                       : QStringLiteral("^Subject 2 \\(2nd.Class\\) of the subject names list was changed"));
        b.prepare = [this, settings, asFound] { writeFile(settings, asFound); };
        return b;
    }

    // A clips or symbols list of three entries: entry 2, and entry 3.
    Block mediaList(bool clips) {
        using M = MediaIndexRecord;
        const QString file = QString::fromLatin1(clips ? kClipsFile : kSymbolsFile);
        Block b = entryPerLine(clips ? QStringLiteral("common clips") : QStringLiteral("symbols"), file, M::kLength + M::oEntryName,
                               M::wEntryName, QStringLiteral("02.-second entry"), QStringLiteral("02.-mine"),
                               QStringLiteral("02.-theirs"), 4, QStringLiteral("03.-third changed#"), clips ? "mnusft3" : "mnusft4",
                               clips ? &UploadHandlers::mnusft3_Click : &UploadHandlers::mnusft4_Click,
                               QStringLiteral("^Entry 2 \\(02.-second.entry\\) of the %1 list was changed")
                                   .arg(clips ? "common clips" : "symbols"));
        b.prepare = [this, file, clips] { writeFile(file, threeMediaEntries(clips)); };
        return b;
    }

    AppContext otherContext;
    std::unique_ptr<UploadForm> other;
    std::unique_ptr<UploadHandlers> otherHands;
};

TEST_F(UntouchedEntryTest, TheClassAndSubjectNamesKeepAnEntryLeftAsShown) {
    InstallUpload(*context);
    run(names(true));
    run(names(false));
}

TEST_F(UntouchedEntryTest, TheClipsAndSymbolsListsKeepAnEntryLeftAsShown) {
    InstallUpload(*context);
    run(mediaList(true));
    run(mediaList(false));
}

TEST_F(UntouchedEntryTest, TheActivityCodesKeepACodeLeftAsShown) {
    using A = ActivityCodeRecord;
    InstallUpload(*context);
    Block b = entryPerLine(QStringLiteral("activity codes"), ActivityCodesPath(), A::kLength + A::oCodeText, A::wCodeText,
                           QStringLiteral("R2 Reading 2"), QStringLiteral("MI mine"), QStringLiteral("TH theirs"), 4,
                           QStringLiteral("R3 Reading 3 changed#"), "mnusft5", &UploadHandlers::mnusft5_Click,
                           QStringLiteral("^Code 2 \\(R2.Reading.2\\) of the activity codes list was changed"));
    b.prepare = [this] { ASSERT_TRUE(putThreeReadingCodes(host(ActivityCodesPath()))); };
    run(b);
}

// The day's additional info of Class 6's time table, and period 1's minutes.
TEST_F(UntouchedEntryTest, TheTimeTableKeepsADaysInfoLeftAsShown) {
    using D = DayRecord;
    FakeRows rows;
    ASSERT_EQ(MakeDefaultClasses(rows), 0);
    ASSERT_EQ(AddClass(*context, 6, "1st Class", 0), 0);
    InstallUpload(*context);
    FileInfo days;
    TimeTableFile(IndexedItem(1, "1st Class", 6, ItemBlanks(context->fileAidTable())), days);  // names it, made below
    QFile::remove(host(days.FullPath));
    ASSERT_EQ(CreateTimeTableFile(days), 0);
    const QByteArray asFound = fileBytes(days.FullPath);
    Block b{QStringLiteral("time table"), days.FullPath, D::oDayInfo, D::wDayInfo,
            QStringLiteral("Sports day"), QStringLiteral("Mine"), QStringLiteral("Sports day moved"), 2, 3};
    // The header as shown, its info field holding the text.
    b.lineOf = [](fuploadd* w, const QString& text) {
        QString header = UploadLines(w->model().txtmsg).value(2);
        header.replace(QRegularExpression(QStringLiteral("<[^<>]*>#$")), u'<' + text + QStringLiteral(">#"));
        return header;
    };
    b.otherEdit = [](fuploadd* w) {
        QString period = UploadLines(w->model().txtmsg).value(3);
        return period.replace(QRegularExpression(QStringLiteral("<[^<>]*>#$")), QStringLiteral("<41>#"));
    };
    b.prepare = [this, days, asFound] { writeFile(days.FullPath, asFound); };
    b.open = [](fuploadd* w) {
        choose(w->cmbclass, "Class 6        ");
        trigger(w, "mnuorv(1)");
    };
    b.openOther = [](UploadForm& f, UploadHandlers& h) {
        f.cmbclass.choose(5);
        h.mnuorv_Click(1);
    };
    b.upload = "mnuorv(2)";
    b.uploadOther = [](UploadHandlers& h) { h.mnuorv_Click(2); };
    b.named = QStringLiteral("^The additional info of 1-Jan\\(1\\) of the time table of Class 6 was changed");
    run(b);
}

// Row 2 of page 2 of lesson 1 of Class 6's English book, and row 5.
TEST_F(UntouchedEntryTest, ABookPageKeepsARowLeftAsShown) {
    using R = BookPageRecord;
    InstallUpload(*context);
    writeBook({fullPage(1, 1), fullPage(2, 1)});
    const QByteArray asFound = fileBytes(kBook);
    Block b{QStringLiteral("book page"), QString::fromLatin1(kBook), R::kLength + R::oLineText + R::wLineText, R::wLineText,
            QStringLiteral("Row two text"), QStringLiteral("mine"), QStringLiteral("theirs"), 4, 7};
    b.lineOf = [](fuploadd*, const QString& text) { return QStringLiteral("2.  ") + text; };
    b.otherEdit = [](fuploadd*) { return QStringLiteral("5.  row five changed"); };
    b.prepare = [this, asFound] { writeFile(kBook, asFound); };
    b.open = [](fuploadd* w) {
        choose(w->cmbclass, "Class 6        ");
        choose(w->cmbsub, "01. English    ");
        choose(w->cmbuno, "1");
        choose(w->cmbpno, "2");
    };
    b.openOther = [this](UploadForm& f, UploadHandlers&) {
        f.cmbclass.choose(kClassRow);
        f.cmbsub.choose(0);
        f.cmbuno.choose(itemOf(f.cmbuno, "1"));
        f.cmbpno.choose(itemOf(f.cmbpno, "2"));
    };
    b.upload = "mnunotes(2)";
    b.uploadOther = [](UploadHandlers& h) { h.mnunotes_Click(2); };
    b.named = QStringLiteral("^Row 2 \\(Row.two.text\\) of page 2 was changed");
    run(b);
}

// Row 1 of exam page 3 (paper 103 of Hindi, Class 6), its cell 2; an update line ("/U/") is
// written, an edit line ("/E/") only shown. Left as shown, the row marked for update is no change.
TEST_F(UntouchedEntryTest, AnExamPaperKeepsALineLeftAsShown) {
    FakeRows rows;
    ASSERT_EQ(MakeDefaultClasses(rows), 0);
    ASSERT_EQ(AddClass(*context, 6, "1st Class", 0), 0);
    InstallUpload(*context);
    const DataTables tables{context->fileAidTable(), context->ebooksTable()};
    PaperRecord p;
    p.ClassNo = 6;
    p.SubjectNo = 3;
    p.PaperNo = 103;
    p.ExamDate = "01-02-2026";
    for (QString& t : p.TypeCode) t = "AV";
    for (int r = 0; r < PaperRecord::kRows; ++r)
        for (int c = 1; c <= PaperRecord::kColumns; ++c) p.Cell(r, c) = fixedWidth("AV", PaperRecord::wCell);
    ASSERT_TRUE(putPaper(tables, p));
    const QString papers = QuestionPapersFile(tables, 6).value_or(QString());
    const QByteArray asFound = fileBytes(papers);
    Block b{QStringLiteral("exam paper"), papers, qsizetype(103 - 1) * PaperRecord::kLength + PaperRecord::cellOffset(1, 2), PaperRecord::wCell,
            QStringLiteral("ab cd"), QStringLiteral("mine"), QStringLiteral("theirs"), 9, 9};
    // The row's line marked for update, its cell 2 holding the text.
    b.lineOf = [](fuploadd* w, const QString& text) {
        QString row = UploadLines(w->model().txtmsg).value(9);
        return row.replace(QRegularExpression(QStringLiteral("^/./(<[^<>]*>)<[^<>]*>")), QStringLiteral("/U/\\1<") + text + u'>');
    };
    b.otherEdit = [b](fuploadd* w) { return b.lineOf(w, b.text); };
    b.prepare = [this, papers, asFound] { writeFile(papers, asFound); };
    b.open = [](fuploadd* w) {
        choose(w->cmbclass, "Class 6        ");
        choose(w->cmbsub, "03. Hindi      ");
        trigger(w, "mnuqpa(1)");
        choose(w->cmbpno, "3. Weekly Test-3");
    };
    b.openOther = [this](UploadForm& f, UploadHandlers& h) {
        f.cmbclass.choose(kClassRow);
        f.cmbsub.choose(itemOf(f.cmbsub, "03. Hindi      "));
        h.mnuqpa_Click(1);
        f.cmbpno.choose(itemOf(f.cmbpno, "3. Weekly Test-3"));
    };
    b.upload = "mnuqpa(2)";
    b.uploadOther = [](UploadHandlers& h) { h.mnuqpa_Click(2); };
    b.named = QStringLiteral("^Line 4 of exam page 3 \\(3. Weekly Test-3\\) was changed");
    run(b);
}
