// The question index and text files of a menu set, written and read through an editor double.
#include "writtencount.h"
#include "listformsupport.h"

#include "books/questionfiles.h"
#include "books/questiontexts.h"
#include "lists/listdamage.h"
#include "lists/listedit.h"
#include "othercopy.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"

#include <QDir>
#include <QFile>
#include <array>
#include <functional>
#include <string_view>

using namespace plat;

namespace {
// The editor as the files see it: what it copies in on a save, what it was shown on a load.
struct EditorDouble : QuestionEditorView {
    QString heading = "1. Blanks", question = "Fill in: The cat ___ on the mat.", answer = "sat";
    QString status = "NotStudied";
    bool refuse = false;  // as the form refuses a text its files can't keep
    std::function<void(QuestionIndexRecord&)> alsoGives;  // the form's other fields, where a test says them
    int16_t QuestionFormToRecord(QuestionIndexRecord& r, QuestionTextRecord& x) override {
        if (refuse) return 1;
        r.QNoCopy1 = r.QNoCopy2 = r.QNo;
        r.Status = status;
        if (alsoGives) alsoGives(r);
        r.InUse = 1;
        x.QNo = r.QNo;
        x.Heading = heading;
        x.Question = question;
        x.Answer = answer;
        r.HeadingLen = int32_t(heading.size());
        r.QuestionLen = int32_t(question.size());
        r.AnswerLen = int32_t(answer.size());
        r.TotalLen = x.totalLength();
        return 0;
    }
    int16_t QuestionRecordToForm(const QuestionIndexRecord& r, const QuestionTextRecord& x) override {
        shown = r;
        shownText = x;
        ++loads;
        return 0;
    }
    QuestionIndexRecord shown;
    QuestionTextRecord shownText;
    int loads = 0;
};
} // namespace

class QuestionFilesTest : public ListOpsTest {
protected:
    void SetUp() override {
        ListOpsTest::SetUp();
        lessonInUse();
        FakeRows rows;
        rows.captions[6] = "Blanks";
        ASSERT_EQ(AddMenu(*context, 6, 0, path(), rows), 0);
        sel = selection();
        sel.Menu = item(1, "Blanks", 6);
        dialogs->asked.clear();
        context->fileList().clear();
    }
    QString menuSet() const { return lessonSet() + "\\01mnu06"; }
    QString indexPath() const { return menuSet() + "\\01mnu06.dat"; }
    QString textPath(int n) const { return menuSet() + QString("\\01mnu06_%1.dat").arg(n, 3, 10, QChar('0')); }
    QuestionIndexRecord indexRecord(int n) const { return QuestionIndexRecord::decode(record(indexPath(), 300, n)); }
    int16_t saveNew() {
        FileInfo fi;
        int16_t n = 0;
        EXPECT_EQ(SaveQuestionRecord(sel, fi, n, 1, editor), plat::ShownSave::Saved);
        return n;
    }
    SelectionRecord sel;
    EditorDouble editor;
};

TEST(QuestionNoTextTest, ThreeDigitsUpTo999) {
    const struct {
        int16_t n;
        const char* text;
    } cases[] = {{7, "007"}, {42, "042"}, {123, "123"}, {999, "999"}, {0, "0"}, {-3, "-3"}};
    for (const auto& c : cases) {
        QString t;
        EXPECT_EQ(QuestionNoText(c.n, t), 0);
        EXPECT_EQ(t, c.text) << c.n;
    }
}

TEST_F(QuestionFilesTest, NumberTextAbove999IsRefused) {
    QString t = "x";
    EXPECT_EQ(QuestionNoText(1000, t), 1);
    EXPECT_EQ(t, "x");
    EXPECT_EQ(dialogs->messages(), QStringList{"999 Questions Only"});
}

TEST_F(QuestionFilesTest, FirstQuestionMakesTheIndexAndItsTextFile) {
    QuestionIndexRecord r;
    uint8_t isNew = 1;
    ASSERT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, editor), 0);
    EXPECT_EQ(r.QNo, 1);
    EXPECT_EQ(context->fileList().items(), QStringList{indexPath()});
    EXPECT_FALSE(exists(indexPath()));

    EXPECT_EQ(saveNew(), 1);
    const QByteArray index = fileBytes(indexPath());
    ASSERT_EQ(index.size(), 300);
    const int32_t total = 9 + 32 + 3 + 19;
    EXPECT_EQ(getI16(index, 0), 1);
    EXPECT_EQ(getI16(index, 32), 1);
    EXPECT_EQ(getI16(index, 34), 1);
    EXPECT_EQ(getI32(index, 66), total);
    EXPECT_EQ(getI32(index, 70), 9);
    EXPECT_EQ(getI32(index, 74), 32);
    EXPECT_EQ(getI32(index, 78), 3);
    EXPECT_EQ(getI16(index, 82), 1);
    EXPECT_EQ(index.mid(238, 15), "NotStudied     ");
    EXPECT_EQ(getI16(index, 268), 1);

    const QByteArray text = fileBytes(textPath(1));
    ASSERT_EQ(text.size(), total);
    EXPECT_EQ(getI16(text, 0), 1);
    EXPECT_EQ(getI16(text, 2), 1);
    EXPECT_EQ(getI16(text, 4), 9);
    EXPECT_EQ(text.mid(6, 9), "1. Blanks");
    EXPECT_EQ(text.right(9), QByteArray("-----") + QByteArray(4, '\0'));
}

