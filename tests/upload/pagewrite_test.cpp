// Writing pages from the upload editor into a book, driven through the form's handlers as a
// user reaches them: choose class, subject, lesson and pages, show, edit, upload.
#include "uploadsupport.h"
#include "writtencount.h"

#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "upload/muploadd.h"
#include "upload/muploadparts.h"
#include "othercopy.h"

#include <functional>

using namespace plat;

namespace {
constexpr int16_t kYes = 6;
const QString kDashes30 = QString(30, u'-');

// The three pages of lesson 1, and a fourth of lesson 2.
QList<BookPageRecord> smallBook() {
    QList<BookPageRecord> pages;
    for (int p = 1; p <= 3; ++p) pages << UploadTest::fullPage(p, 1);
    pages << UploadTest::fullPage(4, 2);
    for (BookPageRecord& p : pages) p.ClassIndex = 5;
    return pages;
}
} // namespace

class PageWriteTest : public UploadTest {
protected:
    // Shows the chosen pages in the menu's kind and uploads them unchanged.
    using Click = void (UploadHandlers::*)(int);
    void showAndUpload(Click menu) {
        (handlers.get()->*menu)(1);
        (handlers.get()->*menu)(2);
    }
    void rangeOneToThree() {
        chooseLesson("1");
        choosePage("AllPages");
        form->cmbpno.choose(0);
        form->cmbtopage.choose(2);
        handlers->mnunotes_Click(1);
    }
};

TEST_F(PageWriteTest, EveryKindWritesAShownLessonBackAsItWas) {
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    const Click menus[] = {&UploadHandlers::mnunotes_Click, &UploadHandlers::mnunc_Click,
                           &UploadHandlers::mnuclips_Click, &UploadHandlers::mnucnc_Click};
    for (Click menu : menus) {
        chooseLesson("1");
        choosePage("Lesson");
        showAndUpload(menu);
        EXPECT_EQ(fileBytes(kBook), before) << form->kind();
        EXPECT_TRUE(form->txtmsg.isEmpty());
        EXPECT_EQ(form->cmberrpno.items.size(), 3);
    }
    EXPECT_EQ(popup->shown, QStringList({"     Saved ", "Saved", "     Saved ", "Saved"}));
}

TEST_F(PageWriteTest, EachKindTakesItsOwnFieldsFromTheText) {
    writeBook(smallBook());
    struct Case {
        Click menu;
        bool rows, clips, codes;
    } cases[] = {{&UploadHandlers::mnunotes_Click, true, false, false},
                 {&UploadHandlers::mnuclips_Click, false, true, false},
                 {&UploadHandlers::mnucnc_Click, true, true, true}};
    for (const Case& c : cases) {
        writeBook(smallBook());
        chooseLesson("1");
        choosePage("2");
        (handlers.get()->*c.menu)(1);
        QString t = form->txtmsg;
        t.replace("Title of page 2", "New title");
        t.replace("Row 1 of page 2", "Changed row");
        t.replace("p2clip1.wav", "other.wav");
        t.replace("01ME0100/", "01TF0100/");
        form->txtmsg = t;
        (handlers.get()->*c.menu)(2);
        const BookPageRecord page = stored(2);
        EXPECT_TRUE(page.Title.startsWith("New title")) << form->kind();
        EXPECT_EQ(page.LineText[0].contains("Changed row"), c.rows) << form->kind();
        EXPECT_EQ(trimField(page.ClipFile[0]) == "other.wav", c.clips) << form->kind();
        EXPECT_EQ(trimField(page.PageLineCode[0]) == "01TF0100", c.codes) << form->kind();
        EXPECT_EQ(trimField(page.TitleCode), "01XX0002");
    }
}

