// A book's page shown as text in UPLOAD DATA, a row changed and uploaded; a new page and the
// next one typed into the page template, uploaded; the e-books form then opens the new pages.
#include "writtencount.h"
#include "activitycodes.h"
#include "storedpaper.h"
#include "books/bookpages.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "papers/activitycodefile.h"
#include "papers/paperfiles.h"
#include "papers/paperrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/vbtext.h"
#include "suite/mediaindex.h"
#include "screenshotkit.h"
#include "suite/msettings.h"
#include "teaching/dayrecord.h"
#include "upload/muploadd.h"
#include "upload/uploadhandlers.h"
#include "uploadedpage.h"
#include "userhand.h"
#include "othercopy.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <memory>

using namespace plat;

namespace {
const QString kBook = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");
const QString kSettings = QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat");
const QString kClips = QStringLiteral("C:\\quenbar\\e-dba\\fat\\qvxmedia.dat");
const QString kSymbols = QStringLiteral("C:\\quenbar\\e-dba\\fat\\symbolsv1.dat");
constexpr int kPage = BookPageRecord::kLength;
// Offsets in a page record.
constexpr int kPageNo = 0, kLessonNo = 4, kTotalPages = 16, kTotalLessons = 20, kLessonPages = 36, kTitle = 436,
              kLabels = 924, kRows = 1020, kLooks = 4729, kStatus = 5854;

QByteArray padded(const char* text, int width) { return QByteArray(text).leftJustified(width, ' '); }
QByteArray rowText(const QByteArray& record, int row) { return record.mid(kRows + (row - 1) * 100, 100); }
QByteArray rowLabel(const QByteArray& record, int row) { return record.mid(kLabels + (row - 1) * 4, 4); }

class UploadJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: 1st Class with its English in use, and the book's
        // first page, as an earlier upload left it.
        const SampleItem cls = UseSampleClass(6);
        const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 1);
        // The names the upload lists the classes by, as uploaded from its class names block.
        for (int rec : {97, 98}) {
            FormatRecord names;
            names.RecNo = int16_t(rec);
            ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), names), 0);
            QString text;
            for (int n = rec == 97 ? 1 : 14; n <= (rec == 97 ? 13 : 23); ++n)
                text += fixedWidth(n == 6 ? QStringLiteral("1st Class") : QStringLiteral("Class %1").arg(n), 15);
            names.Text = fixedWidth(text, 200);
            ASSERT_EQ(WriteFormatRecord(context->fileAidTable(), names), 0);
        }
        className = cls.item;
        subjectName = sub.item;
        BookPageRecord r;
        r.SubjectNo = 1;
        r.ClassFolder = QStringLiteral("c01");
        r.NewLessonFlag = QStringLiteral("Y");
        ASSERT_EQ(AddBookPageAsUploaded({context->fileAidTable(), context->ebooksTable()}, r), 0);
        RecordFile f;
        ASSERT_TRUE(f.open(kBook, kPage) && f.lock());
        BookPageRecord page = BookPageRecord::decode(f.read(1));
        // Every field the page text carries, as an upload of the text leaves it: blank-padded.
        page.SubjectNo = 1;
        page.ClassIndex = 5;
        page.ClassFolder = QStringLiteral("c01");
        page.Title = QStringLiteral("Our Village");
        page.TitleCode = QString(BookPageRecord::wTitleCode, u' ');
        for (size_t i = 0; i < BookPageRecord::kLines; ++i) {
            page.LineLabel[i] = QString(BookPageRecord::wLineLabel, u' ');
            page.LineText[i] = QString(BookPageRecord::wLineText, u' ');
        }
        page.TitleLabel = QStringLiteral("READ");
        const std::pair<const char*, const char*> rows[] = {
            {"1.", "The well is near the tree."}, {"2.", "The sun is hot."}, {"Q.1", "Who lives in the village?"}};
        for (size_t i = 0; i < std::size(rows); ++i) {
            page.LineLabel[i] = QLatin1String(rows[i].first);
            page.LineText[i] = QLatin1String(rows[i].second);
        }
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, 1, page.encode()));
    }
    // The editor's line n (from 1) selected, its label included.
    void selectLine(int line) {
        click(QStringLiteral("Upload text"));
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 1; i < line; ++i) press(Qt::Key_Down);
        press(Qt::Key_End);
        press(Qt::Key_Home, Qt::ShiftModifier);
    }
    // Everything on the editor's line replaced by what is typed.
    void retypeLine(int line, const QString& with) {
        selectLine(line);
        type(with);
    }
    // Text copied in another program and pasted into the focused control with Ctrl+V: a script
    // other than Latin comes in that way (or through an input method), not key by key.
    void pasteFromElsewhere(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    // Everything on the editor's line replaced by what is pasted.
    void repasteLine(int line, const QString& with) {
        selectLine(line);
        pasteFromElsewhere(with);
    }
    // From the start screen to UPLOAD DATA by way of the e-books form.
    QWidget* openUpload() {
        if (!openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"))) return nullptr;
        choose(QStringLiteral("Class"), className);
        choose(QStringLiteral("Subject"), subjectName);
        menu(QStringLiteral("&Upload Data"));
        return bringToFront(QStringLiteral("UPLOAD DATA"));
    }
    // UPLOAD DATA with 1st Class's English and its lesson 1 chosen.
    QWidget* openLessonOne() {
        QWidget* upload = openUpload();
        if (!upload) return nullptr;
        choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
        choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
        choose(QStringLiteral("Lesson No"), QStringLiteral("1"));
        return upload;
    }
    QStringList editorLines(QWidget* window) const {
        QStringList lines = readText(window, QStringLiteral("Upload text")).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    QString className, subjectName;
};
} // namespace

TEST_F(UploadJourney, APageChangedAndTwoTypedAreUploadedAndOpenInTheBook) {
    clock->t = QDateTime(QDate(2025, 2, 11), QTime(10, 15, 0));
    QWidget* books = openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    choose(QStringLiteral("Class"), className);
    choose(QStringLiteral("Subject"), subjectName);
    menu(QStringLiteral("&Upload Data"));
    QWidget* upload = bringToFront(QStringLiteral("UPLOAD DATA"));
    ASSERT_NE(upload, nullptr);

    // The page shown as notes: its code line, its rows, every one of the 24 shown.
    choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
    choose(QStringLiteral("Lesson No"), QStringLiteral("1"));
    choose(QStringLiteral("From page"), QStringLiteral("1"));
    QStringList shown = editorLines(upload);
    ASSERT_EQ(shown.size(), 28) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown[0], QString(60, u'-'));
    EXPECT_EQ(shown[1], QStringLiteral("/001/01/READ/Our Village"));
    EXPECT_EQ(shown[3], QStringLiteral("1.  The well is near the tree."));
    EXPECT_EQ(shown[4], QStringLiteral("2.  The sun is hot."));
    EXPECT_EQ(shown[5], QStringLiteral("Q.1 Who lives in the village?"));
    EXPECT_EQ(shown[6], QStringLiteral("    "));
    EXPECT_EQ(shown[27], QStringLiteral("#"));

    // The second row retyped and uploaded: only its text changes in the book.
    const QByteArray before = fileBytes(kBook);
    ASSERT_EQ(before.size(), kPage);
    retypeLine(5, QStringLiteral("2.  The sun is bright."));
    menu(QStringLiteral("&Notes|&UploadNotes"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved ")) << popup->shown.join(u'|').toStdString();
    const QByteArray changed = fileBytes(kBook);
    ASSERT_EQ(changed.size(), kPage);
    QByteArray expected = before;
    expected.replace(kRows + 100, 100, padded("The sun is bright.", 100));
    // The rows' looks are the e-books form's, whatever the page had; the rest is as it was.
    EXPECT_EQ(changed.left(kLooks), expected.left(kLooks));
    EXPECT_EQ(changed.mid(kStatus), expected.mid(kStatus));
    // The editor gave its page to the book.
    EXPECT_TRUE(editorLines(upload).isEmpty()) << editorLines(upload).join(u'|').toStdString();

    // New pages: the next page's header, then its rows as the book's first page has them.
    choose(QStringLiteral("From page"), QStringLiteral("NewPage(s)"));
    shown = editorLines(upload);
    ASSERT_EQ(shown.size(), 27) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown[1], QStringLiteral("/002/01/READ/Our Village"));
    EXPECT_EQ(shown[4], QStringLiteral("2.  The sun is bright."));
    retypeLine(2, QStringLiteral("/002/01/READ/The River"));
    retypeLine(4, QStringLiteral("1.  The river runs past the fields."));
    // Counted, the page has its 27 lines; Enter after the last adds the next page's template.
    click(QStringLiteral("Letter number"));
    EXPECT_EQ(readText(upload, QStringLiteral("Line number")), QStringLiteral("27"));
    click(QStringLiteral("Upload text"));
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Return);
    shown = editorLines(upload);
    ASSERT_EQ(shown.size(), 31) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.mid(27), (QStringList{QStringLiteral("#"), QString(30, u'-'), QStringLiteral("/002/01/READ/NewPage Tittle "),
                                          QString(30, u'-')}));
    EXPECT_EQ(readText(upload, QStringLiteral("Line number")), QStringLiteral("3"));
    type(QStringLiteral("1.  Lakes are still."));
    press(Qt::Key_Return);
    type(QStringLiteral("2.  Fish swim in them."));
    press(Qt::Key_Return);
    retypeLine(30, QStringLiteral("/003/01/READ/The Lake"));
    menu(QStringLiteral("&Notes|&UploadNotes"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved ")) << popup->shown.join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();

    // Two pages more in lesson 1; page 1 as it was uploaded, with the totals.
    const QByteArray book = fileBytes(kBook);
    ASSERT_EQ(book.size(), 3 * kPage);
    const QByteArray first = book.left(kPage), river = book.mid(kPage, kPage), lake = book.mid(2 * kPage, kPage);
    EXPECT_EQ(getI32(first, kTotalPages), 3);
    EXPECT_EQ(getI32(first, kTotalLessons), 1);
    EXPECT_EQ(getI32(first, kLessonPages), 3);
    EXPECT_EQ(rowText(first, 2), padded("The sun is bright.", 100));
    EXPECT_EQ(getI32(river, kPageNo), 2);
    EXPECT_EQ(getI32(river, kLessonNo), 1);
    EXPECT_EQ(river.mid(kTitle, 80), padded("The River", 80));
    EXPECT_EQ(rowText(river, 1), padded("The river runs past the fields.", 100));
    EXPECT_EQ(rowText(river, 2), padded("The sun is bright.", 100));
    EXPECT_EQ(getI32(lake, kPageNo), 3);
    EXPECT_EQ(getI32(lake, kLessonNo), 1);
    EXPECT_EQ(lake.mid(kTitle, 80), padded("The Lake", 80));
    EXPECT_EQ(rowLabel(lake, 1), padded("1.", 4));
    EXPECT_EQ(rowText(lake, 1), padded("Lakes are still.", 100));
    EXPECT_EQ(rowLabel(lake, 2), padded("2.", 4));
    EXPECT_EQ(rowText(lake, 2), padded("Fish swim in them.", 100));
    EXPECT_EQ(rowText(lake, 3), padded("", 100));

    // The e-books form opens the book, its lesson and the new page.
    menu(QStringLiteral("&Menu|&Close"));
    EXPECT_FALSE(windowShowing(QStringLiteral("UPLOAD DATA")));
    bringToFront(QStringLiteral("E-BOOKS"));
    menu(QStringLiteral("&Books|&Open Book"));
    choose(QStringLiteral("Lesson"), QStringLiteral("1"));
    menu(QStringLiteral("&Books|&Open Lesson"));
    EXPECT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"NewPage", "AllPages", "1", "2", "3"}));
    choose(QStringLiteral("Question No."), QStringLiteral("3"));
    menu(QStringLiteral("&Books|&Open Page"));
    EXPECT_EQ(readText(books, QStringLiteral("txt3(0)")), QStringLiteral("The Lake"));
    EXPECT_EQ(readText(books, QStringLiteral("txt1(1)")), QStringLiteral("1."));
    EXPECT_EQ(readText(books, QStringLiteral("txt3(1)")), QStringLiteral("Lakes are still."));
    EXPECT_EQ(readText(books, QStringLiteral("txt3(2)")), QStringLiteral("Fish swim in them."));
    choose(QStringLiteral("Question No."), QStringLiteral("2"));
    menu(QStringLiteral("&Books|&Open Page"));
    EXPECT_EQ(readText(books, QStringLiteral("txt3(0)")), QStringLiteral("The River"));
    EXPECT_EQ(readText(books, QStringLiteral("txt3(1)")), QStringLiteral("The river runs past the fields."));
}