TEST_F(QuestionFilesTest, LaterQuestionsStartAsACopyOfRecordOne) {
    saveNew();
    QByteArray r1 = record(indexPath(), 300, 1);
    putText(r1, QuestionIndexRecord::oCodeText, 30, "CODE-1");
    RecordFile f;
    ASSERT_TRUE(f.open(indexPath(), 300) && f.lock());
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, 1, r1));
    f.close();
    editor.question = "Second";
    EXPECT_EQ(saveNew(), 2);
    const QuestionIndexRecord first = indexRecord(1), second = indexRecord(2);
    EXPECT_EQ(writtenCount(first, QuestionIndexRecord::oCount, 2), 2);
    EXPECT_EQ(first.QNo, 1);
    EXPECT_EQ(first.QuestionLen, 32);
    EXPECT_EQ(second.QNo, 2);
    EXPECT_EQ(writtenCount(second, QuestionIndexRecord::oCount, 2), 2);
    EXPECT_EQ(trimField(second.CodeText), "CODE-1");
    EXPECT_EQ(second.QuestionLen, 6);

    // Saving question 1 again keeps the count record 1 holds.
    FileInfo fi;
    int16_t n = 1;
    editor.question = "Shorter";
    ASSERT_EQ(SaveQuestionRecord(sel, fi, n, 0, editor), plat::ShownSave::Saved);
    EXPECT_EQ(writtenCount(indexRecord(1), QuestionIndexRecord::oCount, 2), 2);
    EXPECT_EQ(fileBytes(textPath(1)).size(), indexRecord(1).TotalLen);
    EXPECT_EQ(fileBytes(textPath(1)).size(), 9 + 7 + 3 + 19);
}

TEST_F(QuestionFilesTest, AnExistingSaveNeedsAQuestionTheIndexHolds) {
    saveNew();
    const QStringList before = driveTree();
    FileInfo fi;
    for (int16_t n : {int16_t(0), int16_t(2), int16_t(-1)}) {
        int16_t number = n;
        EXPECT_EQ(SaveQuestionRecord(sel, fi, number, 0, editor), plat::ShownSave::Failed) << n;
    }
    EXPECT_EQ(driveTree(), before);
}

// A menu its lists no longer lead to (its class list gone) saves nothing and gives the reason
// the window says.
TEST_F(QuestionFilesTest, AMenuItsListsNoLongerLeadToSaysWhyItIsNotSaved) {
    QFile::remove(host(QString::fromLatin1(kClassList)));
    const QStringList before = driveTree();
    FileInfo fi;
    int16_t number = 0;
    QString why;
    EXPECT_EQ(SaveQuestionRecord(sel, fi, number, 1, editor, nullptr, false, &why), plat::ShownSave::Failed);
    EXPECT_EQ(why, QStringLiteral("the class, subject, lesson and menu lists lead to no question list"));
    EXPECT_EQ(driveTree(), before);
}

// A menu with no questions yet: a new question the editor refuses, or a number it does not
// hold, makes no index.
TEST_F(QuestionFilesTest, ARefusedFirstSaveMakesNoIndex) {
    const QStringList before = driveTree();
    const struct {
        uint8_t isNew;
        int16_t number;
        bool refuse;
    } cases[] = {{1, 0, true}, {0, 1, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.isNew) + " " + std::to_string(c.number));
        editor.refuse = c.refuse;
        FileInfo fi;
        int16_t number = c.number;
        EXPECT_EQ(SaveQuestionRecord(sel, fi, number, c.isNew, editor), plat::ShownSave::Failed);
        EXPECT_FALSE(exists(indexPath()));
        EXPECT_EQ(driveTree(), before);
    }
    editor.refuse = false;
    EXPECT_EQ(saveNew(), 1);
}