TEST_F(PageWriteTest, NewPagesKeepTheirTextAndAdvanceTheBook) {
    writeBook(smallBook());
    chooseLesson("1");
    choosePage("NewPage(s)");
    EXPECT_EQ(form->txtpno, "5");
    form->txtmsg = kDashes30 + "\r\n/005/01/READ/First new\r\n1. alpha\r\n2. beta\r\n#\r\n" + kDashes30 +
                   "\r\n/006/01/READ/Second new\r\nQ.1 gamma\r\n#\r\n";
    handlers->mnunotes_Click(2);
    EXPECT_EQ(popup->shown.last(), "     Saved ");

    const BookPageRecord head = stored(1), first = stored(5), second = stored(6);
    EXPECT_EQ(writtenCount(head, BookPageRecord::oTotalPages, 4), 6);
    EXPECT_EQ(head.TotalLessons, 2);
    // Both pages join lesson 1, which is not the book's last lesson.
    EXPECT_EQ(head.LessonPages[0], 5);
    EXPECT_EQ(head.LessonPages[1], 1);
    EXPECT_EQ(trimField(first.Title), "First new");
    EXPECT_EQ(trimField(first.LineLabel[0]), "1.");
    EXPECT_EQ(trimField(first.LineText[0]), "alpha");
    EXPECT_EQ(trimField(first.LineText[1]), "beta");
    EXPECT_EQ(trimField(first.LineText[2]), "");
    EXPECT_EQ(first.PageNo, 5);
    EXPECT_EQ(first.LessonNo, 1);
    EXPECT_EQ(first.LessonPageNo, 4);
    EXPECT_EQ(trimField(first.ClipFile[0]), "c01Eng005au1.wav");
    EXPECT_EQ(trimField(second.Title), "Second new");
    EXPECT_EQ(trimField(second.LineLabel[0]), "Q.1");
    EXPECT_EQ(trimField(second.ClipFile[19]), "c01Eng006vi4.avi");
    EXPECT_EQ(second.LessonPageNo, 5);
    // Page 1 keeps its own text.
    EXPECT_TRUE(head.Title.startsWith("Title of page 1"));
}

TEST_F(PageWriteTest, AFiftyFirstLessonWritesNothing) {
    QList<BookPageRecord> pages;
    for (int l = 1; l <= 50; ++l) pages << fullPage(l, l);
    writeBook(pages);
    const QByteArray before = fileBytes(kBook);
    dialogs->answer(kYes);
    chooseLesson("NewLesson");
    ASSERT_EQ(form->cmbpno.text(), "NewPage(s)");
    form->txtmsg = kDashes30 + "\r\n/051/51/READ/Too many\r\n1. x\r\n#\r\n";
    handlers->mnunotes_Click(2);
    EXPECT_TRUE(dialogs->messages().contains("Lessons > 50,So Book is full"));
    EXPECT_TRUE(popup->shown.contains("Book Updation error"));
    EXPECT_FALSE(popup->shown.contains("     Saved "));
    EXPECT_EQ(fileBytes(kBook), before);
}

TEST_F(PageWriteTest, ARangeWhoseTextDoesNotMatchItsPagesWritesNothing) {
    const struct {
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"/002/01/READ/", "/005/01/READ/", "names another page than page 2"},
        {"25AU0100/p2clip1.wav", "25AU0100/..\\p2clip1.wav",
         "Line 78, \"25AU0100/..\\p2clip1.wav\": The name \"..\\p2clip1.wav\" cannot be used as a folder or file name. "
         "Nothing was written."},
    };
    for (const auto& c : cases) {
        writeBook(smallBook());
        const QByteArray before = fileBytes(kBook);
        rangeOneToThree();
        handlers->mnunc_Click(1);
        ASSERT_EQ(UploadLines(form->txtmsg).size(), 3 * 49);
        QString typed = form->txtmsg;
        typed.replace(c.from, c.to);
        form->txtmsg = typed;
        dialogs->asked.clear();
        handlers->mnunc_Click(2);
        EXPECT_EQ(fileBytes(kBook), before) << c.to;
        EXPECT_EQ(form->txtmsg, typed);
        ASSERT_EQ(dialogs->messages().size(), 1) << c.to;
        EXPECT_TRUE(dialogs->messages().first().contains(c.says)) << dialogs->messages().first().toStdString();
    }
}