// A row line typed into a shown page gives the page 25 rows: the upload refuses it naming the page
// and the line, the book keeps every byte, and once the line goes the page uploads with its last row.
TEST_F(UploadJourney, APageWithARowTooManyIsRefusedNamingItsLineThenMendedAndUploaded) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    const struct {
        const char* view;
        const char* show;  // "" when choosing the page shows it
        const char* upload;
        const char* saved;
        int lines;
    } views[] = {{"notes", "", "&Notes|&UploadNotes", "     Saved ", 28},
                 {"notes and clips", "&NotesClips|&ShowNotesClips", "&NotesClips|&UploadNotesClips", "Saved", 49}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
        choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
        choose(QStringLiteral("Lesson No"), QStringLiteral("1"));
        choose(QStringLiteral("From page"), QStringLiteral("1"));
        if (*v.show) menu(QLatin1String(v.show));
        ASSERT_EQ(editorLines(upload).size(), v.lines) << editorLines(upload).join(u'|').toStdString();
        // The last row typed, then a line put in after row 5: row 24 is now the 25th row line.
        retypeLine(27, QStringLiteral("24. The last row of %1.").arg(QLatin1String(v.view)));
        click(QStringLiteral("Upload text"));
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 1; i < 8; ++i) press(Qt::Key_Down);
        press(Qt::Key_End);
        press(Qt::Key_Return);
        type(QStringLiteral("5a. A row put in."));
        const QStringList typed = editorLines(upload);
        ASSERT_EQ(typed.size(), v.lines + 1);
        ASSERT_EQ(typed[27], QStringLiteral("24. The last row of %1.").arg(QLatin1String(v.view)));
        const QByteArray before = fileBytes(kBook);
        dialogs->asked.clear();
        popup->shown.clear();
        menu(QLatin1String(v.upload));
        EXPECT_EQ(dialogs->messages(),
                  QStringList{QStringLiteral("Line 28: page 1 has 25 row lines; a page holds 24. Nothing was written.")});
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
        EXPECT_EQ(fileBytes(kBook), before);
        EXPECT_EQ(editorLines(upload), typed);

        // The line put in goes again; the page uploads, its last row in the book.
        click(QStringLiteral("Upload text"));
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 1; i < 9; ++i) press(Qt::Key_Down);
        press(Qt::Key_Home);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Delete);
        ASSERT_EQ(editorLines(upload).size(), v.lines);
        menu(QLatin1String(v.upload));
        EXPECT_EQ(popup->shown, QStringList{QLatin1String(v.saved)}) << dialogs->messages().join(u'|').toStdString();
        const QByteArray page = fileBytes(kBook);
        ASSERT_EQ(page.size(), kPage);
        EXPECT_EQ(rowText(page, 24), padded(QStringLiteral("The last row of %1.").arg(QLatin1String(v.view)).toLatin1().constData(), 100));
        EXPECT_EQ(rowLabel(page, 24), padded("24.", 4));
        EXPECT_EQ(rowText(page, 5), before.mid(kRows + 4 * 100, 100));
    }
}