TEST_F(QuestionFilesTest, DeletingMarksOnlyInUseAndTheQuestionCanBeTakenBack) {
    for (int i = 0; i < 3; ++i) saveNew();
    const QByteArray before = fileBytes(indexPath());
    EXPECT_EQ(DeleteMenuQuestion(context->fileList(), sel, 2), 2);
    const QByteArray after = fileBytes(indexPath());
    QList<int> changed;
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) changed << i;
    EXPECT_EQ(changed, QList<int>{300 + 268});
    EXPECT_EQ(DeleteMenuQuestion(context->fileList(), sel, 2), 3);  // already deleted: nothing written
    EXPECT_EQ(DeleteMenuQuestion(context->fileList(), sel, 7), 0);  // past the count
    EXPECT_EQ(fileBytes(indexPath()), after);

    FakeBox box(false);
    int16_t first = -1;
    ASSERT_EQ(ListQuestionNos(context->fileList(), sel, box, first), 0);
    EXPECT_EQ(box.list, (QStringList{"1", "3"}));
    EXPECT_EQ(first, 1);

    // A deleted question is still found by its number.
    QuestionIndexRecord r;
    r.QNo = 2;
    uint8_t isNew = 0;
    EXPECT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, editor), 0);
    EXPECT_EQ(editor.shown.InUse, 0);

    dialogs->answer(vbNo);
    int16_t back = 0;
    EXPECT_EQ(ReuseDeletedQuestion(context->fileList(), sel, back), 0);
    dialogs->answer(vbYes);
    EXPECT_EQ(ReuseDeletedQuestion(context->fileList(), sel, back), 2);
    EXPECT_EQ(back, 2);
    EXPECT_EQ(dialogs->messages(), QStringList(2, "Do You Want To Add The Deleted Q.No:2?"));
    EXPECT_EQ(fileBytes(indexPath()), before);
}

TEST_F(QuestionFilesTest, The1000thQuestionIsRefusedAndNothingMoves) {
    saveNew();
    QByteArray r1 = record(indexPath(), 300, 1);
    putI16(r1, QuestionIndexRecord::oCount, 999);
    RecordFile f;
    ASSERT_TRUE(f.open(indexPath(), 300) && f.lock());
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, 1, r1));
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, 999, QByteArray(300, '\0')));  // the records it counts
    f.close();
    const QStringList before = driveTree();
    const QByteArray index = fileBytes(indexPath());
    FileInfo fi;
    int16_t n = 0;
    EXPECT_EQ(SaveQuestionRecord(sel, fi, n, 1, editor), plat::ShownSave::Failed);
    EXPECT_EQ(dialogs->messages(), QStringList{"999 Questions Only"});
    EXPECT_EQ(driveTree(), before);
    EXPECT_EQ(fileBytes(indexPath()), index);
}

TEST_F(QuestionFilesTest, AFailedSaveLeavesTheCount) {
    saveNew();
    makeDirs(textPath(2));  // a folder where the text file would go
    const QByteArray index = fileBytes(indexPath());
    FileInfo fi;
    int16_t n = 0;
    EXPECT_EQ(SaveQuestionRecord(sel, fi, n, 1, editor), plat::ShownSave::Failed);
    EXPECT_EQ(fileBytes(indexPath()), index);
    QuestionIndexRecord r;
    uint8_t isNew = 1;
    ASSERT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, editor), 0);
    EXPECT_EQ(r.QNo, 2);  // the same number is offered again, and no "Deleted Q.No:0"
}

TEST_F(QuestionFilesTest, MissingQuestionsAndIndexes) {
    // No index yet: listing notes the menu, finding and fetching show nothing.
    FakeBox box(false);
    int16_t first = -1;
    EXPECT_EQ(ListQuestionNos(context->fileList(), sel, box, first), 0);
    EXPECT_TRUE(box.list.isEmpty());
    QuestionIndexRecord r;
    r.QNo = 1;
    uint8_t isNew = 0;
    EXPECT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, editor), 0);
    FileInfo fi;
    ASSERT_EQ(QuestionListFile(sel, fi), 0);
    QuestionTextRecord x;
    x.Question = "kept";
    EXPECT_EQ(FetchQuestionRecord(context->fileList(), 1, x, fi), 0);
    EXPECT_EQ(x.Question, "kept");
    EXPECT_EQ(context->fileList().items(), QStringList{"Menu Not Found(" + indexPath() + ")"});

    saveNew();
    context->fileList().clear();
    r.QNo = 5;
    EXPECT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, editor), 1);
    EXPECT_EQ(FetchQuestionRecord(context->fileList(), 5, x, fi), 1);
    QString gone = textPath(1);
    DeleteFile(gone);
    EXPECT_EQ(FetchQuestionRecord(context->fileList(), 1, x, fi), 1);
    EXPECT_EQ(dialogs->messages(), (QStringList{"Question No.:5 Not Found", "Question No.:5 Not Found",
                                                "Question No.:1 Not Found( " + textPath(1) + " )"}));
    EXPECT_EQ(context->fileList().items(), (QStringList{indexPath(), "Question No:5Not Found()", "Question No:5Not Found()",
                                                        "Question No:1Not Found(" + textPath(1) + ")"}));
    EXPECT_EQ(editor.loads, 0);
}