TEST_F(PageWriteTest, AChosenPageMissingFromTheTextWritesNothing) {
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    rangeOneToThree();
    QStringList lines = UploadLines(form->txtmsg);
    // Page 2's 28 lines go.
    for (int i = 0; i < 28; ++i) lines.removeAt(28);
    form->txtmsg = lines.join("\r\n") + "\r\n";
    handlers->mnunotes_Click(2);
    EXPECT_EQ(fileBytes(kBook), before);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith("Line 30 names another page than page 2"))
        << dialogs->messages().first().toStdString();

    lines = UploadLines(form->txtmsg).mid(0, 56);
    form->txtmsg = lines.join("\r\n") + "\r\n";
    rangeOneToThree();
    lines = UploadLines(form->txtmsg).mid(0, 56);
    form->txtmsg = lines.join("\r\n") + "\r\n";
    handlers->mnunotes_Click(2);
    EXPECT_EQ(fileBytes(kBook), before);
    EXPECT_EQ(dialogs->messages().last(), "Page 3 is not in the text: nothing was written (the text ends at line 56)");
}

TEST_F(PageWriteTest, ARefusedLessonNumberLeavesTheEditorAsTyped) {
    writeBook(smallBook());
    chooseLesson("1");
    choosePage("NewPage(s)");
    const QString typed = kDashes30 + "\r\n/005/x1/READ/Bad\r\n1. a\r\n#\r\n";
    form->txtmsg = typed;
    handlers->mnunotes_Click(2);
    EXPECT_TRUE(popup->shown.contains("Invalid Lesson Number"));
    EXPECT_EQ(form->txtmsg, typed);
    EXPECT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 4);
}

// "CLIPS" at characters 13 to 17 ends a notes page before its line; a row that is no
// separator would then head the next page and end it at once, again and again.
TEST_F(PageWriteTest, ARowWithClipsAtTheMarkerPlaceIsRefusedNotReadForever) {
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    chooseLesson("1");
    choosePage("NewPage(s)");
    const QString typed = kDashes30 + "\r\n/005/01/READ/First new\r\n1. alpha\r\nSome notes, CLIPS here\r\n#\r\n";
    form->txtmsg = typed;
    handlers->mnunotes_Click(2);
    EXPECT_EQ(fileBytes(kBook), before);
    EXPECT_EQ(form->txtmsg, typed);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith(
        "Line 4, \"Some notes, CLIPS here\": \"CLIPS\" as characters 13 to 17 of a line marks the start of the clip lines"))
        << dialogs->messages().first().toStdString();
    EXPECT_FALSE(popup->shown.contains("     Saved "));
}

TEST_F(PageWriteTest, TheFirstNewPageOfAnEmptyBookCarriesTheHeader) {
    writeFile(kBook, QByteArray());
    form->cmbclass.choose(kClassRow);
    form->cmbsub.choose(0);
    form->cmbuno.items = {"1"};
    form->cmbuno.index = 0;
    form->cmbpno.items = {"NewPage(s)"};
    form->cmbpno.index = 0;
    form->txtuno = "1";
    form->txtpno = "NewPage(s)";
    form->txtmsg = kDashes30 + "\r\n/001/01/READ/One\r\n1. a\r\n#\r\n" + kDashes30 + "\r\n/002/01/READ/Two\r\n#\r\n";
    BookPageRecord rec;
    int16_t kind = 1;
    ASSERT_EQ(UploadPages(*form, rec, kind), 0) << dialogs->messages().join("|").toStdString()
                                                << popup->shown.join("|").toStdString();
    const BookPageRecord head = stored(1), second = stored(2);
    EXPECT_EQ(head.PageNo, 1);
    EXPECT_EQ(writtenCount(head, BookPageRecord::oTotalPages, 4), 2);
    EXPECT_EQ(head.TotalLessons, 1);
    EXPECT_EQ(head.LessonPages[0], 2);
    EXPECT_EQ(trimField(head.Title), "One");
    EXPECT_EQ(trimField(second.Title), "Two");
    EXPECT_EQ(second.PageNo, 2);
    EXPECT_EQ(trimField(head.CreationDate), "03-06-2024 09:00:00");
}