// CheckNotes reads the text as UploadNotes does: a stray line after a new page's last row is refused
// by both, naming the editor's line, with the editor and the book as they were; without it the check
// passes, its tidied text says nothing in empty pop-ups, and the page uploads with its rows as typed.
TEST_F(UploadJourney, CheckNotesRefusesWhatUploadNotesRefusesNamingTheEditorsLine) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
    choose(QStringLiteral("Lesson No"), QStringLiteral("1"));
    choose(QStringLiteral("From page"), QStringLiteral("NewPage(s)"));
    const QStringList page = editorLines(upload);
    ASSERT_EQ(page.size(), 27) << page.join(u'|').toStdString();
    retypeLine(4, QStringLiteral("1.  The river runs past the fields."));
    click(QStringLiteral("Upload text"));
    press(Qt::Key_End, Qt::ControlModifier);
    const bool ended = readText(upload, QStringLiteral("Upload text")).endsWith(u'\n');
    pasteFromElsewhere((ended ? QString() : QStringLiteral("\n")) + QStringLiteral("See you tomorrow."));
    const QStringList typed = editorLines(upload);
    ASSERT_EQ(typed.size(), 28) << typed.join(u'|').toStdString();
    const QByteArray book = fileBytes(kBook);

    const QString refusal = QStringLiteral("Line 28: page 2 has 25 row lines; a page holds 24. Nothing was written.");
    for (const char* item : {"&Notes|&CheckNotes", "&Notes|&UploadNotes"}) {
        SCOPED_TRACE(item);
        dialogs->asked.clear();
        popup->shown.clear();
        menu(QLatin1String(item));
        EXPECT_EQ(dialogs->messages(), QStringList{refusal});
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
        EXPECT_EQ(editorLines(upload), typed);
        EXPECT_EQ(fileBytes(kBook), book);
    }

    // The stray line gone, the check passes and the upload writes the page.
    selectLine(28);
    press(Qt::Key_Delete);
    press(Qt::Key_Backspace);
    ASSERT_EQ(editorLines(upload).size(), 27);
    dialogs->asked.clear();
    menu(QStringLiteral("&Notes|&CheckNotes"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    menu(QStringLiteral("&Notes|&UploadNotes"));
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")}) << dialogs->messages().join(u'|').toStdString();
    const QByteArray written = fileBytes(kBook);
    ASSERT_EQ(written.size(), 2 * kPage);
    EXPECT_EQ(rowText(written.mid(kPage), 1), padded("The river runs past the fields.", 100));
}

// A page shown, a line typed after its "#" end line (directly, then after an empty line): neither
// CheckNotes nor UploadNotes says it is fine, both name the line as typed, and the book and the
// editor stay as they were.
TEST_F(UploadJourney, ALineTypedAfterAPagesEndIsRefusedByCheckAndUploadAlike) {
    QWidget* upload = openLessonOne();
    ASSERT_NE(upload, nullptr);
    for (const bool emptyLine : {false, true}) {
        SCOPED_TRACE(emptyLine ? "after an empty line" : "directly");
        choose(QStringLiteral("From page"), QStringLiteral("1"));
        ASSERT_EQ(editorLines(upload).size(), 28);
        click(QStringLiteral("Upload text"));
        press(Qt::Key_End, Qt::ControlModifier);
        if (emptyLine) press(Qt::Key_Return);
        type(QStringLiteral("See you tomorrow."));
        const QStringList typed = editorLines(upload);
        const int line = emptyLine ? 30 : 29;
        ASSERT_EQ(typed.size(), line);
        const QByteArray book = fileBytes(kBook);
        for (const char* item : {"&Notes|&CheckNotes", "&Notes|&UploadNotes"}) {
            SCOPED_TRACE(item);
            dialogs->asked.clear();
            popup->shown.clear();
            menu(QLatin1String(item));
            ASSERT_EQ(dialogs->messages().size(), 1) << popup->shown.join(u'|').toStdString();
            EXPECT_EQ(dialogs->messages().first(),
                      QStringLiteral("Line %1, \"See you tomorrow.\": this text stands after the end line \"#\" of page 1 "
                                     "and belongs to no page; put it inside a page or take it out. Nothing was written.")
                          .arg(line));
            EXPECT_TRUE(popup->shown.filter(QStringLiteral("Saved")).isEmpty()) << popup->shown.join(u'|').toStdString();
            EXPECT_EQ(editorLines(upload), typed);
            EXPECT_EQ(fileBytes(kBook), book);
        }
    }
}

// A question typed on the page's end line, after its "#": the main window's close answered Yes
// uploads the page, which refuses that line by its number; nothing is written and the window
// stays with the text. A class chosen then asks the same, naming the class and subject Yes saves to.
TEST_F(UploadJourney, TextOnAPagesEndLineIsRefusedWhenTheMainWindowsCloseSavesIt) {
    QWidget* upload = openLessonOne();
    ASSERT_NE(upload, nullptr);
    choose(QStringLiteral("From page"), QStringLiteral("1"));
    const QStringList shown = editorLines(upload);
    ASSERT_EQ(shown.last(), QStringLiteral("#"));
    const int end = int(shown.size());
    retypeLine(end, QStringLiteral("#Q3  Is the Moon a planet?"));
    const QString typed = readText(upload, QStringLiteral("Upload text"));
    const QByteArray book = fileBytes(kBook);
    dialogs->asked.clear();
    popup->shown.clear();
    willAnswer(QStringLiteral("Yes"));
    closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
    ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(dialogs->messages().at(1),
              QStringLiteral("Line %1, \"#Q3  Is the Moon a planet?\": the end line \"#\" ends the page and keeps no text, so "
                             "\"Q3  Is the Moon a planet?\" would be written nowhere; put it on a line of its own inside the "
                             "page. Nothing was written.")
                  .arg(end));
    EXPECT_TRUE(popup->shown.filter(QStringLiteral("Saved")).isEmpty()) << popup->shown.join(u'|').toStdString();
    ASSERT_TRUE(windowShowing(QStringLiteral("UPLOAD DATA")));
    EXPECT_EQ(readText(upload, QStringLiteral("Upload text")), typed);
    EXPECT_EQ(fileBytes(kBook), book);

    bringToFront(QStringLiteral("UPLOAD DATA"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Cancel"));
    choose(QStringLiteral("Class"), QStringLiteral("Class 5"));
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Do You Want To Save?\r\nYes saves it to 1st Class, 01. English, where it was opened.")});
    EXPECT_EQ(readText(upload, QStringLiteral("Upload text")), typed);
}

// Another copy of the suite holds the book while a page is uploaded: the window shows that it
// waits (the WAIT boxes, the wait cursor) and saves once the book is let go. Held past the wait,
// the upload says why and keeps the edit on screen.
TEST_F(UploadJourney, AnUploadWaitingForAnotherCopyShowsItAndSaysWhyWhenItCantWrite) {
    QWidget* upload = openLessonOne();
    ASSERT_NE(upload, nullptr);
    choose(QStringLiteral("From page"), QStringLiteral("1"));
    retypeLine(5, QStringLiteral("2.  The sun is bright."));
    auto other = std::make_unique<OtherCopyLock>();
    ASSERT_TRUE(other->lock(hostPath(kBook)));
    auto* wait = upload->findChild<QLineEdit*>(QStringLiteral("txtwait(0)"));
    ASSERT_NE(wait, nullptr);
    bool waitShown = false, waitCursor = false;
    {
        // The other copy lets go once the window shows that it waits.
        const LockWaitWatch otherCopy([&](bool waiting) {
            if (!waiting) return;
            waitShown = wait->isVisible();
            waitCursor = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            other.reset();
        });
        popup->shown.clear();
        menu(QStringLiteral("&Notes|&UploadNotes"));
    }
    EXPECT_TRUE(waitShown);
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")}) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(rowText(fileBytes(kBook), 2), padded("The sun is bright.", 100));
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    choose(QStringLiteral("From page"), QStringLiteral("1"));
    retypeLine(5, QStringLiteral("2.  The sun is hot again."));
    const QStringList typed = editorLines(upload);
    const QByteArray book = fileBytes(kBook);
    other = std::make_unique<OtherCopyLock>();
    ASSERT_TRUE(other->lock(hostPath(kBook)));
    setLockWait(0);
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&Notes|&UploadNotes"));
    setLockWait(-1);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Page 1 was not saved: %1 is in use by another copy of the suite; "
                                                              "try again.\r\nYour text stays in the editor.")
                                                   .arg(kBook)});
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
    EXPECT_EQ(editorLines(upload), typed);
    EXPECT_EQ(fileBytes(kBook), book);
}

// A class that has no book yet: choosing its subject says so and what to do to start one.
TEST_F(UploadJourney, ASubjectWithNoBookYetSaysHowToStartOne) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    dialogs->asked.clear();
    choose(QStringLiteral("Class"), QStringLiteral("Class 7"));
    choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
    const QStringList said = dialogs->messages();
    ASSERT_FALSE(said.isEmpty()) << popup->shown.join(u'|').toStdString();
    EXPECT_EQ(said.last(), QStringLiteral("Book not Found.\r\nClass 7 has no book folder yet, so 01. English has no book: the "
                                          "upload looks for it in C:\\quenbar\\dba\\cls\\c02. Put the class into use in "
                                          "E-BOOKS (Class: Add/Remove) as class 7, 2nd Class, which makes "
                                          "C:\\quenbar\\dba\\cls\\c02; then choose the subject here again and NewLesson "
                                          "to upload the book's first page."));
    // Only the box: no pop-up of the book file that could not be made.
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
}

