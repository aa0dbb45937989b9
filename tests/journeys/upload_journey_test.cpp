// A book's page shown as text in UPLOAD DATA, a row changed and uploaded; a new page and the
// next one typed into the page template, uploaded; the e-books form then opens the new pages.
#include "books/bookpages.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "screenshotkit.h"
#include "suite/msettings.h"
#include "userhand.h"

#include <QApplication>

using namespace plat;

namespace {
const QString kBook = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");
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
        r.NewPageFlag = QStringLiteral("Y");
        r.NewLessonFlag = QStringLiteral("Y");
        r.Mode = BookPageRecord::kAddingLesson;
        r.CreationDate = QStringLiteral("10-02-2025 09:00:00");
        ASSERT_EQ(AppendBookPage({context->fileAidTable(), context->ebooksTable()}, r), 0);
        RecordFile f;
        ASSERT_TRUE(f.open(kBook, kPage));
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
        ASSERT_TRUE(f.write(1, page.encode()));
    }
    // Everything on the editor's line (its label included) replaced by what is typed.
    void retypeLine(int line, const QString& with) {
        click(QStringLiteral("Upload text"));
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 1; i < line; ++i) press(Qt::Key_Down);
        press(Qt::Key_End);
        press(Qt::Key_Home, Qt::ShiftModifier);
        type(with);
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