// New pages uploaded in one batch make the bytes that the page-at-a-time path (each page read
// from the editor, record 1 read and rewritten for it) makes of the same pages: each kind of
// text, an empty book and one with pages, pages with their own clip lines and pages that get
// the default clip names, more pages than go in one write.
TEST_F(PageWriteTest, ABatchOfNewPagesWritesWhatThePagesOneAtATimeWrite) {
    constexpr int kPages = 21;
    for (int kind = 1; kind <= 4; ++kind) {
        for (const bool empty : {true, false}) {
            SCOPED_TRACE(QStringLiteral("kind %1%2").arg(kind).arg(empty ? ", empty book" : "").toStdString());
            // Each page's text as the editor shows it; every third has no clip lines of its own.
            form->blockKind = int16_t(kind);
            form->questionBank = 0;
            QStringList texts;
            for (int p = 1; p <= kPages; ++p) {
                BookPageRecord page = fullPage(p, 1);
                page.LineText[size_t(p % 24)] = QStringLiteral("Row with \u00e9 and \u20ac on page %1").arg(p);
                if (p % 3 == 0) {
                    page.ClipCode.fill(QString());
                    page.ClipFile.fill(QString());
                }
                form->txtmsg.clear();
                ASSERT_EQ(ShowPageText(*form, page), 0);
                texts << form->txtmsg;
            }
            const auto start = [&] {
                if (empty) writeFile(kBook, QByteArray());
                else writeBook(smallBook());
                form->cmbclass.choose(kClassRow);
                form->cmbsub.choose(0);
                form->cmbuno.items = {"1"};
                form->cmbuno.index = 0;
                form->cmbpno.items = {"NewPage(s)"};
                form->cmbpno.index = 0;
                form->txtuno = "1";
                form->blockKind = int16_t(kind);
                dialogs->asked.clear();
            };

            start();
            form->txtpno = "NewPage(s)";
            form->txtmsg = texts.join(QString());
            BookPageRecord rec;
            int16_t k = int16_t(kind);
            ASSERT_EQ(UploadPages(*form, rec, k), 0) << dialogs->messages().join("|").toStdString();
            const QByteArray batch = fileBytes(kBook);
            ASSERT_EQ(batch.size(), (empty ? kPages : 4 + kPages) * BookPageRecord::kLength);

            start();
            for (const QString& text : texts) {
                // As the upload menu of the kind sets them for each upload.
                form->blockKind = int16_t(kind);
                form->txtpno = "NewPage(s)";
                form->txtuno = "1";
                form->txtmsg = text;
                BookPageRecord one;
                int16_t k = int16_t(kind);
                ASSERT_EQ(UploadPages(*form, one, k), 0) << dialogs->messages().join("|").toStdString();
            }
            const QByteArray alone = fileBytes(kBook);
            ASSERT_EQ(alone.size(), batch.size());
            // The first byte that differs, with its record and place in it.
            qsizetype at = 0;
            while (at < batch.size() && batch[at] == alone[at]) ++at;
            EXPECT_EQ(at, batch.size()) << "record " << at / BookPageRecord::kLength + 1 << ", byte "
                                        << at % BookPageRecord::kLength;
            EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join("|").toStdString();
        }
    }
}

