// Every read-then-write of the suite against a second copy on the same files that saves between
// the read and the write: the one question is asked once, with the file free; Yes keeps and shows
// theirs, No writes ours over it, Cancel writes nothing and keeps our edit. A read-ask-write that
// changes only what the user was asked about asks nothing and loses nothing.
//
// scripts/check-two-copies-table.py keeps the table whole from the code: every function of src
// that saves through writeIfAsShown or saveOverAnother (or writes with Unshown::Compared) is
// named by a row here; every other write of a record file says at its call site why it needs
// none (plat::Unshown).
#include "writtencount.h"
#include "activitycodes.h"
#include "storedpaper.h"
#include "papersupport.h"
#include "settingsfile.h"
#include "typedquestion.h"
#include "uploadsupport.h"

#include "books/booklists.h"
#include "books/questionfiles.h"
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "papers/activitycodefile.h"
#include "upload/mediafiles.h"
#include "suite/mediaindex.h"
#include "lists/itemtext.h"
#include "lists/listio.h"
#include "lists/listedit.h"
#include "papers/paperfiles.h"
#include "papers/headingfiles.h"
#include "papers/papergrid.h"
#include "papers/paperstore.h"
#include "papers/paperviews.h"
#include "dictionary/mdicstore.h"
#include "dictionary/dictwordmodel.h"
#include "formats/mtitles.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "shell/mshell.h"
#include "suite/mconfig.h"
#include "suite/minstall.h"
#include "suite/mpathfile.h"
#include "suite/msettings.h"
#include "teaching/dayrecord.h"
#include "teaching/m1304orv.h"
#include "upload/muploadd.h"
#include "upload/specialdata.h"
#include "upload/timetable.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <utility>

using namespace plat;

namespace {
// Our copy's save and the other copy's save of one path.
struct Row {
    QStringList names;                     // the functions of src on this path
    std::function<void()> showBoth;        // both copies show the record (its files made afresh)
    std::function<void()> theirSave;       // the other copy edits and saves
    // Ours edits and saves as the user does; what became of it where the path gives it back.
    std::function<std::optional<ShownSave>()> ourSave;
    std::function<QByteArray()> stored;    // the bytes the path writes
    std::function<bool()> editKept;        // our edit still on show
    QByteArray mine;                       // bytes only our edit writes
    QString about;                         // what is saved ("Question 2")
    bool asks = true;                      // false: the write changes only what was asked; nothing to ask
    std::function<bool()> theirsShown = {};  // after Yes: the other copy's save on show
    std::optional<int16_t> askedFirst = {};  // the answer to a question the path asks before
    std::function<QByteArray()> theirsSaved = {};  // the other copy saved while our question was up: what it left
    // A block saved entry by entry: asks false, the other copy's bytes kept beside ours; asks
    // true, the question's start (a pattern) naming the one entry both changed.
    QByteArray alsoKept = {};
    QString named = {};
};

// The questions about another copy's save among the boxes asked, whatever they name.
int changedAsked(const QStringList& boxes) {
    const QString tail = changedQuestion(QString()).mid(int(qsizetype(sizeof(" was")) - 1));  // " was" or " were" before it
    return int(std::count_if(boxes.begin(), boxes.end(), [&](const QString& b) { return b.endsWith(tail); }));
}

// The one check of a row: each answer, on files made afresh.
void checkRow(ScriptedDialogs& dialogs, const Row& row) {
    const struct {
        int16_t answer;
        ShownSave result;
    } answers[] = {{vbYes, ShownSave::TheirsShown}, {vbNo, ShownSave::Saved}, {vbCancel, ShownSave::Cancelled}};
    for (const auto& a : answers) {
        if (!row.asks && a.answer != vbYes) continue;
        SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(row.names.join(u'/')).arg(a.answer).toStdString());
        row.showBoth();
        row.theirSave();
        QByteArray theirs = row.stored();
        dialogs.asked.clear();
        if (row.askedFirst) dialogs.answer(*row.askedFirst);
        if (row.asks || row.alsoKept.isEmpty()) dialogs.answer(a.answer);
        const std::optional<ShownSave> result = row.ourSave();
        const QByteArray after = row.stored();
        if (!row.asks) {
            EXPECT_EQ(changedAsked(dialogs.messages()), 0) << dialogs.messages().join(u'|').toStdString();
            EXPECT_TRUE(after.contains(row.mine)) << dialogs.messages().join(u'|').toStdString();
            if (!row.alsoKept.isEmpty()) {
                EXPECT_TRUE(after.contains(row.alsoKept)) << "the other copy's change was lost";
            }
            continue;
        }
        EXPECT_EQ(changedAsked(dialogs.messages()), 1) << dialogs.messages().join(u'|').toStdString();
        if (!row.named.isEmpty()) {
            const QStringList boxes = dialogs.messages();
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                    [&](const QString& b) { return QRegularExpression(row.named).match(b).hasMatch(); }))
                << "the question names no entry: " << boxes.join(u'|').toStdString();
        }
        if (result) {
            EXPECT_EQ(*result, a.result);
        }
        if (row.theirsSaved) theirs = row.theirsSaved();
        if (a.answer == vbYes && row.theirsShown) {
            EXPECT_TRUE(row.theirsShown());
        }
        if (a.answer == vbNo) {
            EXPECT_TRUE(row.mine.isEmpty() ? after != theirs : after.contains(row.mine));
        } else {
            EXPECT_TRUE(after == theirs) << "the other copy's save was not kept: " << theirs.size() << " bytes before, "
                                         << after.size() << " after, first difference at "
                                         << std::mismatch(theirs.begin(), theirs.end(), after.begin(), after.end()).first - theirs.begin();
            if (!row.mine.isEmpty()) {
                EXPECT_FALSE(after.contains(row.mine));
            }
        }
        if (a.answer == vbCancel) {
            EXPECT_TRUE(row.editKept());
        }
        dialogs.asked.clear();
    }
}

class TypedDay : public DayGridView {
public:
    QString text;
    QString time1;  // period 1's start time, typed over its free row
    // Every period free, as a new table's day shows it.
    QString cell(int column, int period) const override {
        if (column == 1) return period == 1 && !time1.isEmpty() ? time1 : QStringLiteral("AVAILBL");
        return column == 8 ? QStringLiteral("N") : QStringLiteral("NIL");
    }
    QString info() const override { return text; }
    QString dayStatus() const override { return QStringLiteral("Y"); }
    QString dateText() const override { return {}; }
};

class TypedHeadings : public HeadingsView {
public:
    QString classFolder() const override { return QStringLiteral(" c01 "); }
    void addHeading(int, const QString&) override {}
    QString headingCode() const override { return code; }
    QString headingText() const override { return text; }
    QString headingFontName() const override { return QStringLiteral("Arial"); }
    double headingFontSize() const override { return 13.5; }
    QString code, text;
};

} // namespace

// The paths of the windows that show a record and save it: the e-books, TAVRIN TIME TABLE,
// the papers and the lists. Each row calls the routine its window saves with, through the
// question as the window asks it.
class TwoCopiesTable : public PapersTest {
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
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07"));
    }
    SelectionRecord menu;  // the Blanks menu of Lesson 1
    static QString menuSet() { return lessonSet() + QStringLiteral("\\01mnu06"); }
    static QString questionIndex() { return menuSet() + QStringLiteral("\\01mnu06.dat"); }
    static QString questionText(int n) { return menuSet() + QStringLiteral("\\01mnu06_%1.dat").arg(n, 3, 10, QChar(u'0')); }
    void questions(int n) {
        QDir(host(menuSet())).removeRecursively();
        makeDirs(menuSet());
        TypedQuestion e;
        for (int16_t k = 1; k <= n; ++k) {
            FileInfo fi;
            int16_t number = 0;
            ASSERT_EQ(SaveQuestionRecord(menu, fi, number, 1, e), ShownSave::Saved);
        }
    }
    QByteArray questionFiles(int n) const { return fileBytes(questionIndex()) + fileBytes(questionText(n)); }
};

