/*
 * Drives the book form f1205bks through its combo boxes, menus and timers, and compares what it
 * shows with the bytes of book files on disk. A test usually climbs to the subject English, writes
 * a book with the upload's own add-page call, then opens book, lesson and page in that order,
 * because each step fills the list the next one chooses from. The form's model holds the shared
 * state: the lesson listed, the page's clip count and the book's clip total. The file is often
 * read before and after a step, so that an unwanted write shows as a byte difference.
 */
#include "ebooksfixture.h"
#include "userinput.h"

#include "books/bookpages.h"
#include "listforms/f1211cls.h"
#include "listforms/f1214sub.h"
#include "listforms/f1215les.h"
#include "lists/itemtext.h"
#include "platform/recordfile.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "suite/minstall.h"
#include "uploadedpage.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <limits>

using namespace plat;

namespace {
// These paths must agree with the SubjectNo 1 and ClassFolder "c01" or "c02" put in the upload
// records below. AddBookPageAsUploaded is given no path, so a changed folder or subject there
// would leave these constants naming another file.
const QString kBook = "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat";
const QString kOtherClassBook = "C:\\quenbar\\dba\\cls\\c02\\c02eng01.dat";

// One clip of a page. The code appears in a txt0 box and the file name in the txt1 box of the same
// index, from 25 on: page 3's second clip shows as "26DO0100" in txt0(26) and "prices.doc" in
// txt1(26).
struct Clip {
    const char* code;
    const char* file;
};
// Input for one uploaded page. A page that starts a lesson has newLesson true and lesson 0, and
// the number is given by the add-page call; a page that continues a lesson names it.
struct Page {
    bool newLesson;
    int32_t lesson;
    // Shown in row 0, so the entries of lines start at row 1 on the form although they are stored
    // from index 0.
    const char* title;
    std::vector<std::pair<const char*, const char*>> lines;  // label, text of lines 1, 2 ...
    std::vector<Clip> clips;
};
} // namespace