// A refused page line says its cause in words, naming the editor's line and, for a page with
// more lines than its record holds, the page; nothing is written and the text stays as typed.
TEST_F(PageWriteTest, ARefusedPageSaysItsCauseInWords) {
    using Edit = std::function<void(QStringList&)>;
    const struct Case {
        const char* what;
        Click menu;
        Edit edit;
        const char* says;
    } cases[] = {
        {"notes, a row added after row 5", &UploadHandlers::mnunotes_Click,
         [](QStringList& l) { l.insert(8, "5a. An added row"); },
         "Line 28: page 2 has 25 row lines; a page holds 24. Nothing was written."},
        {"notes, two rows added", &UploadHandlers::mnunotes_Click,
         [](QStringList& l) { l.insert(3, "0.  First"), l.insert(3, "0.  Before"); },
         "Line 28: page 2 has 26 row lines; a page holds 24. Nothing was written."},
        {"notes and clips, a row added", &UploadHandlers::mnunc_Click,
         [](QStringList& l) { l.insert(8, "5a. An added row"); },
         "Line 28: page 2 has 25 row lines; a page holds 24. Nothing was written."},
        {"notes and clips, a clip added", &UploadHandlers::mnunc_Click,
         [](QStringList& l) { l.insert(48, "45VI0100/extra.avi"); },
         "Line 49: page 2 has 21 clip lines; a page holds 20. Nothing was written."},
        {"notes and clips without the CLIPS line, a row added", &UploadHandlers::mnunc_Click,
         [](QStringList& l) {
             l.removeAt(27);
             l.insert(8, "5a. An added row");
         },
         "Line 28: page 2 has 45 row and clip lines and no CLIPS line; a page holds 24 rows and 20 clips. "
         "Nothing was written."},
        {"codes, notes and clips, a row added", &UploadHandlers::mnucnc_Click,
         [](QStringList& l) { l.insert(8, "05ME0100/5a. An added row"); },
         "Line 28: page 2 has 25 row lines; a page holds 24. Nothing was written."},
        {"clips, a clip added", &UploadHandlers::mnuclips_Click,
         [](QStringList& l) { l.insert(23, "45VI0100/extra.avi"); },
         "Line 24: page 2 has 21 clip lines; a page holds 20. Nothing was written."},
        {"clips with a CLIPS line, a clip added", &UploadHandlers::mnuclips_Click,
         [](QStringList& l) {
             l.insert(3, "------------CLIPS------------");
             l.insert(24, "45VI0100/extra.avi");
         },
         "Line 25: page 2 has 21 clip lines; a page holds 20. Nothing was written."},
        {"a blank where the page code line is", &UploadHandlers::mnunotes_Click, [](QStringList& l) { l[1] = ""; },
         "Line 2 is blank: a page begins with its page code line, /001/01/READ/ and the title. Nothing was written."},
        {"a page code line cut short", &UploadHandlers::mnunotes_Click, [](QStringList& l) { l[1] = "/002/01"; },
         "Line 2, \"/002/01\": a page code line is /001/01/READ/ and the title. Nothing was written."},
        {"a clip line cut short", &UploadHandlers::mnunc_Click, [](QStringList& l) { l[28] = "25AU"; },
         "Line 29, \"25AU\": a clip line is its 8-character clip code, \"/\", then the file name. Nothing was written."},
        {"a coded row cut short", &UploadHandlers::mnucnc_Click, [](QStringList& l) { l[3] = "01ME"; },
         "Line 4, \"01ME\": a row here is its 8-character line code, \"/\", then the row. Nothing was written."},
        {"a coded page without its title code", &UploadHandlers::mnucnc_Click,
         [](QStringList& l) { l[1] = "/002/01/READ/Title"; },
         "Line 2, \"/002/01/READ/Title\": a page begins with its page code line, its 8-character title code, then "
         "/001/01/READ/ and the title. Nothing was written."},
        {"a notes row with CLIPS where the marker goes", &UploadHandlers::mnunotes_Click,
         [](QStringList& l) { l[5] = "Some notes, CLIPS here"; },
         "Line 6, \"Some notes, CLIPS here\": \"CLIPS\" as characters 13 to 17 of a line marks the start of the clip "
         "lines, and notes have none; move the word in this row. Nothing was written."},
    };
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseLesson("1");
        choosePage("2");
        (handlers.get()->*c.menu)(1);
        QStringList lines = UploadLines(form->txtmsg);
        c.edit(lines);
        const QString typed = lines.join("\r\n") + "\r\n";
        form->txtmsg = typed;
        dialogs->asked.clear();
        popup->shown.clear();
        (handlers.get()->*c.menu)(2);
        EXPECT_EQ(fileBytes(kBook), before);
        EXPECT_EQ(form->txtmsg, typed);
        EXPECT_TRUE(popup->shown.filter("Saved").isEmpty());
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), c.says);
        for (const QString& said : dialogs->messages()) {
            EXPECT_FALSE(said.contains(";Line No:")) << said.toStdString();
            EXPECT_FALSE(said.contains("(empty line)")) << said.toStdString();
        }
    }
}