// A class position whose E-BOOKS folder is not its books' folder (positions 1 to 3 and 18 to 24:
// E-BOOKS makes "ply1" where the books lie in "pg1"): the box names both; once the class is in use
// in E-BOOKS the upload makes the books' folder and the book is reached.
TEST_F(UploadJourney, AClassWhoseBooksLieBesideItsEBooksFolderReachesItsBook) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    dialogs->asked.clear();
    popup->shown.clear();
    choose(QStringLiteral("Class"), QStringLiteral("Class 1"));
    choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral(
                  "Book not Found.\r\nClass 1 has no book folder yet, so 01. English has no book: the upload looks for it "
                  "in C:\\quenbar\\dba\\cls\\pg1. Put the class into use in E-BOOKS (Class: Add/Remove) as class 1, "
                  "1St Play Group, which makes C:\\quenbar\\dba\\cls\\ply1 (the upload then makes "
                  "C:\\quenbar\\dba\\cls\\pg1 beside it); then choose the subject here again and NewLesson to upload "
                  "the book's first page.")});
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();

    // The class put into use, as E-BOOKS' Add/Remove does.
    UseSampleClass(1);
    dialogs->asked.clear();
    choose(QStringLiteral("Class"), QStringLiteral("Class 1"));
    choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Book has No Lessons...")});
    EXPECT_EQ(entries(QStringLiteral("Lesson No")), QStringList{QStringLiteral("NewLesson")});
    EXPECT_TRUE(QFileInfo(hostPath(QStringLiteral("C:\\quenbar\\dba\\cls\\pg1\\pg1eng01.dat"))).isFile());
}

// Each kind of special data: Upload before anything is opened says what to open; a line the file
// can't keep is refused; the line corrected in the editor goes up with the same menu entry.
TEST_F(UploadJourney, ARefusedSpecialDataUploadIsCorrectedAndSentAgain) {
    // The activity codes file the headings use; no screen makes it.
    ActivityCodeRecord last;
    last.RecNo = 47;
    last.CodeText = ActivityCodeTable().at(46);
    last.Code = last.CodeText.left(2);
    ASSERT_TRUE(putActivityCode(last));

    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    const QString hindi = QString::fromUtf8("\u0915\u0915\u094d\u0937\u093e \u0926\u094b");  // "class two"
    const QString activity = ActivityCodesPath();
    const struct Kind {
        const char* what;
        const char* sub;
        const char* open;
        const char* upload;
        int line;
        QString lead;  // what the entry keeps before its name
        QString file;
        int offset;  // of the field the line goes to
        int width;
        int text;  // where the text the upload writes starts, and how far it runs (-1: the whole file)
        int textWidth;
    } kinds[] = {
        {"Classes", "&Classes", "&Open Classes", "&Upload Classes", 5, "", kSettings, 96 * 300 + 22 + 2 * 15, 15,
         96 * 300 + 22, 200},
        {"Subjects", "&Subjects", "&Open Subjects", "&Upload Subjects", 5, "03. ", kSettings, 95 * 300 + 22 + 2 * 15, 15,
         95 * 300 + 22, 200},
        {"QVX File", "&QVX File", "&Open QVX File", "&Upload QVX File", 3, "01XX ", kClips, 16, 74, 0, -1},
        {"Symbols", "&Symbols", "&Open Sybols", "&Upload Symbols", 3, "01.-", kSymbols, 16, 74, 0, -1},
        {"ActivityCodes", "&ActivityCodes", "&Open ActivityCodes", "&Upload ActivityCodes", 5, "BD:", activity,
         2 * 100 + 10, 80, 0, -1},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        const QString special = QStringLiteral("&SpecialData|") + QLatin1String(k.sub) + u'|';
        const QString name = k.lead + QStringLiteral("Clase Dos \u00fc");
        // Nothing opened: the upload says so and writes nothing.
        const QByteArray untouched = fileBytes(k.file);
        dialogs->asked.clear();
        popup->shown.clear();
        menu(special + QLatin1String(k.upload));
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(dialogs->messages().first().startsWith(
            QStringLiteral("Nothing was uploaded: first choose SpecialData > %1 > %2")
                .arg(QString(QLatin1String(k.sub)).remove(u'&'), QString(QLatin1String(k.open)).remove(u'&'))))
            << dialogs->messages().first().toStdString();
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(k.file), untouched);

        menu(special + QLatin1String(k.open));
        const QStringList opened = editorLines(upload);
        ASSERT_GT(opened.size(), k.line) << opened.join(u'|').toStdString();
        const QByteArray before = fileBytes(k.file);
        repasteLine(k.line, k.lead + hindi + u'#');
        const QStringList typed = editorLines(upload);
        dialogs->asked.clear();
        menu(special + QLatin1String(k.upload));
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Line %1: \"%2\" holds characters that can't be stored")
                                                                 .arg(k.line)
                                                                 .arg(k.lead + hindi)))
            << dialogs->messages().first().toStdString();
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(k.file), before);
        EXPECT_EQ(editorLines(upload), typed);

        // Corrected where it stands (the "\u00fc" pasted: it has no key here) and sent again with the same entry.
        retypeLine(k.line, k.lead + QStringLiteral("Clase Dos "));
        pasteFromElsewhere(QStringLiteral("\u00fc"));
        type(QStringLiteral("#"));
        ASSERT_EQ(editorLines(upload).at(k.line - 1), name + u'#');
        dialogs->asked.clear();
        menu(special + QLatin1String(k.upload));
        EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")}) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(editorLines(upload).isEmpty()) << editorLines(upload).join(u'|').toStdString();
        const QByteArray after = fileBytes(k.file);
        EXPECT_EQ(after.mid(k.offset, k.width), (k.lead.toLatin1() + "Clase Dos \xfc").leftJustified(k.width, ' '));
        // Only that field of the text changed (for the lists, the entry's code with it).
        QByteArray expected = before;
        expected.replace(k.offset, k.width, after.mid(k.offset, k.width));
        if (k.file == kClips || k.file == kSymbols) expected.replace(10, 6, after.mid(10, 6));
        if (k.file == activity) expected.replace(2 * 100 + 8, 2, "BD");
        EXPECT_EQ(after.mid(k.text, k.textWidth), expected.mid(k.text, k.textWidth));
    }
}

