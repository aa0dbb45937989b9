#include "ebooksfixture.h"

#include "books/bookpages.h"
#include "listforms/f1211cls.h"
#include "listforms/f1214sub.h"
#include "listforms/f1215les.h"
#include "lists/itemtext.h"
#include "platform/recordfile.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "suite/minstall.h"

using namespace plat;

namespace {
const QString kBook = "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat";

struct Clip {
    const char* code;
    const char* file;
};
struct Page {
    bool newLesson;
    int32_t lesson;
    const char* title;
    std::vector<std::pair<const char*, const char*>> lines;  // label, text of lines 1, 2 ...
    std::vector<Clip> clips;
};
} // namespace

class BookPagesFormTest : public EBooksTest {
protected:
    void SetUp() override {
        EBooksTest::SetUp();
        ASSERT_TRUE(InstallData().ok);
        clock->t = QDateTime(QDate(2024, 6, 3), QTime(14, 5, 9));
    }
    // The class 1st Class (folder c01) and its subject English, chosen as a user chooses them.
    f1205bks* openWithEnglish() {
        f1205bks* b = Forms::show<f1205bks>();
        choose(b->cmbclass, "Add/Remove");
        addRow<f1211cls>(6);
        choose(b->cmbclass, item(1, "1st Class", 6));
        choose(b->cmbsub, "Add/Remove");
        addRow<f1214sub>(1);
        choose(b->cmbsub, item(1, "English", 1));
        return b;
    }
    // Adds the pages as the upload does: the add-page sequence, then the page's content.
    void writeBook(const std::vector<Page>& pages) {
        for (const Page& p : pages) {
            BookPageRecord r;
            r.SubjectNo = 1;
            r.ClassFolder = "c01";
            r.LessonNo = p.lesson;
            r.NewPageFlag = "Y";
            r.NewLessonFlag = p.newLesson ? "Y" : "N";
            r.Mode = p.newLesson ? 6 : 7;
            r.CreationDate = "03-06-2024 09:00:00";
            ASSERT_EQ(AppendBookPage(r), 0);
            RecordFile f;
            ASSERT_TRUE(f.open(kBook, BookPageRecord::kLength));
            BookPageRecord page = BookPageRecord::decode(f.read(r.PageNo));
            page.SubjectNo = 1;
            page.ClassFolder = "c01";
            page.Title = p.title;
            page.TitleLabel = "PG";
            page.TitleCode = " 0106:0101 ";
            for (size_t i = 0; i < p.lines.size(); ++i) {
                page.LineLabel[i] = p.lines[i].first;
                page.LineText[i] = p.lines[i].second;
                page.PageLineCode[i] = TwoDigits(int(i + 1)) + "ZZ9999";  // stale codes, rebuilt by a reset
            }
            for (size_t k = 0; k < p.clips.size(); ++k) {
                page.ClipCode[k] = p.clips[k].code;
                page.ClipFile[k] = p.clips[k].file;
            }
            page.PageClips = int32_t(p.clips.size());
            page.TextBookPageNo = int32_t(10 + r.PageNo);
            page.PageStatus = "ACT";
            page.PageDuration = "2 min";
            for (size_t row = 0; row < 25; ++row) {
                page.FontName[row] = "Times New Roman";
                page.FontSize[row] = 12;
                page.BackColor[row] = 0xFFFFFF;
            }
            page.FontName[1] = "Courier New";
            page.FontSize[1] = 16;
            page.FontBold[1] = -1;
            page.ForeColor[1] = 0xFF;
            page.BackColor[1] = 0xFFFFFF;
            f.write(r.PageNo, page.encode());
        }
    }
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
    static QStringList texts(const std::array<QLineEdit*, 45>& boxes, int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i) out << boxes[size_t(i)]->text();
        return out;
    }
};

