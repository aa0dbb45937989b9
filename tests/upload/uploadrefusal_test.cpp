// What the UPLOAD DATA window refuses and what it keeps, driven as a user drives it: the editor
// focused by a click, lines chosen with the keys, text typed or pasted, menus through their items.
#include "uploadwindow.h"
#include "writtencount.h"

#include "platform/vbtext.h"
#include "upload/mediafiles.h"
#include "upload/muploadd.h"
#include "widgettools.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <sys/resource.h>
#include <csignal>

namespace {
const char* kSettings = "C:\\quenbar\\dba\\fat\\lumq1620.dat";
const QString kDashes = QString(60, u'-');

QStringList linesOf(const QString& text);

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
    // Page 2 of the small book with the given rows coded MC, shown with the MC filter and taken
    // into the editor: its lines, and the book's bytes before.
    QStringList mcRowsInTheEditor(std::initializer_list<int> rows, QByteArray& before) {
        QList<BookPageRecord> pages = smallBook();
        for (int row : rows) pages[1].PageLineCode[size_t(row - 1)] = QStringLiteral("%1MC0100").arg(row, 2, 10, QChar(u'0'));
        writeBook(pages);
        before = fileBytes(kBook);
        trigger(w, "mnuqb(7)");
        showPage("1", "2");
        trigger(w, "mnunotes(1)");
        return linesOf(editor(w));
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
        EXPECT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 7);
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
    EXPECT_EQ(writtenCount(now, BookPageRecord::oTotalPages, 4), 6);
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

namespace {
// The page's lines as the editor shows them.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}
} // namespace

// Text typed on a page's end line ("#") or on one of its dash lines is read by nothing: in every
// kind of page block, and on new pages, the upload refuses that line by its number, writes
// nothing and keeps the text.
TEST_F(UploadRefusalTest, TextOnAPagesEndOrDashLineIsRefusedByItsLineInEveryKind) {
    const struct Kind {
        const char* what;
        const char* show;  // "" for new pages
        const char* upload;
    } kinds[] = {
        {"notes", "mnunotes(1)", "mnunotes(2)"},     {"notes and clips", "mnunc(1)", "mnunc(2)"},
        {"clips", "mnuclips(1)", "mnuclips(2)"},     {"codes, notes and clips", "mnucnc(1)", "mnucnc(2)"},
        {"new pages", "", "mnunotes(2)"},
    };
    const struct Typed {
        const char* what;
        std::function<int(const QStringList&)> line;  // the editor line typed on, from 1
        QString text;                                 // put at the line's end
        QString refused;                              // what the message quotes as typed
    } typings[] = {
        {"after the end mark", [](const QStringList& l) { return int(l.lastIndexOf("#")) + 1; },
         "Q3  Is the Moon a planet?", "Q3  Is the Moon a planet?"},
        {"after the top dashes", [](const QStringList&) { return 1; }, "  Q4 Name the planets.", "Q4 Name the planets."},
        {"after the dashes under the title", [](const QStringList&) { return 3; }, "Sun", "Sun"},
        {"after the clips marker",
         [](const QStringList& l) { return int(l.indexOf("------------CLIPS------------")) + 1; }, " the moon", "the moon"},
    };
    for (const Kind& k : kinds) {
        for (const Typed& t : typings) {
            SCOPED_TRACE(std::string(k.what) + ", " + t.what);
            writeBook(smallBook());
            const QByteArray before = fileBytes(kBook);
            if (*k.show) {
                showPage("1", "2");
                trigger(w, k.show);
            } else {
                showPage("1", "NewPage(s)");
                selectAll();
                paste(notesPage(5, "Fifth", 2));
            }
            const QStringList lines = linesOf(editor(w));
            const int n = t.line(lines);
            if (n <= 0) continue;  // no clips marker in this kind
            selectLine(n);
            paste(lines.at(n - 1) + t.text);
            const QString typed = editor(w);
            dialogs->asked.clear();
            popup->shown.clear();
            trigger(w, k.upload);
            ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join("|").toStdString();
            const QString said = dialogs->messages().first();
            EXPECT_TRUE(said.startsWith(QStringLiteral("Line %1, \"").arg(n))) << said.toStdString();
            EXPECT_TRUE(said.contains("\"" + t.refused + "\" would be written nowhere")) << said.toStdString();
            EXPECT_TRUE(said.endsWith("Nothing was written.")) << said.toStdString();
            EXPECT_TRUE(popup->shown.filter("Saved").isEmpty()) << popup->shown.join("|").toStdString();
            EXPECT_EQ(fileBytes(kBook), before);
            EXPECT_EQ(editor(w), typed);
        }
    }
}

// Every kind of page block, shown with no filter and with each question-bank filter: each row and
// clip line shown comes back, changed, into the slot it was shown from, and every row and clip the
// filter hid stays as it was. Page 2 has a row of every type (row 24 a TB, which TA shows), a
// group of two rows in row 7, and clips of every type in another order.
TEST_F(UploadRefusalTest, AFilteredPageWritesEachShownRowToItsOwnSlotAndKeepsTheHidden) {
    QList<BookPageRecord> pages = smallBook();
    BookPageRecord& page = pages[1];
    for (int i = 1; i <= BookPageRecord::kLines; ++i) {
        const QString type = i == 24 ? QStringLiteral("TB") : FilterCode(int16_t(i));
        page.PageLineCode[size_t(i - 1)] = QStringLiteral("%1%2%3").arg(i, 2, 10, QChar(u'0')).arg(type, i == 7 ? "0200" : "0100");
        page.LineText[size_t(i - 1)] = QStringLiteral("Row %1 of the page").arg(i);
    }
    for (int s = 1; s <= BookPageRecord::kClips; ++s)
        page.ClipCode[size_t(s - 1)] = QStringLiteral("%1%2").arg(s + 24).arg(FilterCode(int16_t(1 + (s + 4) % 23))) + "0100";
    const struct Kind {
        const char* what;
        const char* show;
        const char* upload;
        bool rows, clips;  // what the kind shows and writes
    } kinds[] = {
        {"notes", "mnunotes(1)", "mnunotes(2)", true, false},
        {"notes and clips", "mnunc(1)", "mnunc(2)", true, true},
        {"clips", "mnuclips(1)", "mnuclips(2)", false, true},
        {"codes, notes and clips", "mnucnc(1)", "mnucnc(2)", true, true},
    };
    for (const Kind& k : kinds) {
        for (int filter = 0; filter <= 23; ++filter) {
            SCOPED_TRACE(std::string(k.what) + ", filter " + (filter == 0 ? "none" : FilterCode(int16_t(filter)).toStdString()));
            writeBook(pages);
            const BookPageRecord before = stored(2);
            trigger(w, QStringLiteral("mnuqb(%1)").arg(filter).toLatin1().constData());
            showPage("1", "2");
            trigger(w, k.show);
            // Each row and clip line shown gets a "!" at its end.
            QStringList lines = linesOf(editor(w));
            ASSERT_GE(lines.size(), 4);
            for (int i = 3; i < lines.size(); ++i)
                if (lines.at(i) != "#" && lines.at(i) != "------------CLIPS------------") lines[i] += "!";
            selectAll();
            paste(lines.join("\n") + "\n");
            popup->shown.clear();
            dialogs->asked.clear();
            trigger(w, k.upload);
            ASSERT_EQ(popup->shown.filter("Saved").size(), 1) << dialogs->messages().join("|").toStdString();
            const BookPageRecord after = stored(2);
            const QString shown = lines.join("\n");
            int rowsShown = 0, clipsShown = 0;
            for (int i = 0; i < BookPageRecord::kLines; ++i) {
                const QString text = plat::trimField(before.LineText[size_t(i)]);
                const bool wasShown = k.rows && shown.contains(text + "!");
                rowsShown += wasShown;
                EXPECT_EQ(plat::trimField(after.LineText[size_t(i)]), wasShown ? text + "!" : text) << "row " << i + 1;
                EXPECT_EQ(after.LineLabel[size_t(i)], before.LineLabel[size_t(i)]) << "row " << i + 1;
                EXPECT_EQ(after.PageLineCode[size_t(i)], before.PageLineCode[size_t(i)]) << "row " << i + 1;
            }
            for (int s = 0; s < BookPageRecord::kClips; ++s) {
                const QString file = plat::trimField(before.ClipFile[size_t(s)]);
                const bool wasShown = k.clips && shown.contains(file + "!");
                clipsShown += wasShown;
                EXPECT_EQ(plat::trimField(after.ClipFile[size_t(s)]), wasShown ? file + "!" : file) << "clip " << s + 1;
                EXPECT_EQ(after.ClipCode[size_t(s)], before.ClipCode[size_t(s)]) << "clip " << s + 1;
            }
            // No filter shows everything the kind holds; each filter not all, and every filter some row.
            if (filter == 0) {
                EXPECT_EQ(rowsShown, k.rows ? BookPageRecord::kLines : 0);
                EXPECT_EQ(clipsShown, k.clips ? BookPageRecord::kClips : 0);
            } else {
                EXPECT_LT(rowsShown, BookPageRecord::kLines);
                EXPECT_LT(clipsShown, BookPageRecord::kClips);
                if (k.rows) {
                    EXPECT_GE(rowsShown, 1);
                }
            }
        }
    }
}

// A filtered page takes back the lines it showed and no more: a row typed in addition has no
// slot of its own among them and is refused by its line.
TEST_F(UploadRefusalTest, ARowAddedToAFilteredPageIsRefusedByItsLine) {
    QByteArray before;
    const QStringList lines = mcRowsInTheEditor({3}, before);
    ASSERT_EQ(lines.size(), 5) << editor(w).toStdString();
    selectLine(4);
    paste(lines.at(3) + "\n4.  A row typed under it");
    trigger(w, "mnunotes(2)");
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages().first(),
              "Line 5: page 2 was shown with the MC filter, 1 row line of it; a line more has no place among them. Add it "
              "with no filter (QuestionBank > Pagewise), shown afresh. Nothing was written.");
    EXPECT_EQ(fileBytes(kBook), before);
}