// What ends a page without its "#" still ends it: the next page's code line, or blanks that end
// the text; neither is a row too many.
TEST_F(PageWriteTest, TwentyFourRowsEndedByTheNextPageOrTrailingBlanksAreWritten) {
    QString rows;
    for (int r = 1; r <= 24; ++r) rows += QStringLiteral("%1.  row %1\r\n").arg(r);
    writeBook(smallBook());
    chooseLesson("1");
    choosePage("NewPage(s)");
    form->txtmsg = kDashes30 + "\r\n/005/01/READ/Five\r\n" + rows + kDashes30 + "\r\n/006/01/READ/Six\r\n" + rows +
                   "\r\n   \r\n";
    handlers->mnunotes_Click(2);
    EXPECT_EQ(popup->shown.last(), "     Saved ") << dialogs->messages().join("|").toStdString();
    EXPECT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 6);
    EXPECT_EQ(trimField(stored(5).LineText[23]), "row 24");
    EXPECT_EQ(trimField(stored(6).Title), "Six");
    EXPECT_EQ(trimField(stored(6).LineText[23]), "row 24");
}

// Two copies of the suite on one drives root show page 2 for editing. Whichever uploads second is
// asked before the first copy's page is written over: Cancel writes nothing and keeps the edit,
// Yes shows the page the book holds, No writes the edit over it. A page the other copy adds changes
// only the book's counts in page 1: page 1's upload asks nothing.
TEST_F(PageWriteTest, TwoCopiesNeverWriteOverEachOthersPageUnasked) {
    writeBook(smallBook());
    AppContext otherContext;
    UploadForm otherForm;
    UploadHandlers otherHandlers(otherForm, otherContext);
    otherHandlers.Form_Load();
    const auto show = [this](UploadForm& f, const QString& page) {
        f.cmbclass.choose(kClassRow);
        f.cmbsub.choose(0);
        f.cmbuno.choose(itemOf(f.cmbuno, "1"));
        f.cmbpno.choose(itemOf(f.cmbpno, page));
    };
    const auto edit = [](UploadForm& f, const QString& row) {
        const qsizetype at = f.txtmsg.indexOf("1.  ");
        ASSERT_GE(at, 0) << f.txtmsg.toStdString();
        f.txtmsg.replace(at, f.txtmsg.indexOf(u'\n', at) - at, "1.  " + row + "\r");
    };
    const auto row1 = [this] { return trimBlanks(stored(2).LineText[0]); };
    show(*form, "2");
    show(otherForm, "2");

    edit(*form, "Ours");
    handlers->mnunotes_Click(2);
    ASSERT_EQ(row1(), "Ours") << dialogs->messages().join(u'|').toStdString();
    const QByteArray ours = fileBytes(kBook);

    edit(otherForm, "Theirs");
    dialogs->asked.clear();
    dialogs->answer(vbCancel);
    otherHandlers.mnunotes_Click(2);
    ASSERT_EQ(dialogs->messages().size(), 1);
    // The question names the row both changed, by its number and its text as shown.
    EXPECT_EQ(dialogs->messages().front(), changedQuestion("Row 1 (Row 1 of page 2 rrrrrrrrrrrrrr) of page 2"));
    EXPECT_EQ(fileBytes(kBook), ours);
    EXPECT_TRUE(otherForm.txtmsg.contains("1.  Theirs")) << otherForm.txtmsg.toStdString();

    dialogs->answer(vbYes);
    otherHandlers.mnunotes_Click(2);
    EXPECT_EQ(fileBytes(kBook), ours);
    EXPECT_TRUE(otherForm.txtmsg.contains("1.  Ours")) << otherForm.txtmsg.toStdString();

    // Shown again as the book holds it, their next edit goes in unasked; ours is then asked about
    // and No writes it over.
    edit(otherForm, "Theirs again");
    dialogs->asked.clear();
    otherHandlers.mnunotes_Click(2);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(row1(), "Theirs again");
    show(*form, "2");
    edit(*form, "Ours again");
    show(otherForm, "2");
    edit(otherForm, "Theirs once more");
    otherHandlers.mnunotes_Click(2);
    dialogs->answer(vbNo);
    handlers->mnunotes_Click(2);
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(row1(), "Ours again");

    // Page 1 shown here; the other copy adds a page; page 1's edit goes in without a question.
    show(*form, "1");
    show(otherForm, "NewPage(s)");
    otherHandlers.mnunotes_Click(2);
    ASSERT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 5) << dialogs->messages().join(u'|').toStdString();
    edit(*form, "First page edited");
    dialogs->asked.clear();
    handlers->mnunotes_Click(2);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(trimBlanks(stored(1).LineText[0]), "First page edited");
    EXPECT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 5);
}

