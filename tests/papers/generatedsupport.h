#pragma once
// A paper made the way the exam paper menu makes one (a new paper on the grid, questions placed,
// the row's menu chosen, the grid stored) over a lesson menu whose question files a test writes.
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "papers/m0905qpa.h"
#include "papers/paperfiles.h"
#include "papers/paperstore.h"
#include "papersupport.h"
#include "suite/suiterecords.h"

#include <gtest/gtest.h>

namespace papertest {
inline const QString SEP = QString::fromLatin1(kPaperSeparator);
inline const QString NL = QStringLiteral("\r\n");

inline QString lines(const QStringList& l) { return l.join(NL) + NL; }

// The paper windows' texts and pupil boxes in memory, cut as the windows cut them.
class FakePaperTexts : public PaperTextsView {
public:
    QString paperText(Paper p) const override { return texts.value(p); }
    void setPaperText(Paper p, const QString& text) override { texts[p] = text.left(kPaperTextLength); }
    void setInfo(Paper p, int i, const QString& text) override { info[p][i] = text; }
    QMap<Paper, QString> texts;
    QMap<Paper, QMap<int, QString>> info;
};

struct Question {
    int number;
    QString heading, text, answer;
    bool textFile = true;
};
} // namespace papertest
using namespace papertest;

class GenerationTest : public PapersTest {
protected:
    void SetUp() override {
        PapersTest::SetUp();
        lessonInUse();
        chain.texts[PaperChainView::cmbclass1] = class6();
        chain.texts[PaperChainView::cmbsub1] = english();
        chain.texts[PaperChainView::cmbmenu] = item(1, QStringLiteral("Glossary"), 1);
        const std::optional<FileInfo> menus = MenuListOf(
            BookItem::from(lesson1()), *LessonListOf(BookItem::from(english()), *SubjectListOf(ReadClassPlace(BookItem::from(class6())))));
        ASSERT_TRUE(menus);
        const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(chain.texts[PaperChainView::cmbmenu]), *menus);
        ASSERT_TRUE(index);
        indexPath = index->FullPath;
        makeDirs(index->Folder);
        NewPaperRecord(paper, grid);
        ShowPaper(context->fileList(), grid, chain, paper);
        grid.setText(PaperGrid::cell(1, 1), QStringLiteral("1"));
        grid.setText(PaperGrid::cell(18, 1), QStringLiteral("0101") + MenuNumbersPlaceholder().mid(4));
        headings.Headings[1] = QStringLiteral("Grammar   ");
        headings.Headings[2] = QStringLiteral("Reading");
        headings.Headings[3] = QStringLiteral("Writing");
    }
    // PO column `column` in use with the questions of row 1 from the lesson's Glossary menu.
    void place(int column, const QString& list) {
        grid.setText(PaperGrid::ord(column), QStringLiteral("EN"));
        grid.setText(PaperGrid::cell(column + 1, 1), list);
        ASSERT_EQ(SetRowMenuNumber(grid, chain, 1, int16_t(column + 1)), 0);
    }
    // An index as the editor keeps one: record n holds question n, record 1 the count; the
    // numbers no question of `qs` takes are deleted questions.
    void write(const QList<Question>& qs) {
        int last = 0;
        for (const Question& q : qs) last = qMax(last, q.number);
        QList<QByteArray> records(last);
        for (int n = 1; n <= last; ++n) {
            QuestionIndexRecord r;
            r.QNo = int16_t(n);
            r.InUse = 0;
            r.Count = int16_t(n == 1 ? last : n);
            records[n - 1] = r.encode();
        }
        for (const Question& q : qs) {
            QuestionTextRecord t;
            t.QNo = int16_t(q.number);
            t.Heading = q.heading;
            t.Question = q.text;
            t.Answer = q.answer;
            QuestionIndexRecord r;
            r.QNo = int16_t(q.number);
            r.InUse = 1;
            r.TotalLen = t.totalLength();
            r.Count = int16_t(q.number == 1 ? last : q.number);
            records[q.number - 1] = r.encode();
            if (q.textFile) {
                QString path = indexPath;
                path.chop(4);
                writeFile(path + QStringLiteral("_") + QuestionNoDigits(q.number) + QStringLiteral(".dat"), t.encode());
            }
        }
        writeFile(indexPath, records.join());
    }
    QString generate() {
        EXPECT_EQ(StorePaper(grid, paper), 0);
        missed = {MissedQuestion{QStringLiteral("old"), {}, {}, 1}};
        EXPECT_EQ(GeneratdAzirad(context->fileList(), paper, headings, grid, chain, *target, missed), 0);
        return MissedQuestionsText(missed);
    }
    QString questionPaper() const { return target->paperText(PaperTextsView::QuestionPaper); }
    QString answerPaper() const { return target->paperText(PaperTextsView::AnswerPaper); }
    static QString asked(int n) { return QStringLiteral("*----------( %1 ) ----QUESTION------------------*").arg(n); }
    static QString answered(int n) { return QStringLiteral("*----------( %1A ) ----ANSWER------------------*").arg(n); }

    QString indexPath;
    QList<MissedQuestion> missed;
    PaperRecord paper;
    PaperHeadingsRecord headings;
    FakePaperTexts forms;
    // Where the papers go: the stand-in, or the windows.
    PaperTextsView* target = &forms;
    const QList<Question> threeAndSeven{{3, "Nouns", "Name three nouns.  ", "cat, dog, tree"},
                                        {5, "Verbs", "Unused.", "-"},
                                        {7, "Verbs", "Name a verb.", "run  "}};
};