TEST_F(TwoCopiesTable, EveryShownRecordSavedOverAnotherCopysSaveAsksOnceAndLosesNothing) {
    // E-BOOKS: question 2 shown in both copies.
    TypedQuestion ours, theirs;
    ShownQuestion oursShown, theirsShown;
    const auto loadQuestion = [&](TypedQuestion& e, ShownQuestion& shown) {
        QuestionIndexRecord r;
        r.QNo = 2;
        uint8_t isNew = 0;
        ASSERT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), menu, r, isNew, e, &shown), 0);
        e.question = e.shownQuestion;
    };
    // As the window saves: part by part, asking only about a part both copies changed; a
    // question deleted meanwhile as a whole.
    const auto saveQuestionAsShown = [&] {
        FileInfo fi;
        int16_t n = 2;
        ComparedParts parts;
        const auto writeMine = [&](bool over) { return SaveQuestionRecord(menu, fi, n, 0, ours, &oursShown, over, nullptr, nullptr, &parts); };
        const ShownSave saved = saveEntriesOverAnother(
            [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
                parts.chosen = chosen;
                const ShownSave s = writeMine(false);
                found = parts.found;
                return s;
            },
            [&] { loadQuestion(ours, oursShown); });
        return saved == ShownSave::ChangedByAnother ? saveOverAnother(QStringLiteral("Question 2"), writeMine, [&] { loadQuestion(ours, oursShown); })
                                                    : saved;
    };
    Row question{
        {"saveOnShow", "SaveQuestionRecord"},
        [&] {
            questions(3);
            loadQuestion(ours, oursShown);
            loadQuestion(theirs, theirsShown);
        },
        [&] {
            theirs.question = QStringLiteral("Theirs: the dog ___.");
            FileInfo fi;
            int16_t n = 2;
            ASSERT_EQ(SaveQuestionRecord(menu, fi, n, 0, theirs, &theirsShown), ShownSave::Saved);
        },
        [&] {
            ours.question = QStringLiteral("Mine: the owl ___.");
            return saveQuestionAsShown();
        },
        [&] { return questionFiles(2); },
        [&] { return ours.question.startsWith(QStringLiteral("Mine")); },
        "Mine: the owl",
        QStringLiteral("Question 2")};
    question.theirsShown = [&] { return ours.question.startsWith(QStringLiteral("Theirs")); };
    question.named = QStringLiteral("^The question text of question 2 was changed");
    // They give question 2 another answer, we another question text: nothing asked, both kept.
    Row questionParts = question;
    questionParts.showBoth = [&] {
        question.showBoth();
        ours.answer = theirs.answer = QStringLiteral("sat");
    };
    questionParts.theirSave = [&] {
        theirs.answer = QStringLiteral("Theirs: lay");
        FileInfo fi;
        int16_t n = 2;
        ASSERT_EQ(SaveQuestionRecord(menu, fi, n, 0, theirs, &theirsShown), ShownSave::Saved);
    };
    questionParts.asks = false;
    questionParts.alsoKept = "Theirs: lay";
    questionParts.named = {};

    // E-BOOKS: the lesson title shown in both copies.
    std::optional<QString> titleOurs, titleTheirs;
    QString titleOnShow;
    const auto titleBytes = [&] {
        QString t;
        EXPECT_EQ(ReadLessonTitle(class6(), english(), lesson1(), t), 0);
        return toAnsi(t);
    };
    const Row lessonTitle{
        {"SaveLessonTitle"},
        [&] {
            ASSERT_EQ(SaveLessonTitle(class6(), english(), lesson1(), QStringLiteral("Lesson 1"), std::nullopt, false), ShownSave::Saved);
            QString t;
            ASSERT_EQ(ReadLessonTitle(class6(), english(), lesson1(), t), 0);
            titleOurs = titleTheirs = titleOnShow = t;
        },
        [&] {
            ASSERT_EQ(SaveLessonTitle(class6(), english(), lesson1(), QStringLiteral("Titulo B leccion"), titleTheirs, false),
                      ShownSave::Saved);
        },
        [&] {
            titleOnShow = QStringLiteral("Título A lección");
            QString now;
            return saveOverAnother(
                QStringLiteral("The lesson title"),
                [&](bool over) { return SaveLessonTitle(class6(), english(), lesson1(), titleOnShow, titleOurs, over, &now); },
                [&] { titleOnShow = now; });
        },
        titleBytes,
        [&] { return titleOnShow == QStringLiteral("Título A lección"); },
        toAnsi(QStringLiteral("Título A lección")),
        QStringLiteral("The lesson title")};

    // TAVRIN TIME TABLE: day 1 shown in both copies.
    FileInfo days;
    days.FullPath = QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07\\01c07orj.dat");
    days.RecordLength = DayRecord::kLength;
    DayRecord dayOurs, dayTheirs;
    ShownRecord dayOursShown, dayTheirsShown;
    TypedDay gridOurs, gridTheirs;
    // As the window saves: period by period, asking only about a part both copies changed.
    const auto saveDayAsShown = [&] {
        ComparedParts parts;
        return saveEntriesOverAnother(
            [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
                parts.chosen = chosen;
                const ShownSave s = SaveDayRecord(days, dayOurs, gridOurs, &dayOursShown, false, nullptr, &parts);
                found = parts.found;
                return s;
            },
            [] {});
    };
    Row timeTable{
        {"saveDay", "SaveDayRecord"},
        [&] {
            QFile::remove(host(days.FullPath));
            ASSERT_EQ(CreateTimeTableFile(days), 0);
            FileList opened;
            dayOurs.DayNo = dayTheirs.DayNo = 1;
            ASSERT_EQ(ReadDayPage(opened, days, dayOurs, &dayOursShown), 0);
            ASSERT_EQ(ReadDayPage(opened, days, dayTheirs, &dayTheirsShown), 0);
            gridOurs.text = gridTheirs.text = {};
            gridOurs.time1 = gridTheirs.time1 = {};
        },
        [&] {
            gridTheirs.text = QStringLiteral("theirs: sports day");
            ASSERT_EQ(SaveDayRecord(days, dayTheirs, gridTheirs, &dayTheirsShown), ShownSave::Saved);
        },
        [&] {
            gridOurs.text = QStringLiteral("mine: exams");
            return saveDayAsShown();
        },
        [&] { return fileBytes(days.FullPath); },
        [&] { return gridOurs.text == QStringLiteral("mine: exams"); },
        "mine: exams",
        QStringLiteral("The time table of 1-January")};
    timeTable.named = QStringLiteral("^The additional info of the time table of 1-January was changed");
    // They give the day another info, we period 1 a start time: nothing asked, both kept.
    Row timeTableParts = timeTable;
    timeTableParts.ourSave = [&] {
        gridOurs.time1 = QStringLiteral("09:15AM");
        return saveDayAsShown();
    };
    timeTableParts.mine = "09:15AM";
    timeTableParts.asks = false;
    timeTableParts.alsoKept = "theirs: sports day";
    timeTableParts.named = {};

    // QUESTION BANK: "Do You Want To Add The Deleted Q.No:1?" is up while the other copy saves a
    // new question 4; Yes takes question 1 back and question 4 stays counted.
    const Row reuse{
        {"ReuseDeletedQuestion"},
        [&] {
            questions(3);
            ASSERT_EQ(DeleteMenuQuestion(context->fileList(), menu, 1), 2);
        },
        [] {},
        [&] {
            bool saved = false;
            dialogs->whileUp = [&]() -> std::shared_ptr<void> {
                if (std::exchange(saved, true)) return nullptr;
                TypedQuestion other;
                other.question = QStringLiteral("Saved by the other copy");
                FileInfo fi;
                int16_t n = 0;
                EXPECT_EQ(SaveQuestionRecord(menu, fi, n, 1, other), ShownSave::Saved);
                EXPECT_EQ(n, 4);
                return nullptr;
            };
            int16_t number = 0;
            EXPECT_EQ(ReuseDeletedQuestion(context->fileList(), menu, number), 2);
            dialogs->whileUp = nullptr;
            EXPECT_EQ(number, 1);
            const QByteArray index = fileBytes(questionIndex());
            EXPECT_EQ(writtenCount(QuestionIndexRecord::decode(index.left(300)), QuestionIndexRecord::oCount, 2), 4);
            EXPECT_EQ(QuestionIndexRecord::decode(index.left(300)).InUse, 1);
            EXPECT_EQ(QuestionIndexRecord::decode(index.mid(900, 300)).InUse, 1);
            // The next new question takes number 5: question 4's text is never written over.
            TypedQuestion next;
            FileInfo fi;
            int16_t n = 0;
            EXPECT_EQ(SaveQuestionRecord(menu, fi, n, 1, next), ShownSave::Saved);
            EXPECT_EQ(n, 5);
            return ShownSave::Saved;
        },
        [&] { return fileBytes(questionText(4)); },
        [] { return true; },
        "Saved by the other copy",
        QStringLiteral("Question 1"),
        false};

    // QUESTION BANK: Delete marks question 2 deleted, its record read and written under one lock;
    // the other copy's save of question 2 just before stays.
    const Row remove{
        {"DeleteMenuQuestion"},
        [&] { questions(3); },
        [&] {
            TypedQuestion other;
            other.question = QStringLiteral("Changed by the other copy");
            FileInfo fi;
            int16_t n = 2;
            ASSERT_EQ(SaveQuestionRecord(menu, fi, n, 0, other), ShownSave::Saved);
        },
        [&] {
            EXPECT_EQ(DeleteMenuQuestion(context->fileList(), menu, 2), 2);
            EXPECT_EQ(QuestionIndexRecord::decode(record(questionIndex(), 300, 2)).InUse, 0);
            EXPECT_EQ(writtenCount(QuestionIndexRecord::decode(record(questionIndex(), 300, 1)), QuestionIndexRecord::oCount, 2), 3);
            return ShownSave::Saved;
        },
        [&] { return fileBytes(questionText(2)); },
        [] { return true; },
        "Changed by the other copy",
        QStringLiteral("Question 2"),
        false};

    // UPLOAD DATA > TavrinData: both upload windows show 1st Class's days; they upload day 1.
    FileInfo classDays;
    std::unique_ptr<UploadForm> upOurs, upTheirs;
    std::unique_ptr<UploadHandlers> handsOurs, handsTheirs;
    const auto editDays = [](UploadForm& f, int line, const QString& text) {
        QStringList lines = UploadLines(f.txtmsg);
        lines[line] = text;
        f.txtmsg = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    };
    Row uploadDays{
        {"mnuorv_Click", "UploadTimeTable", "PutDayRecord"},
        [&] {
            TimeTableFile(IndexedItem(1, "1st Class", 6, ItemBlanks(context->fileAidTable())), classDays);  // names it, made below
            QFile::remove(host(classDays.FullPath));
            ASSERT_EQ(CreateTimeTableFile(classDays), 0);
            for (auto* up : {&upOurs, &upTheirs}) {
                auto& hands = up == &upOurs ? handsOurs : handsTheirs;
                hands.reset();
                *up = std::make_unique<UploadForm>();
                hands = std::make_unique<UploadHandlers>(**up, *context);
                for (int i = 1; i <= 23; ++i) (*up)->cmbclass.items << QStringLiteral("Class %1").arg(i);
                (*up)->cmbclass.index = 5;
                hands->mnuorv_Click(1);
            }
        },
        [&] {
            editDays(*upTheirs, 2, QStringLiteral("<Y><1-Jan(1)><theirs>#"));
            handsTheirs->mnuorv_Click(2);
            ASSERT_TRUE(upTheirs->txtmsg.isEmpty()) << dialogs->messages().join(u'|').toStdString();
        },
        [&]() -> std::optional<ShownSave> {
            editDays(*upOurs, 2, QStringLiteral("<N><1-Jan(1)><mine>#"));
            handsOurs->mnuorv_Click(2);
            return std::nullopt;
        },
        [&] { return fileBytes(classDays.FullPath); },
        [&] { return upOurs->txtmsg.contains(QStringLiteral("<mine>")); },
        "mine",
        QStringLiteral("Day 1 of 1st Class")};
    uploadDays.theirsShown = [&] { return upOurs->txtmsg.contains(QStringLiteral("<theirs>")); };
    uploadDays.named = QStringLiteral("^The additional info of 1-Jan\\(1\\) of the time table of Class 6 was changed");
    // Day 1 shown in both: they give it an info, we period 2 a start; nothing asked, both kept.
    Row uploadOtherPart = uploadDays;
    uploadOtherPart.ourSave = [&]() -> std::optional<ShownSave> {
        editDays(*upOurs, 4, QStringLiteral("<10:00AM><><><3><8><Y><40>#"));
        handsOurs->mnuorv_Click(2);
        return std::nullopt;
    };
    uploadOtherPart.mine = "10:00AM";
    uploadOtherPart.asks = false;
    uploadOtherPart.named.clear();
    uploadOtherPart.alsoKept = "theirs";
    // Days 1 and 2 shown in both: they upload day 1, we day 2; nothing asked, both kept.
    Row uploadOtherDay = uploadDays;
    uploadOtherDay.showBoth = [&, showDay1 = uploadDays.showBoth] {
        showDay1();
        for (UploadForm* up : {upOurs.get(), upTheirs.get()}) {
            up->cmbtopage.choose(1);
            up->cmbpno.choose(0);
        }
        ASSERT_TRUE(UploadLines(upOurs->txtmsg).value(54).contains(QStringLiteral("(2)>"))) << upOurs->txtmsg.toStdString();
    };
    uploadOtherDay.ourSave = [&]() -> std::optional<ShownSave> {
        editDays(*upOurs, 54, QStringLiteral("<N><2-Jan(2)><mine>#"));
        handsOurs->mnuorv_Click(2);
        return std::nullopt;
    };
    uploadOtherDay.asks = false;
    uploadOtherDay.named.clear();
    uploadOtherDay.alsoKept = "theirs";

    // PAPER TITLE: the title of weekly exam 3 shown in both copies.
    SelectionRecord exam;
    PaperTextRecord shownText;
    ShownRecord textOurs, textTheirs;
    PaperTextRecord ourEdit;
    const QString titleFile = weekly() + QStringLiteral("\\01wte03qhdg.dat");
    Row paperTitle{
        {"storeText", "SaveHeadingText"},
        [&] {
            choose(3);
            PaperRecord r;
            ASSERT_EQ(GetPaperSelection(exam, r, chain), 0);
            QFile::remove(host(titleFile));
            shownText = PaperTextRecord();
            shownText.Texts[1] = QStringLiteral("3. Week 3");
            ASSERT_EQ(LoadHeadingText(exam, shownText, 0, &textOurs), 0);
            ASSERT_EQ(LoadHeadingText(exam, shownText, 0, &textTheirs), 0);
            ourEdit = PaperTextRecord();
        },
        [&] {
            PaperTextRecord edit;
            edit.Texts[1] = QStringLiteral("Week 3 (B)");
            ASSERT_EQ(SaveHeadingText(exam, edit, 1, &textTheirs, false), ShownSave::Saved);
        },
        [&] {
            ourEdit.Texts[1] = QStringLiteral("Week 3 (A)");
            QByteArray now;
            return saveOverAnother(
                QStringLiteral("The title"),
                [&](bool over) { return SaveHeadingText(exam, ourEdit, 1, &textOurs, over, &now); },
                [&] { ourEdit = PaperTextRecord::decode(now); });
        },
        [&] { return fileBytes(titleFile); },
        [&] { return ourEdit.Texts[1] == QStringLiteral("Week 3 (A)"); },
        "Week 3 (A)",
        QStringLiteral("The title")};

    // SUBJECTS/CLASSES MENU and every list form: the class list shown in both copies; they rename
    // 1st Class, we rename it too.
    QByteArray classList;
    FakeRows listOurs, listTheirs;
    AppContext theirContext;
    const auto asThem = [&](auto act) {
        setInstalledContext(&theirContext);
        act();
        setInstalledContext(context.get());
    };
    const Row lists{
        {"saveRows", "SaveClassList"},
        [&] {
            if (classList.isEmpty()) classList = fileBytes(kClassList);
            writeFile(kClassList, classList);
            listOurs = FakeRows();
            listTheirs = FakeRows();
            ASSERT_EQ(LoadClassList(listOurs), 0);
            asThem([&] { ASSERT_EQ(LoadClassList(listTheirs), 0); });
        },
        [&] {
            listTheirs.texts[6] = QStringLiteral("Sixth Standard");
            asThem([&] { ASSERT_EQ(SaveClassList(listTheirs), 0); });
        },
        [&]() -> std::optional<ShownSave> {
            for (size_t i = 1; i <= 52; ++i) listOurs.visible[i] = true;
            listOurs.texts[6] = QStringLiteral("Class Six");
            SaveClassList(listOurs);
            return std::nullopt;
        },
        [&] { return fileBytes(kClassList); },
        [&] { return listOurs.visible[6] && listOurs.texts[6] == QStringLiteral("Class Six"); },
        "Class Six",
        QStringLiteral("The list of classes")};

    // HEADINGS: heading 1 of the English list shown in both copies.
    TypedHeadings headOurs, headTheirs;
    HeadingRecord headRead;
    ShownRecord headOursShown, headTheirsShown;
    const QString headings = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\qahdgs\\enghdgs1.dat");
    // As the window saves: field by field, asking only about a field both copies changed.
    const auto saveHeadingAsShown = [&] {
        int32_t n = 1;
        HeadingRecord work;
        return saveEntriesOverAnother(
            [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
                HeadingFields fields;
                fields.chosen = chosen;
                const ShownSave saved = SaveHeading(headOurs, 1, n, work, &headOursShown, false, &fields);
                found = fields.found;
                return saved;
            },
            [&] {
                ASSERT_EQ(ReadHeading(headings, 1, headRead, &headOursShown), 0);
                headOurs.text = trimBlanks(headRead.HeadingText);
            });
    };
    Row heading{
        {"mnuhdr_Click", "SaveHeading"},
        [&] {
            QFile::remove(host(headings));
            ASSERT_EQ(ListHeadings(headOurs, 1), 0);
            ASSERT_EQ(ReadHeading(headings, 1, headRead, &headOursShown), 0);
            ASSERT_EQ(ReadHeading(headings, 1, headRead, &headTheirsShown), 0);
            headOurs.text = headTheirs.text = trimBlanks(headRead.HeadingText);
            headOurs.code = headTheirs.code = trimBlanks(headRead.HeadingCode);
        },
        [&] {
            headTheirs.text = QStringLiteral("Theirs: read the text.");
            int32_t n = 1;
            HeadingRecord work;
            ASSERT_EQ(SaveHeading(headTheirs, 1, n, work, &headTheirsShown), ShownSave::Saved);
        },
        [&] {
            headOurs.text = QStringLiteral("Mine: read aloud.");
            return saveHeadingAsShown();
        },
        [&] { return fileBytes(headings); },
        [&] { return headOurs.text == QStringLiteral("Mine: read aloud."); },
        "Mine: read aloud.",
        QStringLiteral("Heading 1")};
    heading.theirsShown = [&] { return headOurs.text.startsWith(QStringLiteral("Theirs")); };
    heading.named = QStringLiteral("^The text of heading 1 was changed");
    // They give heading 1 another text, we another code: nothing asked, both kept.
    Row headingFields = heading;
    headingFields.ourSave = [&] {
        headOurs.code = QStringLiteral("MyCode");
        return saveHeadingAsShown();
    };
    headingFields.mine = "MyCode";
    headingFields.asks = false;
    headingFields.alsoKept = "Theirs: read the text.";
    headingFields.named = {};

    // E-DICTIONARY: the word kite shown in both copies; they give it a meaning, we another.
    const QString letters = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic");
    auto wordOurs = std::make_unique<DictWordModel>(), wordTheirs = std::make_unique<DictWordModel>();
    WordSave lastSave;
    const auto showKite = [&](std::unique_ptr<DictWordModel>& shown) {
        shown = std::make_unique<DictWordModel>();
        DictWordModel& f = *shown;
        f.cmbword = QStringLiteral("kite");
        ResetDictEntry(f);
        ASSERT_EQ(LookUpWord(f, 2), 0);
        f.rows[3].txt3 = QStringLiteral("noun");
        f.txtyes = QStringLiteral("N");
    };
    const auto asShownSave = [](const WordSave& w) {
        return w.saved() ? ShownSave::Saved
                         : w.outcome == WordSave::Outcome::ChangedByAnother ? ShownSave::ChangedByAnother : ShownSave::Failed;
    };
    // As the window saves: part by part, asking only about a part both copies changed; a word
    // another copy made meanwhile as a whole.
    const auto saveWordAsShown = [&] {
        ComparedParts parts;
        const auto writeMine = [&](bool over) { return asShownSave(lastSave = SaveShownWord(*wordOurs, nullptr, over, false, &parts)); };
        const ShownSave saved = saveEntriesOverAnother(
            [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
                parts.chosen = chosen;
                const ShownSave s = writeMine(false);
                found = parts.found;
                return s;
            },
            [] {});
        return saved == ShownSave::ChangedByAnother
                   ? saveOverAnother(QStringLiteral("The word kite"), writeMine, [&] { ShowTheirWord(*wordOurs, lastSave); })
                   : saved;
    };
    Row word{
        {"saveWord", "SaveShownWord", "SaveDictWord"},
        [&] {
            QDir(host(letters)).removeRecursively();
            makeDirs(letters);
            DictWordModel made;
            made.cmbword = QStringLiteral("kite");
            ResetDictEntry(made);
            dialogs->answer(vbYes);  // "Word not found.Do you want to Save?"
            ASSERT_EQ(LookUpWord(made, 2), 0);
            showKite(wordOurs);
            showKite(wordTheirs);
        },
        [&] {
            wordTheirs->rows[4].txt3 = QStringLiteral("theirs: a toy that flies");
            ASSERT_TRUE(SaveShownWord(*wordTheirs).saved());
        },
        [&] {
            wordOurs->rows[4].txt3 = QStringLiteral("mine: a bird of prey");
            return saveWordAsShown();
        },
        [&] { return fileBytes(letters + QStringLiteral("\\kwords.dat")); },
        [&] { return wordOurs->rows[4].txt3 == QStringLiteral("mine: a bird of prey"); },
        "mine: a bird of prey",
        QStringLiteral("The word kite")};
    word.theirsShown = [&] { return wordOurs->rows[4].txt3.startsWith(QStringLiteral("theirs")); };
    word.named = QStringLiteral("^Meaning row 1 .*of the word kite was changed");
    // They give kite a meaning, we its sound's file: nothing asked, both kept.
    Row wordParts = word;
    wordParts.ourSave = [&] {
        wordOurs->rows[21].txt3 = QStringLiteral("mine.wav");
        return saveWordAsShown();
    };
    wordParts.mine = "mine.wav";
    wordParts.asks = false;
    wordParts.alsoKept = "theirs: a toy that flies";
    wordParts.named = {};

    // E-DICTIONARY: "Word not found.Do you want to Save?" is up for owl while the other copy makes
    // the word owl; Yes then finds it made and asks the two-copies question.
    auto owlOurs = std::make_unique<DictWordModel>();
    QByteArray owlTheirs;
    Row newWord{
        {"LookUpWord"},
        [&] {
            QDir(host(letters)).removeRecursively();
            makeDirs(letters);
            owlOurs = std::make_unique<DictWordModel>();
        },
        [] {},
        [&]() -> std::optional<ShownSave> {
            bool saved = false;
            dialogs->whileUp = [&]() -> std::shared_ptr<void> {
                if (std::exchange(saved, true)) return nullptr;
                DictWordModel theirs;
                theirs.cmbword = QStringLiteral("owl");
                ResetDictEntry(theirs);
                theirs.rows[1].txt3 = QStringLiteral("owl");
                theirs.rows[3].txt3 = QStringLiteral("noun");
                theirs.rows[4].txt3 = QStringLiteral("theirs: a night bird");
                theirs.txtyes = QStringLiteral("N");
                theirs.unwritten = true;
                EXPECT_TRUE(SaveShownWord(theirs).saved());
                owlTheirs = fileBytes(letters + QStringLiteral("\\owords.dat"));
                return nullptr;
            };
            owlOurs->cmbword = QStringLiteral("owl");
            ResetDictEntry(*owlOurs);
            LookUpWord(*owlOurs, 2);
            dialogs->whileUp = nullptr;
            return std::nullopt;
        },
        [&] { return fileBytes(letters + QStringLiteral("\\owords.dat")); },
        [&] { return owlOurs->unwritten && owlOurs->rows[1].txt3.trimmed() == QStringLiteral("owl"); },
        {},
        QStringLiteral("The word owl")};
    newWord.askedFirst = vbYes;
    newWord.theirsSaved = [&] { return owlTheirs; };
    newWord.theirsShown = [&] { return owlOurs->rows[4].txt3.startsWith(QStringLiteral("theirs")); };

    // EXAM PAPER MENU: weekly paper 3 shown in both copies; they set row 1's third column, we
    // its second.
    struct PaperCopy {
        FileList opened;
        PaperGrid grid;
        PaperAsShown shown;
    };
    auto paperOurs = std::make_unique<PaperCopy>(), paperTheirs = std::make_unique<PaperCopy>();
    SelectionRecord paperChosen;
    const QString paperFile = weekly() + QStringLiteral("\\01wte03.dat");
    const QString paperHeadings = weekly() + QStringLiteral("\\01wte03hdg.dat");
    const auto showPaper = [&](PaperCopy& c) {
        SelectionRecord s = paperChosen;
        PaperRecord r;
        ClearPaperGrid(c.grid);
        ASSERT_EQ(OpenPaperSettings(c.opened, s, r, c.grid, &c.shown), 0);
        PaperHeadingsRecord h;
        ASSERT_EQ(LoadPaperHeadings(r.HeadingRecordLength, s.HeadingsPath, h, c.grid, &c.shown), 0);
        ASSERT_EQ(ShowPaper(c.opened, c.grid, chain, r), 0);
    };
    const auto savePaper = [&](PaperCopy& c, bool over) {
        SelectionRecord s = paperChosen;
        PaperRecord r;
        return UpdatePaperHeadings(c.opened, s, r, c.grid, &c.shown, over);
    };
    Row paper{
        {"saveShown", "UpdatePaperHeadings", "WriteHeadingsFile"},
        [&] {
            QFile::remove(host(paperFile));
            QFile::remove(host(paperHeadings));
            choose(3);
            PaperRecord r;
            ASSERT_EQ(GetPaperSelection(paperChosen, r, chain), 0);
            paperOurs = std::make_unique<PaperCopy>();
            paperTheirs = std::make_unique<PaperCopy>();
            showPaper(*paperOurs);
            showPaper(*paperTheirs);
        },
        [&] {
            paperTheirs->grid.setText(PaperGrid::cell(3, 1), QStringLiteral("2"));
            ASSERT_EQ(savePaper(*paperTheirs, false), ShownSave::Saved);
        },
        [&] {
            paperOurs->grid.setText(PaperGrid::cell(2, 1), QStringLiteral("7,8,9"));
            return saveOverAnother(
                QStringLiteral("The exam paper 3. Week 3"), [&](bool over) { return savePaper(*paperOurs, over); },
                [&] { showPaper(*paperOurs); });
        },
        [&] { return fileBytes(paperFile) + fileBytes(paperHeadings); },
        [&] { return paperOurs->grid.text(PaperGrid::cell(2, 1)) == QStringLiteral("7,8,9"); },
        "789       ",
        QStringLiteral("The exam paper 3. Week 3")};
    paper.theirsShown = [&] { return paperOurs->grid.text(PaperGrid::cell(3, 1)) == QStringLiteral("2"); };

    // ADD / REMOVE: "Do You Want To Remove 1st Class 1" is up while the other copy saves the
    // set's record; Yes marks it removed and keeps their save.
    const QByteArray classesAsFound = fileBytes(kClassList);
    const Row removeSet{
        {"updateAfresh", "removeSets"},
        [&] { writeFile(kClassList, classesAsFound); },
        [] {},
        [&] {
            // Set 1 of 1st Class is its own row's record.
            const int64_t n = 6;
            EXPECT_EQ(ListRecord::decode(record(kClassList, 100, int(n))).Selected, 1);
            bool saved = false;
            dialogs->whileUp = [&, n]() -> std::shared_ptr<void> {
                if (std::exchange(saved, true)) return nullptr;
                RecordFile f;
                EXPECT_TRUE(f.open(kClassList, ListRecord::kLength) && f.lock());
                QByteArray b;
                EXPECT_TRUE(f.read(n, b));
                b.replace(ListRecord::oCode, 6, "THEIRS");
                EXPECT_TRUE(f.write(plat::Unshown::Afresh, n, b));
                return nullptr;
            };
            RemoveClass(*context, 6, QStringLiteral("1st Class"));
            dialogs->whileUp = nullptr;
            EXPECT_EQ(ListRecord::decode(record(kClassList, 100, int(n))).Selected, 0);
            return ShownSave::Saved;
        },
        [&] { return fileBytes(kClassList); },
        [] { return true; },
        "THEIRS",
        QStringLiteral("1st Class 1"),
        false};

    // The FILE AID window's path file table and the FOLDERS window's drive file table: both
    // copies open one; they change row 10's record length, we change it too.
    makeDirs(QStringLiteral("C:\\quenbar\\e-dba\\fat"));
    const auto tableRow = [this](const char* save, const QString& file, auto* ours, auto* theirs, auto make, auto open, auto store,
                                 const QString& about) {
        Row row{{QString::fromLatin1(save), QStringLiteral("saveShownRows")},
                [this, file, ours, theirs, make, open] {
                    QFile::remove(host(file));
                    ours->reset();
                    theirs->reset();
                    ours->takeLoadCopy();
                    ASSERT_EQ(make(*ours), 0);
                    ASSERT_EQ(open(*ours), 0);
                    ASSERT_EQ(open(*theirs), 0);
                },
                [theirs, store] {
                    theirs->setTxtrecl(9, QStringLiteral("444"));
                    ASSERT_EQ(store(*theirs), 0);
                },
                [ours, store]() -> std::optional<ShownSave> {
                    ours->setTxtrecl(9, QStringLiteral("555"));
                    store(*ours);
                    return std::nullopt;
                },
                [this, file] { return fileBytes(file); },
                [ours] { return ours->txtrecl(9) == QStringLiteral("555"); },
                "555  ",
                about};
        row.theirsShown = [ours] { return ours->txtrecl(9).startsWith(QStringLiteral("444")); };
        row.named = QStringLiteral("^Row 10\\b[^,]* of the %1 was changed").arg(about.mid(4));
        return row;
    };
    // The same table, we change row 12 instead: nothing asked, both rows kept, theirs on show.
    const auto otherRowOf = [](Row row, auto* ours, auto store) {
        row.ourSave = [ours, store]() -> std::optional<ShownSave> {
            ours->setTxtrecl(11, QStringLiteral("555"));
            EXPECT_EQ(store(*ours), 0);
            EXPECT_TRUE(ours->txtrecl(9).startsWith(QStringLiteral("444"))) << "their row is not on show";
            return std::nullopt;
        };
        row.asks = false;
        row.alsoKept = "444  ";
        row.named = {};
        return row;
    };
    FileAidTable pathOurs, pathTheirs;
    const Row pathTable = tableRow("SavePathFile", QStringLiteral("C:\\quenbar\\dba\\fat\\spdrv300.dat"), &pathOurs, &pathTheirs,
                                   [](const FileAidTable& t) { return MakeDefaultPathFile(t); },
                                   [](FileAidTable& t) { return OpenPathFile(t); }, [](FileAidTable& t) { return SavePathFile(t); },
                                   QStringLiteral("The path file's table"));
    FoldersTable drivesOurs, drivesTheirs;
    const Row driveTable = tableRow("SaveDriveFile", QString::fromLatin1(kDriveFilePath), &drivesOurs, &drivesTheirs,
                                    [](const FoldersTable& t) { return MakeDefaultDriveFile(t); },
                                    [](FoldersTable& t) { return OpenDriveFile(t); }, [](FoldersTable& t) { return SaveDriveFile(t); },
                                    QStringLiteral("The drive file's table"));
    const Row pathTableOtherRow = otherRowOf(pathTable, &pathOurs, [](FileAidTable& t) { return SavePathFile(t); });
    const Row driveTableOtherRow = otherRowOf(driveTable, &drivesOurs, [](FoldersTable& t) { return SaveDriveFile(t); });
    // The table as a writer elsewhere stores it, row 10's folder padded with zero bytes: they
    // change row 10, we row 12; ours left row 10 as shown, so nothing is asked and both are kept.
    const auto zeroPaddedOf = [this](Row row, const QString& file, int len, auto* ours, auto* theirs, auto open) {
        row.showBoth = [=, this, show = row.showBoth] {
            show();
            QByteArray bytes = fileBytes(file);
            const QByteArray before = bytes;
            for (qsizetype end = 9 * len + PathRecord::kFolderWidth; end > 9 * len && bytes.at(end - 1) == ' ';) bytes[--end] = '\0';
            ASSERT_NE(bytes, before) << "nothing to pad";
            writeFile(file, bytes);
            ASSERT_EQ(open(*ours), 0);
            ASSERT_EQ(open(*theirs), 0);
        };
        return row;
    };
    const Row pathTablePadded = zeroPaddedOf(pathTableOtherRow, QStringLiteral("C:\\quenbar\\dba\\fat\\spdrv300.dat"),
                                             PathFileRecordLength(pathOurs), &pathOurs, &pathTheirs,
                                             [](FileAidTable& t) { return OpenPathFile(t); });
    const Row driveTablePadded = zeroPaddedOf(driveTableOtherRow, QString::fromLatin1(kDriveFilePath), PathRecord::kDriveFileLength,
                                              &drivesOurs, &drivesTheirs, [](FoldersTable& t) { return OpenDriveFile(t); });

    for (const Row* row : std::initializer_list<const Row*>{&question, &questionParts, &lessonTitle, &timeTable, &timeTableParts, &reuse, &remove, &uploadDays, &uploadOtherDay, &uploadOtherPart, &paperTitle, &heading, &headingFields, &word, &wordParts, &newWord, &paper, &removeSet, &lists, &pathTable, &driveTable, &pathTableOtherRow, &driveTableOtherRow, &pathTablePadded, &driveTablePadded})
        checkRow(*dialogs, *row);
    writeFile(kClassList, classList);
}