namespace {
// A symbols file whose first record counts more entries than it holds: opened, the damage is
// said; an upload of the entries shown, changed and with one added, asks to replace the file
// whole. No writes nothing at all and keeps the text; asked again, Yes makes the file from the
// editor's list and keeps the damaged one beside it, byte for byte.
TEST_F(UploadJourney, ASymbolsUploadIntoADamagedFileReplacesItWholeOnlyAfterAYes) {
    const char* names[] = {"01.-dot", "02,-comma", "03;-semicolon"};
    {
        RecordFile f;
        ASSERT_TRUE(f.open(kSymbols, MediaIndexRecord::kLength) && f.lock());
        for (int n = 1; n <= 3; ++n) {
            MediaIndexRecord r;
            r.EntryNo = n;
            r.EntryTotal = n == 1 ? 9 : n;
            r.EntryName = QLatin1String(names[n - 1]);
            r.EntryCode = QString(QLatin1String(names[n - 1])).left(4);
            ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, r.encode()));
        }
    }
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    dialogs->asked.clear();
    menu(QStringLiteral("&SpecialData|&Symbols|&Open Sybols"));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().front().contains(QStringLiteral("holds 3 records, its header says 9")));
    const QStringList opened = editorLines(upload);
    ASSERT_EQ(opened.size(), 6) << opened.join(u'|').toStdString();
    const QByteArray before = fileBytes(kSymbols);

    // Entry 1 renamed and a fourth typed after the third.
    retypeLine(3, QStringLiteral("01.-full stop#"));
    selectLine(5);
    press(Qt::Key_End);
    press(Qt::Key_Return);
    type(QStringLiteral("04!-exclamation#"));
    const QStringList typed = editorLines(upload);
    ASSERT_EQ(typed.size(), 7) << typed.join(u'|').toStdString();
    const QString copy = kSymbols + QStringLiteral(".damaged");
    const QString question = QStringLiteral("its header says 9.\r\nReplace the whole file with the 4 entries in the editor? "
                                            "The damaged file is kept as C:\\quenbar\\e-dba\\fat\\symbolsv1.dat.damaged.");
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        dialogs->asked.clear();
        popup->shown.clear();
        willAnswer(yes ? QStringLiteral("Yes") : QStringLiteral("No"));
        menu(QStringLiteral("&SpecialData|&Symbols|&Upload Symbols"));
        const QStringList told = dialogs->messages();
        ASSERT_EQ(told.size(), yes ? 1 : 2) << told.join(u'|').toStdString();
        EXPECT_TRUE(told.front().startsWith(QStringLiteral("Damaged: ")));
        EXPECT_TRUE(told.front().endsWith(question)) << told.front().toStdString();
        if (yes) break;
        EXPECT_TRUE(told.back().endsWith(QStringLiteral("its header says 9: nothing was written"))) << told.back().toStdString();
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
        EXPECT_EQ(fileBytes(kSymbols), before);
        EXPECT_FALSE(QFileInfo::exists(plat::hostPath(copy)));
        EXPECT_EQ(editorLines(upload), typed);
    }
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    EXPECT_EQ(fileBytes(copy), before);
    const QByteArray after = fileBytes(kSymbols);
    ASSERT_EQ(after.size(), 4 * MediaIndexRecord::kLength);
    const char* written[] = {"01.-full stop", "02,-comma", "03;-semicolon", "04!-exclamation"};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const MediaIndexRecord r = MediaIndexRecord::decode(after.mid((n - 1) * MediaIndexRecord::kLength, MediaIndexRecord::kLength));
        EXPECT_EQ(r.EntryNo, n);
        EXPECT_EQ(writtenCount(r, MediaIndexRecord::oEntryTotal, 4), n == 1 ? 4 : n);
        EXPECT_EQ(trimField(r.EntryName), QLatin1String(written[n - 1]));
        EXPECT_EQ(r.EntryCode.left(4), QString(QLatin1String(written[n - 1])).left(4));
    }
    // Opened again, the list is whole and says nothing.
    dialogs->asked.clear();
    menu(QStringLiteral("&SpecialData|&Symbols|&Open Sybols"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(editorLines(upload).contains(QStringLiteral("04!-exclamation#"))) << editorLines(upload).join(u'|').toStdString();
}
} // namespace

namespace {
// The line of a shown exam page that holds grid row 1: the block's start, the page's start,
// eight lines of the page's head, then row 0.
constexpr int kPaperRow1Line = 10;
constexpr int kPaperRow0Line = 9;

class PaperUploadJourney : public UploadJourney {
protected:
    DataTables tables() const { return {context->fileAidTable(), context->ebooksTable()}; }
    // 1st Class's English exam papers shown in UPLOAD DATA: exam page 1 in the editor.
    QWidget* showPapers() {
        QWidget* upload = openUpload();
        if (!upload) return nullptr;
        choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
        choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
        menu(QStringLiteral("&QPAData|&ShowQPAData"));
        return upload;
    }
    // Another copy of the suite saves English's Weekly Test 1 of 1st Class with this cell of row 1.
    void otherCopySaves(int column, const QString& cell) {
        PaperRecord p;
        p.ClassNo = 6;
        p.SubjectNo = 1;
        p.PaperNo = 1;
        ASSERT_EQ(ReadPaper(tables(), p), 0);
        p.ClassNo = 6;
        p.SubjectNo = 1;
        p.PaperNo = 1;
        p.Cell(1, column) = fixedWidth(cell, PaperRecord::wCell);
        ASSERT_TRUE(putPaper(tables(), p));
    }
    QString file() const { return QuestionPapersFile(tables(), 6).value_or(QString()); }
    PaperRecord stored() const {
        RecordFile f;
        return f.open(file(), PaperRecord::kLength, RecordFile::NoCreate) ? PaperRecord::decode(f.read(1)) : PaperRecord();
    }
    void uploadText(const QStringList& answers) {
        dialogs->asked.clear();
        popup->shown.clear();
        willAnswer(QStringLiteral("OK"));  // "from no:1,to no:1"
        for (const QString& a : answers) willAnswer(a);
        menu(QStringLiteral("&QPAData|&UploadQPAData"));
    }
};
} // namespace

// Two copies show exam page 1; the other uploads its change first. Ours asks before it writes
// its row over theirs: Cancel writes nothing and keeps the text, Yes shows theirs, No writes ours.
TEST_F(PaperUploadJourney, TwoCopiesUploadingOneExamPaperNeverOverwriteEachOtherUnasked) {
    QWidget* upload = showPapers();
    ASSERT_NE(upload, nullptr);
    otherCopySaves(2, QStringLiteral("bc"));
    const QByteArray theirs = fileBytes(file());
    retypeLine(kPaperRow1Line, QStringLiteral("/U/<   01   ><ab>#"));
    const QStringList typed = editorLines(upload);
    // The question names the line both copies changed: row 1 of the grid, the page's line 4.
    const QString question = changedQuestion(QStringLiteral("Line 4 of exam page 1 (1. Weekly Test-1)"));

    uploadText({QStringLiteral("Cancel")});
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("from no:1,to no:1"), question}));
    EXPECT_EQ(dialogs->asked.back().buttons, Buttons::YesNoCancel);
    EXPECT_EQ(fileBytes(file()), theirs);
    EXPECT_EQ(editorLines(upload), typed);
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();

    // Yes: the page as the file holds it now, their cell in its row; nothing written.
    uploadText({QStringLiteral("Yes")});
    EXPECT_EQ(fileBytes(file()), theirs);
    ASSERT_GE(editorLines(upload).size(), kPaperRow1Line);
    EXPECT_TRUE(editorLines(upload)[kPaperRow1Line - 1].contains(QStringLiteral("<bc>"))) << editorLines(upload).join(u'\n').toStdString();

    // Their page is the one shown: ours goes over it without a question.
    retypeLine(kPaperRow1Line, QStringLiteral("/U/<   01   ><bc,d>#"));
    uploadText({});
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("from no:1,to no:1")});
    EXPECT_EQ(stored().Cell(1, 2).trimmed(), QStringLiteral("bc,d"));

    // Shown again, saved again by them, and No writes ours over it.
    menu(QStringLiteral("&QPAData|&ShowQPAData"));
    otherCopySaves(3, QStringLiteral("zz"));
    retypeLine(kPaperRow1Line, QStringLiteral("/U/<   01   ><ef>#"));
    uploadText({QStringLiteral("No")});
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("from no:1,to no:1"), question}));
    EXPECT_EQ(stored().Cell(1, 2).trimmed(), QStringLiteral("ef"));
    EXPECT_EQ(stored().Cell(1, 3).trimmed(), QString());
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
}

// Text typed into a printing-order cell of row 0 would come back as "00": the upload refuses its
// line by number and writes nothing; the number it takes goes in.
TEST_F(PaperUploadJourney, TextInAPrintingOrderCellIsRefusedByItsLine) {
    QWidget* upload = showPapers();
    ASSERT_NE(upload, nullptr);
    retypeLine(kPaperRow0Line, QStringLiteral("/U/<   00   >< Nouns >#"));
    const QStringList typed = editorLines(upload);
    uploadText({});
    ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(dialogs->messages()[1], QStringLiteral("Line %1: field 2 \"Nouns\": a printing-order cell (row 0) holds a number "
                                                     "from 0 to 255, or AV when free: nothing was written")
                                          .arg(kPaperRow0Line));
    EXPECT_FALSE(QFileInfo::exists(hostPath(file())));
    EXPECT_EQ(editorLines(upload), typed);

    retypeLine(kPaperRow0Line, QStringLiteral("/U/<   00   ><  12   >#"));
    uploadText({});
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("from no:1,to no:1")});
    EXPECT_EQ(stored().Cell(0, 2).trimmed(), QStringLiteral("12"));
}

