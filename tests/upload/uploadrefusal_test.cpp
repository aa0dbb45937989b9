// What the UPLOAD DATA window refuses and what it keeps, driven as a user drives it: the editor
// focused by a click, lines chosen with the keys, text typed or pasted, menus through their items.
#include "uploadwindow.h"

#include "platform/vbtext.h"
#include "upload/muploadd.h"
#include "widgettools.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <sys/resource.h>
#include <csignal>

namespace {
const char* kSettings = "C:\\quenbar\\dba\\fat\\lumq1620.dat";
const QString kDashes = QString(60, u'-');

// The three pages of lesson 1, and a fourth of lesson 2.
QList<BookPageRecord> smallBook() {
    QList<BookPageRecord> pages;
    for (int p = 1; p <= 3; ++p) pages << UploadTest::fullPage(p, 1);
    pages << UploadTest::fullPage(4, 2);
    for (BookPageRecord& p : pages) p.ClassIndex = 5;
    return pages;
}

// A typed page of notes: its code line and rows, closed by "#".
QString notesPage(int page, const QString& title, int rows) {
    QString t = kDashes + "\n" + QStringLiteral("/%1/01/READ/").arg(page, 3, 10, QChar(u'0')) + title + "\n" + kDashes + "\n";
    for (int r = 1; r <= rows; ++r) t += QStringLiteral("%1.  %2 row %1\n").arg(r).arg(title);
    return t + "#\n";
}
} // namespace

class UploadRefusalTest : public UploadWindowTest {
protected:
    void SetUp() override {
        UploadWindowTest::SetUp();
        InstallUpload(*context);
        w = open();
        ASSERT_NE(w, nullptr);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // A click in the middle of the editor: it has the focus then, as for a user.
    QWidget* focusEditor() {
        QWidget* area = w->txtmsg->viewport();
        QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, w->txtmsg);
        return focus;
    }
    static void key(QWidget* focus, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focus, k, m); }
    // Selects editor line n (from 1) with the keys: to the top, down, then the line's text.
    void selectLine(int n) {
        QWidget* focus = focusEditor();
        key(focus, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 1; i < n; ++i) key(focus, Qt::Key_Down);
        key(focus, Qt::Key_Home);
        key(focus, Qt::Key_End, Qt::ShiftModifier);
    }
    void selectAll() { key(focusEditor(), Qt::Key_A, Qt::ControlModifier); }
    void toEnd() { key(focusEditor(), Qt::Key_End, Qt::ControlModifier); }
    // Pastes into the focused editor with Ctrl+V: typing a script other than Latin needs an input
    // method, pasting does not.
    static void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        key(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    void showPage(const QString& lesson, const QString& page) {
        choose(w->cmbclass, "Class 6        ");
        choose(w->cmbsub, "01. English    ");
        choose(w->cmbuno, lesson);
        choose(w->cmbpno, page);
    }

    fuploadd* w = nullptr;
};