// A row line taken out of a filtered page would move the rows shown after it into its slot,
// each under the code of the one before: refused by the page's line, nothing written. Its text
// blanked instead, only that row is blanked.
TEST_F(UploadRefusalTest, ARowTakenOutOfAFilteredPageIsRefusedByItsLine) {
    QByteArray before;
    const QStringList lines = mcRowsInTheEditor({3, 5}, before);
    ASSERT_EQ(lines.size(), 6) << editor(w).toStdString();
    ASSERT_TRUE(lines.at(3).startsWith("3.")) << lines.at(3).toStdString();
    selectLine(4);
    key(QApplication::focusWidget(), Qt::Key_Delete);
    key(QApplication::focusWidget(), Qt::Key_Delete);
    ASSERT_EQ(linesOf(editor(w)).size(), 5);
    dialogs->asked.clear();
    trigger(w, "mnunotes(2)");
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith(
        "Line 2: page 2 was shown with the MC filter, 2 row lines of it, and 1 came back;"))
        << dialogs->messages().first().toStdString();
    EXPECT_EQ(fileBytes(kBook), before);
    EXPECT_TRUE(popup->shown.filter("Saved").isEmpty());

    // Row 3's text blanked, its line kept: row 3 only is blanked, row 5 stays in its slot.
    selectAll();
    paste(lines.join("\n") + "\n");
    selectLine(4);
    paste("3.  ");
    trigger(w, "mnunotes(2)");
    EXPECT_EQ(popup->shown.filter("Saved").size(), 1) << dialogs->messages().join("|").toStdString();
    EXPECT_EQ(plat::trimBlanks(stored(2).LineText[2]), "");
    EXPECT_EQ(stored(2).LineText[4], smallBook()[1].LineText[4]);
    EXPECT_EQ(plat::trimBlanks(stored(2).PageLineCode[4]), "05MC0100");
}

