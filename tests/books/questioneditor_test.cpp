// The question editor of the e-books form, its Reader, Clips and tool menus, as a user drives them.
#include "listformsupport.h"
#include "testprinter.h"
#include "userinput.h"
#include "widgettools.h"

#include "books/f1205bks.h"
#include "listforms/f1217wte.h"
#include "lists/listedit.h"
#include "othercopy.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/ui/forms.h"

#include <QSignalSpy>
#include <functional>

using namespace plat;

// A text in a failed check reads as the text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class QuestionEditorTest : public ListOpsTest {
protected:
    void SetUp() override {
        ListOpsTest::SetUp();
        books.reset();  // the real form shows the selection here
        InstallEBooks(*context);
        lessonInUse();
        FakeRows rows;
        rows.captions[6] = "Blanks";
        rows.captions[50] = "Pictures";
        ASSERT_EQ(AddMenu(*context, 6, 0, path(), rows), 0);
        ASSERT_EQ(AddMenu(*context, 50, 0, path(), rows), 0);
        b = Forms::show<f1205bks>(*context);
        choose(b->cmbclass, class6());
        choose(b->cmbsub, english());
        choose(b->cmbuno, lesson1());
        dialogs->asked.clear();
        popup->shown.clear();
    }
    QString blanks() const { return item(1, "Blanks", 6); }
    QString indexPath() const { return lessonSet() + "\\01mnu06\\01mnu06.dat"; }
    QuestionIndexRecord indexRecord(int n) const { return QuestionIndexRecord::decode(record(indexPath(), 300, n)); }
    // A new question typed in and saved.
    void addQuestion(const QString& question, const QString& answer) {
        choose(b->cmbpno, "New");
        b->txt3[1]->setPlainText(question);
        b->txt3[2]->setPlainText(answer);
        b->mnusave->trigger();
    }
    // Books > Save by its keys, as a keyboard user saves.
    void saveByKeys() {
        b->activateWindow();
        processEvents();
        QTest::keyClick(b, Qt::Key_B, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_S);
        processEvents();
    }
    // What the form says under the Auto Save tick, while it shows.
    QString autoSaveNote() const { return b->lblasave->isVisible() ? b->lblasave->text() : QString(); }
    // Blanks with questions "one" and "two"; question 2's text file.
    QString twoQuestions() {
        choose(b->cmbmenu, blanks());
        for (const char* q : {"one", "two"}) addQuestion(q, "a");
        return questionText(2);
    }
    QString questionText(int n) const { return lessonSet() + QStringLiteral("\\01mnu06\\01mnu06_%1.dat").arg(n, 3, 10, QChar('0')); }
    f1205bks* b = nullptr;
};

TEST_F(QuestionEditorTest, TheFirstQuestionOfAMenuIsNewAndSavesAsOneRecord) {
    clock->t = QDateTime(QDate(2024, 6, 3), QTime(14, 5, 9));
    fireTimer(b->Timer1);
    choose(b->cmbmenu, blanks());
    EXPECT_EQ(itemsOf(b->cmbpno), QStringList{"New"});
    EXPECT_EQ(b->model().txtpno, "1");
    EXPECT_EQ(b->txt1[0]->text(), "NotStudied");
    EXPECT_EQ(b->txt2[0]->text(), "Q.1 NotStudied");
    EXPECT_EQ(b->txt3[0]->toPlainText(), "1. Blanks");
    EXPECT_EQ(b->txt1[1]->text(), "Q.1");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "Question...");
    EXPECT_EQ(b->txt1[2]->text(), "A.1");
    EXPECT_EQ(b->txt3[2]->toPlainText(), "Answer...");
    EXPECT_EQ(b->txtdte->text(), "03-06-2024 02:05:09 PM");

    b->txt3[1]->setPlainText("Two lines\nof question   ");
    b->mnusave->trigger();
    EXPECT_EQ(popup->shown, QStringList{"     Saved "});
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"New", "1"}));  // saved after the menu was chosen
    EXPECT_EQ(b->cmbpno->currentText(), "1");
    EXPECT_EQ(b->txt2[0]->text(), "0106:0101:0101:0106:0001");  // the saved question's page code
    const QByteArray index = fileBytes(indexPath());
    ASSERT_EQ(index.size(), 300);
    EXPECT_EQ(getI16(index, 0), 1);
    EXPECT_EQ(getI16(index, 32), 1);
    EXPECT_EQ(getI16(index, 34), 1);
    EXPECT_EQ(getI32(index, 70), 9);
    EXPECT_EQ(getI32(index, 74), 22);  // the line break kept as CR LF, trailing blanks gone
    EXPECT_EQ(getI32(index, 78), 9);
    EXPECT_EQ(getI32(index, 66), 9 + 22 + 9 + 19);
    EXPECT_EQ(getI16(index, 82), 1);
    EXPECT_EQ(index.mid(238, 15), "NotStudied     ");
    EXPECT_EQ(getI16(index, 268), 1);
    EXPECT_EQ(index.mid(272, 22), "03-06-2024 02:05:09 PM");
    EXPECT_EQ(index.mid(294, 5), "Page ");
    EXPECT_EQ(index.mid(299, 1), "0");
    const QByteArray text = fileBytes(lessonSet() + "\\01mnu06\\01mnu06_001.dat");
    EXPECT_EQ(text.size(), 9 + 22 + 9 + 19);
    EXPECT_EQ(text.mid(17, 22), "Two lines\r\nof question");
    EXPECT_EQ(text.right(9), QByteArray("-----") + QByteArray(4, '\0'));

    // Shown again, the texts come back as saved.
    choose(b->cmbpno, "1");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "Two lines\nof question");
    EXPECT_EQ(b->txt1[1]->text(), "Q.1");
    EXPECT_EQ(b->txttpno->text(), "Page ");
    // The menu chosen again lists it in order before "New", and shows it.
    choose(b->cmbmenu, blanks());
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"1", "New"}));
    EXPECT_EQ(b->cmbpno->currentText(), "1");
}