// Every list form, WEEKLY TESTS' included, saves row by row, as HEADINGS saves a heading: a row
// only the other copy changed neither asks nor is lost, and the question names only the rows both
// copies changed, each its own way; either answer keeps every other row of both copies.
TEST_F(TwoCopiesTable, AListIsComparedAndSavedRowByRow) {
    const QByteArray classList = fileBytes(kClassList);
    AppContext theirContext;
    const auto asThem = [&](auto act) {
        setInstalledContext(&theirContext);
        act();
        setInstalledContext(context.get());
    };
    const auto stored = [&](int row) { return trimField(ListRecord::decode(record(kClassList, 100, row)).Name); };
    FakeRows ours, theirs;
    const auto showBoth = [&] {
        writeFile(kClassList, classList);
        ours = FakeRows();
        theirs = FakeRows();
        ASSERT_EQ(LoadClassList(ours), 0);
        asThem([&] { ASSERT_EQ(LoadClassList(theirs), 0); });
        for (size_t i = 1; i <= 52; ++i) ours.texts[i] = ours.captions[i];
        ASSERT_EQ(ours.captions[6], QStringLiteral("1st Class"));
    };
    const auto theySave = [&](std::initializer_list<std::pair<int, const char*>> renames) {
        for (const auto& [row, name] : renames) theirs.texts[size_t(row)] = QString::fromLatin1(name);
        asThem([&] { ASSERT_EQ(SaveClassList(theirs), 0) << dialogs->messages().join(u'|').toStdString(); });
    };

    // They rename row 3, we rename row 6: nothing asked, both kept, theirs on our form.
    showBoth();
    const QString row3 = stored(3);
    theySave({{3, "Third B"}});
    ours.texts[6] = QStringLiteral("Class Six");
    dialogs->asked.clear();
    EXPECT_EQ(SaveClassList(ours), 0);
    EXPECT_EQ(changedAsked(dialogs->messages()), 0) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(stored(3), QStringLiteral("Third B"));
    EXPECT_EQ(stored(6), QStringLiteral("Class Six"));
    EXPECT_EQ(ours.captions[3], QStringLiteral("Third B"));
    EXPECT_EQ(ours.captions[6], QStringLiteral("Class Six"));

    // They rename rows 3 and 6, we rename rows 6 and 8: only row 6 is asked about, by name.
    const struct {
        int16_t answer;
        const char* row6;  // row 6 after the save; null: nothing written
    } answers[] = {{vbYes, "Sixth B"}, {vbNo, "Class Six"}, {vbCancel, nullptr}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        showBoth();
        theySave({{3, "Third B"}, {6, "Sixth B"}});
        const QByteArray theirList = fileBytes(kClassList);
        ours.texts[6] = QStringLiteral("Class Six");
        ours.texts[8] = QStringLiteral("Class Eight");
        dialogs->asked.clear();
        dialogs->answer(a.answer);
        SaveClassList(ours);
        ASSERT_EQ(changedAsked(dialogs->messages()), 1) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(dialogs->messages().constLast().startsWith(QStringLiteral("Row 6 (1st Class) of the list of classes was changed")))
            << dialogs->messages().constLast().toStdString();
        if (!a.row6) {
            EXPECT_EQ(fileBytes(kClassList), theirList);
            EXPECT_EQ(ours.texts[6], QStringLiteral("Class Six"));
            EXPECT_EQ(ours.texts[8], QStringLiteral("Class Eight"));
            continue;
        }
        EXPECT_EQ(stored(3), QStringLiteral("Third B"));
        EXPECT_EQ(stored(6), QString::fromLatin1(a.row6));
        EXPECT_EQ(stored(8), QStringLiteral("Class Eight"));
        EXPECT_EQ(ours.captions[3], QStringLiteral("Third B"));
        EXPECT_EQ(ours.captions[6], QString::fromLatin1(a.row6));
    }
    EXPECT_NE(row3, QStringLiteral("Third B"));

    // WEEKLY TESTS: they tick test 2, we rename test 4; nothing asked, both kept.
    dialogs->answer(vbYes);
    MakeDefaultWeeklyTests();
    FileInfo fi;
    fi.FullPath = QStringLiteral("C:\\t\\01engawte.dat");
    fi.RecordLength = 100;
    makeDirs(QStringLiteral("C:\\t"));
    CopyDefaultWeeklyTests(fi);
    FakeRows weekOurs, weekTheirs;
    ASSERT_EQ(LoadWeeklyTestList(fi, weekOurs), 0);
    asThem([&] { ASSERT_EQ(LoadWeeklyTestList(fi, weekTheirs), 0); });
    for (size_t i = 1; i <= 52; ++i) {
        weekOurs.texts[i] = weekOurs.captions[i];
        weekTheirs.texts[i] = weekTheirs.captions[i];
        weekOurs.checks[i] = weekTheirs.checks[i] = ListRecord::decode(record(fi.FullPath, 100, int(i))).Selected;
    }
    weekTheirs.checks[2] = 1 - weekTheirs.checks[2];
    const int16_t ticked = int16_t(weekTheirs.checks[2]);
    asThem([&] { ASSERT_EQ(SaveWeeklyTestList(fi, weekTheirs), 0); });
    weekOurs.texts[4] = QStringLiteral("Weekly Test Four");
    dialogs->asked.clear();
    EXPECT_EQ(SaveWeeklyTestList(fi, weekOurs), 0);
    EXPECT_EQ(changedAsked(dialogs->messages()), 0) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(ListRecord::decode(record(fi.FullPath, 100, 2)).Selected, ticked);
    EXPECT_EQ(trimField(ListRecord::decode(record(fi.FullPath, 100, 4)).Name), QStringLiteral("Weekly Test Four"));
    writeFile(kClassList, classList);
}