// A book pasted into UPLOAD DATA and not uploaded: each way out asks first. Cancel keeps the
// window and the text, No closes it and the book is as it was, Yes uploads the text before it
// goes, or keeps the window when the upload refuses it.
TEST_F(UploadJourney, TextNotUploadedIsAskedAboutOnEveryWayOut) {
    ASSERT_NE(openLessonOne(), nullptr);
    choose(QStringLiteral("From page"), QStringLiteral("1"));
    const QByteArray before = fileBytes(kBook);
    enum Way { Close, TitleBar, AltF4, MainWindow };
    const auto leave = [&](Way way) {
        switch (way) {
        case Close: menu(QStringLiteral("&Menu|&Close")); break;
        case TitleBar: closeFromTitleBar(QStringLiteral("UPLOAD DATA")); break;
        case AltF4:
            bringToFront(QStringLiteral("UPLOAD DATA"));
            pressAltF4();
            break;
        case MainWindow: closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN")); break;
        }
    };
    const QString pasted = QStringLiteral("/001/01/READ/Our Village\n1.  The well is near the old tree.\n");
    for (const Way way : {Close, TitleBar, AltF4, MainWindow}) {
        SCOPED_TRACE(int(way));
        QWidget* upload = bringToFront(QStringLiteral("UPLOAD DATA"));
        ASSERT_NE(upload, nullptr);
        click(QStringLiteral("Upload text"));
        press(Qt::Key_A, Qt::ControlModifier);
        pasteFromElsewhere(pasted);
        const QString typed = readText(upload, QStringLiteral("Upload text"));
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Cancel"));
        leave(way);
        ASSERT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
        ASSERT_TRUE(windowShowing(QStringLiteral("UPLOAD DATA")));
        EXPECT_EQ(readText(upload, QStringLiteral("Upload text")), typed);
        if (way == MainWindow) continue;  // No there would end the program
        willAnswer(QStringLiteral("No"));
        leave(way);
        EXPECT_FALSE(windowShowing(QStringLiteral("UPLOAD DATA")));
        EXPECT_EQ(fileBytes(kBook), before);
        // Back from the e-books form, still open on the book.
        bringToFront(QStringLiteral("E-BOOKS"));
        menu(QStringLiteral("&Upload Data"));
        ASSERT_NE(bringToFront(QStringLiteral("UPLOAD DATA")), nullptr);
        choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
        choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
        choose(QStringLiteral("Lesson No"), QStringLiteral("1"));
    }

    // The page shown again drops the text kept by Cancel only after No.
    dialogs->asked.clear();
    willAnswer(QStringLiteral("No"));
    choose(QStringLiteral("From page"), QStringLiteral("1"));
    ASSERT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    // Yes uploads the page: a refused text keeps the window, a mended one goes into the book.
    ASSERT_NE(bringToFront(QStringLiteral("UPLOAD DATA")), nullptr);
    repasteLine(5, QStringLiteral("2.  The sun is bright. Ω"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Menu|&Close"));
    ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().at(1).contains(QStringLiteral("can't be stored"))) << dialogs->messages().at(1).toStdString();
    ASSERT_TRUE(windowShowing(QStringLiteral("UPLOAD DATA")));
    EXPECT_EQ(fileBytes(kBook), before);
    retypeLine(5, QStringLiteral("2.  The sun is bright."));
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Menu|&Close"));
    EXPECT_FALSE(windowShowing(QStringLiteral("UPLOAD DATA")));
    EXPECT_EQ(rowText(fileBytes(kBook), 2), padded("The sun is bright.", 100));
}

// A page retyped and not uploaded, then another lesson, page, Show item or block chosen: the same
// question first. Cancel keeps the text and the lists as they were, No drops the text for what
// was chosen, Yes uploads the page and then shows what was chosen.
TEST_F(UploadJourney, TextNotUploadedIsAskedAboutBeforeAnotherChoiceFillsTheEditor) {
    QWidget* upload = openLessonOne();
    ASSERT_NE(upload, nullptr);
    const struct Refill {
        const char* what;
        const char* list;   // a list's choice, or
        const char* entry;
        const char* item;   // a menu item
        const char* shown;  // a line the editor holds once refilled; "" when it is emptied
    } refills[] = {
        {"page", "From page", "NewPage(s)", "", "/002/01/READ/Our Village"},
        {"lesson", "Lesson No", "1", "", ""},
        {"show item", "", "", "&Notes|&ShowNotes", "/001/01/READ/Our Village"},
        {"block", "", "", "&SpecialData|&Classes|&Open Classes", "#Start#"},
    };
    const char* const answers[] = {"Cancel", "No", "Yes"};
    int n = 0;
    bool typedLeft = false;
    for (const Refill& r : refills) {
        for (const char* answer : answers) {
            SCOPED_TRACE(std::string(r.what) + " / " + answer);
            // Page 1 shown afresh (text kept by the case before dropped), its second row retyped.
            if (typedLeft) willAnswer(QStringLiteral("No"));
            choose(QStringLiteral("From page"), QStringLiteral("1"));
            const QString row = QString::fromLatin1(rowText(fileBytes(kBook), 2)).trimmed();
            ASSERT_EQ(editorLines(upload).value(4), QStringLiteral("2.  ") + row) << editorLines(upload).join(u'|').toStdString();
            const QString line = QStringLiteral("Row typed in case %1.").arg(++n);
            retypeLine(5, QStringLiteral("2.  ") + line);
            const QString typed = readText(upload, QStringLiteral("Upload text"));
            const QByteArray before = fileBytes(kBook);
            dialogs->asked.clear();
            popup->shown.clear();
            willAnswer(QLatin1String(answer));
            if (*r.list) choose(QLatin1String(r.list), QLatin1String(r.entry));
            else menu(QLatin1String(r.item));
            EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
            const QStringList lines = editorLines(upload);
            typedLeft = QLatin1String(answer) == u"Cancel";
            if (typedLeft) {
                EXPECT_EQ(readText(upload, QStringLiteral("Upload text")), typed);
                EXPECT_EQ(readText(upload, QStringLiteral("From page")), QStringLiteral("1"));
                EXPECT_EQ(readText(upload, QStringLiteral("Lesson No")), QStringLiteral("1"));
                EXPECT_EQ(fileBytes(kBook), before);
                EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
                continue;
            }
            if (QLatin1String(answer) == u"No") {
                EXPECT_EQ(fileBytes(kBook), before);
                EXPECT_FALSE(lines.contains(QStringLiteral("2.  ") + line)) << lines.join(u'|').toStdString();
            } else {
                EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
                EXPECT_EQ(rowText(fileBytes(kBook), 2), padded(line.toLatin1().constData(), 100));
            }
            if (*r.shown) EXPECT_TRUE(lines.contains(QLatin1String(r.shown))) << lines.join(u'|').toStdString();
            else EXPECT_TRUE(lines.isEmpty()) << lines.join(u'|').toStdString();
        }
    }

    // The class names block left open above gave way to the page: Yes on the way out uploads the
    // page into the book, not its text as class names.
    choose(QStringLiteral("From page"), QStringLiteral("1"));
    retypeLine(5, QStringLiteral("2.  Row typed last."));
    const QByteArray settings = fileBytes(kSettings);
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Menu|&Close"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    EXPECT_FALSE(windowShowing(QStringLiteral("UPLOAD DATA")));
    EXPECT_EQ(rowText(fileBytes(kBook), 2), padded("Row typed last.", 100));
    EXPECT_EQ(fileBytes(kSettings), settings);
}

namespace {
// An entry line of a special-data block as the reader sees it: its closing "#" and blanks off.
QString entryOf(const QString& line) { return (line.endsWith(u'#') ? line.chopped(1) : line).trimmed(); }

class BlockCopiesJourney : public UploadJourney {
protected:
    void SetUp() override {
        UploadJourney::SetUp();
        ActivityCodeRecord last;
        last.RecNo = 47;
        last.CodeText = ActivityCodeTable().at(46);
        last.Code = last.CodeText.left(2);
        ASSERT_TRUE(putActivityCode(last));
        // Clips and symbols lists of three entries each.
        const std::pair<QString, QStringList> lists[] = {
            {kClips, {"01XX New File", "02AB Alpha", "03CD Beta"}}, {kSymbols, {"01.-dot", "02,-comma", "03;-semicolon"}}};
        for (const auto& [path, names] : lists) {
            RecordFile f;
            ASSERT_TRUE(f.open(path, MediaIndexRecord::kLength) && f.lock());
            for (int n = 1; n <= 3; ++n) {
                MediaIndexRecord r;
                r.EntryNo = n;
                r.EntryTotal = n == 1 ? 3 : n;
                r.EntryName = names.at(n - 1);
                r.EntryCode = names.at(n - 1).left(4) + (path == kClips ? QStringLiteral("01") : QString());
                ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, r.encode()));
            }
        }
    }
    struct Block {
        const char* what;
        const char* sub;
        const char* open;
        const char* upload;
        void (UploadHandlers::*handler)(int);
        int mine, theirs;  // the editor lines each copy changes
        const char* lead;  // what an entry keeps before its name
        const char* entry;  // the question's start, naming the entry both changed
        const char* list;
    };
    // Another copy of the suite opens the block, changes one entry's line and uploads it.
    void otherCopyUploads(const Block& b, const QString& line) {
        UploadForm other;
        UploadHandlers hands(other, *context);
        (hands.*b.handler)(1);
        QStringList lines = UploadLines(other.txtmsg);
        ASSERT_GT(lines.size(), b.theirs);
        lines[b.theirs - 1] = line;
        other.txtmsg = lines.join("\r\n") + "\r\n";
        (hands.*b.handler)(2);
        ASSERT_TRUE(other.txtmsg.trimmed().isEmpty()) << other.txtmsg.toStdString();
    }
    // The block's entries as a copy opening it now reads them.
    QStringList stored(const Block& b) {
        UploadForm reader;
        UploadHandlers hands(reader, *context);
        (hands.*b.handler)(1);
        QStringList out;
        for (const QString& l : UploadLines(reader.txtmsg)) out << entryOf(l);
        return out;
    }
};

} // namespace