TEST_F(QuestionEditorTest, DeletingAndTakingBackAQuestion) {
    choose(b->cmbmenu, blanks());
    for (const char* q : {"one", "two", "three"}) addQuestion(q, "a");
    choose(b->cmbmenu, blanks());
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"1", "2", "3", "New"}));
    const QByteArray before = fileBytes(indexPath());

    choose(b->cmbpno, "2");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "two");
    dialogs->answer(vbYes);
    b->chkdel->click();
    EXPECT_FALSE(b->chkdel->isChecked());
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You want to Delete : Q No. 2?"});
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"1", "3", "New"}));
    EXPECT_EQ(indexRecord(2).InUse, 0);
    QByteArray expected = before;
    putI16(expected, 300 + 268, 0);
    EXPECT_EQ(fileBytes(indexPath()), expected);

    dialogs->asked.clear();
    dialogs->answer(vbYes);
    choose(b->cmbpno, "New");
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Add The Deleted Q.No:2?"});
    EXPECT_EQ(itemsOf(b->cmbpno), (QStringList{"1", "3", "New", "2"}));  // taken back: after "New"
    EXPECT_EQ(b->cmbpno->currentText(), "2");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "two");
    EXPECT_EQ(fileBytes(indexPath()), before);
}

TEST_F(QuestionEditorTest, DeletingTheFirstOrOnlyQuestionShowsWhatIsLeftWithoutAskingMore) {
    choose(b->cmbmenu, blanks());
    for (const char* q : {"one", "two"}) addQuestion(q, "a");
    choose(b->cmbmenu, blanks());
    dialogs->asked.clear();

    // Question 1 gone: question 2 shows, and no number 1 is asked for.
    choose(b->cmbpno, "1");
    dialogs->answer(vbYes);
    b->chkdel->click();
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You want to Delete : Q No. 1?"});
    EXPECT_EQ(b->cmbpno->currentText(), "2");
    EXPECT_EQ(b->txt3[1]->toPlainText(), "two");

    // The last one gone: a new question, the one just deleted not offered back.
    dialogs->asked.clear();
    const QByteArray before = fileBytes(indexPath());
    dialogs->answer(vbYes);
    b->chkdel->click();
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You want to Delete : Q No. 2?"});
    EXPECT_EQ(itemsOf(b->cmbpno), QStringList{"New"});
    EXPECT_EQ(b->txt3[1]->toPlainText(), "Question...");
    QByteArray expected = before;
    putI16(expected, 300 + 268, 0);
    EXPECT_EQ(fileBytes(indexPath()), expected);

    // Asked for by choosing New, the deleted questions are offered as before.
    dialogs->asked.clear();
    dialogs->answer(vbNo);
    dialogs->answer(vbNo);
    choose(b->cmbpno, "New");
    EXPECT_EQ(dialogs->messages(), (QStringList{"Do You Want To Add The Deleted Q.No:1?", "Do You Want To Add The Deleted Q.No:2?"}));
}

TEST_F(QuestionEditorTest, DeleteWithNewChosenDoesNothing) {
    choose(b->cmbmenu, blanks());
    b->chkdel->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(exists(indexPath()));
}

TEST_F(QuestionEditorTest, WeeklyTestsHandedBackAreSavedByTheAutoSave) {
    choose(b->cmbmenu, blanks());
    addQuestion("one", "a");
    dialogs->answer(vbYes);
    b->optwtest->click();
    f1217wte* w = Forms::find<f1217wte>();
    ASSERT_NE(w, nullptr);
    w->chk1[3]->setChecked(true);
    w->mnuclose->trigger();
    processEvents();
    EXPECT_TRUE(b->chkasave->isChecked());
    EXPECT_TRUE(b->model().saveNeeded);
    clock->t = clock->t.addSecs(20);
    fireTimer(b->Timer2);
    const QuestionIndexRecord r = indexRecord(1);
    EXPECT_EQ(r.WeeklySlots[2], 1);
    EXPECT_EQ(r.WeeklySlots.count('\1'), 1);
    EXPECT_FALSE(b->model().saveNeeded);
}

TEST_F(QuestionEditorTest, BackAsksToSaveOnlyAfterAnEdit) {
    choose(b->cmbmenu, blanks());
    addQuestion("one", "a");
    b->mnuback->trigger();
    processEvents();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(Forms::isLoaded<f1205bks>());

    b = Forms::show<f1205bks>(*context);
    choose(b->cmbclass, class6());
    choose(b->cmbsub, english());
    choose(b->cmbuno, lesson1());
    choose(b->cmbmenu, blanks());
    const QByteArray saved = fileBytes(indexPath());
    b->chk1[5]->setChecked(true);  // IMP Q
    dialogs->answer(vbNo);
    b->mnuback->trigger();
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Save?"});
    EXPECT_EQ(fileBytes(indexPath()), saved);
}