// What a question shown for editing has become on file, as Auto Save's tick looks with nothing
// typed: compared by content, record 1's count aside; an unchanged question is read with no lock
// (another copy's lock doesn't stop the look), a changed one under the lock, tried once.
TEST_F(QuestionFilesTest, AShownQuestionIsComparedWithItsFilesByContent) {
    using Now = QuestionOnFile::Now;
    saveNew();
    saveNew();
    QuestionIndexRecord r;
    r.QNo = 2;
    uint8_t isNew = 0;
    ShownQuestion shown;
    ASSERT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, editor, &shown), 0);
    const QByteArray index = fileBytes(indexPath()), text1 = fileBytes(textPath(1)), text2 = fileBytes(textPath(2));
    const auto theirSave = [this](int16_t n) {
        const AsAnotherCopy as;
        EditorDouble theirs;
        theirs.answer = "sat down";
        FileInfo fi;
        int16_t number = n;
        ASSERT_EQ(SaveQuestionRecord(sel, fi, number, 0, theirs), ShownSave::Saved);
    };
    const struct {
        const char* name;
        std::function<void()> change;
        bool held;  // another copy holds the index meanwhile
        Now now;
    } cases[] = {
        {"untouched", [] {}, false, Now::AsShown},
        {"untouched, the index held", [] {}, true, Now::AsShown},
        {"another question saved, a question added", [&] { theirSave(1); saveNew(); }, false, Now::AsShown},
        {"saved by another copy", [&] { theirSave(2); }, false, Now::SavedByAnother},
        {"saved by another copy, the index held", [&] { theirSave(2); }, true, Now::Unknown},
        {"its text cut", [&] { writeFile(textPath(2), text2.left(20)); }, false, Now::Damaged},
        {"deleted by another copy", [&] { ASSERT_EQ(DeleteMenuQuestion(context->fileList(), sel, 2), 2); }, false, Now::Unknown},
        {"its text gone", [&] { QFile::remove(host(textPath(2))); }, false, Now::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(indexPath(), index);
        writeFile(textPath(1), text1);
        writeFile(textPath(2), text2);
        QFile::remove(host(textPath(3)));
        c.change();
        OtherCopyLock held;
        if (c.held) {
            ASSERT_TRUE(held.lock(host(indexPath())));
        }
        const LocksTriedOnce once;
        const QuestionOnFile found = CompareShownQuestion(sel, shown);
        EXPECT_EQ(found.now, c.now);
        EXPECT_EQ(found.damage.isEmpty(), c.now != Now::Damaged) << found.damage.toStdString();
        if (c.now == Now::Damaged) {
            EXPECT_TRUE(found.damage.startsWith("Damaged: " + textPath(2))) << found.damage.toStdString();
        }
    }
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
}

// Two copies show question 2 and save it part by part: a text or field only the other copy changed
// is kept (and comes back for the editor to show), one only this copy changed is written, the
// texts' lengths follow the texts written, and only a part both changed stops the save, by its
// name, until the user has chosen for it. A question the other copy deleted is changed whole.
TEST_F(QuestionFilesTest, TwoCopiesSaveAQuestionPartByPart) {
    saveNew();
    saveNew();
    const QByteArray index = fileBytes(indexPath()), text = fileBytes(textPath(2));
    struct Copy {
        EditorDouble editor;
        ShownQuestion shown;
        ComparedParts parts;
    };
    const auto showBoth = [&](Copy& a, Copy& b) {
        writeFile(indexPath(), index);
        writeFile(textPath(2), text);
        for (Copy* c : {&a, &b}) {
            c->editor = EditorDouble();
            c->parts = {};
            QuestionIndexRecord r;
            r.QNo = 2;
            uint8_t isNew = 0;
            ASSERT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, c->editor, &c->shown), 0);
        }
    };
    const auto save = [&](Copy& c, bool parts = true) {
        FileInfo fi;
        int16_t n = 2;
        return SaveQuestionRecord(sel, fi, n, 0, c.editor, &c.shown, false, nullptr, nullptr, parts ? &c.parts : nullptr);
    };
    const auto stored = [&] { return QuestionTextRecord::decode(fileBytes(textPath(2))); };
    // The index says the lengths of the texts its text file holds.
    const auto whole = [&] {
        const QuestionIndexRecord r = indexRecord(2);
        const QuestionTextRecord x = stored();
        EXPECT_EQ(QuestionTextRecord::damage(textPath(2), fileBytes(textPath(2)), 2, r.TotalLen), QString());
        EXPECT_EQ(r.QuestionLen, x.Question.size());
        EXPECT_EQ(r.AnswerLen, x.Answer.size());
        EXPECT_EQ(r.TotalLen, fileBytes(textPath(2)).size());
    };
    const struct {
        const char* name;
        std::function<void(EditorDouble&)> theirs, ours;
        QString question, answer, status;
    } apart[] = {
        {"the answer and the question text",
         [](EditorDouble& e) { e.answer = "lay"; },
         [](EditorDouble& e) { e.question = "Fill in: The old dog ___ by the door."; },
         "Fill in: The old dog ___ by the door.", "lay", "NotStudied"},
        {"the status and the answer",
         [](EditorDouble& e) { e.status = "Studied"; },
         [](EditorDouble& e) { e.answer = "sat down"; },
         "Fill in: The cat ___ on the mat.", "sat down", "Studied"},
    };
    for (const auto& c : apart) {
        SCOPED_TRACE(c.name);
        Copy a, b;
        showBoth(a, b);
        c.theirs(a.editor);
        ASSERT_EQ(save(a, false), ShownSave::Saved);
        c.ours(b.editor);
        EXPECT_EQ(save(b), ShownSave::Saved);
        EXPECT_EQ(stored().Question, c.question);
        EXPECT_EQ(stored().Answer, c.answer);
        EXPECT_EQ(trimField(indexRecord(2).Status), c.status);
        whole();
        // What was written is what the editor is given to show.
        EXPECT_TRUE(b.parts.theirsTaken);
        EXPECT_EQ(b.shown.text, fileBytes(textPath(2)));
        EXPECT_EQ(b.shown.index.bytes, record(indexPath(), 300, 2));
    }

    // Both give the answer a text of their own: nothing is written until the user chooses.
    Copy a, b;
    showBoth(a, b);
    a.editor.answer = "lay";
    ASSERT_EQ(save(a, false), ShownSave::Saved);
    const QByteArray savedByA = fileBytes(indexPath()) + fileBytes(textPath(2));
    b.editor.answer = "stood";
    b.editor.question = "Fill in: The old dog ___ by the door.";
    EXPECT_EQ(save(b), ShownSave::ChangedByAnother);
    EXPECT_EQ(fileBytes(indexPath()) + fileBytes(textPath(2)), savedByA);
    EXPECT_EQ(bothChangedName(b.parts.found), "The answer of question 2");
    // Theirs kept in the answer: the question text is written all the same.
    b.parts.chosen = b.parts.found;
    b.parts.chosen[0].kept = BothKept::Theirs;
    EXPECT_EQ(save(b), ShownSave::Saved);
    EXPECT_EQ(stored().Answer, "lay");
    EXPECT_EQ(stored().Question, "Fill in: The old dog ___ by the door.");
    whole();
    // Ours chosen: the answer takes this copy's text.
    showBoth(a, b);
    a.editor.answer = "lay";
    ASSERT_EQ(save(a, false), ShownSave::Saved);
    b.editor.answer = "stood";
    ASSERT_EQ(save(b), ShownSave::ChangedByAnother);
    b.parts.chosen = b.parts.found;
    b.parts.chosen[0].kept = BothKept::Ours;
    EXPECT_EQ(save(b), ShownSave::Saved);
    EXPECT_EQ(stored().Answer, "stood");
    whole();

    // Deleted by the other copy meanwhile: changed as a whole, no part to name.
    showBoth(a, b);
    ASSERT_EQ(DeleteMenuQuestion(context->fileList(), sel, 2), 2);
    const QByteArray deleted = fileBytes(indexPath());
    b.editor.answer = "stood";
    EXPECT_EQ(save(b), ShownSave::ChangedByAnother);
    EXPECT_TRUE(b.parts.found.isEmpty());
    EXPECT_EQ(fileBytes(indexPath()), deleted);
}