// Shares the steps that get the form to a subject and put a known book on disk, so that each test
// states just what differs from that book.
class BookPagesFormTest : public EBooksTest {
protected:
    // The base set-up comes first because it provides the clock and the disk that the rest relies
    // on. A failed install ends the set-up here instead of letting later checks fail for unclear
    // reasons.
    void SetUp() override {
        EBooksTest::SetUp();
        ASSERT_TRUE(InstallData().ok);
        // An afternoon hour, so that the 12-hour display is tested: 14:05:09 has to appear as
        // 02:05:09 PM.
        clock->t = QDateTime(QDate(2024, 6, 3), QTime(14, 5, 9));
    }
    // The class 1st Class (folder c01) and its subject English, chosen as a user chooses them.
    f1205bks* openWithEnglish() {
        f1205bks* b = Forms::show<f1205bks>(*context);
        climbLadder(b, Ladder::Subject);
        return b;
    }
    // Adds the pages as the upload does: the add-page sequence, then the page's content.
    void writeBook(const std::vector<Page>& pages) {
        // Added in the morning, opened later.
        const QDateTime opened = clock->t;
        // Nine o'clock differs from the 14:05:09 of SetUp, so the page date "03-06-2024 09:00:00 "
        // can only come from the stored record and not from the moment the page is opened.
        clock->t = QDateTime(QDate(2024, 6, 3), QTime(9, 0));
        // A failing ASSERT returns from this function at once. The guard puts the clock back on
        // that path too, so the rest of the test does not run at nine o'clock.
        const auto later = qScopeGuard([&] { clock->t = opened; });
        for (const Page& p : pages) {
            // PageNo is not set here: the add-page call fills it in, and the code below uses it to
            // find the record just added.
            BookPageRecord r;
            r.SubjectNo = 1;
            r.ClassFolder = "c01";
            r.LessonNo = p.lesson;
            r.NewLessonFlag = p.newLesson ? "Y" : "N";
            ASSERT_EQ(AddBookPageAsUploaded({context->fileAidTable(), context->ebooksTable()}, r), 0);
            // Declared inside the loop, so this locked file object is gone before the next page is
            // added to the same book.
            RecordFile f;
            ASSERT_TRUE(f.open(kBook, BookPageRecord::kLength) && f.lock());
            // The stored record is decoded and changed instead of built from nothing. Record 1 is
            // both page 1 and the holder of the book's page count, and a fresh record would lose
            // what the add-page call put there.
            BookPageRecord page = BookPageRecord::decode(f.read(r.PageNo));
            page.SubjectNo = 1;
            page.ClassFolder = "c01";
            page.Title = p.title;
            page.TitleLabel = "PG";
            // The blanks at both ends are deliberate: the form has to show "0106:0101" without
            // them, while the label "PG" above comes out padded as "PG  ".
            page.TitleCode = " 0106:0101 ";
            // Index i holds line i + 1. The second line of page 1 is therefore stored at index 1,
            // gets the code "02ZZ9999" and is shown in row 2.
            for (size_t i = 0; i < p.lines.size(); ++i) {
                page.LineLabel[i] = p.lines[i].first;
                page.LineText[i] = p.lines[i].second;
                page.PageLineCode[i] = TwoDigits(int(i + 1)) + "ZZ9999";  // stale codes, rebuilt by a reset
            }
            // Only the page's own clips: none of the names an upload gives a page without clip lines.
            for (size_t k = 0; k < BookPageRecord::kClips; ++k) {
                // Unused slots are filled with blanks to the full field width, so an empty slot is
                // written out and not left as the add-page call had it.
                page.ClipCode[k] = k < p.clips.size() ? QString(p.clips[k].code) : QString(BookPageRecord::wClipCode, u' ');
                page.ClipFile[k] = k < p.clips.size() ? QString(p.clips[k].file) : QString(BookPageRecord::wClipFile, u' ');
            }
            page.PageClips = int32_t(p.clips.size());
            // Kept apart from the record number, so a test can tell the two: page 3 shows 13 in
            // txttpno, page 1 shows 11.
            page.TextBookPageNo = int32_t(10 + r.PageNo);
            page.PageStatus = "ACT";
            page.PageDuration = "2 min";
            // Row 0 is the title and rows 1 to 24 are the lines, the same numbering as the form's
            // txt3 boxes.
            for (size_t row = 0; row < 25; ++row) {
                page.FontName[row] = "Times New Roman";
                page.FontSize[row] = 12;
                page.BackColor[row] = 0xFFFFFF;
            }
            // Row 1 alone gets a different family, size, weight and colour. This shows that a look
            // is applied row by row, and gives the font test something that would be noticed if it
            // stayed behind on another page.
            page.FontName[1] = "Courier New";
            page.FontSize[1] = 16;
            page.FontBold[1] = -1;
            page.ForeColor[1] = 0xFF;
            page.BackColor[1] = 0xFFFFFF;
            EXPECT_TRUE(f.write(plat::Unshown::Afresh, r.PageNo, page.encode()));
        }
    }
    // Pages 1 and 2 fall in lesson 1 and page 3 in lesson 2, with 2, 1 and 3 clips, 6 in all. Page
    // 1 carries the edge cases: a title with leading blanks, an unlabelled option row, an empty
    // row 7, a label with blanks round it in row 8 and a question in row 9, which is hidden. Many
    // expected values below are derived from this data, so a changed line moves them too.
    static std::vector<Page> threePages() {
        return {
            {true, 0, "  Our Village",
             {{"MC", "Choose the right word."}, {"Q1", "The well is ___ the tree."}, {"a)", "near / far"},
              {"A1", "near"}, {"Q2", "The sun is ___."}, {"A2", "hot"}, {"", ""}, {" SQ ", "Answer briefly."},
              {"Q3", "Who lives in the village?"}},
             {{"25AU0100", "c01eng001au1.wav"}, {"26TB0100", "notes1.txt"}}},
            {false, 1, "Our Village, page two", {{"PA", "The river runs past the fields."}}, {{"25PI0100", "river.jpg"}}},
            {true, 0, "The Market", {{"ME", "stall: a small shop"}},
             {{"25VI0100", "market.avi"}, {"26DO0100", "prices.doc"}, {"27TA0100", "prices.xls"}}},
        };
    }
    // Changes what page n of a book holds, as another tool or a copied file left it.
    void changePage(const QString& book, int32_t n, const std::function<void(BookPageRecord&)>& change) {
        // The file has to exist already with page n in it. An ASSERT that fails here leaves just
        // this helper; the calling test goes on and fails at its own checks.
        RecordFile f;
        ASSERT_TRUE(f.open(book, BookPageRecord::kLength) && f.lock());
        BookPageRecord page = BookPageRecord::decode(f.read(n));
        change(page);
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, page.encode()));
    }
    // Both ends count: 25 to 28 gives four texts. With a page of three clips, the fourth shows
    // that the slot after the last clip is empty.
    static QStringList texts(const std::array<QLineEdit*, 45>& boxes, int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i) out << boxes[size_t(i)]->text();
        return out;
    }
};