// Two copies open the same special-data block; the other uploads its change to one entry first.
// Ours changing another entry asks nothing and keeps both. Ours changing that same entry asks
// once, naming it: Cancel writes nothing and keeps the text, Yes shows the block as stored
// (theirs in it), No writes ours over theirs.
TEST_F(BlockCopiesJourney, TwoCopiesUploadingOneSpecialDataBlockNeverOverwriteEachOtherUnasked) {
    const Block blocks[] = {
        {"Classes", "&Classes", "&Open Classes", "&Upload Classes", &UploadHandlers::mnusft1_Click, 7, 6, "",
         "Class 4 (", "the class names list"},
        {"Subjects", "&Subjects", "&Open Subjects", "&Upload Subjects", &UploadHandlers::mnusft2_Click, 7, 6, "05. ",
         "Subject 4 (", "the subject names list"},
        {"QVX File", "&QVX File", "&Open QVX File", "&Upload QVX File", &UploadHandlers::mnusft3_Click, 3, 4, "01XX ",
         "Entry 2 (", "the common clips list"},
        {"Symbols", "&Symbols", "&Open Sybols", "&Upload Symbols", &UploadHandlers::mnusft4_Click, 3, 4, "01.-",
         "Entry 2 (", "the symbols list"},
        {"ActivityCodes", "&ActivityCodes", "&Open ActivityCodes", "&Upload ActivityCodes", &UploadHandlers::mnusft5_Click,
         5, 4, "BD:", "Code 2 (", "the activity codes list"},
    };
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.what);
        const QString special = QStringLiteral("&SpecialData|") + QLatin1String(b.sub) + u'|';
        const QString lead = QLatin1String(b.lead);
        const QString theirLead = b.theirs == 4 && lead.startsWith(u'0') ? QStringLiteral("02") + lead.mid(2)
                                  : b.theirs == 6 && !lead.isEmpty()     ? QStringLiteral("04. ")
                                  : lead == u"BD:"                        ? QStringLiteral("BC:")
                                                                          : lead;
        // The one question, naming the entry both changed.
        const auto asksAboutTheirEntry = [&] {
            const QStringList asked = dialogs->messages();
            return asked.size() == 1 && asked.first().startsWith(QLatin1String(b.entry)) &&
                   asked.first().contains(QStringLiteral(") of %1 was changed").arg(QLatin1String(b.list)));
        };
        const auto upload_ = [&](const QString& answer) {
            dialogs->asked.clear();
            popup->shown.clear();
            if (!answer.isEmpty()) willAnswer(answer);
            menu(special + QLatin1String(b.upload));
        };

        // Another entry: nothing asked, both kept.
        menu(special + QLatin1String(b.open));
        otherCopyUploads(b, theirLead + QStringLiteral("Cuarto B \u00fc#"));
        retypeLine(b.mine, lead + QStringLiteral("Quinto A#"));
        upload_(QString());
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
        QStringList now = stored(b);
        EXPECT_EQ(now.value(b.mine - 1), lead + QStringLiteral("Quinto A"));
        EXPECT_EQ(now.value(b.theirs - 1), theirLead + QStringLiteral("Cuarto B \u00fc"));  // nothing lost

        // The same entry. Cancel: nothing written, the text as typed, the block still open.
        menu(special + QLatin1String(b.open));
        otherCopyUploads(b, theirLead + QStringLiteral("Tercero C#"));
        retypeLine(b.theirs, theirLead + QStringLiteral("Sexto D#"));
        const QStringList typed = editorLines(upload);
        upload_(QStringLiteral("Cancel"));
        EXPECT_TRUE(asksAboutTheirEntry()) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(dialogs->asked.back().buttons, Buttons::YesNoCancel);
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
        EXPECT_EQ(editorLines(upload), typed);
        EXPECT_EQ(stored(b).value(b.theirs - 1), theirLead + QStringLiteral("Tercero C"));

        // Yes: the block as stored, their entry in it.
        upload_(QStringLiteral("Yes"));
        EXPECT_TRUE(asksAboutTheirEntry()) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(entryOf(editorLines(upload).value(b.theirs - 1)), theirLead + QStringLiteral("Tercero C"));
        EXPECT_EQ(stored(b).value(b.theirs - 1), theirLead + QStringLiteral("Tercero C"));
        EXPECT_EQ(stored(b).value(b.mine - 1), lead + QStringLiteral("Quinto A"));

        // No: ours over theirs.
        menu(special + QLatin1String(b.open));
        otherCopyUploads(b, theirLead + QStringLiteral("Septimo E#"));
        retypeLine(b.theirs, theirLead + QStringLiteral("Octavo F#"));
        upload_(QStringLiteral("No"));
        EXPECT_TRUE(asksAboutTheirEntry()) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
        now = stored(b);
        EXPECT_EQ(now.value(b.theirs - 1), theirLead + QStringLiteral("Octavo F"));
        EXPECT_EQ(now.value(b.mine - 1), lead + QStringLiteral("Quinto A"));
    }
}

// Names uploaded through Upload Classes and Upload Subjects are the names the boxes list next,
// the class chosen kept.
TEST_F(UploadJourney, TheClassAndSubjectBoxesListTheNamesJustUploaded) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    const auto listed = [&](const QString& box) {
        QStringList out;
        for (const QString& e : entries(box)) out << e.trimmed();
        return out;
    };
    choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    menu(QStringLiteral("&SpecialData|&Classes|&Open Classes"));
    retypeLine(9, QStringLiteral("Septimo B#"));  // class 7
    menu(QStringLiteral("&SpecialData|&Classes|&Upload Classes"));
    EXPECT_TRUE(listed(QStringLiteral("Class")).contains(QStringLiteral("Septimo B"))) << listed(QStringLiteral("Class")).join(u'|').toStdString();
    EXPECT_FALSE(listed(QStringLiteral("Class")).contains(QStringLiteral("Class 7")));
    EXPECT_EQ(readText(upload, QStringLiteral("Class")).trimmed(), QStringLiteral("1st Class"));

    menu(QStringLiteral("&SpecialData|&Subjects|&Open Subjects"));
    retypeLine(4, QStringLiteral("02. Lengua#"));
    menu(QStringLiteral("&SpecialData|&Subjects|&Upload Subjects"));
    EXPECT_TRUE(listed(QStringLiteral("Subject")).contains(QStringLiteral("02. Lengua"))) << listed(QStringLiteral("Subject")).join(u'|').toStdString();
}