TEST_F(QuestionEditorTest, TheReaderGetsTheQuestionOrTheWholeMenu) {
    choose(b->cmbmenu, blanks());
    addQuestion("What sat?", "The cat");
    addQuestion("Where?", "On the mat");
    QSignalSpy requested(context.get(), &AppContext::applicationRequested);
    QSignalSpy prepared(&context->reader(), &ReaderModel::prepareWordsRequested);
    const QString sep = "*" + QString(43, '-') + "*";

    choose(b->cmbpno, "2");
    b->mnureader[2]->trigger();
    EXPECT_EQ(context->reader().title(), "1. Blanks");
    EXPECT_EQ(context->reader().text(),
              sep + "\r\nQ.2\r\nWhere?\r\n" + sep + "\r\nA.2\r\nOn the mat\r\n" + sep + "\r\n");
    EXPECT_EQ(context->reader().textFont(), b->txt3[1]->font().family());
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].value<AppContext::Application>(), AppContext::Application::Reader);
    EXPECT_EQ(prepared.size(), 1);

    b->mnureader[1]->trigger();
    EXPECT_EQ(context->reader().text(),
              sep + "\r\n      Q.1\r\n\r\nWhat sat?\r\n" + sep + "\r\n      Q.2\r\n\r\nWhere?\r\n" + sep + "\r\n");
    EXPECT_EQ(requested.size(), 2);
    EXPECT_EQ(prepared.size(), 2);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(QuestionEditorTest, PrintWritesTheNotesAndPrintsThem) {
    auto printer = std::make_shared<PdfPrinter>(m_dir->path());
    PrinterScope scope(printer);
    choose(b->cmbmenu, blanks());
    b->mnuprint->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Question"});
    addQuestion("What sat?", "The cat");
    b->txtsol[0]->setText("Our Village");
    dialogs->asked.clear();
    b->mnuprint->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Printed Successfully"});
    EXPECT_EQ(fileBytes("C:\\quenbar\\10Notes\\1. 1st Class\\1. English\\1. Lesson 1\\1. Blanks\\qno_1.dat"),
              "Our Village\r\n1. Blanks\r\nQ.1 What sat?\r\nA.1 The cat\r\n");
    ASSERT_EQ(printer->files.size(), 1);
    EXPECT_GT(QFileInfo(printer->files[0]).size(), 0);

    printer->cancel();
    dialogs->asked.clear();
    b->mnuprint->trigger();
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(QuestionEditorTest, APictureQuestionOpensItsPicture) {
    QSignalSpy viewers(context.get(), &AppContext::viewerRequested);
    choose(b->cmbmenu, blanks());
    b->mnuapic->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"This is Not Picture Menu"});
    EXPECT_EQ(viewers.size(), 0);

    dialogs->asked.clear();
    choose(b->cmbmenu, item(1, "Pictures", 50));
    EXPECT_TRUE(b->txt3[2]->isHidden());
    EXPECT_FALSE(b->txt3[3]->isHidden());
    EXPECT_EQ(b->txt3[3]->geometry(), b->txt3[2]->geometry());
    EXPECT_EQ(b->txt3[3]->toPlainText(), "xxxxxxxx.jpg");
    const QString folder = b->txt3[3]->toolTip();
    EXPECT_TRUE(folder.endsWith("1. Lesson 1\\")) << folder.toStdString();
    b->mnuapic->trigger();
    const QString path = folder + "xxxxxxxx.jpg";
    EXPECT_EQ(dialogs->messages(), QStringList{});  // the viewer says it is not found, once
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0][0].value<AppContext::Viewer>(), AppContext::Viewer::Pictures);
    EXPECT_EQ(viewers[0][1].toString(), path);
    EXPECT_FALSE(viewers[0][3].toBool());

    // A name that would leave its folder opens nothing.
    b->txt3[3]->setPlainText("..\\..\\x.jpg");
    dialogs->asked.clear();
    b->mnuapic->trigger();
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(viewers.size(), 1);
}

TEST_F(QuestionEditorTest, ToolItemsAskForTheirWindows) {
    QSignalSpy revision(context.get(), &AppContext::revisionRequested);
    QSignalSpy apps(context.get(), &AppContext::applicationRequested);
    QSignalSpy viewers(context.get(), &AppContext::viewerRequested);
    b->mnutest->trigger();
    ASSERT_EQ(revision.size(), 1);
    EXPECT_EQ(revision[0][0].toString(), class6());
    EXPECT_EQ(revision[0][1].toString(), english());
    b->mnuupload->trigger();
    ASSERT_EQ(apps.size(), 1);
    EXPECT_EQ(apps[0][0].value<AppContext::Application>(), AppContext::Application::Upload);
    b->mnuexplore->trigger();
    b->mnuhlp->trigger();
    ASSERT_EQ(viewers.size(), 2);
    EXPECT_EQ(viewers[0][0].value<AppContext::Viewer>(), AppContext::Viewer::Explorer);
    EXPECT_EQ(viewers[1][0].value<AppContext::Viewer>(), AppContext::Viewer::FormatsHelp);
    b->model().txttotdur = " 3 Min ";
    b->mnupst->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Time to be needed to speak the Page: 3 Min"});
}

TEST_F(QuestionEditorTest, RevisionNeedsAClassAndASubject) {
    QSignalSpy revision(context.get(), &AppContext::revisionRequested);
    choose(b->cmbclass, class6());  // the subject box is emptied
    b->mnutest->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Subject"});
    EXPECT_EQ(revision.size(), 0);
}

TEST_F(QuestionEditorTest, APageInBookModeIsNeverSavedAsAQuestion) {
    choose(b->cmbmenu, blanks());
    addQuestion("one", "a");
    const QByteArray index = fileBytes(indexPath());
    const QByteArray text = fileBytes(lessonSet() + "\\01mnu06\\01mnu06_001.dat");
    b->mnuopenb->trigger();
    ASSERT_TRUE(b->bookMode());
    b->txt3[1]->setPlainText("a line of the page");
    b->mnusave->trigger();
    b->chkasave->setChecked(true);
    fireTimer(b->Timer2);
    EXPECT_EQ(fileBytes(indexPath()), index);
    EXPECT_EQ(fileBytes(lessonSet() + "\\01mnu06\\01mnu06_001.dat"), text);
}