// A range of pages is written as one: a disk that fills anywhere in the write leaves every page
// as it was, and says why with the text still in the editor; with room, every page is new.
TEST_F(PageWriteTest, ARangeIsWrittenOldOrNewAsAWhole) {
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    const auto editRange = [this] {
        rangeOneToThree();
        QString t = form->txtmsg;
        for (int p = 1; p <= 3; ++p) t.replace(QStringLiteral("Row 1 of page %1").arg(p), QStringLiteral("New 1 of page %1").arg(p));
        form->txtmsg = t;
        return t;
    };
    const int64_t book = before.size();
    for (const int64_t room : {int64_t(0), int64_t(1), int64_t(BookPageRecord::kLength), int64_t(BookPageRecord::kLength + 1),
                               2 * int64_t(BookPageRecord::kLength) + 7, book / 2, book - 1}) {
        SCOPED_TRACE(room);
        const QString typed = editRange();
        dialogs->asked.clear();
        popup->shown.clear();
        setFreeDiskBytes(room);
        handlers->mnunotes_Click(2);
        setFreeDiskBytes(-1);
        EXPECT_EQ(fileBytes(kBook), before);
        EXPECT_EQ(form->txtmsg, typed);
        EXPECT_TRUE(popup->shown.filter("Saved").isEmpty());
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(dialogs->messages().first(),
                  "Pages 1 to 3 were not saved: No space left on device.\r\nYour text stays in the editor.");
    }
    editRange();
    handlers->mnunotes_Click(2);
    EXPECT_EQ(popup->shown.last(), "     Saved ") << dialogs->messages().join(u'|').toStdString();
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(stored(p).LineText[0].contains(QStringLiteral("New 1 of page %1").arg(p))) << p;
    EXPECT_EQ(fileBytes(kBook).size(), before.size());
}

// A book that a write cut off midway left with records past its header's count: the next write
// of the book, an edited page or a new one, leaves only the pages the header counts.
TEST_F(PageWriteTest, ABookWrittenInPartIsTidiedByItsNextWrite) {
    const auto bookWithLeftovers = [this] {
        writeBook(smallBook());
        QByteArray all = fileBytes(kBook);
        for (int extra = 5; extra <= 7; ++extra) all += fullPage(extra, 2).encode();
        writeFile(kBook, all);
        ASSERT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 4);
    };
    bookWithLeftovers();
    chooseLesson("1");
    choosePage("2");
    handlers->mnunotes_Click(1);
    form->txtmsg.replace("Row 1 of page 2", "Edited");
    handlers->mnunotes_Click(2);
    EXPECT_EQ(popup->shown.last(), "     Saved ") << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(fileBytes(kBook).size(), 4 * BookPageRecord::kLength);
    EXPECT_TRUE(stored(2).LineText[0].contains("Edited"));

    bookWithLeftovers();
    chooseLesson("1");
    choosePage("NewPage(s)");
    form->txtmsg = kDashes30 + "\r\n/005/01/READ/Fifth\r\n1. alpha\r\n#\r\n";
    handlers->mnunotes_Click(2);
    EXPECT_EQ(popup->shown.last(), "     Saved ") << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(fileBytes(kBook).size(), 5 * BookPageRecord::kLength);
    EXPECT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 5);
    EXPECT_EQ(trimField(stored(5).Title), "Fifth");
}