TEST_F(BookPagesFormTest, TheFormHoldsEveryPageBoxMenuAndTimer) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    // The box arrays share one index from 0 to 44 but split at 25. Rows 0 to 24 have a txt2 and a
    // txt3 box; from 25 on, clip slots have a txt0 box and a number box whose object name
    // continues the txt3 series.
    for (int i = 0; i <= 44; ++i) {
        EXPECT_EQ(b->txt1[size_t(i)]->objectName(), controlName("txt1", i));
        if (i <= 24) {
            EXPECT_EQ(b->txt2[size_t(i)]->objectName(), controlName("txt2", i));
            EXPECT_EQ(b->txt3[size_t(i)]->objectName(), controlName("txt3", i));
        } else {
            EXPECT_EQ(b->txt0[size_t(i)]->objectName(), controlName("txt0", i));
            EXPECT_EQ(b->clipNumberBox(i)->objectName(), controlName("txt3", i));
        }
    }
    // The number boxes are reached through clipNumberBox but carry txt3 names, so this makes sure
    // that no second widget was created under the same name.
    EXPECT_EQ(b->findChildren<QWidget*>("txt3(44)").size(), 1);
    EXPECT_EQ(b->txttpno->text(), "Page No...");
    EXPECT_EQ(b->txttoday->text(), "03-06-2024 02:05:09 PM");
    const EBooksModel& m = b->model();
    const std::pair<QString, const char*> values[] = {
        {m.txtuno, "uno"}, {m.txtstatus, "ACT"}, {m.txttotdur, "0"}, {m.txtpno, "0"},
    };
    // The working values start as texts, not numbers: "uno" stands in txtuno until a lesson is
    // chosen, and the page number starts as "0".
    for (const auto& [value, text] : values) EXPECT_EQ(value, text);
    // No lesson listed, no book named yet.
    EXPECT_EQ(m.listedLesson, std::nullopt);
    EXPECT_EQ(m.subjectNo, std::nullopt);
    EXPECT_EQ(m.classFolder, std::nullopt);
    EXPECT_EQ(m.listIndex, 0);
    EXPECT_EQ(m.lineCount, 0);
    EXPECT_FALSE(m.saveNeeded);
    EXPECT_FALSE(m.titleSaveNeeded);
    // The working values are no boxes of the form.
    for (const char* name : {"txtlang", "txtuno", "txtpno", "txtcfolder", "txtsubno", "txtsave", "txtfrmno", "txtdrv"})
        EXPECT_EQ(b->findChild<QWidget*>(name), nullptr) << name;
    // At the start rows 0 to 2 are the text rows in use. Later rows and the clip boxes exist but
    // stay hidden, which is why other tests can read rows that are not on the screen.
    EXPECT_TRUE(b->txt3[2]->isVisible());
    EXPECT_FALSE(b->txt3[3]->isVisible());
    EXPECT_FALSE(b->txt2[1]->isVisible());
    EXPECT_FALSE(b->txt0[25]->isVisible());

    const std::pair<const char*, const char*> menus[] = {
        {"mnuopenb", "&Open Book"}, {"mnuopenu", "&Open Lesson"}, {"mnuopenp", "&Open Page"}, {"mnusave", "&Save"},
        {"mnudelete", "&Delete"},   {"mnurcode", "&ResetCodes"},  {"mnucancel", "&Cancel"},  {"mnuback", "&Back"},
        {"mnuexit", "&Exit"},       {"mnuf(1)", "&Form"},         {"mnuf(2)", "&Lesson Title"},
        {"mnuf(3)", "&Menu Title"}, {"mnuf(4)", "&Question"},     {"mnuf(5)", "&Answer"},
        {"mnureader(1)", "&Questions Only"}, {"mnureader(2)", "&Question And Answer"}, {"mnuaclips", "&AddClips"},
        {"mnushowclips", "&ShowClips"}, {"mnuaudio", "&Audios"}, {"mnudocs1", "&Documents"},
        {"mnuapic", "&Pictures"},   {"mnutbl", "&Tables"},        {"mnuvideo", "&Videos"},   {"mnufs(1)", "&12"},
        {"mnufs(2)", "&16"},        {"mnufs(3)", "&22"},          {"mnuprint", "&Print"},
        {"mnupst", "&PageSpeakingTime"}, {"mnuexplore", "&Explorer"}, {"mnuwebsite", "&Websites"},
        {"mnuuwebsite", "&UploadWebsite"}, {"mnuupload", "&Upload Data"}, {"mnuhlp", "&Help"},
        {"mnudflow", "&DataFlow"},  {"mnucopy1", "&Copy"},        {"mnutest", "&Revision"},
    };
    // Looked up by object name, as the other tests and the form's own wiring may rely on it; the
    // ASSERT stops before a null action is read for its caption.
    for (const auto& [name, caption] : menus) {
        QAction* a = b->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), caption);
    }
    // Nothing has been started yet that could be cancelled. Choosing a new page enables it, and a
    // confirmed save disables it again.
    EXPECT_FALSE(b->mnucancel->isEnabled());
    EXPECT_EQ(b->Timer1->interval(), 500);
    EXPECT_TRUE(b->Timer1->isActive());
    EXPECT_EQ(b->Timer2->interval(), 20000);
    EXPECT_TRUE(b->Timer2->isActive());
    EXPECT_FALSE(b->tmr_save->isActive());
    EXPECT_EQ(b->vsc->value(), 200);
    EXPECT_EQ(b->vsc->singleStep(), 100);
    EXPECT_EQ(b->vsc->pageStep(), 4000);

    // One second past midnight is the edge of the 12-hour clock: hour 0 has to be written as 12
    // AM. Firing Timer1 by hand also shows that the timer refreshes the text.
    clock->t = QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1));
    fireTimer(b->Timer1);
    EXPECT_EQ(b->txttoday->text(), "31-12-2024 12:00:01 AM");
}