TEST_F(QuestionEditorTest, ClipsItemsRefuseOtherMenusAndOpenTheirViewer) {
    QSignalSpy viewers(context.get(), &AppContext::viewerRequested);
    choose(b->cmbmenu, blanks());
    const struct {
        QAction* item;
        const char* refusal;
    } refused[] = {{b->mnuaudio, "This is Not Audio/Video Menu()"},
                   {b->mnuvideo, "This is Not Video Menu"},
                   {b->mnutbl, "This Is Not Table"}};
    for (const auto& r : refused) {
        dialogs->asked.clear();
        r.item->trigger();
        EXPECT_EQ(dialogs->messages(), QStringList{r.refusal}) << r.refusal;
    }
    EXPECT_EQ(viewers.size(), 0);
    EXPECT_EQ(b->model().listIndex, 6);

    // Documents opens whatever the question names: "pdf" or "PDF" in the PDF window.
    const struct {
        const char* name;
        AppContext::Viewer viewer;
    } documents[] = {{"notes.pdf", AppContext::Viewer::Pdf},
                     {"NOTES.PDF", AppContext::Viewer::Pdf},
                     {"notes.Pdf", AppContext::Viewer::Documents},
                     {"notes.rtf", AppContext::Viewer::Documents}};
    b->model().mediaFolder = "C:\\quenbar\\2Docs\\x\\";
    for (const auto& d : documents) {
        b->txt3[3]->setPlainText(d.name);
        b->mnudocs1->trigger();
        ASSERT_FALSE(viewers.isEmpty());
        EXPECT_EQ(viewers.last()[0].value<AppContext::Viewer>(), d.viewer) << d.name;
        EXPECT_EQ(viewers.last()[1].toString(), QString("C:\\quenbar\\2Docs\\x\\") + d.name);
    }

    FakeRows rows;
    rows.captions[52] = "Videos";
    ASSERT_EQ(AddMenu(*context, 52, 0, path(), rows), 0);
    choose(b->cmbmenu, item(1, "Videos", 52));
    EXPECT_EQ(b->txt3[3]->toPlainText(), "xxxxxxxx.avi");
    const QString video = b->txt3[3]->toolTip() + "xxxxxxxx.avi";
    viewers.clear();
    for (QAction* a : {b->mnuaudio, b->mnuvideo}) {
        dialogs->asked.clear();
        a->trigger();
        EXPECT_EQ(dialogs->messages(), QStringList{});  // the viewer says it is not found, once
    }
    ASSERT_EQ(viewers.size(), 2);
    for (const auto& v : viewers) {
        EXPECT_EQ(v[0].value<AppContext::Viewer>(), AppContext::Viewer::Video);
        EXPECT_EQ(v[1].toString(), video);
    }

    choose(b->cmbclass, class6());  // no menu chosen
    dialogs->asked.clear();
    b->mnutbl->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Table"});
}

// A media name that would leave its folder is refused on saving as on opening; nothing is written.
TEST_F(QuestionEditorTest, AnUnsafeMediaNameIsRefusedAtSave) {
    const QString pictures = lessonSet() + "\\01mnu50\\01mnu50.dat";
    pick(b->cmbmenu, item(1, "Pictures", 50));
    ASSERT_EQ(b->cmbpno->currentText(), "New");
    typeInto(b->txt3[1], "Which way?", true);
    const QByteArray before = fileBytes(pictures);
    const struct {
        const char* name;
        bool refused;
    } names[] = {{"../../secret.jpg", true}, {"..\\secret.jpg", true}, {"sub/secret.jpg", true},
                 {"river.jpg", false}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        typeInto(b->txt3[3], QString::fromLatin1(n.name), true);
        dialogs->asked.clear();
        popup->shown.clear();
        b->mnusave->trigger();
        if (!n.refused) break;
        EXPECT_EQ(dialogs->messages(), QStringList{unsafeNameMessage(QString::fromLatin1(n.name))});
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(pictures), before);
        // Opening it says the same.
        dialogs->asked.clear();
        b->mnuapic->trigger();
        EXPECT_EQ(dialogs->messages(), QStringList{unsafeNameMessage(QString::fromLatin1(n.name))});
    }
    EXPECT_EQ(popup->shown, QStringList{"     Saved "});
    EXPECT_EQ(fileBytes(pictures).mid(36, 30), QByteArray("river.jpg").leftJustified(30, ' '));
}

// The page code is longer than its box shows: the whole code is its tool tip.
TEST_F(QuestionEditorTest, TheWholePageCodeShows) {
    pick(b->cmbmenu, blanks());
    typeInto(b->txt3[1], "What sat?", true);
    b->mnusave->trigger();
    ASSERT_EQ(b->txt2[0]->text(), "0106:0101:0101:0106:0001");
    EXPECT_EQ(b->txt2[0]->toolTip(), "0106:0101:0101:0106:0001");
    EXPECT_LT(b->txt2[0]->width(), b->txt2[0]->fontMetrics().horizontalAdvance(b->txt2[0]->text()));
}

// A viewer the form asks for knows where to go back.
TEST_F(QuestionEditorTest, AViewerOpenedFromTheFormReturnsToIt) {
    pick(b->cmbmenu, item(1, "Pictures", 50));
    b->mnuapic->trigger();
    EXPECT_EQ(context->opener(1206), kBookFormNo);
    FakeRows rows;
    rows.captions[52] = "Videos";
    ASSERT_EQ(AddMenu(*context, 52, 0, path(), rows), 0);
    pick(b->cmbmenu, item(1, "Videos", 52));
    b->mnuvideo->trigger();
    EXPECT_EQ(context->opener(1207), kBookFormNo);
}