// UPLOAD DATA: every block a user opens into the editor, edits and uploads. The other copy is
// another upload window on its own context, as another copy of the suite is.
class TwoCopiesUpload : public UploadTest {
protected:
    // Both upload windows as a user finds them on opening.
    void fresh() {
        handlers.reset();
        form = std::make_unique<UploadForm>();
        handlers = std::make_unique<UploadHandlers>(*form, *context);
        handlers->Form_Load();
        otherHands.reset();
        other = std::make_unique<UploadForm>();
        otherHands = std::make_unique<UploadHandlers>(*other, otherContext);
        otherHands->Form_Load();
    }
    // A row of one special-data block: menu(1) opens it, menu(2) uploads it; the other copy
    // changes entry line `theirLine`, ours `ourLine`. Another line: nothing asked, both kept; the
    // same line: the one question, its start `named`.
    Row block(const char* name, const char* upload, std::function<void(UploadHandlers&, int)> menu, int theirLine,
              const QString& theirText, int ourLine, const QString& ourText, std::function<QByteArray()> stored,
              std::function<void()> prepare = {}, const QString& named = {}) {
        Row row{{QString::fromLatin1(name), QString::fromLatin1(upload), QStringLiteral("SaveShownBlock")},
                [=, this] {
                    if (prepare) prepare();
                    fresh();
                    menu(*handlers, 1);
                    menu(*otherHands, 1);
                },
                [=, this] {
                    editLine(*other, theirLine, theirText);
                    menu(*otherHands, 2);
                    ASSERT_TRUE(other->txtmsg.isEmpty()) << dialogs->messages().join(u'|').toStdString();
                },
                [=, this]() -> std::optional<ShownSave> {
                    editLine(*form, ourLine, ourText);
                    menu(*handlers, 2);
                    return std::nullopt;
                },
                stored,
                [=, this] { return form->txtmsg.contains(ourText); },
                toAnsi(ourText.left(ourText.indexOf(u'#'))),
                QString::fromLatin1(name)};
        row.theirsShown = [=, this] { return form->txtmsg.contains(theirText) && !form->txtmsg.contains(ourText); };
        row.asks = theirLine == ourLine;
        row.named = named;
        if (!row.asks) row.alsoKept = toAnsi(theirText.left(theirText.indexOf(u'#')).trimmed());
        return row;
    }
    QByteArray settingsRecords(std::initializer_list<int> recs) const {
        QByteArray out;
        for (int r : recs) out += record("C:\\quenbar\\dba\\fat\\lumq1620.dat", 300, r);
        return out;
    }
    AppContext otherContext;
    std::unique_ptr<UploadForm> other;
    std::unique_ptr<UploadHandlers> otherHands;
};