// Each part of question 2 as a writer elsewhere may have stored it (padded with zero bytes, with a
// no-break space, plainly), left as shown, changed by this copy, by the other copy (which writes
// its part as such a writer does) or by both, while this copy changes another part too. The
// editor gives back what it showed as the form does: a field without its zero bytes, a text
// without its trailing blanks and with a no-break space as a blank. A part left as shown keeps
// the file's bytes, one only a copy changed takes that copy's, and only one both changed is asked about.
TEST_F(QuestionFilesTest, AnUntouchedPartIsNeverTakenForAnEdit) {
    saveNew();
    saveNew();
    const QByteArray index = fileBytes(indexPath()), text = fileBytes(textPath(2));
    using Q = QuestionIndexRecord;
    const auto putRecord = [&](const QByteArray& r) {
        RecordFile f;
        ASSERT_TRUE(f.open(indexPath(), 300) && f.lock() && f.write(Unshown::Afresh, 2, r));
    };
    const auto field = [&](int at, int width) {
        return std::pair{std::function<void(const QByteArray&)>([=, this](const QByteArray& b) {
                             QByteArray r = record(indexPath(), 300, 2);
                             r.replace(at, width, b);
                             putRecord(r);
                         }),
                         std::function<QByteArray()>([=, this] { return record(indexPath(), 300, 2).mid(at, width); })};
    };
    const auto textOf = [](QuestionTextRecord& x, int k) { return std::array<QString*, 3>{&x.Heading, &x.Question, &x.Answer}[size_t(k)]; };
    // A text is put as a writer elsewhere saves it: its file and the index's lengths agree.
    const auto texts = [&](int k) {
        return std::pair{std::function<void(const QByteArray&)>([=, this](const QByteArray& b) {
                             QuestionTextRecord x = QuestionTextRecord::decode(fileBytes(textPath(2)));
                             *textOf(x, k) = fromAnsi(b);
                             writeFile(textPath(2), x.encode());
                             QByteArray r = record(indexPath(), 300, 2);
                             putI32(r, Q::oTotalLen, x.totalLength());
                             putI32(r, Q::oHeadingLen, int32_t(toAnsi(x.Heading).size()));
                             putI32(r, Q::oQuestionLen, int32_t(toAnsi(x.Question).size()));
                             putI32(r, Q::oAnswerLen, int32_t(toAnsi(x.Answer).size()));
                             putRecord(r);
                         }),
                         std::function<QByteArray()>([=, this] {
                             QuestionTextRecord x = QuestionTextRecord::decode(fileBytes(textPath(2)));
                             return toAnsi(*textOf(x, k));
                         })};
    };
    struct Stored {
        QByteArray bytes;
        QString givenBack;  // by the editor that showed them
    };
    const struct {
        const char* name;  // as the question names it
        std::pair<std::function<void(const QByteArray&)>, std::function<QByteArray()>> at;
        std::function<void(EditorDouble&, const QString&)> give;
        QList<Stored> stored;
        QString ours;
        QByteArray oursBytes, theirs;
        bool bothAgree = false;  // a box ticked by both is the same change
        QByteArray filled = {};  // what a save fills in where it was stored as zero bytes (else kept)
    } parts[] = {
        // The number's copy, which every save derives from the number: stored as zero (filled), as
        // a writer elsewhere left it, or changed by another copy, it is never taken for an edit.
        {"the rest of the question's record", field(Q::oQNoCopy1, 2), {},
         {{QByteArray(2, '\0'), {}}, {QByteArray("\x07\0", 2), {}}}, {}, {}, QByteArray("\x09\0", 2), false, QByteArray("\x02\0", 2)},
        {"the date", field(Q::oCreatedAt, Q::wCreatedAt),
         [](EditorDouble& e, const QString& t) { e.alsoGives = [t](QuestionIndexRecord& r) { r.CreatedAt = t; }; },
         {{QByteArray("03-06-2024") + QByteArray(12, '\0'), "03-06-2024"}, {QByteArray(Q::wCreatedAt, '\0'), ""}},
         "04-06-2024", QByteArray("04-06-2024").leftJustified(Q::wCreatedAt, ' '), QByteArray("05-06-2024") + QByteArray(12, '\0')},
        {"the status", field(Q::oStatus, Q::wStatus), [](EditorDouble& e, const QString& t) { e.status = t; },
         {{QByteArray("NotStudied") + QByteArray(5, '\0'), "NotStudied"},
          {"Not\xA0studied    ", QString::fromUtf8("Not\u00A0studied    ")},
          {"NotStudied     ", "NotStudied     "}},
         "Revised", "Revised        ", QByteArray("Studied") + QByteArray(8, '\0')},
        {"the text book page", field(Q::oTextBookPage, Q::wTextBookPage),
         [](EditorDouble& e, const QString& t) { e.alsoGives = [t](QuestionIndexRecord& r) { r.TextBookPage = t; }; },
         {{QByteArray("12", 2) + QByteArray(3, '\0'), "12"}, {"12   ", "12   "}},
         "14", "14   ", QByteArray("13", 2) + QByteArray(3, '\0')},
        {"the IMP Q mark", field(Q::oImpMark, Q::wImpMark),
         [](EditorDouble& e, const QString& t) { e.alsoGives = [t](QuestionIndexRecord& r) { r.ImpMark = t; }; },
         {{QByteArray(1, '\0'), "0"}, {" ", "0"}, {"0", "0"}},
         "1", "1", "1", true},
        {"the menu title", texts(0), [](EditorDouble& e, const QString& t) { e.heading = t; },
         {{"1.\xA0" "Blanks", "1. Blanks"}, {"1. Blanks  ", "1. Blanks"}, {"1. Blanks", "1. Blanks"}},
         "1. Gaps", "1. Gaps", "1.\xA0" "Spaces"},
        {"the question text", texts(1), [](EditorDouble& e, const QString& t) { e.question = t; },
         {{"Price\xA0of one", "Price of one"}, {"Price of one\r\nin rupees  ", "Price of one\r\nin rupees"},
          {"Price of one", "Price of one"}},
         "Price of three", "Price of three", "Price\xA0of two"},
        {"the answer", texts(2), [](EditorDouble& e, const QString& t) { e.answer = t; },
         {{"Ten\xA0rupees", "Ten rupees"}, {"Ten rupees ", "Ten rupees"}, {"Ten rupees", "Ten rupees"}},
         "Nine rupees", "Nine rupees", "Eleven\xA0rupees"},
    };
    enum Who { Nobody, Ours, Theirs, Both };
    static constexpr const char* kWho[] = {"nobody", "ours", "theirs", "both"};
    for (const auto& p : parts) {
        for (const Stored& st : p.stored) {
            for (const Who who : {Nobody, Ours, Theirs, Both}) {
                if (!p.give && (who == Ours || who == Both)) continue;
                SCOPED_TRACE(testing::Message() << p.name << " stored as " << st.bytes.toHex().constData() << " changed by "
                                                << kWho[who]);
                writeFile(indexPath(), index);
                writeFile(textPath(2), text);
                p.at.first(st.bytes);
                EditorDouble e;
                ShownQuestion shown;
                QuestionIndexRecord r;
                r.QNo = 2;
                uint8_t isNew = 0;
                ASSERT_EQ(LoadQuestionRecord(context->fileList(), context->fileAidTable(), sel, r, isNew, e, &shown), 0);
                if (p.give) p.give(e, st.givenBack);
                if (who == Theirs || who == Both) p.at.first(p.theirs);
                if (who == Ours || who == Both) p.give(e, p.ours);
                // This copy changes another part besides.
                const bool isAnswer = std::string_view(p.name) == "the answer";
                (isAnswer ? e.question : e.answer) = QStringLiteral("changed here");
                const QByteArray before = fileBytes(indexPath()) + fileBytes(textPath(2));
                dialogs->asked.clear();
                ComparedParts compared;
                FileInfo fi;
                int16_t n = 2;
                const ShownSave saved = SaveQuestionRecord(sel, fi, n, 0, e, &shown, false, nullptr, nullptr, &compared);
                if (who == Both && !p.bothAgree) {
                    EXPECT_EQ(saved, ShownSave::ChangedByAnother);
                    EXPECT_EQ(bothChangedName(compared.found), QString(p.name).replace(0, 1, QString(p.name).at(0).toUpper()) +
                                                                   QStringLiteral(" of question 2"));
                    EXPECT_EQ(fileBytes(indexPath()) + fileBytes(textPath(2)), before);
                    continue;
                }
                EXPECT_EQ(saved, ShownSave::Saved) << bothChangedName(compared.found).toStdString();
                EXPECT_TRUE(dialogs->asked.empty());
                const bool unassigned = !p.filled.isEmpty() && st.bytes.count('\0') == st.bytes.size();
                EXPECT_EQ(p.at.second(), who == Nobody ? (unassigned ? p.filled : st.bytes) : who == Theirs ? p.theirs : p.oursBytes);
                const QuestionTextRecord x = QuestionTextRecord::decode(fileBytes(textPath(2)));
                EXPECT_EQ(isAnswer ? x.Question : x.Answer, QStringLiteral("changed here"));
                EXPECT_EQ(QuestionTextRecord::damage(textPath(2), fileBytes(textPath(2)), 2, indexRecord(2).TotalLen), QString());
            }
        }
    }
}