// A menu whose question index is damaged (its count 0 over the questions it holds, negative,
// past its records or garbage; the index cut) is said in one box when the menu is chosen,
// shows no question number made from the count, and New's save writes nothing: question 1's
// text file is never written over.
TEST_F(QuestionEditorTest, ADamagedQuestionIndexIsSaidWhenTheMenuIsChosenAndNothingIsWrittenOverIt) {
    choose(b->cmbmenu, blanks());
    for (const char* q : {"one", "two", "three"}) addQuestion(q, "a");
    const QByteArray sound = fileBytes(indexPath());
    const QString firstText = lessonSet() + "\\01mnu06\\01mnu06_001.dat";
    const QByteArray question1 = fileBytes(firstText);
    const QString index = indexPath();
    const auto counted = [&](int16_t count) {
        QByteArray b = sound;
        putI16(b, QuestionIndexRecord::oCount, count);
        return b;
    };
    QByteArray garbage = sound;
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 37 + 11) & 0xFF);
    const struct {
        const char* name;
        QByteArray bytes;
        QString damage;
        const char* offer;  // the way on asked (answered No), after the damage
    } cases[] = {
        {"count 0 over its questions", counted(0), index + " holds 3 records, its header says 0", "3 questions"},
        {"count -5", counted(-5), index + " holds 3 records, its header says -5", "3 questions"},
        {"count 32767", counted(32767), index + " holds 3 records, its header says 32767", "3 questions"},
        {"garbage", garbage, index + " does not hold its own number in record 1", nullptr},
        // (Cut inside its last record alone is a question add cut off after its count.)
        {"cut inside a record before its last", sound.left(300 + 40), index + " ends inside record 2", "1 question"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(index, c.bytes);
        dialogs->asked.clear();
        dialogs->answer(vbNo);  // the question typed in the case before is not saved
        if (c.offer) dialogs->answer(vbNo);
        choose(b->cmbmenu, blanks());
        if (dialogs->messages().value(0) == "Do You Want To Save?") dialogs->asked.erase(dialogs->asked.begin());
        const QString said = "Damaged: " + c.damage;
        QStringList expected{said};
        if (c.offer)
            expected = {said + ".\r\nCount the " + c.offer + " " + index + " holds? The damaged file is kept as " + index +
                            ".damaged.",
                        said + ": nothing was written"};
        EXPECT_EQ(dialogs->messages(), expected);
        EXPECT_EQ(itemsOf(b->cmbpno), QStringList{"New"});
        for (QLineEdit* shown : {b->txt1[1], b->txt1[2]}) EXPECT_FALSE(shown->text().contains("-")) << shown->text().toStdString();
        EXPECT_NE(b->txt1[1]->text(), "Q.0");
        dialogs->asked.clear();
        b->txt3[1]->setPlainText("a new question");
        b->mnusave->trigger();
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_TRUE(dialogs->messages().first().startsWith("Damaged: " + c.damage)) << dialogs->messages().join('|').toStdString();
        EXPECT_EQ(fileBytes(index), c.bytes);
        EXPECT_EQ(fileBytes(firstText), question1);
    }
}

// A question past the index's count (its add cut off after its record, or the count set back)
// is said as the menu is chosen, naming the index and the question: No lists the questions
// counted and writes nothing; Yes counts it, and it is listed.
TEST_F(QuestionEditorTest, AQuestionPastTheIndexCountIsOfferedWhenTheMenuIsChosen) {
    choose(b->cmbmenu, blanks());
    for (const char* q : {"one", "two", "three"}) addQuestion(q, "a");
    const QByteArray sound = fileBytes(indexPath());
    QByteArray below = sound;
    putI16(below, QuestionIndexRecord::oCount, 2);
    const QString pictures = item(1, "Pictures", 50);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        writeFile(indexPath(), below);
        pick(b->cmbmenu, pictures);
        dialogs->asked.clear();
        dialogs->answer(yes ? vbYes : vbNo);
        pick(b->cmbmenu, blanks());
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join('|').toStdString();
        EXPECT_TRUE(dialogs->messages()[0].startsWith(indexPath() + " holds question 3 past its count (its header says 2)"))
            << dialogs->messages()[0].toStdString();
        EXPECT_EQ(itemsOf(b->cmbpno), yes ? (QStringList{"1", "2", "3", "New"}) : (QStringList{"1", "2", "New"}));
        EXPECT_EQ(fileBytes(indexPath()), yes ? sound : below);
        EXPECT_EQ(b->txt3[1]->toPlainText(), "one");
    }
}

// New under a menu whose index is damaged gives no number: nothing of the question shown
// before, of another menu, stays in the editor to be taken for this menu's new question.
TEST_F(QuestionEditorTest, NewUnderADamagedIndexLeavesNothingOfTheQuestionShownBefore) {
    FakeRows rows;
    rows.captions[7] = "Comprehension";
    ASSERT_EQ(AddMenu(*context, 7, 0, path(), rows), 0);
    pick(b->cmbuno, lesson1());  // the lesson's menus listed again, row 7 among them
    const QString other = item(1, "Comprehension", 7);
    pick(b->cmbmenu, other);
    addQuestion("What is the story about?", "a river");
    const QString otherIndex = lessonSet() + "\\01mnu07\\01mnu07.dat";
    QByteArray damaged = fileBytes(otherIndex);
    putI16(damaged, QuestionIndexRecord::oCount, 0);
    writeFile(otherIndex, damaged);
    pick(b->cmbmenu, blanks());
    addQuestion("one", "the first answer");
    ASSERT_EQ(b->txt3[1]->toPlainText(), "one");
    ASSERT_EQ(b->txt3[0]->toPlainText(), "1. Blanks");
    dialogs->asked.clear();
    dialogs->answer(vbNo);  // its count mend
    pick(b->cmbmenu, other);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages()[0].startsWith("Damaged: " + otherIndex)) << dialogs->messages()[0].toStdString();
    EXPECT_EQ(itemsOf(b->cmbpno), QStringList{"New"});
    for (QPlainTextEdit* box : {b->txt3[0], b->txt3[1], b->txt3[2]}) EXPECT_EQ(box->toPlainText(), "") << box->objectName().toStdString();
    for (QLineEdit* box : {b->txt1[1], b->txt1[2]}) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(fileBytes(otherIndex), damaged);
    // Nothing was typed: leaving the menu asks nothing.
    dialogs->asked.clear();
    pick(b->cmbmenu, blanks());
    EXPECT_EQ(dialogs->messages(), QStringList()) << dialogs->messages().join('|').toStdString();
    EXPECT_EQ(b->txt3[1]->toPlainText(), "one");
}