TEST_F(TwoCopiesUpload, EveryBlockUploadedOverAnotherCopysUploadAsksOnceAndLosesNothing) {
    const auto sft = [](void (UploadHandlers::*m)(int)) {
        return [m](UploadHandlers& h, int index) { (h.*m)(index); };
    };
    const QString settingsFile = QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat");
    const QByteArray settings = fileBytes(settingsFile);
    const auto settingsAsFound = [this, settingsFile, settings] { writeFile(settingsFile, settings); };
    // A clips or symbols list of three entries, record 1 counting them.
    const auto mediaList = [this](const char* file) {
        return [this, file] {
            writeFile(QString::fromLatin1(file), threeMediaEntries(QLatin1String(file) == QLatin1String(kClipsFile)));
        };
    };
    std::vector<Row> rows;
    // Each block: they change one entry and we another (nothing asked, both kept), then both
    // change the same entry (the one question, naming it).
    for (const bool same : {false, true}) {
        const auto named = [same](const char* start) { return same ? QString::fromLatin1(start) : QString(); };
        // SpecialData > Classes: they upload class 4, we set class 5 (or 4) in the list we opened before.
        rows.push_back(block("mnusft1_Click", "UploadSpecialData", sft(&UploadHandlers::mnusft1_Click), 5,
                             QStringLiteral("Cuarto B ü     #"), same ? 5 : 6, QStringLiteral("Quinto A       #"),
                             [this] { return settingsRecords({97, 98}); }, settingsAsFound,
                             named("^Class 4 \\(.*\\) of the class names list was changed")));
        rows.push_back(block("mnusft2_Click", "WriteFormatRecord", sft(&UploadHandlers::mnusft2_Click), 4,
                             QStringLiteral("03. Fisica     #"), same ? 4 : 5, QStringLiteral("04. Quimica    #"),
                             [this] { return settingsRecords({96}); }, settingsAsFound,
                             named("^Subject 3 \\(.*\\) of the subject names list was changed")));
        // The clips list: they fix entry 2, we change entry 1 (or 2) of our older list.
        rows.push_back(block("mnusft3_Click", "UploadSpecialData", sft(&UploadHandlers::mnusft3_Click), 3,
                             QStringLiteral("02.-their fix#"), same ? 3 : 2, QStringLiteral("01.-mine#"),
                             [this] { return fileBytes(QString::fromLatin1(kClipsFile)); }, mediaList(kClipsFile),
                             named("^Entry 2 \\(02.-entry 02\\) of the common clips list was changed")));
        rows.push_back(block("mnusft4_Click", "WriteMediaBlock", sft(&UploadHandlers::mnusft4_Click), 3,
                             QStringLiteral("02.-their fix#"), same ? 3 : 2, QStringLiteral("01.-mine#"),
                             [this] { return fileBytes(QString::fromLatin1(kSymbolsFile)); }, mediaList(kSymbolsFile),
                             named("^Entry 2 \\(02.-entry 02\\) of the symbols list was changed")));
        // SpecialData > ActivityCodes: they change code 2, we change code 1 (or 2).
        rows.push_back(block("mnusft5_Click", "UploadActivityCodes", sft(&UploadHandlers::mnusft5_Click), 3,
                             QStringLiteral("TH theirs#"), same ? 3 : 2, QStringLiteral("MI mine#"),
                             [this] { return fileBytes(ActivityCodesPath()); },
                             [this] { ASSERT_TRUE(putThreeReadingCodes(host(ActivityCodesPath()))); },
                             named("^Code 2 \\(R2 Reading 2\\) of the activity codes list was changed")));
    }
    // Each block as a writer elsewhere stores it, the entry they change padded with zero bytes
    // where ours pads with blanks: ours, left as shown there, is no change of it. Nothing asked,
    // theirs kept beside ours.
    const auto zeroPadded = [this](std::function<void()> prepare, QString file, qsizetype at, int width) {
        return [=, this] {
            if (prepare) prepare();
            QByteArray bytes = fileBytes(file);
            const QByteArray before = bytes;
            for (qsizetype end = at + width; end > at && bytes.at(end - 1) == ' ';) bytes[--end] = '\0';
            EXPECT_NE(bytes, before) << "nothing to pad";
            writeFile(file, bytes);
        };
    };
    const qsizetype nameSlot = FormatRecord::oText;
    const auto slotAt = [nameSlot](int record, int slot) { return qsizetype(record - 1) * 300 + nameSlot + slot * 15; };
    const QString clips = QString::fromLatin1(kClipsFile), symbolsList = QString::fromLatin1(kSymbolsFile);
    rows.push_back(block("mnusft1_Click", "UploadSpecialData", sft(&UploadHandlers::mnusft1_Click), 5,
                         QStringLiteral("Cuarto B ü     #"), 6, QStringLiteral("Quinto A       #"),
                         [this] { return settingsRecords({97, 98}); }, zeroPadded(settingsAsFound, settingsFile, slotAt(97, 3), 15)));
    rows.push_back(block("mnusft2_Click", "WriteFormatRecord", sft(&UploadHandlers::mnusft2_Click), 4,
                         QStringLiteral("03. Fisica     #"), 5, QStringLiteral("04. Quimica    #"),
                         [this] { return settingsRecords({96}); }, zeroPadded(settingsAsFound, settingsFile, slotAt(96, 2), 15)));
    rows.push_back(block("mnusft3_Click", "UploadSpecialData", sft(&UploadHandlers::mnusft3_Click), 3,
                         QStringLiteral("02.-their fix#"), 2, QStringLiteral("01.-mine#"), [=, this] { return fileBytes(clips); },
                         zeroPadded(mediaList(kClipsFile), clips, 100 + MediaIndexRecord::oEntryName, MediaIndexRecord::wEntryName)));
    rows.push_back(block("mnusft4_Click", "WriteMediaBlock", sft(&UploadHandlers::mnusft4_Click), 3,
                         QStringLiteral("02.-their fix#"), 2, QStringLiteral("01.-mine#"), [=, this] { return fileBytes(symbolsList); },
                         zeroPadded(mediaList(kSymbolsFile), symbolsList, 100 + MediaIndexRecord::oEntryName, MediaIndexRecord::wEntryName)));
    rows.push_back(block("mnusft5_Click", "UploadActivityCodes", sft(&UploadHandlers::mnusft5_Click), 3,
                         QStringLiteral("TH theirs#"), 2, QStringLiteral("MI mine#"), [this] { return fileBytes(ActivityCodesPath()); },
                         zeroPadded(
                             [this] { ASSERT_TRUE(putThreeReadingCodes(host(ActivityCodesPath()))); },
                             ActivityCodesPath(), 100 + ActivityCodeRecord::oCodeText, ActivityCodeRecord::wCodeText)));
    // A page of a book: both copies show page 2; they change its first row, we change it too.
    const auto showPage = [this](UploadForm& f) {
        f.cmbclass.choose(kClassRow);
        f.cmbsub.choose(0);
        f.cmbuno.choose(itemOf(f.cmbuno, "1"));
        f.cmbpno.choose(itemOf(f.cmbpno, "2"));
    };
    // Row n of the page in the editor, "n.  " at its start.
    const auto editRow = [](UploadForm& f, int n, const QString& row) {
        const QString label = QStringLiteral("\n%1.  ").arg(n);
        const qsizetype at = f.txtmsg.indexOf(label) + 1;
        f.txtmsg.replace(at, f.txtmsg.indexOf(u'\n', at) - at, label.mid(1) + row + "\r");
    };
    // They change row 1; we change row 4 (nothing asked, both kept), then row 1 too (asked, by row).
    for (const int ourRow : {4, 1}) {
        Row page{{"mnunotes_Click", "rewritePages"},
                 [&] {
                     writeBook({fullPage(1, 1), fullPage(2, 1), fullPage(3, 1)});
                     fresh();
                     showPage(*form);
                     showPage(*other);
                 },
                 [&] {
                     editRow(*other, 1, "Theirs row");
                     otherHands->mnunotes_Click(2);
                     ASSERT_EQ(trimBlanks(stored(2).LineText[0]), "Theirs row");
                 },
                 [&, ourRow]() -> std::optional<ShownSave> {
                     editRow(*form, ourRow, "Mine row");
                     handlers->mnunotes_Click(2);
                     return std::nullopt;
                 },
                 [this] { return fileBytes(QString::fromLatin1(kBook)); },
                 [&] { return form->txtmsg.contains("Mine row"); },
                 "Mine row",
                 QStringLiteral("Page 2")};
        page.theirsShown = [&] { return form->txtmsg.contains("Theirs row"); };
        page.asks = ourRow == 1;
        if (page.asks) page.named = QStringLiteral("^Row 1 \\(Row 1 of page 2 .*\\) of page 2 was changed");
        else page.alsoKept = "Theirs row";
        rows.push_back(page);
    }
    // The page as a writer elsewhere stores it, its short row 4 padded with zero bytes: they
    // change row 4, we row 1; ours left row 4 as shown: nothing asked, both kept.
    Row paddedPage = rows.back();
    paddedPage.showBoth = [&, zeroPadded] {
        zeroPadded([&] { writeBook({fullPage(1, 1), fullPage(2, 1), fullPage(3, 1)}); }, QString::fromLatin1(kBook),
                   BookPageRecord::kLength + BookPageRecord::oLineText + 3 * BookPageRecord::wLineText, BookPageRecord::wLineText)();
        fresh();
        showPage(*form);
        showPage(*other);
    };
    paddedPage.theirSave = [&] {
        editRow(*other, 4, "Theirs row");
        otherHands->mnunotes_Click(2);
        ASSERT_EQ(trimBlanks(stored(2).LineText[3]), "Theirs row");
    };
    paddedPage.ourSave = [&]() -> std::optional<ShownSave> {
        editRow(*form, 1, "Mine row");
        handlers->mnunotes_Click(2);
        return std::nullopt;
    };
    paddedPage.asks = false;
    paddedPage.named.clear();
    paddedPage.alsoKept = "Theirs row";
    rows.push_back(paddedPage);
    // QPAData: both copies show exam pages 50 and 51 of 03. Hindi (records 150 and 303 of class
    // 6's papers); they change page 51's date, we set the dates of both pages.
    FakeRows classRows;
    ASSERT_EQ(MakeDefaultClasses(classRows), 0);
    ASSERT_EQ(AddClass(*context, 6, QStringLiteral("1st Class"), 0), 0);
    const QString paperFile = QuestionPapersFile({context->fileAidTable(), context->ebooksTable()}, 6).value_or(QString());
    ASSERT_FALSE(paperFile.isEmpty());
    const auto showPapers = [this](UploadForm& f, UploadHandlers& h) {
        f.cmbclass.choose(itemOf(f.cmbclass, "Class 6        "));
        f.cmbsub.choose(itemOf(f.cmbsub, "03. Hindi      "));
        h.mnuqpa_Click(1);
        f.cmbtopage.choose(itemOf(f.cmbtopage, "51. Check List"));
        f.cmbpno.choose(itemOf(f.cmbpno, "50. Annual Exams"));
    };
    // Each page's date line: the fifth line of its 34, after the block's start line.
    const auto setDates = [](UploadForm& f, std::initializer_list<int> pages, const QString& date) {
        for (const int k : pages) editLine(f, 5 + 34 * k, "/U/<" + date + ">#");
    };
    // They change page 51's date; we page 50's (nothing asked, both kept), then page 51's too (asked, by line).
    for (const int ourPage : {0, 1}) {
    Row papers{{"mnuqpa_Click", "UploadPaperPages", "writeDuePapers"},
               [&, paperFile] {
                   settingsAsFound();
                   QFile::remove(host(paperFile));
                   for (const int16_t number : {150, 303}) {
                       PaperRecord p;
                       p.ClassNo = 6;
                       p.SubjectNo = 3;
                       p.PaperNo = number;
                       p.ExamDate = QStringLiteral("01-02-2026");
                       p.ExamName = fixedWidth(QStringLiteral("Paper %1").arg(number), PaperRecord::wExamName);
                       ASSERT_TRUE(putPaper({context->fileAidTable(), context->ebooksTable()}, p));
                   }
                   fresh();
                   showPapers(*form, *handlers);
                   showPapers(*other, *otherHands);
                   ASSERT_TRUE(UploadLines(form->txtmsg).value(39).startsWith("/E/<01-02-2026>")) << form->txtmsg.toStdString();
               },
               [&] {
                   setDates(*other, {1}, QStringLiteral("07-07-2027"));
                   otherHands->mnuqpa_Click(2);
                   ASSERT_TRUE(other->txtmsg.isEmpty()) << dialogs->messages().join(u'|').toStdString();
               },
               [&, ourPage]() -> std::optional<ShownSave> {
                   setDates(*form, {ourPage}, QStringLiteral("09-09-2029"));
                   handlers->mnuqpa_Click(2);
                   return std::nullopt;
               },
               [this, paperFile] { return fileBytes(paperFile); },
               [&] { return form->txtmsg.contains("09-09-2029"); },
               "09-09-2029",
               QStringLiteral("Exam page 51 (51. Check List)")};
    papers.theirsShown = [&] { return form->txtmsg.contains("07-07-2027") && !form->txtmsg.contains("09-09-2029"); };
    papers.askedFirst = vbOK;  // the upload says the range it takes first
    papers.asks = ourPage == 1;
    if (papers.asks) papers.named = QStringLiteral("^Line 1 \\(the date\\) of exam page 51 \\(51. Check List\\) was changed");
    else papers.alsoKept = "07-07-2027";
    rows.push_back(papers);
    }
    // A damaged symbols list (record 1 counts 9 of its 3 entries), opened in both copies: while
    // our question to replace it is up, the other copy mends it (its damage kept as .damaged);
    // ours then asks, and Yes and Cancel leave their list and their kept copy as they are.
    const QString symbols = QString::fromLatin1(kSymbolsFile);
    QByteArray theirMend;
    Row mend{{"replaceDamagedList", "MendDamagedList"},
             [=, this] {
                 mediaList(kSymbolsFile)();
                 QByteArray damaged = fileBytes(symbols);
                 MediaIndexRecord first = MediaIndexRecord::decode(damaged.left(MediaIndexRecord::kLength));
                 first.EntryTotal = 9;
                 damaged.replace(0, MediaIndexRecord::kLength, first.encode());
                 writeFile(symbols, damaged);
                 for (const char* kept : {".damaged", ".damaged2"}) QFile::remove(host(symbols + QLatin1String(kept)));
                 fresh();
                 handlers->mnusft4_Click(1);
                 otherHands->mnusft4_Click(1);
             },
             [] {},
             [&, symbols]() -> std::optional<ShownSave> {
                 bool mended = false;
                 dialogs->whileUp = [&, symbols]() -> std::shared_ptr<void> {
                     if (std::exchange(mended, true)) return nullptr;
                     // Their mend as it leaves the files: the damage kept beside the list, the list anew.
                     EXPECT_TRUE(writeWholeFile(Unshown::NewFile, symbols + QStringLiteral(".damaged"), fileBytes(symbols)));
                     QList<QByteArray> list;
                     for (int32_t k = 1; k <= 3; ++k) {
                         MediaIndexRecord r;
                         r.EntryNo = k;
                         r.EntryTotal = k == 1 ? 3 : k;
                         r.EntryName = k == 2 ? QStringLiteral("02.-their fix") : QStringLiteral("%1.-entry %1").arg(k, 2, 10, QChar(u'0'));
                         r.EntryCode = r.EntryName.left(4);
                         list << r.encode();
                     }
                     EXPECT_TRUE(writeRecordsWhole(Unshown::WholeFile, symbols, MediaIndexRecord::kLength, list));
                     theirMend = fileBytes(symbols) + fileBytes(symbols + QStringLiteral(".damaged"));
                     return nullptr;
                 };
                 editLine(*form, 2, QStringLiteral("01.-mine#"));
                 handlers->mnusft4_Click(2);
                 dialogs->whileUp = nullptr;
                 return std::nullopt;
             },
             [=, this] { return fileBytes(symbols) + fileBytes(symbols + QStringLiteral(".damaged")); },
             [this] { return form->txtmsg.contains(QStringLiteral("01.-mine#")); },
             "01.-mine",
             QStringLiteral("The symbols list")};
    mend.askedFirst = vbYes;  // the question to replace the damaged list
    mend.theirsSaved = [&] { return theirMend; };
    mend.theirsShown = [this] { return form->txtmsg.contains(QStringLiteral("02.-their fix#")) && !form->txtmsg.contains(QStringLiteral("01.-mine#")); };
    rows.push_back(mend);
    for (const Row& row : rows) checkRow(*dialogs, row);
}