// A range longer than the editor holds is shown up to the last page that fits; To page (or the
// lesson's upload) then follows what was shown, and the upload of the shown pages is saved.
TEST_F(UploadRefusalTest, ARangeCutByTheEditorsSizeUploadsThePagesShown) {
    QList<BookPageRecord> pages;
    for (int p = 1; p <= 24; ++p) pages << fullPage(p, 1);
    for (BookPageRecord& p : pages) p.ClassIndex = 5;
    for (const char* choice : {"range", "lesson"}) {
        SCOPED_TRACE(choice);
        writeBook(pages);
        dialogs->asked.clear();
        if (QLatin1String(choice) == u"range") {
            showPage("1", "AllPages");
            choose(w->cmbtopage, "24");
            choose(w->cmbpno, "1");
        } else {
            showPage("1", "Lesson");
        }
        ASSERT_EQ(dialogs->messages().size(), 1);
        const QString said = dialogs->messages().first();
        const QRegularExpression cut("^The editor holds at most 60000 characters: the pages from page (\\d+) on are not shown; (.*)$");
        const QRegularExpressionMatch m = cut.match(said);
        ASSERT_TRUE(m.hasMatch()) << said.toStdString();
        const int last = m.captured(1).toInt() - 1;
        ASSERT_GT(last, 1);
        ASSERT_LT(last, 24);
        EXPECT_TRUE(editor(w).contains(QStringLiteral("/%1/01/READ/").arg(last, 3, 10, QChar(u'0'))));
        if (QLatin1String(choice) == u"range") {
            EXPECT_EQ(m.captured(2), QStringLiteral("To page is now page %1").arg(last));
            EXPECT_EQ(w->cmbtopage->currentText(), QString::number(last));
        } else {
            EXPECT_EQ(m.captured(2), "the lesson's upload ends at the page before");
        }
        selectLine(4);
        paste("1.  The first row, changed");
        const QByteArray unshown = fileBytes(kBook).mid(last * BookPageRecord::kLength);
        dialogs->asked.clear();
        popup->shown.clear();
        trigger(w, "mnunotes(2)");
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join("|").toStdString();
        EXPECT_EQ(popup->shown.filter("Saved").size(), 1);
        EXPECT_EQ(plat::trimField(stored(1).LineText[0]), "The first row, changed");
        EXPECT_EQ(fileBytes(kBook).mid(last * BookPageRecord::kLength), unshown);
    }
}