// A question whose text file is missing is said, naming the file, and the editor is emptied:
// neither the question shown before nor a new one typed and not saved stays under its number.
TEST_F(QuestionEditorTest, AQuestionWhoseTextFileIsMissingLeavesNothingOfWhatWasShownBefore) {
    const QString gone = twoQuestions();
    ASSERT_TRUE(QFile::remove(host(gone)));
    const QByteArray index = fileBytes(indexPath());
    const struct {
        const char* name;
        std::function<void()> before;  // what is on show when question 2 is chosen
    } cases[] = {
        {"question 1", [this] { pick(b->cmbpno, "1"); }},
        {"a new question typed and not saved", [this] {
             pick(b->cmbpno, "New");
             typeInto(b->txt3[1], "typed, not saved", true);
             dialogs->answer(vbNo);  // to "Do You Want To Save?"
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        ASSERT_NE(b->txt3[1]->toPlainText(), "");
        dialogs->asked.clear();
        pick(b->cmbpno, "2");
        QStringList said = dialogs->messages();
        said.removeAll("Do You Want To Save?");
        EXPECT_EQ(said, QStringList{"Question No.:2 Not Found( " + gone + " )"});
        EXPECT_EQ(b->cmbpno->currentText(), "2");
        for (QPlainTextEdit* box : {b->txt3[0], b->txt3[1], b->txt3[2]}) EXPECT_EQ(box->toPlainText(), "") << box->objectName().toStdString();
        for (QLineEdit* box : {b->txt1[1], b->txt1[2]}) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
        EXPECT_EQ(fileBytes(indexPath()), index);
        EXPECT_FALSE(exists(gone));
        // Nothing was typed since: going on asks nothing.
        dialogs->asked.clear();
        pick(b->cmbpno, "1");
        EXPECT_EQ(dialogs->messages(), QStringList());
        EXPECT_EQ(b->txt3[1]->toPlainText(), "one");
    }
}

// A question's text file zeroed, cut or of garbage is said when the question is chosen, naming
// the file; its texts are not shown as a question ("Q.0", a question cut mid-text).
TEST_F(QuestionEditorTest, ADamagedQuestionTextFileIsSaidWhenTheQuestionIsChosen) {
    choose(b->cmbmenu, blanks());
    for (const char* q : {"one", "two"}) addQuestion(q, "a");
    const QString text = lessonSet() + "\\01mnu06\\01mnu06_002.dat";
    const QByteArray sound = fileBytes(text);
    QByteArray garbage = sound;
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 53 + 7) & 0xFF);
    const struct {
        const char* name;
        QByteArray bytes;
        QString damage;
    } cases[] = {
        {"zeroed", QByteArray(sound.size(), '\0'), text + " does not hold question 2"},
        {"cut", sound.left(sound.size() - 12), text + QStringLiteral(" holds %1 bytes of its %2").arg(sound.size() - 12).arg(sound.size())},
        {"garbage", garbage, text + " does not hold question 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(text, c.bytes);
        choose(b->cmbpno, "1");
        dialogs->asked.clear();
        choose(b->cmbpno, "2");
        EXPECT_EQ(dialogs->messages(), QStringList{"Damaged: " + c.damage});
        EXPECT_NE(b->txt3[1]->toPlainText(), "two");
        EXPECT_EQ(fileBytes(text), c.bytes);
    }
}

// Question 2's text file zeroed, cut or of garbage, as a table of the damaged bytes made from the
// sound file.
namespace {
struct TextDamage {
    const char* name;
    QByteArray (*make)(const QByteArray& sound);
};
const TextDamage kTextDamages[] = {
    {"zeroed", [](const QByteArray& sound) { return QByteArray(sound.size(), '\0'); }},
    {"cut", [](const QByteArray& sound) { return sound.left(sound.size() - 12); }},
    {"garbage",
     [](const QByteArray& sound) {
         QByteArray g = sound;
         for (int i = 0; i < g.size(); ++i) g[i] = char((i * 53 + 7) & 0xFF);
         return g;
     }},
};
} // namespace

// The user's Save of a question whose text file is damaged keeps the damaged file beside it,
// byte for byte, before the typed question goes in, and the box names where; the question then
// loads. A second damage is kept as ".damaged2", the first copy as it was.
TEST_F(QuestionEditorTest, SavingOverADamagedQuestionTextKeepsTheDamagedFileBesideIt) {
    const QString text = twoQuestions();
    for (const TextDamage& c : kTextDamages) {
        SCOPED_TRACE(c.name);
        QStringList copies;
        QList<QByteArray> kept;
        for (const QString& typed : {QStringLiteral("two, typed anew"), QStringLiteral("two, typed again")}) {
            const QByteArray damaged = c.make(fileBytes(text));
            writeFile(text, damaged);
            pick(b->cmbpno, "1");
            dialogs->asked.clear();
            pick(b->cmbpno, "2");
            ASSERT_EQ(dialogs->messages().size(), 1);
            const QString damage = dialogs->messages().first();
            ASSERT_TRUE(damage.startsWith("Damaged: " + text)) << damage.toStdString();
            // Question 1's texts are not left on show as question 2's, for a Save to write; the
            // heading is the menu's title, never the damaged file's nothing.
            EXPECT_EQ(b->txt1[1]->text(), "Q.2");
            EXPECT_EQ(b->txt3[0]->toPlainText(), "1. Blanks");
            EXPECT_EQ(b->txt3[1]->toPlainText(), "");
            EXPECT_EQ(b->txt3[2]->toPlainText(), "");
            typeInto(b->txt3[1], typed, true);
            typeInto(b->txt3[2], "b", true);
            dialogs->asked.clear();
            popup->shown.clear();
            ASSERT_NO_FATAL_FAILURE(saveByKeys());
            const QString copy = text + (copies.isEmpty() ? ".damaged" : ".damaged2");
            copies << copy;
            kept << damaged;
            EXPECT_EQ(fileBytes(copy), damaged);
            EXPECT_EQ(popup->shown, QStringList{"     Saved "});
            EXPECT_EQ(dialogs->messages(),
                      QStringList{damage + ".\r\nQuestion 2 is saved; the damaged file is kept as " + copy + "."});
            // The typed question loads, said by nothing.
            pick(b->cmbpno, "1");
            dialogs->asked.clear();
            pick(b->cmbpno, "2");
            EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
            EXPECT_EQ(b->txt3[1]->toPlainText(), typed);
            EXPECT_EQ(b->txt3[0]->toPlainText(), "1. Blanks");
        }
        for (int i = 0; i < copies.size(); ++i) EXPECT_EQ(fileBytes(copies[i]), kept[i]) << copies[i].toStdString();
        EXPECT_FALSE(exists(text + ".damaged3"));
        for (const QString& copy : copies) QFile::remove(host(copy));
    }
}

// Auto Save's tick over a damaged question text writes nothing, keeps no copy, says it once and
// leaves a note on the form that stays over later ticks; the user's own Save decides, keeping
// the damaged file, and the note goes.
TEST_F(QuestionEditorTest, AutoSaveLeavesADamagedQuestionTextToTheUsersSave) {
    const QString text = twoQuestions();
    const QString note = "Auto Save waits: the text file of Question 2 is damaged; choose Save to decide.";
    for (const TextDamage& c : kTextDamages) {
        SCOPED_TRACE(c.name);
        const QByteArray damaged = c.make(fileBytes(text));
        writeFile(text, damaged);
        pick(b->cmbpno, "1");
        dialogs->asked.clear();
        pick(b->cmbpno, "2");
        ASSERT_EQ(dialogs->messages().size(), 1);
        const QString damage = dialogs->messages().first();
        if (!b->chkasave->isChecked()) QTest::mouseClick(b->chkasave, Qt::LeftButton, {}, clickedAt(b->chkasave));
        ASSERT_TRUE(b->chkasave->isChecked());
        typeInto(b->txt3[1], "two, typed anew", true);
        const QByteArray index = fileBytes(indexPath());
        dialogs->asked.clear();
        popup->shown.clear();
        for (int tick = 0; tick < 2; ++tick) {
            clock->t = clock->t.addSecs(20);
            fireTimer(b->Timer2);
            EXPECT_EQ(fileBytes(text), damaged);
            EXPECT_FALSE(exists(text + ".damaged"));
            EXPECT_EQ(fileBytes(indexPath()), index);
            EXPECT_EQ(autoSaveNote(), note);
        }
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
        EXPECT_EQ(popup->shown,
                  QStringList{damage + ": Auto Save leaves it; choose Save to write Question 2 and keep the damaged file beside it."});
        ASSERT_NO_FATAL_FAILURE(saveByKeys());
        EXPECT_EQ(fileBytes(text + ".damaged"), damaged);
        EXPECT_EQ(autoSaveNote(), QString());
        QFile::remove(host(text + ".damaged"));
    }
}

// A damaged text file whose copy can't be written (the disk full) is not written over: the Save
// writes nothing and says why. A disk that fills after the copy, before the question is in,
// leaves no copy behind either. With room again, the Save keeps it.
TEST_F(QuestionEditorTest, ADamagedQuestionTextThatCantBeKeptIsNotWrittenOver) {
    struct Restore {
        ~Restore() { setFreeDiskBytes(-1); }
    } restore;
    const QString text = twoQuestions();
    const QByteArray damaged = kTextDamages[0].make(fileBytes(text));
    writeFile(text, damaged);
    pick(b->cmbpno, "1");
    pick(b->cmbpno, "2");
    typeInto(b->txt3[1], "two, typed anew", true);
    const QByteArray index = fileBytes(indexPath());
    const QString full = systemErrorText(ENOSPC);
    const struct {
        const char* name;
        int64_t free;
        QString said;
    } cases[] = {
        {"no room for the copy", 10,
         "Question Not Saved: The damaged text file could not be kept as " + text + ".damaged: " + full + ": nothing was written"},
        {"no room for the question after it", damaged.size() + 5, "Question Not Saved: " + full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setFreeDiskBytes(c.free);
        dialogs->asked.clear();
        popup->shown.clear();
        ASSERT_NO_FATAL_FAILURE(saveByKeys());
        setFreeDiskBytes(-1);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().first().startsWith(c.said)) << dialogs->messages().first().toStdString();
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(text), damaged);
        EXPECT_EQ(fileBytes(indexPath()), index);
        EXPECT_FALSE(exists(text + ".damaged"));
        EXPECT_EQ(b->txt3[1]->toPlainText(), "two, typed anew");
    }
    dialogs->asked.clear();
    ASSERT_NO_FATAL_FAILURE(saveByKeys());
    EXPECT_EQ(fileBytes(text + ".damaged"), damaged);
    EXPECT_FALSE(exists(text + ".damaged2"));
}