// The settings file's shown records: the paper headings (TITLES and the exam menu's heading),
// TAVRIN's picture and a FORMAT pick of the home screen's user name.
namespace {
// A heading box as a paper screen binds it, showing what its title routines put there.
class HeadingBox : public TitleBox {
public:
    QString t, font;
    float size = 0;
    bool i = false, b = false, u = false;
    int32_t fore = 0, back = 0;
    QString text() const override { return t; }
    void setText(const QString& s) override { t = s; }
    QString fontName() const override { return font; }
    void setFontName(const QString& n) override { font = n; }
    float fontSize() const override { return size; }
    void setFontSize(float p) override { size = p; }
    bool italic() const override { return i; }
    void setItalic(bool on) override { i = on; }
    bool bold() const override { return b; }
    void setBold(bool on) override { b = on; }
    bool underline() const override { return u; }
    void setUnderline(bool on) override { u = on; }
    int32_t foreColor() const override { return fore; }
    void setForeColor(int32_t c) override { fore = c; }
    int32_t backColor() const override { return back; }
    void setBackColor(int32_t c) override { back = c; }
};
} // namespace

class TwoCopiesSettings : public FormatsTest {
protected:
    // Both copies' exam menus, each with its own heading box.
    FormTable ourForms, theirForms;
    HeadingBox ourBox, theirBox;
    void showBothHeadings() {
        writeSettingsFile(patternedSettings());
        putRecord(121, sampleRecord(121, QStringLiteral("ANNUAL EXAM")));
        ourForms.bindTitle(TitleBoxes::kExamMenu, &ourBox);
        theirForms.bindTitle(TitleBoxes::kExamMenu, &theirBox);
        ourBox = HeadingBox();
        theirBox = HeadingBox();
        ASSERT_EQ(LoadMenuTitle(ourForms, aid()), 0);
        ASSERT_EQ(LoadMenuTitle(theirForms, aid()), 0);
        ASSERT_EQ(ourBox.t, QStringLiteral("ANNUAL EXAM"));
    }
    const FileAidTable& aid() const { return context->fileAidTable(); }
    QByteArray settingsRecord(int n) const { return record(kSettingsFile, kRecordLength, n); }
};