// Each line a record field can't keep whole is refused before anything is written, and the
// message names the editor's line: characters outside the files' one-byte set, texts longer
// than their field, an empty line where a page must start.
TEST_F(UploadRefusalTest, TextAFieldCannotKeepIsRefusedNamingItsLine) {
    const QString hindi = QString::fromUtf8("\u0915\u0915\u094d\u0937\u093e \u0926\u094b");  // "class two"
    const struct Case {
        const char* what;
        std::function<void()> open;
        int line;  // 0: the whole text
        QString typed;
        const char* upload;
        const char* file;
        QString says;
    } cases[] = {
        {"class name in Devanagari", [this] { trigger(w, "mnusft1(1)"); }, 4, hindi + "#",
         "mnusft1(2)", kSettings, "Line 4: \"" + hindi + "\" holds characters that can't be stored"},
        {"class name of 16", [this] { trigger(w, "mnusft1(1)"); }, 4, "Sixteen letters!#",
         "mnusft1(2)", kSettings, "Line 4 is longer than 15 characters: nothing was written"},
        {"subject name in Devanagari", [this] { trigger(w, "mnusft2(1)"); }, 3,
         "01. " + hindi + "#", "mnusft2(2)", kSettings, "Line 3: \"01. " + hindi + "\" holds characters"},
        {"row in Devanagari", [this] { showPage("1", "2"); }, 6, "3.  " + hindi, "mnunotes(2)",
         kBook, "Line 6: \"3.  " + hindi + "\" holds characters that can't be stored"},
        {"row of 1,000", [this] { showPage("1", "2"); }, 5, "2.  " + QString(1000, u'x'),
         "mnunotes(2)", kBook, "Line 5: the row text holds 1000 characters, more than the 100 it keeps"},
        {"title of 81", [this] { showPage("1", "2"); }, 2, "/002/01/READ/" + QString(81, u't'),
         "mnunotes(2)", kBook, "Line 2: the title holds 81 characters, more than the 80 it keeps"},
        {"clip file of 51",
         [this] {
             showPage("1", "2");
             trigger(w, "mnunc(1)");
         },
         29, "25AU0100/" + QString(47, u'c') + ".wav", "mnunc(2)", kBook,
         "Line 29: the clip file name holds 51 characters, more than the 50 it keeps"},
        {"blank row after 24 rows", [this] { showPage("1", "NewPage(s)"); }, 0,
         notesPage(5, "Fifth", 24).replace("#\n", "\n#\n"), "mnunotes(2)", kBook,
         "Line 28: page 5 has 25 row lines; a page holds 24. Nothing was written."},
        {"row in Devanagari on a second new page", [this] { showPage("1", "NewPage(s)"); }, 0,
         notesPage(5, "Fifth", 2) + notesPage(6, "Sixth", 3).replace("Sixth row 3", hindi), "mnunotes(2)", kBook,
         "Line 12: \"3.  " + hindi + "\" holds characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBook(smallBook());
        const QByteArray before = fileBytes(c.file);
        c.open();
        ASSERT_FALSE(editor(w).isEmpty());
        if (c.line == 0) selectAll();
        else selectLine(c.line);
        paste(c.typed);
        const QString typed = editor(w);
        dialogs->asked.clear();
        popup->shown.clear();
        trigger(w, c.upload);
        EXPECT_EQ(fileBytes(c.file), before);
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join("|").toStdString();
        EXPECT_TRUE(dialogs->messages().first().startsWith(c.says)) << dialogs->messages().first().toStdString();
        EXPECT_TRUE(popup->shown.filter("Saved").isEmpty());
        // The text stays as typed, to be mended.
        EXPECT_EQ(editor(w), typed);
    }
}

// After pages are written back the editor keeps all the text that followed them, however long.
TEST_F(UploadRefusalTest, APageUploadRefusesEverythingTypedAfterThePagesAndKeepsIt) {
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    showPage("1", "2");
    ASSERT_TRUE(editor(w).startsWith(kDashes + "\n/002/01/READ/Title of page 2"));
    QString notes;
    for (int i = 1; notes.size() < 70000; ++i) notes += QStringLiteral("note %1 for the next lesson\n").arg(i);
    toEnd();
    paste(notes);
    selectLine(4);
    paste("1.  Changed first row");
    const QString typed = editor(w);
    trigger(w, "mnunotes(2)");
    // The notes would be written nowhere: the upload names their first line and writes nothing.
    EXPECT_TRUE(popup->shown.filter("Saved").isEmpty()) << popup->shown.join("|").toStdString();
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join("|").toStdString();
    EXPECT_TRUE(dialogs->messages().first().startsWith("Line 29, \"note 1 for the next lesson\": this text stands after "
                                                       "the end line \"#\" of page 2"))
        << dialogs->messages().first().toStdString();
    EXPECT_EQ(fileBytes(kBook), before);
    EXPECT_EQ(editor(w), typed);
}

// New pages go into the book in one batch; the book it leaves is the one the same pages give
// uploaded one at a time, record for record.
TEST_F(UploadRefusalTest, NewPagesInOneUploadMakeTheBookThatOneAtATimeMakes) {
    for (const char* lesson : {"1", "NewLesson"}) {
        SCOPED_TRACE(lesson);
        const QString pages[] = {notesPage(5, "Fifth", 24), notesPage(6, "Sixth", 3), notesPage(7, "Seventh", 0)};
        const bool opens = QString(lesson) == "NewLesson";
        writeBook(smallBook());
        if (opens) dialogs->answer(6);
        showPage(lesson, "NewPage(s)");
        selectAll();
        paste(pages[0] + pages[1] + pages[2]);
        trigger(w, "mnunotes(2)");
        ASSERT_EQ(popup->shown.last(), "     Saved ") << dialogs->messages().join("|").toStdString();
        const QByteArray batch = fileBytes(kBook);
        const QStringList listed = itemsOf(w->cmbpno);
        EXPECT_EQ(w->cmbpno->currentText(), "7");
        EXPECT_TRUE(editor(w).startsWith(kDashes + "\n/007/"));

        writeBook(smallBook());
        if (opens) dialogs->answer(6);
        showPage(lesson, "NewPage(s)");
        for (const QString& page : pages) {
            choose(w->cmbpno, "NewPage(s)");
            selectAll();
            paste(page);
            trigger(w, "mnunotes(2)");
        }
        ASSERT_EQ(fileBytes(kBook).size(), 7 * BookPageRecord::kLength);
        EXPECT_EQ(fileBytes(kBook), batch);
        EXPECT_EQ(itemsOf(w->cmbpno), listed);
        EXPECT_EQ(stored(1).TotalPages, 7);
        EXPECT_EQ(plat::trimField(stored(6).LineText[2]), "Sixth row 3");
        EXPECT_EQ(stored(7).LessonNo, opens ? 3 : 1);
    }
}

// A page that can't be written ends the batch: the book's header counts exactly the pages
// before it, and the message names the page's line.
TEST_F(UploadRefusalTest, APageThatCannotBeWrittenLeavesTheHeaderTrueAndIsNamed) {
    writeBook(smallBook());
    const BookPageRecord head = stored(1);
    showPage("1", "NewPage(s)");
    selectAll();
    paste(notesPage(5, "Fifth", 2) + notesPage(6, "Sixth", 2) + notesPage(7, "Seventh", 2) + notesPage(8, "Eighth", 2));
    // The file may grow by two pages only: the third's write fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = rlim_t(6) * BookPageRecord::kLength;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    trigger(w, "mnunotes(2)");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(fileBytes(kBook).size(), 6 * BookPageRecord::kLength);
    const BookPageRecord now = stored(1);
    EXPECT_EQ(now.TotalPages, 6);
    EXPECT_EQ(now.TotalLessons, 2);
    EXPECT_EQ(now.LessonPages[0], head.LessonPages[0] + 2);
    EXPECT_EQ(now.LessonPages[1], head.LessonPages[1]);
    EXPECT_EQ(plat::trimField(stored(6).Title), "Sixth");
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith("Line 14: the page there could not be written ("))
        << dialogs->messages().first().toStdString();
    EXPECT_TRUE(dialogs->messages().first().endsWith("; pages 5 to 6 before it are in the book"));
    EXPECT_TRUE(popup->shown.filter("Saved").isEmpty());
    EXPECT_EQ(itemsOf(w->cmbpno).mid(3), QStringList({"1", "2", "3", "5", "6"}));
    // The pages not written stay in the editor to be uploaded again, and a way out asks about them.
    EXPECT_EQ(editor(w).toStdString(), (notesPage(7, "Seventh", 2) + notesPage(8, "Eighth", 2)).toStdString());
    dialogs->asked.clear();
    dialogs->answer(plat::vbCancel);
    w->close();
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Save?"});
    EXPECT_TRUE(w->isVisible());
}