// A text file damaged while its question is on show (a disk fault, another program; cut to 40
// bytes among the damages) is named as damage, never as another copy's save: Auto Save's tick
// writes nothing and leaves its note, the user's Save asks nothing, names the damage and keeps the
// damaged file beside the question written, and what was typed stays on show throughout.
TEST_F(QuestionEditorTest, ATextDamagedWhileOnShowIsNamedAsDamageAndTheTypingStays) {
    const QString text = twoQuestions();
    pick(b->cmbpno, "1");
    pick(b->cmbpno, "2");
    typeInto(b->txt3[1], "Which two numbers make ten?", true);
    ASSERT_NO_FATAL_FAILURE(saveByKeys());
    ASSERT_GT(fileBytes(text).size(), 40);
    std::vector<TextDamage> damages(std::begin(kTextDamages), std::end(kTextDamages));
    damages.push_back({"cut to 40 bytes", [](const QByteArray& sound) { return sound.left(40); }});
    for (const TextDamage& c : damages) {
        SCOPED_TRACE(c.name);
        pick(b->cmbpno, "1");
        pick(b->cmbpno, "2");
        if (!b->chkasave->isChecked()) QTest::mouseClick(b->chkasave, Qt::LeftButton, {}, clickedAt(b->chkasave));
        ASSERT_TRUE(b->chkasave->isChecked());
        const QString typed = QStringLiteral("five and five, %1").arg(c.name);
        typeInto(b->txt3[2], typed, true);
        const QByteArray damaged = c.make(fileBytes(text));
        writeFile(text, damaged);
        const QByteArray index = fileBytes(indexPath());
        dialogs->asked.clear();
        popup->shown.clear();
        clock->t = clock->t.addSecs(20);
        fireTimer(b->Timer2);
        EXPECT_EQ(autoSaveNote(), "Auto Save waits: the text file of Question 2 is damaged; choose Save to decide.");
        ASSERT_EQ(popup->shown.size(), 1) << popup->shown.join('|').toStdString();
        const QString damage = popup->shown.first().section(": Auto Save leaves it", 0, 0);
        EXPECT_TRUE(damage.startsWith("Damaged: " + text)) << damage.toStdString();
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
        EXPECT_EQ(fileBytes(text), damaged);
        EXPECT_EQ(fileBytes(indexPath()), index);
        EXPECT_EQ(b->txt3[2]->toPlainText(), typed);

        ASSERT_NO_FATAL_FAILURE(saveByKeys());
        EXPECT_EQ(dialogs->messages(), QStringList{damage + ".\r\nQuestion 2 is saved; the damaged file is kept as " + text + ".damaged."});
        EXPECT_EQ(fileBytes(text + ".damaged"), damaged);
        EXPECT_TRUE(fileBytes(text).contains(typed.toLatin1()));
        EXPECT_EQ(b->txt3[1]->toPlainText(), "Which two numbers make ten?");
        EXPECT_EQ(b->txt3[2]->toPlainText(), typed);
        EXPECT_EQ(autoSaveNote(), QString());
        QFile::remove(host(text + ".damaged"));
    }
}