// An entry of the common clips or symbols list starts with its two-digit number: a line typed
// without it ("Aula uno.avi") would lose its first two letters and be stored under "la". Refused
// by its line, the list as it was.
TEST_F(UploadRefusalTest, AClipsOrSymbolsEntryWithoutItsNumberIsRefusedByItsLine) {
    const struct Case {
        const char* what;
        const char* open;
        const char* upload;
        const char* file;
        int line;
        QString typed;
        QString says;
    } cases[] = {
        {"new clip", "mnusft3(1)", "mnusft3(2)", kClipsFile, 4, "Aula uno.avi#",
         "Line 4, \"Aula uno.avi\": an entry starts with its two-digit number, here 02: nothing was written"},
        {"listed clip", "mnusft3(1)", "mnusft3(2)", kClipsFile, 3, "XX New File#",
         "Line 3, \"XX New File\": an entry starts with its two-digit number, here 01: nothing was written"},
        {"new symbol", "mnusft4(1)", "mnusft4(2)", kSymbolsFile, 3, "01.-dot#\ncomma,#",
         "Line 4, \"comma,\": an entry starts with its two-digit number, here 02: nothing was written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trigger(w, c.open);
        const QByteArray before = fileBytes(c.file);
        ASSERT_FALSE(before.isEmpty());
        selectLine(c.line);
        paste(c.typed);
        const QString typed = editor(w);
        dialogs->asked.clear();
        popup->shown.clear();
        trigger(w, c.upload);
        EXPECT_EQ(dialogs->messages(), QStringList{c.says});
        EXPECT_TRUE(popup->shown.filter("Saved").isEmpty()) << popup->shown.join("|").toStdString();
        EXPECT_EQ(fileBytes(c.file), before);
        EXPECT_EQ(editor(w), typed);
        dialogs->answer(plat::vbNo);  // the next list opened drops the text
    }
}
