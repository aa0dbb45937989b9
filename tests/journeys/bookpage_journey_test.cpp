// A book page opened in E-BOOKS after a question of the Pictures menu was on show: every row's
// label stands beside that row's own text.
#include "books/bookpages.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"
#include "suite/mdatafile.h"
#include "uploadedpage.h"
#include "userhand.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace plat;

namespace {
// The visible text box on the line of the visible label box showing `label`, nearest to its
// right; "(none)" when no box stands there.
QString textBeside(QWidget* window, const QString& label) {
    QList<QLineEdit*> labels;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isVisible() && e->text() == label) labels << e;
    if (labels.size() != 1) {
        ADD_FAILURE() << labels.size() << " visible labels show " << label.toStdString();
        return {};
    }
    const QRect at(labels.front()->mapToGlobal(QPoint(0, 0)), labels.front()->size());
    QPlainTextEdit* nearest = nullptr;
    int gap = INT_MAX;
    for (QPlainTextEdit* t : window->findChildren<QPlainTextEdit*>()) {
        if (!t->isVisible()) continue;
        const QRect box(t->mapToGlobal(QPoint(0, 0)), t->size());
        if (box.top() > at.center().y() || box.bottom() < at.center().y() || box.left() < at.right()) continue;
        if (box.left() - at.right() < gap) {
            gap = box.left() - at.right();
            nearest = t;
        }
    }
    return nearest ? nearest->toPlainText() : QStringLiteral("(none)");
}

class BookPageJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: 1st Class English with a Pictures menu holding a
        // question, and a book of one page in lesson 1.
        const SampleItem cls = UseSampleClass(6);
        sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 1);
        les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, 1);
        pictures = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), les.below, 50);
        StoreSampleQuestions(pictures.below, {{QStringLiteral("Birds"), QStringLiteral("Which bird is this?"), QString()}});
        clsItem = cls.item;
        QDir().mkpath(hostPath(QStringLiteral("C:\\quenbar\\dba\\cls\\c01")));
        addPage();
    }
    static void addPage() {
        BookPageRecord r;
        r.SubjectNo = 1;
        r.ClassFolder = QStringLiteral("c01");
        r.NewLessonFlag = QStringLiteral("Y");
        AppContext& ctx = AppContext::current();
        ASSERT_EQ(AddBookPageAsUploaded({ctx.fileAidTable(), ctx.ebooksTable()}, r), 0);
        RecordFile f;
        ASSERT_TRUE(f.open(QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat"), BookPageRecord::kLength) && f.lock());
        BookPageRecord page = BookPageRecord::decode(f.read(r.PageNo));
        page.Title = QStringLiteral("Our Village");
        page.TitleLabel = QStringLiteral("PG");
        const char* lines[] = {"The well is near the tree.", "The river runs past the fields.", "Boats carry rice."};
        for (size_t i = 0; i < 3; ++i) {
            page.LineLabel[i] = QStringLiteral("L%1").arg(i + 1);
            page.LineText[i] = QLatin1String(lines[i]);
        }
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, r.PageNo, page.encode()));
    }
    QString clsItem;
    SampleItem sub, les, pictures;
};
} // namespace

TEST_F(BookPageJourney, APageAfterAPictureQuestionShowsEachRowsLabelBesideItsOwnText) {
    QWidget* books = openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    choose(QStringLiteral("Class"), clsItem);
    choose(QStringLiteral("Subject"), sub.item);
    choose(QStringLiteral("Lesson"), les.item);
    choose(QStringLiteral("Menu"), pictures.item);
    // The picture question: its file name box stands where an answer would.
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which bird is this?"));
    EXPECT_EQ(textBeside(books, QStringLiteral("Q.1")), QStringLiteral("Which bird is this?"));

    menu(QStringLiteral("&Books|&Open Book"));
    EXPECT_TRUE(popup->shown.contains(QStringLiteral("Book Opened")));
    choose(QStringLiteral("Lesson"), QStringLiteral("1"));
    choose(QStringLiteral("Question No."), QStringLiteral("1"));
    EXPECT_EQ(textBeside(books, QStringLiteral("L1")), QStringLiteral("The well is near the tree."));
    EXPECT_EQ(textBeside(books, QStringLiteral("L2")), QStringLiteral("The river runs past the fields."));
    EXPECT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("The river runs past the fields."));
}