TEST_F(BookPagesFormTest, ABookOfThreePagesInTwoLessonsOpensBookLessonAndPage) {
    f1205bks* b = openWithEnglish();

    // No book yet.
    b->mnuopenb->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Book has No Lessons..."});
    EXPECT_EQ(popup->shown.last(), "Book Opened");
    EXPECT_TRUE(QFileInfo(host(kBook)).exists());
    // Opening a book that does not exist creates the file with no bytes in it. Such an empty file
    // counts as a book without lessons, unlike a file with records and a bad header, which is
    // refused.
    EXPECT_EQ(fileBytes(kBook).size(), 0);
    EXPECT_EQ(itemsOf(b->cmbuno).last(), "NewLesson");
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages"}));
    EXPECT_EQ(b->model().bookPages, 0);
    EXPECT_EQ(b->model().classFolder, "c01");
    EXPECT_EQ(b->model().subjectNo, 1);
    EXPECT_TRUE(b->mnuopenu->isEnabled());

    writeBook(threePages());
    // Opening a book adds to the lesson box without clearing it, so the expected list is built
    // from what the box held just before.
    const QStringList before = itemsOf(b->cmbuno);
    b->mnuopenb->trigger();
    EXPECT_EQ(itemsOf(b->cmbuno), (before + QStringList{"NewLesson", "1", "2"}));  // not emptied
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages"}));
    EXPECT_EQ(b->model().bookPages, 3);
    // Record 1 stores a clip total of 0 after an upload, so the 6 cannot be read from there; it
    // has to be summed over the pages.
    EXPECT_EQ(b->model().bookClips, 6);  // 2 + 1 + 3
    EXPECT_EQ(b->model().listedLesson, std::nullopt);

    // Lesson 2: the book chain lists its page.
    choose(b->cmbuno, "2");
    EXPECT_EQ(b->model().txtuno, "2");
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages", "3"}));
    EXPECT_EQ(b->model().listedLesson, 2);
    choose(b->cmbpno, "3");
    EXPECT_EQ(b->model().txtpno, "3");
    EXPECT_EQ(b->model().listIndex, 2);
    EXPECT_EQ(b->txt3[0]->toPlainText(), "The Market");
    EXPECT_EQ(b->txt1[1]->text(), "ME");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "stall: a small shop");
    EXPECT_EQ(texts(b->txt0, 25, 28), (QStringList{"25VI0100", "26DO0100", "27TA0100", ""}));
    EXPECT_EQ(texts(b->txt1, 25, 27), (QStringList{"market.avi", "prices.doc", "prices.xls"}));
    // The tool tip is the full path of the clip: a root that depends on the kind in the code, then
    // class folder, subject name and file name.
    EXPECT_EQ(b->txt1[26]->toolTip(), "C:\\quenbar\\notes\\docs\\c01\\English\\prices.doc");
    EXPECT_EQ(b->clipNumberBox(44)->text(), "44");
    EXPECT_EQ(b->model().pageClips, 3);
    // shownPageClips keeps the count the page was opened with, while pageClips may change. The
    // difference between them is what a save adds to the stored total.
    EXPECT_EQ(b->model().shownPageClips, 3);
    EXPECT_EQ(b->txttpno->text(), "13");

    // Lesson 1 and its first page: the title's own leading blanks, the prefix whole.
    choose(b->cmbuno, "1");
    const QStringList firstPages = {"NewPage", "AllPages", "1", "2"};
    EXPECT_EQ(itemsOf(b->cmbpno), firstPages);
    choose(b->cmbpno, "1");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "  Our Village");
    EXPECT_EQ(b->txt1[0]->text(), "PG  ");
    EXPECT_EQ(b->txt2[0]->text(), "0106:0101");
    EXPECT_EQ(b->txt1[8]->text(), "SQ");
    EXPECT_EQ(b->txt3[9]->toPlainText(), "Who lives in the village?");  // a hidden row filled all the same
    EXPECT_EQ(b->txt2[2]->text(), "02ZZ9999");
    EXPECT_EQ(b->txtdte->text(), "03-06-2024 09:00:00 ");
    EXPECT_EQ(b->model().txtstatus, "ACT");
    EXPECT_EQ(b->model().txttotdur, "2 min               ");
    EXPECT_EQ(b->model().pageClips, 2);
    // Moving from page 3 to page 1 changes the page's clip count from 3 to 2 but must leave the
    // book's total alone.
    EXPECT_EQ(b->model().bookClips, 6);
    EXPECT_EQ(b->txt1[25]->toolTip(), "C:\\quenbar\\books\\aud\\c01\\English\\c01eng001au1.wav");
    EXPECT_EQ(b->txt1[26]->toolTip(), "c01\\English\\notes1.txt");  // a free kind has no root
    EXPECT_EQ(b->txt1[27]->text(), "");  // the third page's clips are gone
    EXPECT_EQ(b->txt3[1]->font().family(), "Courier New");
    EXPECT_TRUE(b->txt3[1]->font().bold());
    EXPECT_EQ(foreColor(b->txt3[1]), 0xFF);

    // The same lesson again lists nothing new; an unknown lesson is said.
    b->cmbpno->clear();
    choose(b->cmbuno, "1");
    EXPECT_EQ(b->cmbpno->count(), 0);
    // The lesson box offers no "7", so the value goes straight into the model and the menu action
    // is triggered, which is the path a chosen lesson takes as well.
    b->model().txtuno = "7";
    b->mnuopenu->trigger();
    EXPECT_EQ(popup->shown.last(), "Lesson No. Not Found");

    // A new lesson asks first; its new page lets "&Cancel" be used.
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    choose(b->cmbuno, "NewLesson");
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Start New Lesson"});
    EXPECT_EQ(itemsOf(b->cmbpno), QStringList{"NewPage"});
    EXPECT_EQ(b->model().txtpno, "NewPage");
    EXPECT_TRUE(b->mnucancel->isEnabled());

    // "&Cancel" empties the page shown, its slots and its boxes, and frees the boxes.
    choose(b->cmbuno, "2");
    choose(b->cmbpno, "3");
    ASSERT_EQ(b->txt3[0]->toPlainText(), "The Market");
    // Disabled by hand, so that the check after "&Cancel" shows the box being freed and not just
    // left enabled.
    b->cmbsub->setEnabled(false);
    b->mnucancel->trigger();
    EXPECT_EQ(b->txt3[0]->toPlainText(), "");
    EXPECT_EQ(b->txt0[25]->text(), "");
    EXPECT_EQ(b->txt1[25]->text(), "");
    EXPECT_EQ(b->clipNumberBox(25)->text(), "");
    // The count becomes empty, not 0. A save can then tell "no page shown" from "a page without
    // clips" and refuse the first.
    EXPECT_EQ(b->model().pageClips, std::nullopt);
    EXPECT_EQ(b->txtdte->text(), "");
    EXPECT_TRUE(b->cmbsub->isEnabled());
    EXPECT_TRUE(b->cmbpno->isEnabled());
}