TEST_F(BookPagesFormTest, TheFormHoldsEveryPageBoxMenuAndTimer) {
    f1205bks* b = Forms::show<f1205bks>();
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
    EXPECT_EQ(b->findChildren<QWidget*>("txt3(44)").size(), 1);
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {b->txttpno, "Page No..."}, {b->txtuno, "uno"},   {b->txtprevuno, "0"}, {b->txtsubno, "subno"},
        {b->txtcfolder, "c00"},     {b->txtlstindx, "0"}, {b->txtstatus, "ACT"}, {b->txttlines, "0"},
        {b->txttotdur, "0"},        {b->txtsave, "0"},    {b->txtfrmno, "1"},   {b->txtdrv, "C:"},
        {b->txttoday, "03-06-2024 02:05:09 PM"},
    };
    for (const auto& [box, text] : boxes) EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    EXPECT_EQ(b->findChild<QWidget*>("txtlang"), nullptr);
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
    for (const auto& [name, caption] : menus) {
        QAction* a = b->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), caption);
    }
    EXPECT_FALSE(b->mnucancel->isEnabled());
    EXPECT_EQ(b->Timer1->interval(), 500);
    EXPECT_TRUE(b->Timer1->isActive());
    EXPECT_EQ(b->Timer2->interval(), 20000);
    EXPECT_TRUE(b->Timer2->isActive());
    EXPECT_FALSE(b->tmr_save->isActive());
    EXPECT_EQ(b->vsc->value(), 200);
    EXPECT_EQ(b->vsc->singleStep(), 100);
    EXPECT_EQ(b->vsc->pageStep(), 4000);

    clock->t = QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1));
    b->Timer1_Timer();
    EXPECT_EQ(b->txttoday->text(), "31-12-2024 12:00:01 AM");
}

TEST_F(BookPagesFormTest, ABookOfThreePagesInTwoLessonsOpensBookLessonAndPage) {
    f1205bks* b = openWithEnglish();

    // No book yet.
    b->mnuopenb->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Book has No Lessons..."});
    EXPECT_EQ(popup->shown.last(), "Book Opened");
    EXPECT_TRUE(QFileInfo(host(kBook)).exists());
    EXPECT_EQ(fileBytes(kBook).size(), 0);
    EXPECT_EQ(itemsOf(b->cmbuno).last(), "NewLesson");
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages"}));
    EXPECT_EQ(b->txttpages->text(), "0");
    EXPECT_EQ(b->txtcfolder->text(), "c01");
    EXPECT_EQ(b->txtsubno->text(), "1");
    EXPECT_TRUE(b->mnuopenu->isEnabled());

    writeBook(threePages());
    const QStringList before = itemsOf(b->cmbuno);
    b->mnuopenb->trigger();
    EXPECT_EQ(itemsOf(b->cmbuno), (before + QStringList{"NewLesson", "1", "2"}));  // not emptied
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages"}));
    EXPECT_EQ(b->txttpages->text(), "3");
    EXPECT_EQ(b->txttclips->text(), "6");  // 2 + 1 + 3
    EXPECT_EQ(b->txtprevuno->text(), "0");

    // Lesson 2: the book chain lists its page.
    choose(b->cmbuno, "2");
    EXPECT_EQ(b->txtuno->text(), "2");
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages", "3"}));
    EXPECT_EQ(b->txtprevuno->text(), "2");
    choose(b->cmbpno, "3");
    EXPECT_EQ(b->txtpno->text(), "3");
    EXPECT_EQ(b->txtlstindx->text(), "2");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "The Market");
    EXPECT_EQ(b->txt1[1]->text(), "ME");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "stall: a small shop");
    EXPECT_EQ(texts(b->txt0, 25, 28), (QStringList{"25VI0100", "26DO0100", "27TA0100", ""}));
    EXPECT_EQ(texts(b->txt1, 25, 27), (QStringList{"market.avi", "prices.doc", "prices.xls"}));
    EXPECT_EQ(b->txt1[26]->toolTip(), "C:\\quenbar\\notes\\docs\\c01\\English\\prices.doc");
    EXPECT_EQ(b->clipNumberBox(44)->text(), "44");
    EXPECT_EQ(b->txttpclips->text(), "3");
    EXPECT_EQ(b->txtprevclips->text(), "3");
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
    EXPECT_EQ(b->txtstatus->text(), "ACT");
    EXPECT_EQ(b->txttotdur->text(), "2 min               ");
    EXPECT_EQ(b->txttpclips->text(), "2");
    EXPECT_EQ(b->txttclips->text(), "6");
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
    b->txtuno->setText("7");
    b->mnuopenu->trigger();
    EXPECT_EQ(popup->shown.last(), "Lesson No. Not Found");

    // A new lesson asks first; its new page lets "&Cancel" be used.
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    choose(b->cmbuno, "NewLesson");
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Start New Lesson"});
    EXPECT_EQ(itemsOf(b->cmbpno), QStringList{"NewPage"});
    EXPECT_EQ(b->txtpno->text(), "NewPage");
    EXPECT_TRUE(b->mnucancel->isEnabled());

    // "&Cancel" empties the page shown, its slots and its boxes, and frees the boxes.
    choose(b->cmbuno, "2");
    choose(b->cmbpno, "3");
    ASSERT_EQ(b->txt3[0]->toPlainText(), "The Market");
    b->cmbsub->setEnabled(false);
    b->mnucancel->trigger();
    EXPECT_EQ(b->txt3[0]->toPlainText(), "");
    EXPECT_EQ(b->txt0[25]->text(), "");
    EXPECT_EQ(b->txt1[25]->text(), "");
    EXPECT_EQ(b->clipNumberBox(25)->text(), "");
    EXPECT_EQ(b->txttpclips->text(), "");
    EXPECT_EQ(b->txtdte->text(), "");
    EXPECT_TRUE(b->cmbsub->isEnabled());
    EXPECT_TRUE(b->cmbpno->isEnabled());
}