TEST_F(QuestionFilesTest, TheReaderGetsEveryListedQuestion) {
    saveNew();
    editor.question = "Second question  ";
    saveNew();
    FileInfo fi;
    ASSERT_EQ(QuestionListFile(sel, fi), 0);
    const QString sep = "*" + QString(43, '-') + "*";
    const QString text = QuestionsReaderText(context->fileList(), {"1", "7", "New", " 2 "}, 0, 3, fi);
    EXPECT_EQ(text, sep + "\r\n      Q.1\r\n\r\nFill in: The cat ___ on the mat.\r\n" + sep +
                        "\r\n      Q.2\r\n\r\nSecond question\r\n" + sep + "\r\n");
    EXPECT_EQ(dialogs->messages(), QStringList{"Question No.:7 Not Found"});
    // Without numbers there is only the separator.
    EXPECT_EQ(QuestionsReaderText(context->fileList(), {"New"}, 0, 0, fi), sep + "\r\n");
}

// READER > Questions Only: a question whose text file is damaged is named where it would stand
// and in a box, as E-BOOKS names it, never left out without a word.
TEST_F(QuestionFilesTest, TheReaderNamesADamagedQuestionWhereItWouldStand) {
    saveNew();
    editor.question = "Second question  ";
    saveNew();
    FileInfo fi;
    ASSERT_EQ(QuestionListFile(sel, fi), 0);
    const QByteArray sound = fileBytes(textPath(2));
    writeFile(textPath(2), QByteArray(sound.size(), '\0'));
    dialogs->asked.clear();
    const QString text = QuestionsReaderText(context->fileList(), {"1", "2"}, 0, 1, fi);
    const QString damage = QStringLiteral("Damaged: %1 does not hold question 2").arg(textPath(2));
    EXPECT_TRUE(text.contains("      Q.2\r\n\r\n" + damage)) << text.toStdString();
    EXPECT_TRUE(text.contains("Fill in: The cat ___ on the mat.")) << text.toStdString();
    EXPECT_EQ(dialogs->messages(), QStringList{damage});
}