// Covers the entries of the page box that are not plain page numbers. "AllPages" lists the pages
// of both lessons, 1 to 3, although no lesson was chosen before.
TEST_F(BookPagesFormTest, OpenPageChoices) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    b->model().txtpno = "AllPages";
    b->mnuopenp->trigger();
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages", "1", "2", "3"}));
    choose(b->cmbpno, "2");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "Our Village, page two");

    // A question's "New" is no page; a page past the end shows empty.
    b->model().txtpno = "New";
    b->mnuopenp->trigger();
    EXPECT_EQ(popup->shown.last(), "Enter Valid Number");
    // The book has three pages, so "9" has to be added to the box before it can be chosen. A page
    // beyond the end is shown as empty rows, without text left from page 2.
    b->cmbpno->addItem("9");
    choose(b->cmbpno, "9");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "");
    EXPECT_EQ(b->txt1[1]->text(), "");

    // Choosing a class leaves the book chain: a lesson choice is the question chain's again.
    choose(b->cmbclass, item(1, "1st Class", 6));
    EXPECT_FALSE(b->bookMode());
}

// A book whose record 1 lost its number or its count is damaged, not a book of no pages: said
// naming the book, never "Book not Found." nor "Book Opened", and nothing listed to add to.
TEST_F(BookPagesFormTest, ABookWhoseHeaderIsDamagedIsSaidAndNotOpened) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    // Each case damages its own copy of these bytes, so the two kinds of damage never add up.
    const QByteArray sound = fileBytes(kBook);
    const struct {
        const char* name;
        std::function<void(QByteArray&)> damage;
        QString said;
    } cases[] = {
        {"record 1 zeroed", [](QByteArray& all) { all.replace(0, BookPageRecord::kLength, QByteArray(BookPageRecord::kLength, '\0')); },
         QStringLiteral("Damaged: %1 does not hold its own number in record 1").arg(kBook)},
        {"count 0", [](QByteArray& all) { plat::putI32(all, BookPageRecord::oTotalPages, 0); },
         QStringLiteral("Damaged: %1 holds 3 records, its header says 0").arg(kBook)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = sound;
        c.damage(bytes);
        writeFile(kBook, bytes);
        // Messages from earlier rounds stay in the list. Remembering its length lets mid(boxes)
        // pick out what this opening said, and proves that it said exactly one thing.
        const qsizetype boxes = dialogs->messages().size();
        popup->shown.clear();
        b->mnuopenb->trigger();
        EXPECT_EQ(dialogs->messages().mid(boxes), QStringList{c.said});
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
        // A damaged book must stay byte for byte as it was found, so that opening it loses nothing
        // that could still be recovered.
        EXPECT_EQ(fileBytes(kBook), bytes);
    }
}

TEST_F(BookPagesFormTest, ResetCodesRebuildsTheCodesAndColoursWithoutTouchingTheBook) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    choose(b->cmbuno, "1");
    choose(b->cmbpno, "1");
    const QByteArray book = fileBytes(kBook);

    dialogs->asked.clear();
    // The two answers are queued in the order of the questions, codes first and then colours.
    dialogs->answer(vbYes);
    dialogs->answer(vbYes);
    b->mnurcode->trigger();
    EXPECT_EQ(dialogs->messages(), (QStringList{"Do You Want to Reset Codes?", "Do You Want to Reset Colors?"}));
    // A code starts with the row number. A question row takes the letters of the section label
    // above it, and its last two digits count the questions of that section: Q1 in row 2 ends in
    // 01, Q2 in row 5 in 02, and Q3 in row 9 starts again at 01 because the SQ row came between.
    // Other rows, empty ones included, get XX0101.
    const QStringList codes = {"01MC0100", "02MC0201", "03XX0101", "04XX0101", "05MC0102",
                               "06XX0101", "07XX0101", "08SQ0100", "09SQ1601", "10XX0101"};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(b->txt2[size_t(n)]->text(), codes[n - 1]) << n;
    EXPECT_EQ(b->txt2[24]->text(), "24XX0101");
    EXPECT_EQ(b->txt2[0]->text(), "0106:0101");
    EXPECT_EQ(b->txt1[8]->text(), "SQ");
    // Rows without a label of their own match the labelled row above them: row 3 has the colour of
    // Q1, row 7 that of A2, and rows 16 and 24 that of Q3 in row 9. The code boxes in txt2 stay at
    // 0 throughout.
    const std::map<int, int32_t> colours = {{1, 0xFF0000}, {2, 0xFF}, {3, 0xFF}, {4, 0}, {5, 0xFF}, {6, 0},
                                            {7, 0},        {8, 0xFF0000}, {9, 0xFF}, {16, 0xFF}, {24, 0xFF}};
    for (const auto& [n, c] : colours) {
        EXPECT_EQ(foreColor(b->txt1[size_t(n)]), c) << n;
        EXPECT_EQ(foreColor(b->txt3[size_t(n)]), c) << n;
        EXPECT_EQ(foreColor(b->txt2[size_t(n)]), 0) << n;
    }
    // Row 1 was stored bold, so resetting the colours also clears the weight on the form; the file
    // comparison below shows that the stored look is kept.
    EXPECT_FALSE(b->txt3[1]->font().bold());
    EXPECT_EQ(fileBytes(kBook), book);

    // No to both: nothing changes.
    dialogs->answer(vbNo);
    dialogs->answer(vbNo);
    b->mnurcode->trigger();
    EXPECT_EQ(b->txt2[2]->text(), "02MC0201");
    EXPECT_EQ(fileBytes(kBook), book);
}