TEST_F(BookPagesFormTest, OpenPageChoices) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    b->txtpno->setText("AllPages");
    b->mnuopenp->trigger();
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"NewPage", "AllPages", "1", "2", "3"}));
    choose(b->cmbpno, "2");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "Our Village, page two");

    // A question's "New" is no page; a page past the end shows empty.
    b->txtpno->setText("New");
    b->mnuopenp->trigger();
    EXPECT_EQ(popup->shown.last(), "Enter Valid Number");
    b->cmbpno->addItem("9");
    choose(b->cmbpno, "9");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "");
    EXPECT_EQ(b->txt1[1]->text(), "");

    // Choosing a class leaves the book chain: a lesson choice is the question chain's again.
    choose(b->cmbclass, item(1, "1st Class", 6));
    EXPECT_FALSE(b->bookMode());
}

TEST_F(BookPagesFormTest, ResetCodesRebuildsTheCodesAndColoursWithoutTouchingTheBook) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    choose(b->cmbuno, "1");
    choose(b->cmbpno, "1");
    const QByteArray book = fileBytes(kBook);

    dialogs->asked.clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbYes);
    b->mnurcode->trigger();
    EXPECT_EQ(dialogs->messages(), (QStringList{"Do You Want to Reset Codes?", "Do You Want to Reset Colors?"}));
    const QStringList codes = {"01MC0100", "02MC0201", "03XX0101", "04XX0101", "05MC0102",
                               "06XX0101", "07XX0101", "08SQ0100", "09SQ1601", "10XX0101"};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(b->txt2[size_t(n)]->text(), codes[n - 1]) << n;
    EXPECT_EQ(b->txt2[24]->text(), "24XX0101");
    EXPECT_EQ(b->txt2[0]->text(), "0106:0101");
    EXPECT_EQ(b->txt1[8]->text(), "SQ");
    const std::map<int, int32_t> colours = {{1, 0xFF0000}, {2, 0xFF}, {3, 0xFF}, {4, 0}, {5, 0xFF}, {6, 0},
                                            {7, 0},        {8, 0xFF0000}, {9, 0xFF}, {16, 0xFF}, {24, 0xFF}};
    for (const auto& [n, c] : colours) {
        EXPECT_EQ(foreColor(b->txt1[size_t(n)]), c) << n;
        EXPECT_EQ(foreColor(b->txt3[size_t(n)]), c) << n;
        EXPECT_EQ(foreColor(b->txt2[size_t(n)]), 0) << n;
    }
    EXPECT_FALSE(b->txt3[1]->font().bold());
    EXPECT_EQ(fileBytes(kBook), book);

    // No to both: nothing changes.
    dialogs->answer(vbNo);
    dialogs->answer(vbNo);
    b->mnurcode->trigger();
    EXPECT_EQ(b->txt2[2]->text(), "02MC0201");
    EXPECT_EQ(fileBytes(kBook), book);
}