// UPLOAD DATA's Esc is its Close: it asks about text not uploaded, Cancel stays, No goes.
TEST_F(UploadJourney, EscClosesUploadDataAskingAboutTextNotUploaded) {
    QWidget* upload = openLessonOne();
    ASSERT_NE(upload, nullptr);
    choose(QStringLiteral("From page"), QStringLiteral("1"));
    const QByteArray before = fileBytes(kBook);
    retypeLine(5, QStringLiteral("2.  The sun is bright."));
    const QString typed = readText(upload, QStringLiteral("Upload text"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Cancel"));
    press(Qt::Key_Escape);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    ASSERT_TRUE(windowShowing(QStringLiteral("UPLOAD DATA")));
    EXPECT_EQ(readText(upload, QStringLiteral("Upload text")), typed);
    willAnswer(QStringLiteral("No"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("UPLOAD DATA")));
    EXPECT_EQ(fileBytes(kBook), before);
    // With nothing typed, Esc closes at once.
    bringToFront(QStringLiteral("E-BOOKS"));
    menu(QStringLiteral("&Upload Data"));
    ASSERT_NE(bringToFront(QStringLiteral("UPLOAD DATA")), nullptr);
    dialogs->asked.clear();
    press(Qt::Key_Escape);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_FALSE(windowShowing(QStringLiteral("UPLOAD DATA")));
}

namespace {
class TimeTableUploadJourney : public UploadJourney {
protected:
    void SetUp() override {
        UploadJourney::SetUp();
        FileInfo fi;
        TimeTableFile(IndexedItem(1, QStringLiteral("1st Class"), 6, ItemBlanks(context->fileAidTable())), fi);
        ASSERT_EQ(CreateTimeTableFile(fi), 0);
        table = fi.FullPath;
        dialogs->asked.clear();
    }
    QString dayInfo(int day) const { return trimField(DayRecord::decode(record(table, DayRecord::kLength, day)).DayInfo); }
    QByteArray record(const QString& path, int length, int n) const {
        RecordFile f;
        return f.open(path, length, RecordFile::NoCreate) ? f.read(n) : QByteArray();
    }
    QString table;
};
} // namespace

// The days shown are the days written: a day of 1st Class shown and retyped, then another class
// chosen. The choice asks about the typed text first, naming 1st Class (Cancel keeps class and
// text, Yes uploads it to 1st Class, No drops it); after it the days of 1st Class are no longer in the editor, so
// no upload can put them into the other class's time table.
TEST_F(TimeTableUploadJourney, AnotherClassChosenNeverTakesTheDaysShownForTheFirst) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    const QByteArray before = fileBytes(table);
    const auto showDayOne = [&] {
        choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
        menu(QStringLiteral("&TavrinData|&ShowTavrin"));
        ASSERT_EQ(editorLines(upload).value(2), QStringLiteral("<N><1-Jan(1)><>#"));
        retypeLine(3, QStringLiteral("<Y><1-Jan(1)><Repaso de fracciones>#"));
    };
    for (const char* answer : {"Cancel", "No", "Yes"}) {
        SCOPED_TRACE(answer);
        showDayOne();
        const QString typed = readText(upload, QStringLiteral("Upload text"));
        dialogs->asked.clear();
        popup->shown.clear();
        willAnswer(QLatin1String(answer));
        choose(QStringLiteral("Class"), QStringLiteral("Class 5"));
        ASSERT_FALSE(dialogs->messages().isEmpty());
        // The question names the class Yes saves to: the one left, not the one chosen.
        EXPECT_EQ(dialogs->messages().first(),
                  QStringLiteral("Do You Want To Save?\r\nYes saves it to 1st Class, where it was opened."));
        if (QLatin1String(answer) == u"Cancel") {
            EXPECT_EQ(readText(upload, QStringLiteral("Class")).trimmed(), QStringLiteral("1st Class"));
            EXPECT_EQ(readText(upload, QStringLiteral("Upload text")), typed);
            EXPECT_EQ(fileBytes(table), before);
            willAnswer(QStringLiteral("No"));  // the next show drops it
            continue;
        }
        EXPECT_EQ(readText(upload, QStringLiteral("Class")).trimmed(), QStringLiteral("Class 5"));
        EXPECT_TRUE(editorLines(upload).isEmpty()) << editorLines(upload).join(u'|').toStdString();
        EXPECT_EQ(dayInfo(1), QLatin1String(answer) == u"Yes" ? QStringLiteral("Repaso de fracciones") : QString());
        // Nothing of 1st Class is left to go up into Class 5's time table.
        dialogs->asked.clear();
        menu(QStringLiteral("&TavrinData|&UpLoadTavrin"));
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Nothing was uploaded: first choose TavrinData > ShowTavrin")));
    }
    // Shown and not typed over: another class is chosen without a question, and the days go with it.
    choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    menu(QStringLiteral("&TavrinData|&ShowTavrin"));
    const QByteArray shown = fileBytes(table);
    dialogs->asked.clear();
    choose(QStringLiteral("Class"), QStringLiteral("Class 5"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(editorLines(upload).isEmpty());
    EXPECT_EQ(fileBytes(table), shown);
}

// A period typed with text after its seventh field, at 13:30PM, which TAVRIN TIME TABLE refuses
// too, or with minutes "1,000", which are no number: the upload refuses its line and writes
// nothing; the text stays to be mended.
TEST_F(TimeTableUploadJourney, ALineWithTextNoFieldReadsOrATimeTavrinRefusesWritesNothing) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    menu(QStringLiteral("&TavrinData|&ShowTavrin"));
    const QByteArray before = fileBytes(table);
    const struct { int line; const char* text; const char* says; } cases[] = {
        {3, "<N><1-Jan(1)><Repaso> y tarea#", "Line 3: \" y tarea\" stands outside the day's three fields <...>"},
        {5, "<09:30AM><><><0><0><N><0> 10:00AM periodo 2#", "Line 5: \" 10:00AM periodo 2\" stands outside the period's seven fields <...>"},
        {5, "<13:30PM><><><0><0><Y><30>#", "Line 5: start time \"13:30PM\" is no time a period can start at (Enter Valid Hour(s):Between 01 and 12)"},
        {5, "<09:30AM><><><0><0><Y><1,000>#", "Line 5: Minutes \"1,000\" is no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        retypeLine(c.line, QLatin1String(c.text));
        const QStringList typed = editorLines(upload);
        dialogs->asked.clear();
        popup->shown.clear();
        menu(QStringLiteral("&TavrinData|&UpLoadTavrin"));
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(dialogs->messages().first().startsWith(QLatin1String(c.says))) << dialogs->messages().first().toStdString();
        EXPECT_TRUE(dialogs->messages().first().endsWith(QStringLiteral(": nothing was written")));
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(table), before);
        EXPECT_EQ(editorLines(upload), typed);
        retypeLine(c.line, c.line == 3 ? QStringLiteral("<N><1-Jan(1)><>#") : QStringLiteral("<AVAILBL><><><0><0><N><0>#"));
    }
    retypeLine(5, QStringLiteral("<01:30PM><><><0><0><Y><30>#"));
    popup->shown.clear();
    menu(QStringLiteral("&TavrinData|&UpLoadTavrin"));
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    EXPECT_EQ(trimField(DayRecord::decode(record(table, DayRecord::kLength, 1)).slot(2).StartTime), QStringLiteral("01:30PM"));
}

// QPAData with no subject chosen names no paper: it asks for the data, shows nothing and says
// nothing of paper -49; a subject's exam with no paper made yet is said to have none.
TEST_F(PaperUploadJourney, ExamPagesNeedASubjectAndSayWhenNoPaperIsMadeYet) {
    QWidget* upload = openUpload();
    ASSERT_NE(upload, nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
    // The class chosen again: its subject is to be chosen again too.
    choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        dialogs->asked.clear();
        popup->shown.clear();
        menu(QStringLiteral("&QPAData|&ShowQPAData"));
        const QStringList said = dialogs->messages() + popup->shown;
        EXPECT_EQ(said, QStringList{QStringLiteral("Enter Data")});
        EXPECT_TRUE(editorLines(upload).isEmpty()) << editorLines(upload).join(u'|').toStdString();
        choose(QStringLiteral("Class"), QStringLiteral("1st Class"));
    }
    choose(QStringLiteral("Subject"), QStringLiteral("01. English"));
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&QPAData|&ShowQPAData"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("pno:1")});
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("No paper has been made yet for 1. Weekly Test-1: the page shows it "
                                                       "empty; an upload makes it")});
    EXPECT_FALSE(editorLines(upload).isEmpty());
}