// Guards against counting the same change twice. The first save adds 5 - 3 = 2 to the stored 0 and
// sets shownPageClips to 5; the second adds 5 - 5 = 0, so the total stays 2. If shownPageClips
// were not moved along, the second save would make it 4.
TEST_F(BookPagesFormTest, TwoSavesKeepTheClipTotal) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    choose(b->cmbuno, "2");
    choose(b->cmbpno, "3");
    // Record 1's stored total (the upload leaves it at 0) moves by the page's change: 3 to 5.
    ASSERT_EQ(BookPageRecord::decode(record(kBook, 6000, 1)).TotalClips, 0);
    b->model().pageClips = 5;
    EXPECT_EQ(b->ConfirmPageSave(), 0);
    EXPECT_EQ(b->model().bookClips, 2);
    EXPECT_EQ(b->model().shownPageClips, 5);
    EXPECT_EQ(b->ConfirmPageSave(), 0);
    EXPECT_EQ(b->model().bookClips, 2);
    EXPECT_EQ(BookPageRecord::decode(record(kBook, 6000, 1)).TotalClips, 2);
    EXPECT_FALSE(b->mnucancel->isEnabled());

    // A page count emptied (as "&Cancel" empties it) is no number: nothing is written.
    b->model().pageClips.reset();
    // ConfirmPageSave returns 0 when it has saved and 1 when it has refused, with the reason in
    // the popup. Without a page in the box the missing page number is what gets reported.
    EXPECT_EQ(b->ConfirmPageSave(), 1);
    EXPECT_EQ(popup->shown.last(), "Unable to write on subject File");
    b->cmbpno->clear();
    EXPECT_EQ(b->ConfirmPageSave(), 1);
    EXPECT_EQ(popup->shown.last(), "Enter Page Number");
}

// The title edit is made in the question chain and the book opened afterwards. Neither the
// auto-save timer nor "&Save" may then write the title file, since the boxes belong to the book
// for the time being.
TEST_F(BookPagesFormTest, SaveAndAutoSaveRefuseInTheBookChain) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    climbLadder(b, Ladder::Lesson);
    const QString titles = "C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga\\les01\\01les01\\les01hdg.dat";
    const QByteArray stored = fileBytes(titles);
    // An empty file would make the later comparison pass without proving much, so the test first
    // makes sure there is something stored.
    ASSERT_FALSE(stored.isEmpty());
    b->txtsol[0]->setText("Our Village");
    b->mnuopenb->trigger();
    choose(b->cmbpno, "NewPage");
    b->chkasave->setChecked(true);
    fireTimer(b->Timer2);
    b->mnusave->trigger();
    EXPECT_EQ(fileBytes(titles), stored);
    // The edit is still marked as unsaved: refusing must not drop the flag, or the change would
    // look as if it had been written.
    EXPECT_TRUE(b->model().titleSaveNeeded);

    // Out of the book chain the same save writes the title.
    choose(b->cmbsub, item(1, "English", 1));
    choose(b->cmbuno, item(1, "Lesson 1", 1));
    b->txtsol[0]->setText("Our Village");
    b->mnusave->trigger();
    // The title text starts after the first 4 bytes of the file, and "Our Village" is 11
    // characters long.
    EXPECT_EQ(fileBytes(titles).mid(4, 11), "Our Village");

    // "Auto Save" cannot stay ticked with no number chosen.
    b->chkasave->setChecked(false);
    // A real mouse click is sent, because setChecked would tick the box without going through the
    // click.
    QTest::mouseClick(b->chkasave, Qt::LeftButton, {}, clickedAt(b->chkasave));
    EXPECT_FALSE(b->chkasave->isChecked());
}

TEST_F(BookPagesFormTest, ViewSizesAndTheRowsPlace) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    // The sizes end with 12, so the geometry below is measured with that size in place.
    const std::pair<const char*, double> sizes[] = {{"mnufs(2)", 16}, {"mnufs(3)", 22}, {"mnufs(1)", 12}};
    for (const auto& [name, points] : sizes) {
        b->findChild<QAction*>(name)->trigger();
        EXPECT_EQ(b->txt3[1]->font().pointSizeF(), points);
        EXPECT_EQ(b->txt3[2]->font().pointSizeF(), points);
    }
    // Row 0 at 25 width units, 150 wide and 14 height units high, below the bands.
    EXPECT_EQ(b->txt3[0]->geometry(), toPixels({1925, 2261, 11550, 1610}));
    b->vsc->setValue(300);
    EXPECT_EQ(b->txt3[0]->geometry(), toPixels({1925, 2161, 11550, 1610}));
}