TEST_F(BookPagesFormTest, TwoSavesKeepTheClipTotal) {
    f1205bks* b = openWithEnglish();
    writeBook(threePages());
    b->mnuopenb->trigger();
    choose(b->cmbuno, "2");
    choose(b->cmbpno, "3");
    // Record 1's stored total (the upload leaves it at 0) moves by the page's change: 3 to 5.
    ASSERT_EQ(BookPageRecord::decode(record(kBook, 6000, 1)).TotalClips, 0);
    b->txttpclips->setText("5");
    EXPECT_EQ(b->ConfirmPageSave(), 0);
    EXPECT_EQ(b->txttclips->text(), "2");
    EXPECT_EQ(b->txtprevclips->text(), "5");
    EXPECT_EQ(b->ConfirmPageSave(), 0);
    EXPECT_EQ(b->txttclips->text(), "2");
    EXPECT_EQ(BookPageRecord::decode(record(kBook, 6000, 1)).TotalClips, 2);
    EXPECT_FALSE(b->mnucancel->isEnabled());

    // A page count emptied (as "&Cancel" empties it) is no number: nothing is written.
    b->txttpclips->clear();
    EXPECT_EQ(b->ConfirmPageSave(), 1);
    EXPECT_EQ(popup->shown.last(), "Unable to write on subject File");
    b->cmbpno->clear();
    EXPECT_EQ(b->ConfirmPageSave(), 1);
    EXPECT_EQ(popup->shown.last(), "Enter Page Number");
}

TEST_F(BookPagesFormTest, SaveAndAutoSaveRefuseInTheBookChain) {
    f1205bks* b = openWithEnglish();
    choose(b->cmbuno, "Add/Remove");
    addRow<f1215les>(1);
    choose(b->cmbuno, item(1, "Lesson 1", 1));
    const QString titles = "C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga\\les01\\01les01\\les01hdg.dat";
    const QByteArray stored = fileBytes(titles);
    ASSERT_FALSE(stored.isEmpty());
    b->txtsol[0]->setText("Our Village");
    b->mnuopenb->trigger();
    choose(b->cmbpno, "NewPage");
    b->chkasave->setChecked(true);
    b->Timer2_Timer();
    b->mnusave->trigger();
    EXPECT_EQ(fileBytes(titles), stored);
    EXPECT_EQ(b->txtsavehdg->text(), "1");

    // Out of the book chain the same save writes the title.
    choose(b->cmbsub, item(1, "English", 1));
    choose(b->cmbuno, item(1, "Lesson 1", 1));
    b->txtsol[0]->setText("Our Village");
    b->mnusave->trigger();
    EXPECT_EQ(fileBytes(titles).mid(4, 11), "Our Village");

    // "Auto Save" cannot stay ticked with no number chosen.
    b->chkasave->setChecked(false);
    QTest::mouseClick(b->chkasave, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(b->chkasave->isChecked());
}

TEST_F(BookPagesFormTest, ViewSizesAndTheRowsPlace) {
    f1205bks* b = Forms::show<f1205bks>();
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
    setScreenTwips(1920 * 15, 1200 * 15);
    f1205bks* b = Forms::show<f1205bks>();
    EXPECT_EQ(b->vsc->maximum(), 32767);
    EXPECT_GT(b->txt3[2]->height(), 0);
}