// An index whose count was lost but whose records each hold their own question is offered to be
// counted anew where its questions are listed: Yes writes it with the damaged file kept beside
// it, No writes nothing; records that don't hold their own questions are only said.
TEST_F(QuestionFilesTest, AnIndexThatLostItsCountIsOfferedToBeCountedAnew) {
    const struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
        const char* answer;  // nullptr: nothing asked
        QStringList listed;
    } cases[] = {
        {"count 0, Yes", [](QByteArray& b) { b[QuestionIndexRecord::oCount] = 0; }, "Yes", {"1", "2", "3"}},
        {"count 0, No", [](QByteArray& b) { b[QuestionIndexRecord::oCount] = 0; }, "No", {}},
        {"count past the file, Yes", [](QByteArray& b) { b[QuestionIndexRecord::oCount] = 9; }, "Yes", {"1", "2", "3"}},
        {"count 0, a record not its question",
         [](QByteArray& b) {
             b[QuestionIndexRecord::oCount] = 0;
             b[300 + QuestionIndexRecord::oQNo] = 7;
         },
         nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(host(indexPath()));
        for (int i = 1; i <= 3; ++i) QFile::remove(host(textPath(i)));
        for (const QString& kept : QDir(host(menuSet())).entryList({"*.damaged*"}, QDir::Files))
            QFile::remove(host(menuSet()) + "/" + kept);
        for (int i = 0; i < 3; ++i) saveNew();
        QByteArray bytes = fileBytes(indexPath());
        c.damage(bytes);
        writeFile(indexPath(), bytes);
        const QString damage = [&] {
            RecordFile f;
            EXPECT_TRUE(f.open(indexPath(), 300, RecordFile::NoCreate));
            return readHeader(f, kQuestionIndexHeader).damage();
        }();
        ASSERT_FALSE(damage.isEmpty());
        const QString kept = DamagedListCopy(indexPath());
        dialogs->asked.clear();
        if (c.answer) dialogs->answer(QLatin1String(c.answer) == u"Yes" ? vbYes : vbNo);
        FakeBox box(false);
        int16_t first = 0;
        EXPECT_EQ(ListQuestionNos(context->fileList(), sel, box, first), 0);
        EXPECT_EQ(box.list, c.listed);
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        if (!c.answer) {
            EXPECT_EQ(dialogs->messages(), QStringList{damage});
            EXPECT_EQ(fileBytes(indexPath()), bytes);
            continue;
        }
        ASSERT_GE(dialogs->messages().size(), 2);
        EXPECT_EQ(dialogs->messages()[0],
                  damage + ".\r\nCount the 3 questions " + indexPath() + " holds? The damaged file is kept as " + kept + ".");
        if (QLatin1String(c.answer) == u"No") {
            EXPECT_EQ(dialogs->messages()[1], damage + ": nothing was written");
            EXPECT_EQ(fileBytes(indexPath()), bytes);
            continue;
        }
        EXPECT_EQ(dialogs->messages()[1],
                  indexPath() + " was written anew with its 3 questions counted; the damaged file is kept as " + kept + ".");
        EXPECT_EQ(fileBytes(kept), bytes);
        QByteArray mended = bytes;
        mended[QuestionIndexRecord::oCount] = 3;
        EXPECT_EQ(fileBytes(indexPath()), mended);
    }
}