// A screen so tall that twice the form's height is beyond the 16-bit bar is laid out all the same.
TEST_F(BookPagesFormTest, ATallScreenIsLaidOut) {
    // Has to be set before the form is shown, as the layout is made from it. 1200 pixels at 15
    // twips are 18000, and twice that is 36000, more than the 32767 at which the bar's maximum
    // stops.
    setScreenTwips(1920 * 15, 1200 * 15);
    f1205bks* b = Forms::show<f1205bks>(*context);
    EXPECT_EQ(b->vsc->maximum(), 32767);
    EXPECT_GT(b->txt3[2]->height(), 0);
}

// The pages of a lesson come from the book of the class and subject chosen, whatever class
// folder the pages themselves hold (blank after an old upload, another class's after a copy).
TEST_F(BookPagesFormTest, OpenLessonListsTheChosenClasssPagesWhateverThePagesStore) {
    f1205bks* b = openWithEnglish();
    makeDirs("C:\\quenbar\\dba\\cls\\c02");
    for (const char* lastPageHolds : {"", "c02"}) {
        SCOPED_TRACE(lastPageHolds);
        // Both books are removed at the start of each round. The upload adds to a book that
        // exists, so the second round would otherwise find six pages and other lesson numbers.
        QFile::remove(host(kBook));
        QFile::remove(host(kOtherClassBook));
        writeBook(threePages());
        changePage(kBook, 2, [](BookPageRecord& p) { p.ClassFolder = "c02"; });
        changePage(kBook, 3, [&](BookPageRecord& p) { p.ClassFolder = QString::fromLatin1(lastPageHolds); });
        // 2nd Class's English: its lesson 2 is its second page.
        for (int32_t lesson : {0, 2}) {
            BookPageRecord r;
            r.SubjectNo = 1;
            r.ClassFolder = "c02";
            r.LessonNo = lesson;
            r.NewLessonFlag = "Y";
            ASSERT_EQ(AddBookPageAsUploaded({context->fileAidTable(), context->ebooksTable()}, r), 0);
        }
        const QByteArray book = fileBytes(kBook), other = fileBytes(kOtherClassBook);

        b->mnuopenb->trigger();
        pick(b->cmbuno, "2");
        EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages", "3"}));
        pick(b->cmbpno, "3");
        EXPECT_EQ(b->txt3[0]->toPlainText(), "The Market");
        pick(b->cmbuno, "1");
        EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages", "1", "2"}));
        pick(b->cmbpno, "2");
        EXPECT_EQ(b->txt3[0]->toPlainText(), "Our Village, page two");
        EXPECT_EQ(b->model().classFolder, "c01");
        EXPECT_FALSE(popup->shown.contains("Lesson No. Not Found"));
        EXPECT_EQ(fileBytes(kBook), book);
        EXPECT_EQ(fileBytes(kOtherClassBook), other);
    }
}

// The upload writes the pages; rows the form could not save take no keys in the book chain.
TEST_F(BookPagesFormTest, InTheBookChainThePageRowsTakeNoEdits) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    const QByteArray book = fileBytes(kBook);
    b->mnuopenb->trigger();
    pick(b->cmbuno, "1");
    pick(b->cmbpno, "1");
    ASSERT_EQ(b->txt3[1]->toPlainText(), "Choose the right word.");
    typeInto(b->txt3[1], "Pick ");
    typeInto(b->txt3[0], "Old ");
    typeInto(b->txttpno, "9");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "Choose the right word.");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "  Our Village");
    EXPECT_EQ(b->txttpno->text(), "11");
    b->mnusave->trigger();
    EXPECT_EQ(fileBytes(kBook), book);

    // Out of the book chain the rows are the question editor's again.
    pick(b->cmbclass, item(1, "1st Class", 6));
    EXPECT_FALSE(b->bookMode());
    // The boxes are of different widget classes, so readOnly is read as a Qt property by name,
    // which works through a plain QWidget pointer.
    for (QWidget* w : std::initializer_list<QWidget*>{b->txt3[0], b->txt3[1], b->txt3[2], b->txt1[0], b->txttpno})
        EXPECT_FALSE(w->property("readOnly").toBool()) << w->objectName().toStdString();
}

// "Add/Remove" sits in the same box as the lesson numbers, so the book chain has to catch it
// before it looks for a lesson; otherwise the user would be told that the lesson was not found.
TEST_F(BookPagesFormTest, InTheBookChainTheLessonBoxsAddRemoveOpensTheLessonList) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    popup->shown.clear();
    pick(b->cmbuno, "Add/Remove");
    EXPECT_TRUE(Forms::isLoaded<f1215les>());
    EXPECT_FALSE(popup->shown.contains("Lesson No. Not Found"));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// A stored size the format dialogs do not offer, or none, shows the rows' own look; no page's