// The question about another copy's change is asked with the book let go (that copy could save
// meanwhile); after No the page is compared again, so a change made while the question was up
// is asked about too, and only then written over.
TEST_F(PageWriteTest, TheTwoCopiesQuestionIsAskedWithTheBookLetGoAndComparedAgain) {
    writeBook(smallBook());
    AppContext otherContext;
    UploadForm otherForm;
    UploadHandlers otherHandlers(otherForm, otherContext);
    otherHandlers.Form_Load();
    const auto show = [this](UploadForm& f) {
        f.cmbclass.choose(kClassRow);
        f.cmbsub.choose(0);
        f.cmbuno.choose(itemOf(f.cmbuno, "1"));
        f.cmbpno.choose(itemOf(f.cmbpno, "2"));
    };
    const auto edit = [](UploadForm& f, const QString& row) {
        const qsizetype at = f.txtmsg.indexOf("1.  ");
        f.txtmsg.replace(at, f.txtmsg.indexOf(u'\n', at) - at, "1.  " + row + "\r");
    };
    show(*form);
    show(otherForm);
    edit(otherForm, "Theirs");
    otherHandlers.mnunotes_Click(2);
    ASSERT_EQ(trimBlanks(stored(2).LineText[0]), "Theirs");

    edit(*form, "Ours");
    bool bookFree = false;
    int boxes = 0;
    dialogs->whileUp = [&]() -> std::shared_ptr<void> {
        ++boxes;
        OtherCopyLock probe;
        setLockWait(0);
        bookFree = probe.lock(host(kBook));
        setLockWait(-1);
        probe.unlock();
        // While the first question is up the other copy saves the page once more.
        if (boxes == 1) {
            show(otherForm);
            edit(otherForm, "Theirs again");
            otherHandlers.mnunotes_Click(2);
        }
        return nullptr;
    };
    dialogs->asked.clear();
    dialogs->answer(vbNo);
    dialogs->answer(vbNo);
    handlers->mnunotes_Click(2);
    dialogs->whileUp = nullptr;
    EXPECT_TRUE(bookFree);
    const QString row1 = changedQuestion("Row 1 (Row 1 of page 2 rrrrrrrrrrrrrr) of page 2");
    EXPECT_EQ(dialogs->messages(), (QStringList{row1, row1}));
    EXPECT_EQ(trimBlanks(stored(2).LineText[0]), "Ours");
}

// Another copy holding the book past the wait: the upload says why and keeps the edit.
TEST_F(PageWriteTest, ABookHeldByAnotherCopySaysWhyAndKeepsTheEdit) {
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    chooseLesson("1");
    choosePage("2");
    handlers->mnunotes_Click(1);
    form->txtmsg.replace("Row 1 of page 2", "Edited");
    const QString typed = form->txtmsg;
    OtherCopyLock other;
    ASSERT_TRUE(other.lock(host(kBook)));
    setLockWait(0);
    dialogs->asked.clear();
    handlers->mnunotes_Click(2);
    setLockWait(-1);
    EXPECT_EQ(dialogs->messages(), QStringList{"Page 2 was not saved: C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat is in use by "
                                               "another copy of the suite; try again.\r\nYour text stays in the editor."});
    EXPECT_TRUE(popup->shown.filter("Saved").isEmpty());
    EXPECT_EQ(form->txtmsg, typed);
    EXPECT_EQ(fileBytes(kBook), before);
}

// A page range is read whole from both page lists, as the choice was checked: a To page that is no
// number as a whole ("1,000") is refused, not read from its start as page 1 and the From page alone.
TEST_F(PageWriteTest, AToPageThatIsNoNumberAsAWholeIsRefusedNotReadFromItsStart) {
    writeBook(smallBook());
    const QByteArray before = fileBytes(kBook);
    struct Case { QString to; std::optional<QList<int32_t>> pages; } cases[] = {
        {"3", QList<int32_t>{1, 2, 3}}, {"0", QList<int32_t>{1}}, {"", QList<int32_t>{1}},
        {"1,000", {}}, {"3abc", {}}, {"1e20", {}}, {"-1e20", {}},
    };
    for (const auto& c : cases) {
        rangeOneToThree();
        form->cmbtopage.items[form->cmbtopage.index] = c.to;
        const std::optional<mupload::ChosenPages> chosen = mupload::chosenPages(*form, form->cmbpno.text());
        EXPECT_EQ(chosen.has_value(), c.pages.has_value()) << c.to.toStdString();
        if (chosen && c.pages) {
            EXPECT_EQ(chosen->pages, *c.pages) << c.to.toStdString();
        }
        if (c.pages) continue;
        // Neither shown nor written: the editor keeps the pages shown before.
        popup->shown.clear();
        const QString shown = form->txtmsg;
        handlers->mnunotes_Click(1);
        handlers->mnunotes_Click(2);
        EXPECT_EQ(popup->shown, QStringList({"Enter Valid Number", "Enter Valid Number"})) << c.to.toStdString();
        EXPECT_EQ(form->txtmsg, shown);
        EXPECT_EQ(fileBytes(kBook), before);
    }
}
