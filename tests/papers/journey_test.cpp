// The papers as a user meets them inside the main window: the home screen's exam papers picture,
// an exam with placed questions, "&GeneratdAzirad", reading and printing the papers, and the
// way back to each window's opener.
#include "app/applications.h"
#include "menusupport.h"
#include "papers/f0905qpa.h"
#include "papers/f0906apa.h"
#include "papers/frmprint.h"
#include "papers/paperscreens.h"
#include "shell/f10010mdi.h"
#include "shell/f10011sta.h"
#include "shell/f10013hom.h"
#include "shell/f10014sav.h"
#include "shell/startup.h"
#include "testprinter.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

using namespace plat;

namespace {
void clickCentre(QWidget* w) {
    ASSERT_TRUE(w && w->isVisible()) << (w ? qPrintable(w->objectName()) : "no widget");
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

// The window in front of the work area: the last shown one in stacking order.
QWidget* inFront() {
    const QList<QMdiSubWindow*> stack = Forms::mdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->isVisible()) return (*it)->widget();
    return nullptr;
}

// The part of a widget the user sees: inside each of its parents and the work area.
QRect visiblePart(QWidget* w) {
    QWidget* viewport = Forms::mdiArea()->viewport();
    QRect seen(w->mapTo(viewport, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != viewport; p = p->parentWidget())
        seen &= QRect(p->mapTo(viewport, QPoint(0, 0)), p->size());
    return seen & viewport->rect();
}

QRect wholePart(QWidget* w) { return QRect(w->mapTo(Forms::mdiArea()->viewport(), QPoint(0, 0)), w->size()); }

void wheel(QWidget* w, int notches) {
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

class PapersJourneyTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        pdfs = std::make_shared<PdfPrinter>(m_dir->path());
        printerScope = std::make_unique<PrinterScope>(pdfs);
        ConnectApplications(*context);
        questions({3, 5});
        // Their texts, so the papers have something to read.
        const std::optional<FileInfo> menus = MenuListOf(
            BookItem::from(lesson1()), *LessonListOf(BookItem::from(english()), *SubjectListOf(ReadClassPlace(BookItem::from(class6())))));
        const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(menuItem()), *menus);
        ASSERT_TRUE(index);
        QByteArray records = fileBytes(index->FullPath);
        for (int i = 0; i < 2; ++i) {
            const int n = i == 0 ? 3 : 5;
            QuestionTextRecord t;
            t.QNo = int16_t(n);
            t.Heading = QStringLiteral("Nouns");
            t.Question = QStringLiteral("Question number %1 of the paper.").arg(n);
            t.Answer = QStringLiteral("Answer %1.").arg(n);
            const qsizetype at = qsizetype(n - 1) * QuestionIndexRecord::kLength;
            QuestionIndexRecord r = QuestionIndexRecord::decode(records.mid(at, QuestionIndexRecord::kLength));
            r.TotalLen = t.totalLength();
            records.replace(at, QuestionIndexRecord::kLength, r.encode());
            QString path = index->FullPath;
            path.chop(4);
            writeFile(path + QStringLiteral("_") + QuestionNoDigits(n) + QStringLiteral(".dat"), t.encode());
        }
        writeFile(index->FullPath, records);
    }
    void TearDown() override {
        printerScope.reset();
        MenuTest::TearDown();
    }
    // Start, the splash's hand-over, the home screen's picture: the exam paper menu, with exam
    // 3 holding questions 3 and 5, saved, and its papers generated.
    f0904mnu* generated() {
        StartKolvatra(*context);
        processEvents();
        Forms::find<f10011sta>()->mnustart->trigger();
        if (auto* s = Forms::find<f10014sav>()) s->Timer1_Timer();
        processEvents();
        f10013hom* home = Forms::find<f10013hom>();
        EXPECT_TRUE(home);
        if (!home) return nullptr;
        clickCentre(home->picpap);
        f0904mnu* f = Forms::find<f0904mnu>();
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        chooseExam(f, 3);
        place(f, {3, 5});
        f->mnusave->trigger();
        f->mnupapers->trigger();
        processEvents();
        return f;
    }
    frmprint* openPrint(QWidget* paper, const char* action) {
        auto* a = paper->findChild<QAction*>(QLatin1String(action));
        EXPECT_TRUE(a);
        a->trigger();
        processEvents();
        return Forms::find<frmprint>();
    }

    std::shared_ptr<PdfPrinter> pdfs;
    std::unique_ptr<PrinterScope> printerScope;
};

