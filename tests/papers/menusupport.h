#pragma once
// The exam paper menu opened as the home screen opens it, with 1st Class's English in use, its
// Lesson 1 with the menu "Abstract" holding questions, and a paper-window double.
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/listedit.h"
#include "papers/f0904mnu.h"
#include "papers/m0905qpa.h"
#include "papers/paperrecords.h"
#include "papersupport.h"
#include "platform/ui/forms.h"
#include "suite/suiterecords.h"

#include <algorithm>
#include <QComboBox>

// Records what the menu asked of the paper windows.
class FakePaperWindows : public PaperWindowsView {
public:
    std::optional<SelectionRecord> paperSelection() const override { return selection; }
    void unloadQuestionPaper() override { ++unloads; }
    void unloadAnswerPaper() override { ++unloads; }
    void setPaperSelection(const SelectionRecord& s) override { selection = s; }
    QString questionTitle() const override { return question; }
    void setQuestionTitle(const QString& t) override { question = t; }
    void setInstructions(const QString& t) override { instructions = t; }
    QString answerTitle() const override { return answer; }
    void setAnswerTitle(const QString& t) override { answer = t; }
    void setExamPath(const QString& t) override { path = t; }
    void showPapers() override { ++shows; }
    void bringBack(int32_t front) override { broughtBack << front; }
    void showQuestionPaperMaximised() override {}
    void showAnswerPaperMaximised() override {}
    int16_t generate(FileList&, const PaperRecord& p, const PaperHeadingsRecord& h, const PaperGrid&,
                     const PaperChainView&, QList<MissedQuestion>& missed, const GenerationProgress&) override {
        generated = p;
        headings = h;
        ++generations;
        missed = {MissedQuestion{QStringLiteral("1. Nouns"), QStringLiteral("Lesson 1"), QStringLiteral("Menu: Abstract"), 7}};
        return 0;
    }

    std::optional<SelectionRecord> selection;
    QString question, instructions, answer, path;
    QList<int32_t> broughtBack;
    int unloads = 0, shows = 0, generations = 0;
    PaperRecord generated;
    PaperHeadingsRecord headings;
};

class MenuTest : public PapersTest {
protected:
    void SetUp() override {
        PapersTest::SetUp();
        lessonInUse();
        // The weekly tests list of the subject set: 52 tests.
        QByteArray tests;
        for (int i = 1; i <= 52; ++i) {
            ListRecord r;
            r.Name = QStringLiteral("Week %1").arg(i);
            r.Selected = 1;
            tests += r.encode();
        }
        writeFile(subjectSet() + QStringLiteral("\\01engawte.dat"), tests);
        InstallPapers(*context);
    }
    f0904mnu* open() {
        context->request(AppContext::Application::Papers);
        return plat::Forms::find<f0904mnu>();
    }
    static void pick(f0904mnu* f, QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        QStringList items;
        for (int k = 0; k < box->count(); ++k) items << box->itemText(k);
        ASSERT_GE(i, 0) << qPrintable(box->objectName() + QStringLiteral(": ") + text + QStringLiteral(" in ") + items.join(u'|'));
        f->choose(box, i);
    }
    // Class, subject, weekly tests and exam n of the paper chain.
    void chooseExam(f0904mnu* f, int exam) {
        pick(f, f->cmbclass1, class6());
        pick(f, f->cmbsub1, english());
        f->choose(f->cmbetype, 0);
        f->choose(f->cmbeno, exam - 1);
    }
    QString menuItem() const { return item(1, QStringLiteral("Abstract"), 1); }
    // The Abstract menu of Lesson 1 in use, its questions numbered as given.
    void questions(std::initializer_list<int> numbers) {
        FakeRows rows;
        rows.captions[1] = "Abstract";
        ASSERT_EQ(AddMenu(*context, 1, 0, path(), rows), 0);
        const std::optional<FileInfo> menus =
            MenuListOf(BookItem::from(lesson1()), *LessonListOf(BookItem::from(english()), *SubjectListOf(ReadClassPlace(BookItem::from(class6())))));
        ASSERT_TRUE(menus);
        const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(menuItem()), *menus);
        ASSERT_TRUE(index);
        makeDirs(index->Folder);
        // As the editor keeps an index: record n holds question n, record 1 the count; the
        // numbers not given are deleted questions.
        const int last = numbers.size() ? std::max(numbers) : 0;
        QByteArray file;
        for (int n = 1; n <= last; ++n) {
            QuestionIndexRecord q;
            q.QNo = int16_t(n);
            q.InUse = std::find(numbers.begin(), numbers.end(), n) != numbers.end() ? 1 : 0;
            q.Count = int16_t(n == 1 ? last : n);
            file += q.encode();
        }
        writeFile(index->FullPath, file);
    }
    // NewData, Lesson 1, the menu, then each number chosen.
    void place(f0904mnu* f, std::initializer_list<int> numbers) {
        if (!f->cmbuno->isEnabled()) f->mnuupload->trigger();
        pick(f, f->cmbuno, lesson1());
        pick(f, f->cmbmenu, menuItem());
        for (int n : numbers) pick(f, f->cmbpno, QString::number(n));
    }
    QString paperFile(int exam) const { return weekly() + QStringLiteral("\\01wte%1.dat").arg(exam, 2, 10, QChar('0')); }
    PaperRecord paper(int exam) const { return PaperRecord::decode(record(paperFile(exam), PaperRecord::kLength, 1)); }
};