TEST_F(TwoCopiesSettings, EverySettingsRecordShownAndSavedOverAnotherCopysSaveAsksOnceAndLosesNothing) {
    // FORMAT (f0908fmt) on the exam menu's heading: they retitle it and change its font; we pick a size.
    int32_t formNo = TitleBoxes::kExamMenu;
    QByteArray ourSize(4, '\0');
    putF32(ourSize, 0, 37.0f);
    Row heading{
        {"f0908fmt::pick", "SaveTitle", "WriteShownFormatRecord"},
        [&] { showBothHeadings(); },
        [&] {
            theirBox.t = QStringLiteral("THEIR EXAM");
            theirBox.font = QStringLiteral("Arial");
            FormatRecord r;
            ASSERT_EQ(SaveTitle(theirForms, aid(), formNo, r), ShownSave::Saved);
        },
        [&] {
            ourBox.size = 37;
            FormatRecord r;
            QString why;
            return saveOverAnother(
                QStringLiteral("The heading"), [&](bool over) { return SaveTitle(ourForms, aid(), formNo, r, &why, over); },
                [&] { ShowStoredTitle(ourForms, aid(), formNo); });
        },
        [&] { return settingsRecord(121); },
        [&] { return ourBox.size == 37.0f && ourBox.t == QStringLiteral("ANNUAL EXAM"); },
        ourSize,
        QStringLiteral("The heading")};
    heading.theirsShown = [&] { return ourBox.t == QStringLiteral("THEIR EXAM") && ourBox.font.trimmed() == QStringLiteral("Arial"); };

    // EXAM PAPER MENU's heading (txthdr): they retitle it, we retitle it too.
    const auto retitle = [&](const QString& text, HeadingBox& box, bool over) {
        FormatRecord r;
        r.RecNo = 121;
        r.Text = text;
        return SaveMenuTitle(aid(), r, &box.shown, over);
    };
    Row menuHeading{
        {"txthdr_Click", "SaveMenuTitle"},
        [&] { showBothHeadings(); },
        [&] {
            theirBox.t = QStringLiteral("THEIR EXAM");
            ASSERT_EQ(retitle(theirBox.t, theirBox, false), ShownSave::Saved);
        },
        [&] {
            ourBox.t = QStringLiteral("MY EXAM");
            return saveOverAnother(
                QStringLiteral("The heading"), [&](bool over) { return retitle(ourBox.t, ourBox, over); },
                [&] { ShowStoredTitle(ourForms, aid(), TitleBoxes::kExamMenu); });
        },
        [&] { return settingsRecord(121); },
        [&] { return ourBox.t == QStringLiteral("MY EXAM"); },
        QByteArray("MY EXAM"),
        QStringLiteral("The heading")};
    menuHeading.theirsShown = [&] { return ourBox.t == QStringLiteral("THEIR EXAM"); };

    // TAVRIN's Format > Picture: both screens show the stored picture; they choose theirs, we ours.
    TeachPicture ourPicture;
    ShownRecord ourPictureShown, theirPictureShown;
    Row picture{
        {"mnupicture_Click", "WriteTeachPicture"},
        [&] {
            writeSettingsFile(patternedSettings());
            TeachPicture shown{QStringLiteral("school.bmp"), 4000, 6000};
            ASSERT_EQ(WriteTeachPicture(aid(), shown), ShownSave::Saved);
            TeachPicture theirs;
            ASSERT_EQ(ReadTeachPicture(aid(), ourPicture, &ourPictureShown), 0);
            ASSERT_EQ(ReadTeachPicture(aid(), theirs, &theirPictureShown), 0);
        },
        [&] {
            const TeachPicture theirs{QStringLiteral("theirs.bmp"), 2000, 3000};
            ASSERT_EQ(WriteTeachPicture(aid(), theirs, &theirPictureShown), ShownSave::Saved);
        },
        [&] {
            ourPicture = {QStringLiteral("mine.bmp"), 1500, 1500};
            return saveOverAnother(
                QStringLiteral("The picture"),
                [&](bool over) { return WriteTeachPicture(aid(), ourPicture, &ourPictureShown, over); },
                [&] { ReadTeachPicture(aid(), ourPicture, &ourPictureShown); });
        },
        [&] { return settingsRecord(TeachPicture::kRecord); },
        [&] { return ourPicture.name == QStringLiteral("mine.bmp"); },
        QByteArray("mine.bmp"),
        QStringLiteral("The picture")};
    picture.theirsShown = [&] { return ourPicture.name == QStringLiteral("theirs.bmp"); };

    // FORMAT (fformat1) on the home screen's user name: they rename the user and pick a font; we
    // pick a size on a screen that still shows the old name. The pick writes only the size.
    QByteArray mineSize(4, '\0');
    putF32(mineSize, 0, 16.0f);
    const Row userNameLook{
        {"UpdateFormatRecord"},
        [&] {
            writeSettingsFile(patternedSettings());
            putRecord(kUserNameRecord, sampleRecord(kUserNameRecord, QStringLiteral("Mrs Rao")));
        },
        [&] {
            FormatRecord name;
            name.RecNo = kUserNameRecord;
            name.Text = QStringLiteral("Mr Iyer");
            QString shownName;
            ASSERT_EQ(SaveUserName(name, ReadUserName(shownName), false), ShownSave::Saved);
            FormatRecord font;
            InitFormatRecord(font);
            font.RecNo = kUserNameRecord;
            font.ChangeKind = fcFontName;
            font.FontName = fixedWidth(QStringLiteral("Arial"), FormatRecord::kFontNameWidth);
            ASSERT_EQ(UpdateFormatRecord(aid(), font), 0);
        },
        [&] {
            FormatRecord p;
            InitFormatRecord(p);
            p.RecNo = kUserNameRecord;
            p.ChangeKind = fcSize;
            p.FontSize = 16;
            p.Text = fixedWidth(QStringLiteral("Mrs Rao"), FormatRecord::kTextWidth);  // the name our screen shows
            EXPECT_EQ(UpdateFormatRecord(aid(), p), 0);
            const FormatRecord now = stored(kUserNameRecord);
            EXPECT_EQ(trimBlanks(now.Text), QStringLiteral("Mr Iyer")) << "their rename was taken back";
            EXPECT_EQ(trimBlanks(now.FontName), QStringLiteral("Arial"));
            EXPECT_EQ(trimBlanks(p.Text), QStringLiteral("Mr Iyer"));  // for the screen to show
            return ShownSave::Saved;
        },
        [&] { return settingsRecord(kUserNameRecord); },
        [] { return true; },
        mineSize,
        QStringLiteral("The user's name"),
        false};

    // HOME's name (lblsol_Click): the name box shows the stored name; the other copy renames the
    // user while the box is up; we type another name.
    QByteArray theirRename;
    QString nameOnShow;
    Row userName{
        {"f10013hom::lblsol_Click", "SaveUserName"},
        [&] {
            writeSettingsFile(patternedSettings());
            putRecord(kUserNameRecord, sampleRecord(kUserNameRecord, QStringLiteral("Mrs Rao")));
        },
        [] {},
        [&] {
            // As lblsol_Click asks: the name read for its box, the box answered, then the save.
            QString stored;
            const ShownRecord shown = ReadUserName(stored);
            nameOnShow = stored;
            EXPECT_EQ(stored, QStringLiteral("Mrs Rao"));
            {
                // While the box is up, the other copy renames the user (and picks a font).
                FormatRecord their;
                their.RecNo = kUserNameRecord;
                their.Text = QStringLiteral("Mr Iyer");
                QString was;
                EXPECT_EQ(SaveUserName(their, ReadUserName(was), false), ShownSave::Saved);
                theirRename = settingsRecord(kUserNameRecord);
            }
            nameOnShow = QStringLiteral("Ms Kapoor");
            FormatRecord r;
            r.RecNo = kUserNameRecord;
            r.Text = nameOnShow;
            QString theirs;
            return saveOverAnother(
                QStringLiteral("Your name"), [&](bool over) { return SaveUserName(r, shown, over, nullptr, &theirs); },
                [&] { nameOnShow = theirs; });
        },
        [&] { return settingsRecord(kUserNameRecord); },
        [&] { return nameOnShow == QStringLiteral("Ms Kapoor"); },
        QByteArray("Ms Kapoor"),
        QStringLiteral("Your name")};
    userName.theirsSaved = [&] { return theirRename; };
    userName.theirsShown = [&] { return nameOnShow == QStringLiteral("Mr Iyer"); };

    for (const Row* row : std::initializer_list<const Row*>{&heading, &menuHeading, &picture, &userName, &userNameLook})
        checkRow(*dialogs, *row);
    ourForms.unbindTitle(&ourBox);
    theirForms.unbindTitle(&theirBox);
}