TEST_F(PapersJourneyTest, GeneratedPapersOpenFramedInTheWorkAreaAndScrollToTheirEnd) {
    ASSERT_TRUE(generated());
    auto* q = Forms::find<f0905qpa>();
    auto* a = Forms::find<f0906apa>();
    ASSERT_TRUE(q && a);
    EXPECT_EQ(inFront(), q);
    ASSERT_TRUE(q->txt1->toPlainText().contains(QStringLiteral("Question number 5 of the paper.")));
    const QRect area = Forms::mdiArea()->viewport()->rect();
    for (PaperScreen* s : {static_cast<PaperScreen*>(q), static_cast<PaperScreen*>(a)}) {
        SCOPED_TRACE(s->objectName().toStdString());
        QMdiSubWindow* sub = frameOf(s);
        ASSERT_TRUE(sub);
        // A frame to move and resize it by, and the window nearly the work area's size.
        EXPECT_FALSE(sub->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(sub->windowFlags() & Qt::WindowTitleHint);
        EXPECT_TRUE(area.contains(sub->geometry()));
        EXPECT_GT(sub->width(), area.width() * 9 / 10);
        EXPECT_GT(sub->height(), area.height() * 9 / 10);
        // The paper text stands across the window, its top and its scroll bar in view.
        const QRect text = visiblePart(s->txt1->viewport());
        EXPECT_EQ(text.width(), s->txt1->viewport()->width());
        EXPECT_GT(text.height(), 0);
        EXPECT_EQ(visiblePart(s->vsc).size(), s->vsc->size());
        EXPECT_GT(s->vsc->x(), s->body->width() * 9 / 10);  // at the window's right edge, tall
        EXPECT_GT(s->vsc->height(), s->body->height() / 2);
    }
    // The wheel over the paper moves it up until its foot is in view.
    const int foot = [&] {
        for (int turn = 0; turn < 200; ++turn) {
            QWidget* v = q->txt1->viewport();
            if (visiblePart(v).bottom() == wholePart(v).bottom()) return turn;
            wheel(q->body, -1);  // over the window between its boxes
        }
        return -1;
    }();
    EXPECT_GE(foot, 0);
    EXPECT_GT(q->vsc->value(), 0);
    // A click on the caption showing behind brings the answer paper in front.
    QMdiSubWindow* behind = frameOf(a);
    QTest::mouseClick(behind, Qt::LeftButton, {}, QPoint(behind->width() / 2, 4));
    processEvents();
    EXPECT_EQ(inFront(), a);
}

TEST_F(PapersJourneyTest, ClosingThePrintWindowReturnsToThePaperThatOpenedIt) {
    ASSERT_TRUE(generated());
    auto* q = Forms::find<f0905qpa>();
    auto* a = Forms::find<f0906apa>();
    // A finished print, "Nothing was printed", and Cancel; from either paper.
    enum End { Printed, NothingPrinted, Cancelled };
    const struct {
        PaperScreen* paper;
        const char* action;
        End end;
    } cases[] = {{q, "mnuptp(2)", Printed}, {q, "mnuptp(2)", NothingPrinted}, {a, "mnuprint", Printed},
                 {a, "mnuprint", Cancelled}, {q, "mnuptp(2)", Cancelled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.paper->objectName().toStdString() << " " << int(c.end));
        Forms::showForm(c.paper);
        frmprint* f = openPrint(c.paper, c.action);
        ASSERT_TRUE(f);
        dialogs->asked.clear();
        if (c.end == NothingPrinted) {
            clickCentre(f->optpage[1]);
            clickCentre(f->txtpnos);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
        }
        clickCentre(c.end == Cancelled ? f->cmdclose : f->cmd);
        processEvents();
        ASSERT_FALSE(Forms::isLoaded<frmprint>());
        if (c.end == NothingPrinted) {
            ASSERT_FALSE(dialogs->messages().isEmpty());
            EXPECT_TRUE(dialogs->messages().last().startsWith(QStringLiteral("Nothing was printed")));
        } else if (c.end == Printed) {
            EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("No.of Copies Printed:1")});
        }
        EXPECT_EQ(inFront(), c.paper);
        EXPECT_NE(inFront(), Forms::find<f10011sta>());
        EXPECT_TRUE(q->isVisible() && a->isVisible());
    }
}

TEST_F(PapersJourneyTest, ClosingThePapersReturnsToTheMenuAndBackToTheHomeScreen) {
    f0904mnu* f = generated();
    ASSERT_TRUE(f);
    Forms::find<f0906apa>()->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0905qpa>() || Forms::isLoaded<f0906apa>());
    EXPECT_EQ(inFront(), f) << (inFront() ? inFront()->objectName().toStdString() : "none");
    f->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0904mnu>());
    EXPECT_EQ(inFront(), Forms::find<f10013hom>()) << (inFront() ? inFront()->objectName().toStdString() : "none");
    EXPECT_TRUE(Forms::find<f10013hom>()->isVisible());
}