TEST(ReaderTextTest, TheQuestionOnShowWithItsAnswer) {
    const QString sep = "*" + QString(43, '-') + "*";
    EXPECT_EQ(PageReaderText({" Q.7 ", "A.7"}, {"Why?\nBecause.  ", ""}),
              sep + "\r\nQ.7\r\nWhy?\r\nBecause.\r\n" + sep + "\r\nA.7\r\n\r\n" + sep + "\r\n");
}

TEST_F(QuestionFilesTest, NotesFileHoldsFourLines) {
    const QString folder = "C:\\quenbar\\10Notes\\1. 1st Class\\1. English\\1. Lesson 1";
    QuestionNotes notes{" Our Village ", "1. Blanks", "Q.3", "The cat ___.", "A.3", "sat "};
    QString path;
    ASSERT_EQ(WriteNotesFile(sel, 3, notes, path), 0);
    EXPECT_EQ(path, folder + "\\1. Blanks\\qno_3.dat");
    EXPECT_EQ(fileBytes(path), "Our Village\r\n1. Blanks\r\nQ.3 The cat ___.\r\nA.3 sat\r\n");
    notes.Answer = "on";
    ASSERT_EQ(WriteNotesFile(sel, 3, notes, path), 0);
    EXPECT_EQ(fileBytes(path), "Our Village\r\n1. Blanks\r\nQ.3 The cat ___.\r\nA.3 on\r\n");
}

TEST_F(QuestionFilesTest, NotesNeedTheLessonFolderAndSafeNames) {
    // The lesson's notes folder is made with the lesson; gone, the menu's cannot be made.
    ASSERT_TRUE(QDir(host("C:\\quenbar\\10Notes\\1. 1st Class\\1. English\\1. Lesson 1")).removeRecursively());
    QuestionNotes notes{"t", "m", "Q.1", "q", "A.1", "a"};
    QString path;
    EXPECT_EQ(WriteNotesFile(sel, 1, notes, path), 1);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("The notes folder can't be made: C:\\quenbar\\10Notes\\1. 1st Class"));
    SelectionRecord bad = sel;
    bad.Menu = "..\\..\\x 06";
    EXPECT_EQ(WriteNotesFile(bad, 1, notes, path), 1);
    EXPECT_EQ(dialogs->messages().size(), 2);
    for (const QString& f : driveTree()) EXPECT_FALSE(f.contains("qno_")) << f.toStdString();
}