// look is left on the next page or on the question editor.
TEST_F(BookPagesFormTest, PageFontsComeFromThePageOrTheFormNeverFromTheLastPage) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    const float inf = std::numeric_limits<float>::infinity();
    // Page 2 gets three sizes that cannot be used, infinity, a thousand million and 0, in rows 0
    // to 2, and names made of zero characters. Each has to fall back to the row's own font.
    changePage(kBook, 2, [&](BookPageRecord& p) {
        p.FontSize[0] = inf;
        p.FontSize[1] = 1e9f;
        p.FontSize[2] = 0;
        for (size_t row = 0; row < 3; ++row) p.FontName[row] = QString(25, QChar(0));
    });
    const QByteArray book = fileBytes(kBook);
    // Taken before a page has been shown, so these are the form's own looks and serve as the
    // reference for the fallback and for the return to the question chain.
    const QFont titleFont = b->txt3[0]->font(), rowFont = b->txt3[1]->font(), answerFont = b->txt3[2]->font();
    const int32_t rowColour = foreColor(b->txt3[1]);

    b->mnuopenb->trigger();
    pick(b->cmbuno, "1");
    // Page 1 is opened first on purpose: its Courier New at 16 points is on row 1, and would still
    // be there on page 2 if the fallback merely skipped the bad values.
    pick(b->cmbpno, "1");
    ASSERT_EQ(b->txt3[1]->font().family(), "Courier New");
    ASSERT_EQ(b->txt3[1]->font().pointSizeF(), 16);
    ASSERT_EQ(foreColor(b->txt3[1]), 0xFF);

    pick(b->cmbpno, "2");
    ASSERT_EQ(b->txt3[0]->toPlainText(), "Our Village, page two");
    const struct {
        int row;
        QFont font;
    } rows[] = {{0, titleFont}, {1, rowFont}, {2, answerFont}};
    for (const auto& r : rows) {
        const QFont shown = b->txt3[size_t(r.row)]->font();
        EXPECT_EQ(shown.pointSizeF(), r.font.pointSizeF()) << r.row;
        EXPECT_EQ(shown.family(), r.font.family()) << r.row;
    }
    EXPECT_TRUE(b->txt3[1]->font().bold());  // the page's own style
    EXPECT_EQ(foreColor(b->txt3[1]), 0xFF);   // and its own colour
    // What the upload writes a page with is what shows.
    ASSERT_NE(context->ebooks(), nullptr);
    // pageLooks has to report the form's own look even while page 1's or page 2's font has been on
    // the row, or an upload made now would store one page's look in another.
    EXPECT_EQ(context->ebooks()->pageLooks()[1].FontSize, float(rowFont.pointSizeF()));
    EXPECT_EQ(context->ebooks()->pageLooks()[1].FontName, rowFont.family());

    // Back in the question chain the rows look as they did before the book.
    pick(b->cmbpno, "1");
    ASSERT_EQ(b->txt3[1]->font().family(), "Courier New");
    pick(b->cmbclass, item(1, "1st Class", 6));
    EXPECT_EQ(b->txt3[1]->font(), rowFont);
    EXPECT_EQ(foreColor(b->txt3[1]), rowColour);
    EXPECT_EQ(b->txt3[0]->font(), titleFont);
    EXPECT_EQ(fileBytes(kBook), book);
}

TEST_F(BookPagesFormTest, BackGoesToTheScreenThatOpenedTheForm) {
    // Without an opener on the context, "&Back" closes the form and asks for no return; with one,
    // it emits returnRequested with the opener's number. The spy tells the two cases apart.
    QSignalSpy returns(context.get(), &AppContext::returnRequested);
    f1205bks* b = Forms::show<f1205bks>(*context);
    b->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1205bks>());
    EXPECT_TRUE(returns.isEmpty());

    // Opened by the teaching screen, which says so on the context.
    b = Forms::show<f1205bks>(*context);
    context->setOpener(kBookFormNo, 1304);
    b->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1205bks>());
    ASSERT_EQ(returns.size(), 1);
    EXPECT_EQ(returns[0][0].toInt(), 1304);
    // The opener is used up by going back. If it stayed set, the next "&Back" would return to a
    // screen that had not opened the form that time.
    EXPECT_EQ(context->opener(kBookFormNo), 0);

    // A window the form opened comes back to it.
    b = Forms::show<f1205bks>(*context);
    b->hide();
    // Here the roles are turned round: the book form is recorded as the opener of 1206, so a
    // return from 1206 has to bring the hidden form back into view.
    context->setOpener(1206, kBookFormNo);
    EXPECT_TRUE(context->requestReturn(1206));
    processEvents();
    EXPECT_TRUE(b->isVisible());
}

TEST_F(BookPagesFormTest, AnotherScreenTakingThePageEmptiesTheFirstThreeRows) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    pick(b->cmbuno, "1");
    pick(b->cmbpno, "1");
    ASSERT_EQ(b->txt3[2]->toPlainText(), "The well is ___ the tree.");
    // The request goes through the context, not to the form directly. It empties rows 0 to 2 and
    // no more: row 3 still holds "near / far", and emptying the rows must not count as an edit to
    // be saved.
    context->requestBookRowsCleared();
    for (size_t i = 0; i <= 2; ++i) {
        EXPECT_EQ(b->txt1[i]->text(), "") << i;
        EXPECT_EQ(b->txt2[i]->text(), "") << i;
        EXPECT_EQ(b->txt3[i]->toPlainText(), "") << i;
    }
    EXPECT_EQ(b->txt3[3]->toPlainText(), "near / far");
    EXPECT_FALSE(b->model().saveNeeded);
    // Closed, the form leaves nothing on the context.
    Forms::unload(b);
    // Events are run so that the closing is finished before the context is asked; a pointer left
    // there would refer to a form that no longer exists.
    processEvents();
    EXPECT_EQ(context->ebooks(), nullptr);
}