// Two copies showing the same question with Auto Save ticked: a tick writes only what this copy
// changed since the question was shown or saved. With nothing changed it writes nothing, even
// while the other copy holds the files (the two never meet), and the other copy's save of the
// question comes on show quietly; what is typed after it goes over it at the next tick, unrefused.
// A new question never typed into is not made by a tick.
TEST_F(QuestionEditorTest, AutoSaveWritesOnlyWhatChangedAndTakesAnotherCopysSaveQuietly) {
    const QString text = twoQuestions();
    pick(b->cmbpno, "1");
    pick(b->cmbpno, "2");
    QTest::mouseClick(b->chkasave, Qt::LeftButton, {}, clickedAt(b->chkasave));
    ASSERT_TRUE(b->chkasave->isChecked());
    // A coarse 20-second timer would come due on the same whole seconds as another copy's.
    EXPECT_EQ(b->Timer2->timerType(), Qt::PreciseTimer);
    const auto tick = [this] {
        clock->t = clock->t.addSecs(20);
        fireTimer(b->Timer2);
    };
    const QByteArray index = fileBytes(indexPath()), sound = fileBytes(text);
    dialogs->asked.clear();
    popup->shown.clear();
    {
        OtherCopyLock held;
        ASSERT_TRUE(held.lock(host(indexPath())));
        tick();
        EXPECT_EQ(autoSaveNote(), QString());
    }
    tick();
    EXPECT_EQ(fileBytes(indexPath()), index);
    EXPECT_EQ(fileBytes(text), sound);
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();

    // The other copy saves question 2.
    QByteArray theirs = sound;
    ASSERT_EQ(theirs.count("two"), 1);
    theirs.replace("two", "TWO");
    writeFile(text, theirs);
    tick();
    EXPECT_EQ(b->txt3[1]->toPlainText(), "TWO");
    EXPECT_EQ(autoSaveNote(), QString());
    EXPECT_TRUE(b->chkasave->isChecked());
    EXPECT_EQ(fileBytes(text), theirs);
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();

    typeInto(b->txt3[2], "b and c", true);
    tick();
    EXPECT_EQ(popup->shown, QStringList{"     Saved "});
    EXPECT_EQ(autoSaveNote(), QString());
    EXPECT_TRUE(fileBytes(text).contains("TWO"));
    EXPECT_TRUE(fileBytes(text).contains("b and c"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();

    pick(b->cmbpno, "New");
    QTest::mouseClick(b->chkasave, Qt::LeftButton, {}, clickedAt(b->chkasave));
    ASSERT_TRUE(b->chkasave->isChecked());
    const QByteArray two = fileBytes(indexPath());
    for (int i = 0; i < 2; ++i) tick();
    EXPECT_EQ(fileBytes(indexPath()), two);
    EXPECT_FALSE(exists(questionText(3)));
}
