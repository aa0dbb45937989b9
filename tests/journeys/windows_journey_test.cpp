// Every window a user reaches from HOME (and the password utility's), opened the user's way on a
// 1024 x 768 screen (a classroom projector): each one lies inside the screen's work area with its
// frame, covers no other window's title bar, shows every control whole inside itself and its
// frames at some position of its scroll bars, with its caption whole, and names every control
// and every part that takes the focus for a screen reader.
#include "lists/foldertrees.h"
#include "platform/ui/forms.h"
#include "pwdutil/fpwdlog.h"
#include "screenshotkit.h"
#include "userhand.h"
#include "windowkeys.h"
#include "windowpaste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <functional>

namespace {
// The test's screen: the offscreen platform told to show one 1024 x 768 screen before the
// application starts (a desktop run keeps its own screen). KV_SCREEN_CONFIG names another
// screen's file and KV_WINDOW_SHOTS a folder for a picture of each window, to look at them.
const QByteArray kScreenConfig = qEnvironmentVariableIsSet("KV_SCREEN_CONFIG") ? qgetenv("KV_SCREEN_CONFIG") : QByteArray(KV_SCREEN_CONFIG);
const bool kProjectorScreen = [] {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + kScreenConfig);
    return true;
}();

class WindowTable;
// A window and the user's steps to it from the start screen.
struct WindowCase {
    const char* name;   // the test's name
    const char* title;  // the window's title
    std::function<void(WindowTable&)> open;
    const char* moving = "";  // a caption that runs across the window by design
    const char* overlay = "";  // a box the user opens over the window's controls, hiding them by design
    // The other ways to the same window, each taken from where the case's steps left the user once
    // the window has been left by Esc.
    std::vector<std::function<void(WindowTable&)>> otherRoutes = {};
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.title; }

class WindowTable : public JourneyTest, public ::testing::WithParamInterface<WindowCase> {
public:
    using JourneyTest::bringToFront;
    using JourneyTest::closeWindow;
    using JourneyTest::choose;
    using JourneyTest::click;
    using JourneyTest::menu;
    using JourneyTest::openFromHome;
    using JourneyTest::passSplash;
    using JourneyTest::press;
    using JourneyTest::type;
    using JourneyTest::waitForWindow;
    using JourneyTest::tabTo;
    using JourneyTest::windowShowing;
    using JourneyTest::willAnswer;
    using JourneyTest::willType;
    using JourneyTest::host;
    using JourneyTest::makeDirs;
    using JourneyTest::writeFile;
    using JourneyTest::fileBytes;
    SampleClass sample;

    // The sample class again, with its lesson's menus counted, one question and the subject's
    // weekly tests, so that the exam paper menu can generate papers from it.
    void paperSample() {
        const SampleItem cls = UseSampleClass(7);
        const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 2);
        const SampleItem les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, 4);
        CountSampleMenus(les.below);
        const SampleItem menu = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), les.below, 1);
        StoreSampleQuestions(menu.below, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
        StoreSampleWeeklyTests(sub.below);
    }

    // The e-books form with the sample class and subject chosen.
    void booksWithSample(bool toQuestion = false) {
        openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
        choose(QStringLiteral("Class"), sample.cls);
        choose(QStringLiteral("Subject"), sample.sub);
        if (!toQuestion) return;
        choose(QStringLiteral("Lesson"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        choose(QStringLiteral("Question No."), QStringLiteral("1"));
    }

    std::unique_ptr<OpenedOver> openedOver;

    // A test of what the X display's clipboard does: run on one (underwm.sh), skipped elsewhere.
    static bool onTheDesktopOnly() {
        return QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).startsWith(u"PastesOnlyText/");
    }

protected:
    void SetUp() override {
        if (onTheDesktopOnly()) {
            if (const QByteArray why = qgetenv("KV_NO_WINDOW_MANAGER"); !why.isEmpty())
                GTEST_SKIP() << "no X display with a window manager: " << why.constData();
            if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "run through underwm.sh, on an X display";
        }
        openedOver = std::make_unique<OpenedOver>();
        JourneyTest::SetUp();
        if (!qEnvironmentVariableIsSet("KV_SCREEN_CONFIG")) {
            ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
        }
        // What no screen of these steps makes: a class in use with a question in a menu.
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
    }

    // The case's window, opened by its steps and in front.
    QWidget* opened() {
        GetParam().open(*this);
        QWidget* w = bringToFront(QString::fromLatin1(GetParam().title));
        if (w && qEnvironmentVariableIsSet("KV_WINDOW_SHOTS"))
            w->window()->grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("KV_WINDOW_SHOTS"), QLatin1String(GetParam().name)));
        return w;
    }
};

// --- what is a control, and what shows ------------------------------------------------------

bool reallyShowing(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return w->width() > 0 && w->height() > 0;
}

// Whether a widget takes the focus by Tab or a click: a part a user can be on.
bool focusable(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; }

// A control a user reads or works: a caption, a box, a button, a list, a bar, a picture, a
// video, or any part that takes the focus. The parts inside a compound control (a drop-down
// list's text, a scroll area's bars) are that control's own; what a scroll area holds in its
// scrolled widget is the window's.
bool isControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window && !p->isWindow(); p = p->parentWidget()) {
        if (auto* area = qobject_cast<const QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w)) return isControl(w, area->widget());
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QMenuBar*>(p) || p->inherits("QVideoWidget"))
            return false;
    }
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) || w->inherits("QVideoWidget") ||
           (focusable(w) && !qobject_cast<const QMenuBar*>(w));
}

QList<QWidget*> visibleControls(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window->window() && reallyShowing(w) && isControl(w, window)) out << w;
    return out;
}

// A part that paints its whole place, hiding what lies under it.
bool opaque(const QWidget* w) {
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
           (qobject_cast<const QFrame*>(w) && static_cast<const QFrame*>(w)->frameShape() != QFrame::NoFrame);
}

// A caption, or a check box or round choice beside its caption: transparent around its text.
bool captionOnly(const QWidget* w) {
    return (qobject_cast<const QLabel*>(w) && !w->inherits("ClickLabel")) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w);
}

// Whether a is drawn over b: at the nearest parent they share, a's branch comes later.
bool drawnOver(const QWidget* a, const QWidget* b) {
    for (const QWidget* x = a; x->parentWidget() && !x->isWindow(); x = x->parentWidget()) {
        const QWidget* p = x->parentWidget();
        if (!p->isAncestorOf(b)) continue;
        const QWidget* y = b;
        while (y->parentWidget() != p) y = y->parentWidget();
        return p->children().indexOf(const_cast<QWidget*>(x)) > p->children().indexOf(const_cast<QWidget*>(y));
    }
    return false;
}

// Two controls may share a border line; more than this, in both directions, is one over the other.
constexpr int kTouch = 2;

std::string describe(const QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) text = e->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(w->metaObject()->className()), w->objectName(), text.left(40)).toStdString();
}

std::string rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// --- the window and its controls fit, uncovered ---------------------------------------------

// The width a caption's text takes, and the width and height it is given; none for a control
// whose text is the user's (an editable box) or not a line of text.
struct CaptionRoom {
    QString text;
    int needs = 0, width = 0, height = 0;
};
std::optional<CaptionRoom> captionRoom(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    CaptionRoom r;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return std::nullopt;
        r.text = l->text();
        if (l->buddy()) r.text.remove(u'&');
        const QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        r.width = c.width() - std::max(0, l->indent());
        r.height = c.height();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return std::nullopt;
        r.text = QString(b->text()).remove(u'&');
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle::SubElement e = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(b)) e = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b)) e = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton*>(b)) return std::nullopt;
        const QRect c = b->style()->subElementRect(e, &opt, b);
        r.width = c.width();
        r.height = b->height();
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        // A box that only shows a caption (the user types into none of them).
        if (!e->isReadOnly() || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return std::nullopt;
        // Scrolled to a cursor at its end, the box shows its trailing blanks and loses its start.
        r.text = e->cursorPosition() == 0 ? e->text().trimmed() : e->text();
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins m = e->textMargins();
        const QRect c = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(m);
        r.width = c.width() - 2 * 2;  // the box's own margin each side of its text
        r.height = c.height();
    } else {
        return std::nullopt;
    }
    const QStringList lines = r.text.split(u'\n');
    for (const QString& line : lines) r.needs = std::max(r.needs, fm.horizontalAdvance(line));
    return r;
}

void expectWindowFits(QWidget* window, const std::string& title, const QString& moving, const QString& overlay) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (sub) {
        // Inside the main window's work area, its frame and all.
        const QRect area = sub->mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(sub->geometry())) << title << " at " << rectText(sub->geometry()) << " runs past the work area "
                                                    << rectText(area);
    } else {
        QWidget* top = window->window();
        const QRect screen = top->screen()->availableGeometry();
        // A pop-up of another window (ADD / REMOVE) may be drawn without one.
        const bool popup = top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip || top->windowType() == Qt::Tool;
        EXPECT_TRUE(popup || !(top->windowFlags() & Qt::FramelessWindowHint)) << title << " shows without its frame";
        EXPECT_TRUE(screen.contains(top->frameGeometry()))
            << title << " with its frame at " << rectText(top->frameGeometry()) << " is not inside the work area " << rectText(screen);
        // Its frame's top is on no other window's title bar.
        if (!top->isMaximized() && !top->isFullScreen())
            for (QWidget* other : QApplication::topLevelWidgets()) {
                if (other == top || !other->isVisible() || other->windowType() == Qt::Popup || other->windowType() == Qt::ToolTip) continue;
                const QRect titleBar(other->frameGeometry().left(), other->frameGeometry().top(), other->frameGeometry().width(),
                                     other->geometry().top() - other->frameGeometry().top() + 1);
                const QRect own = top->frameGeometry();
                EXPECT_FALSE(titleBar.intersects(QRect(own.left(), own.top(), own.width(), 1)))
                    << title << " at " << rectText(own) << " lies on the title bar of " << other->windowTitle().toStdString();
            }
    }
    const QList<QWidget*> controls = visibleControls(window);
    QList<QWidget*> bars;
    for (QWidget* c : controls)
        if (qobject_cast<QScrollBar*>(c)) bars << c;
    // What shows of a control: its place in the window, cut by every frame it lies in.
    const auto shown = [window](const QWidget* c) {
        QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
            r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        return r & window->rect();
    };
    // What can lie over a control: another control, or a part that paints its own background (a
    // raised panel) outside any control. The one drawn later of two overlapping ones covers.
    QList<QWidget*> covers;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window->window() || !reallyShowing(w) || w->objectName() == moving) continue;
        if (controls.contains(w)) {
            if (!captionOnly(w) || opaque(w)) covers << w;
        }
        else if (opaque(w) && std::none_of(controls.begin(), controls.end(), [w](const QWidget* c) { return c->isAncestorOf(w); }))
            covers << w;
    }
    // Where each cover shows, found once a look: the pairs that overlap are few, and the
    // ancestry and drawing order are asked of those alone.
    QList<QRect> coverShown;
    const auto placeCovers = [&] {
        coverShown.clear();
        for (const QWidget* other : covers) coverShown << shown(other);
    };
    const auto coveredBy = [&](const QWidget* c) -> const QWidget* {
        // A caption's text, not its whole place, is what must read clear (the caption check).
        if (captionOnly(c)) return nullptr;
        const QRect r = shown(c);
        for (qsizetype i = 0; i < covers.size(); ++i) {
            const QWidget* other = covers[i];
            const QRect over = coverShown[i] & r;
            if (over.width() > kTouch && over.height() > kTouch && other != c && other->objectName() != overlay &&
                !other->isAncestorOf(c) && !c->isAncestorOf(other) && drawnOver(other, c))
                return other;
        }
        return nullptr;
    };
    QHash<const QWidget*, const QWidget*> lastCover;
    // How a control is cut where it stands: 0 when it shows whole, inside the window and each
    // frame it lies in; 1 when some frame cuts its top or left, 2 its bottom or right, 3 both.
    const auto cut = [window](const QWidget* c) {
        int how = 0;
        for (const QWidget* p = c->parentWidget(); p; p = p == window ? nullptr : p->parentWidget()) {
            const QRect r(c->mapTo(p, QPoint(0, 0)), c->size());
            if (r.top() < 0 || r.left() < 0) how |= 1;
            if (r.bottom() >= p->height() || r.right() >= p->width()) how |= 2;
        }
        return how;
    };
    const auto expectClear = [&](QWidget* c) {
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        for (QWidget* bar : bars)
            if (bar != c && QRect(bar->mapTo(window, QPoint(0, 0)), bar->size()).intersects(r))
                ADD_FAILURE() << title << ": " << describe(c) << " lies under the scroll bar " << bar->objectName().toStdString();
        // A caption's text reads clear of the boxes around it.
        auto* label = qobject_cast<QLabel*>(c);
        auto* check = qobject_cast<QAbstractButton*>(c);
        const auto room = captionRoom(c);
        if (room && (label || qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))) {
            QRect text;
            if (label) {
                text = c->style()->itemTextRect(c->fontMetrics(), label->contentsRect(), int(label->alignment()), true, label->text());
            } else {
                QStyleOptionButton opt;
                opt.initFrom(check);
                const QRect box = c->style()->subElementRect(
                    qobject_cast<QCheckBox*>(c) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, check);
                const int line = c->fontMetrics().height();  // the text's own line, centred in the box
                text = QRect(box.left(), box.center().y() - line / 2, std::min(room->needs, box.width()), line);
            }
            text.translate(r.topLeft());
            for (QWidget* other : controls)
                if (other != c && (check || !qobject_cast<QLabel*>(other)) && !other->isAncestorOf(c) && !c->isAncestorOf(other) &&
                    QRect(other->mapTo(window, QPoint(0, 0)), other->size()).intersects(text) && shown(other).intersects(text))
                    ADD_FAILURE() << title << ": the caption " << describe(c) << " at " << rectText(r) << " touches "
                                  << describe(other) << " at " << rectText(QRect(other->mapTo(window, QPoint(0, 0)), other->size()));
        }
        if (room) {
            EXPECT_LE(room->needs, room->width) << title << ": the caption \"" << room->text.toStdString() << "\" of "
                                                << describe(c) << " needs " << room->needs << " pixels, has " << room->width;
            EXPECT_LE(c->fontMetrics().ascent(), room->height) << title << ": the caption \"" << room->text.toStdString() << "\" of "
                                                               << describe(c) << " is cut at the bottom";
        }
    };
    // Where each control first shows whole, as it stands and then as the user scrolls: every
    // scroll bar of the window's own, and of each scroll area holding controls, stepped a page
    // at a time from its start to its end, together with the other bars of its kind. A control
    // cut at its bottom at one step and at its top at the next fits between them, if anywhere:
    // there the bar is moved by halves.
    QList<QWidget*> pending;
    // A bar's handler places its rows at once; a layout that follows it, on its next request.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    const auto look = [&] {
        settle();
        placeCovers();
        for (qsizetype i = 0; i < pending.size();) {
            const QWidget* over = cut(pending[i]) == 0 ? coveredBy(pending[i]) : nullptr;
            if (over) lastCover[pending[i]] = over;
            if (cut(pending[i]) == 0 && !over) expectClear(pending.takeAt(i));
            else ++i;
        }
        return pending.isEmpty();
    };
    for (QWidget* c : controls)
        if (c->objectName() != moving) pending << c;
    const QList<QWidget*> before = pending;
    QList<QRect> placed;
    for (QWidget* c : before) placed << QRect(c->mapTo(window, QPoint(0, 0)), c->size());
    QList<QList<QAbstractSlider*>> scrolling{{}};
    for (QWidget* bar : bars) scrolling[0] << static_cast<QAbstractSlider*>(bar);
    for (auto* area : window->findChildren<QScrollArea*>())
        if (area->window() == window->window() && reallyShowing(area) && area->widget() &&
            std::any_of(pending.begin(), pending.end(), [&](const QWidget* c) { return area->widget()->isAncestorOf(c); }))
            scrolling.append(QList<QAbstractSlider*>{area->horizontalScrollBar(), area->verticalScrollBar()});
    const auto between = [&](QAbstractSlider* bar, int from, int to, QWidget* c, int was) {
        while (to - from > 1) {
            const int mid = from + (to - from) / 2;
            bar->setValue(mid);
            const int now = (settle(), cut(c));
            if (now == 0) break;
            if (now == was) from = mid;
            else if (now == (was ^ 3)) to = mid;
            else break;
        }
        look();
    };
    const std::function<bool(const QList<QAbstractSlider*>&, qsizetype)> scroll = [&](const QList<QAbstractSlider*>& group, qsizetype i) {
        if (i == group.size()) return look();
        QAbstractSlider* bar = group[i];
        const int was = bar->value();
        bool done = false;
        QHash<QWidget*, int> cutBefore;
        for (int at = bar->minimum(), last = at;; last = at, at += std::max(1, bar->pageStep())) {
            bar->setValue(std::min(at, bar->maximum()));
            if ((done = scroll(group, i + 1))) break;
            if (i == group.size() - 1) {
                for (QWidget* c : QList<QWidget*>(pending)) {
                    const int now = cut(c);
                    if (pending.contains(c) && (now == 1 || now == 2) && cutBefore.value(c) == (now ^ 3)) {
                        between(bar, last, bar->value(), c, now ^ 3);
                        bar->setValue(std::min(at, bar->maximum()));
                    }
                    cutBefore[c] = now;
                }
                if ((done = look())) break;
            }
            if (at >= bar->maximum()) break;
        }
        bar->setValue(was);
        return done;
    };
    if (!look())
        for (const auto& group : scrolling)
            if (scroll(group, 0)) break;
    // A bar of the window's own runs down (or across) as far as the rows it scrolls show.
    for (QAbstractSlider* bar : scrolling[0]) {
        if (bar->maximum() <= bar->minimum()) continue;
        const int was = bar->value();
        QHash<QWidget*, QPoint> at;
        bar->setValue(bar->minimum());
        settle();
        for (QWidget* c : controls) at[c] = c->mapTo(window, QPoint(0, 0));
        bar->setValue(bar->maximum());
        settle();
        const QRect beside(bar->mapTo(window, QPoint(0, 0)), bar->size());
        for (QWidget* c : controls) {
            const QRect r = shown(c);
            if (c == bar || at[c] == c->mapTo(window, QPoint(0, 0)) || r.isEmpty()) continue;
            const bool down = bar->orientation() == Qt::Vertical;
            if (down ? r.bottom() > beside.bottom() : r.right() > beside.right()) {
                ADD_FAILURE() << title << ": the scroll bar " << bar->objectName().toStdString() << " at " << rectText(beside)
                              << " stops short of " << describe(c) << " it scrolls, shown at " << rectText(r);
                break;
            }
        }
        bar->setValue(was);
    }
    QApplication::processEvents();
    for (QWidget* c : pending) {
        const QRect r = placed[before.indexOf(c)];
        if (const QWidget* over = lastCover.value(c)) {
            ADD_FAILURE() << title << ": " << describe(c) << " at " << rectText(r) << " lies under " << describe(over) << " at "
                          << rectText(QRect(over->mapTo(window, QPoint(0, 0)), over->size()))
                          << " wherever the window's scroll bars show it whole";
            continue;
        }
        const QWidget* frame = window;
        for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
            if (!p->rect().contains(QRect(c->mapTo(p, QPoint(0, 0)), c->size()))) {
                frame = p;
                break;
            }
        ADD_FAILURE() << title << ": " << describe(c) << " at " << rectText(r)
                      << (frame == window ? " runs past the window's edge " : " is cut by its frame ")
                      << (frame == window ? rectText(window->rect()) : describe(frame) + " " + rectText(frame->rect()))
                      << ", and no position of the window's scroll bars brings it whole into view";
    }
}

// --- every control has a name of its own, and what acts on a click is a key stop -------------

// A control that does something when clicked: a caption made to act as a button, or any part
// that shows the pointing hand over itself, which is how a window says "click here".
bool actsOnClick(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w)) return false;  // a button is a key stop of its own kind
    return w->inherits("ClickLabel") || (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
}

// The value a control shows, which is no name: a name that is only the value changes with it.
QString valueOf(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly() ? QString() : e->text();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->isReadOnly() ? QString() : e->toPlainText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->isReadOnly() ? QString() : e->toPlainText();
    return {};
}

void expectEveryControlNamed(QWidget* window, const std::string& title) {
    // A window inside the main window's work area is read as its frame there.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QAccessibleInterface* win = QAccessible::queryAccessibleInterface(sub ? static_cast<QWidget*>(sub) : window);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->text(QAccessible::Name).isEmpty()) << title << " has no name";
    EXPECT_NE(win->role(), QAccessible::Client) << title << " is announced as a filler, not a window or dialog";
    // Every control, the part of each drop-down list that holds the focus (the box one types
    // into), and every part a user can Tab or click to, wherever it lies.
    QList<QWidget*> parts = visibleControls(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window->window() && reallyShowing(w) && !parts.contains(w)) {
            auto* combo = qobject_cast<QComboBox*>(w->parentWidget());
            if ((combo && combo->lineEdit() == w) || (focusable(w) && !qobject_cast<QMenuBar*>(w))) parts << w;
        }
    for (QWidget* c : parts) {
        // What acts on a click is reached by keys too, and announced as what it is.
        if (actsOnClick(c)) {
            EXPECT_TRUE(focusable(c) && c->isEnabled()) << title << ": " << describe(c) << " acts on a click, but no key reaches it";
            const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            const QAccessible::Role role = a ? a->role() : QAccessible::NoRole;
            EXPECT_TRUE(role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
                        role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::Cell)
                << title << ": " << describe(c) << " acts on a click, but is announced as " << int(role) << ", not as a button";
        }
        // A caption is read as text; what it names is the control.
        if (qobject_cast<QLabel*>(c) && !c->inherits("ClickLabel") && !focusable(c)) continue;
        if (qobject_cast<QScrollBar*>(c) && !focusable(c)) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        ASSERT_NE(a, nullptr) << describe(c);
        // Tab leaves a box of several lines as it leaves any box; only the word pad's page keeps
        // Tab, as a document does.
        const auto* plain = qobject_cast<QPlainTextEdit*>(c);
        const auto* rich = qobject_cast<QTextEdit*>(c);
        if ((plain && !plain->isReadOnly() && !plain->tabChangesFocus()) ||
            (rich && !rich->isReadOnly() && !rich->tabChangesFocus() && c->objectName() != QLatin1String("olewpad")))
            ADD_FAILURE() << title << ": " << describe(c) << " keeps Tab: a keyboard user cannot leave it";
        // A round control is one choice of a group, or a button that acts at once: never a check box.
        if (auto* round = qobject_cast<QRadioButton*>(c)) {
            EXPECT_TRUE(round->isCheckable() ? a->role() == QAccessible::RadioButton && round->autoExclusive()
                                             : a->role() == QAccessible::Button)
                << title << ": " << describe(c) << " is round, but announced as " << int(a->role());
        }
        const QString name = a->text(QAccessible::Name).trimmed();
        const QString value = valueOf(c).trimmed();
        EXPECT_FALSE(name.isEmpty()) << title << ": " << describe(c) << " has no name";
        EXPECT_TRUE(name.isEmpty() || value.isEmpty() || name != value)
            << title << ": " << describe(c) << " is named by its value \"" << value.toStdString() << "\"";
        // The cells of a grid: each its own name, by its row and column when it is empty.
        if (auto* t = a->tableInterface())
            for (int row = 0; row < t->rowCount(); ++row)
                for (int col = 0; col < t->columnCount(); ++col)
                    if (QAccessibleInterface* cell = t->cellAt(row, col)) {
                        EXPECT_FALSE(cell->text(QAccessible::Name).trimmed().isEmpty())
                            << title << ": " << describe(c) << " cell " << row << "," << col << " has no name";
                    }
    }
}

// A control that Tab reaches, lying out of view, is brought into view when it takes the keys:
// the first, the middle and the last of them in the order the window made them. (Tab itself is
// walked in the journeys; here each window of the table is tried.)
void expectFocusBroughtIntoView(QWidget* window, const std::string& title) {
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* body = main && main->centralWidget() ? main->centralWidget() : window;
    if (qobject_cast<QAbstractScrollArea*>(body)) return;  // a scrolled view of Qt's own
    // The window less the strips its scroll bars take at its edges.
    QRect view = body->rect();
    for (const QScrollBar* b : body->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (!b->isVisible()) continue;
        const QRect g = b->geometry();
        if (b->orientation() == Qt::Horizontal)
            g.center().y() < view.center().y() ? view.setTop(g.bottom() + 1) : view.setBottom(g.top() - 1);
        else
            g.center().x() > view.center().x() ? view.setRight(g.left() - 1) : view.setLeft(g.right() + 1);
    }
    QList<QWidget*> out;
    for (QWidget* c : body->findChildren<QWidget*>()) {
        if (c->isVisibleTo(body) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !qobject_cast<QScrollBar*>(c) &&
            !c->parentWidget()->inherits("QComboBox") && !view.contains(QRect(c->mapTo(body, QPoint(0, 0)), c->size())))
            out << c;
    }
    if (out.isEmpty()) return;
    for (QWidget* c : {out.first(), out[out.size() / 2], out.last()}) {
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QRect at(c->mapTo(body, QPoint(0, 0)), c->size());
        // A box of several lines scrolls itself: a part of it three lines high will do.
        const bool scrollsItself = qobject_cast<QAbstractScrollArea*>(c) && (view & at).height() >= 3 * c->fontMetrics().height() &&
                                   (view & at).width() == at.width();
        EXPECT_TRUE(view.contains(at) || scrollsItself)
            << title << ": " << describe(c) << " has the keys at " << rectText(at) << ", out of view " << rectText(view);
    }
}

// The windows of their own (object names), which the user puts behind the window they were opened
// from as any two windows of a desktop: every other window of the table's routes, a small window, a
// viewer, or an application's editor, list or reader, stands over the window it was opened over
// (the table's check) and goes with it, or stays in sight over a window still showing, so that a
// window new to the suite is taken for one of these until it is named here.
const QStringList kWindowsOfTheirOwn{
    // The main window, the applications HOME opens, and the password utility's window.
    QStringLiteral("f10010mdi"), QStringLiteral("f0601dic"), QStringLiteral("f1205bks"), QStringLiteral("f1304orv"),
    QStringLiteral("fpwdlog"),
    // TAVRIN's editor: a whole window, kept open with its edits when TAVRIN goes.
    QStringLiteral("f1311orj"),
};

TEST_P(WindowTable, FitsTheScreenWithEveryCaptionWhole) {
    QWidget* w = opened();
    ASSERT_NE(w, nullptr);
    expectWindowFits(w, GetParam().title, QLatin1String(GetParam().moving), QLatin1String(GetParam().overlay));
    expectFocusBroughtIntoView(w, GetParam().title);
}

TEST_P(WindowTable, NamesEveryControlForAScreenReader) {
    QWidget* w = opened();
    ASSERT_NE(w, nullptr);
    expectEveryControlNamed(w, GetParam().title);
}

// Opened the user's way, the window has the keys, keeps them while Tab goes round, and what
// answers a click in it answers a key. A question box on the way is a window that takes the keys
// while it is up, as the program's boxes are: a small window opened after it stands over the
// window the box was asked over all the same.
TEST_P(WindowTable, WorksByKeysAlone) {
    boxesTakeTheFocus();
    GetParam().open(*this);
    QWidget* w = waitForWindow(QString::fromLatin1(GetParam().title));
    ASSERT_NE(w, nullptr);
    // The small windows and the menus are the same on every screen: walked on the projector's.
    if (!qEnvironmentVariableIsSet("KV_SCREEN_CONFIG")) {
        openedOver->expectEachOverItsOpener(kWindowsOfTheirOwn, GetParam().name);
        int route = 1;
        for (const auto& other : GetParam().otherRoutes) {
            bringToFront(QString::fromLatin1(GetParam().title));
            press(Qt::Key_Escape);
            ASSERT_FALSE(windowShowing(QString::fromLatin1(GetParam().title))) << GetParam().title << " stays after Esc";
            other(*this);
            ASSERT_NE(waitForWindow(QString::fromLatin1(GetParam().title)), nullptr);
            openedOver->expectEachOverItsOpener(kWindowsOfTheirOwn, GetParam().name + std::string(", route ") + std::to_string(++route));
        }
        w = bringToFront(QString::fromLatin1(GetParam().title));
        ASSERT_NE(w, nullptr);
        expectMenusOpenByTheirLetters(w, GetParam().title);
        expectListsCloseByEscAlone(w, GetParam().title);
        // Back where the keys were.
        w = bringToFront(QString::fromLatin1(GetParam().title));
        ASSERT_NE(w, nullptr);
        expectListsActOnlyWhenChosen(w, GetParam().title, [this] { return qsizetype(dialogs->asked.size()) + popup->shown.size(); },
                                     m_dir->path());
    }
    // A window the steps opened another one after (the answer paper, then the question paper)
    // is brought to the front first, as the user does.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!w->window()->isActiveWindow() || (sub && sub->mdiArea()->activeSubWindow() != sub)) w = bringToFront(QString::fromLatin1(GetParam().title));
    expectKeysKeptInside(w, GetParam().title);
    expectClicksHaveKeys(w, GetParam().title, [this] { return qsizetype(dialogs->asked.size()) + popup->shown.size(); });
    // Last, as it closes the windows the routes went through.
    if (!qEnvironmentVariableIsSet("KV_SCREEN_CONFIG")) openedOver->expectNoneLeftBehindItsOpener(kWindowsOfTheirOwn, GetParam().name);
}

// On a desktop where nothing was copied or selected yet, a paste into any box of several lines of
// the window (Ctrl+V, Shift+Insert, a middle click) leaves it as it was and the program running,
// and a text copied with Ctrl+C pastes back with Ctrl+V.
TEST_P(WindowTable, PastesOnlyText) {
    QWidget* w = opened();
    ASSERT_NE(w, nullptr);
    const std::string tried = expectPasteTakesOnlyText(w, GetParam().title);
    RecordProperty("boxes", tried);
}

// --- the e-books dates ------------------------------------------------------------------------

// The creation date and the clock show their whole "dd-mm-yyyy hh:nn:ss PM" on each screen, and
// what stands in their bands keeps clear of them and of each other.
class BooksDates : public WindowTable {};

TEST_F(BooksDates, ShowWholeWithTheirBandsClear) {
    clock->t = QDateTime(QDate(2025, 12, 28), QTime(23, 58, 8));
    booksWithSample(true);
    choose(QStringLiteral("Question No."), QStringLiteral("New"));
    QWidget* w = bringToFront(QStringLiteral("E-BOOKS"));
    ASSERT_NE(w, nullptr);
    const auto named = [w](const char* name) { return w->findChild<QWidget*>(QLatin1String(name)); };
    for (const char* name : {"txtdte", "txttoday"}) {
        auto* box = qobject_cast<QLineEdit*>(named(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->text().startsWith(u"28-12-2025 11:58:") && box->text().endsWith(u"PM")) << box->text().toStdString();
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
        const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room.width() - 2 * 2) << name << " " << box->text().toStdString();
    }
    // Left to right in the date's band; the clock under it, the lesson title under the clock.
    QList<QWidget*> band;
    for (const char* name : {"lbl(7)", "txtdte", "lbl(1)", "txttpno", "chk1(0)"}) band << named(name);
    for (qsizetype i = 1; i < band.size(); ++i) {
        ASSERT_NE(band[i], nullptr);
        EXPECT_GT(band[i]->x(), band[i - 1]->geometry().right()) << band[i]->objectName().toStdString();
    }
    const auto* tavrin = qobject_cast<QCheckBox*>(named("chk1(0)"));
    EXPECT_GE(tavrin->width(), tavrin->sizeHint().width());
    EXPECT_GT(named("txttoday")->y(), named("txtdte")->geometry().bottom());
    EXPECT_GT(named("txttoday")->x(), named("lbl(8)")->geometry().right());
    EXPECT_GT(named("txtsol(0)")->y(), std::max(named("txttoday")->geometry().bottom(), named("lbl(8)")->geometry().bottom()));
}

// --- the windows ------------------------------------------------------------------------------


const QString S(const char* s) { return QString::fromLatin1(s); }

void home(WindowTable& u) {
    u.bringToFront(S("WELCOME"));
    u.menu(S("&Menu|&Start"));
    u.passSplash();
}
// The phonetic keys' pictures, as an installed dictionary has them: each key shows only with its picture.
void keyPictures(WindowTable& u) {
    u.makeDirs(S("C:\\quenbar\\dba\\dic\\pdic\\pron"));
    QImage key(28, 33, QImage::Format_RGB32);
    key.fill(Qt::white);
    for (int k = 1; k <= 67; ++k)
        ASSERT_TRUE(key.save(u.host(S("C:\\quenbar\\dba\\dic\\pdic\\pron\\p%1.jpg").arg(k, 2, 10, QLatin1Char('0'))), "JPG"));
}
void dictionary(WindowTable& u) { u.openFromHome(S("DICTIONARY"), S("E-DICTIONARY")); }
void books(WindowTable& u) { u.openFromHome(S("E-BOOKS"), S("E-BOOKS")); }
void papers(WindowTable& u) { u.openFromHome(S("EXAM PAPERS"), S("EXAM PAPER MENU")); }
// The exam paper menu with an exam chosen and a question of the sample lesson placed.
void paperQuestions(WindowTable& u) {
    u.paperSample();
    papers(u);
    u.choose(S("Class"), u.sample.cls);
    u.choose(S("Subject"), u.sample.sub);
    u.choose(S("Exam Type"), S("1. Weekly Tests"));
    u.choose(S("Exam Name"), S("Unit Test 1"));
    u.menu(S("&NewData"));
    u.choose(S("Lessons"), u.sample.les);
    u.choose(S("Menu"), u.sample.menu);
    u.choose(S("Questions"), S("1"));
}
// QUESTION PAPER and ANSWER PAPER of that exam, saved first: the papers are made from the saved exam.
void generatedPapers(WindowTable& u) {
    paperQuestions(u);
    u.menu(S("&File|&Save"));
    u.menu(S("&GeneratdAzirad"));
    u.waitForWindow(S("ANSWER PAPER"));
}
// The print window from a paper's menu.
void printFrom(WindowTable& u, const char* paper, const char* path) {
    generatedPapers(u);
    u.bringToFront(S(paper));
    u.menu(S(path));
}
// The main window's PASSWORD, asked for to switch protection on.
void mainPassword(WindowTable& u) {
    u.bringToFront(S("WELCOME"));
    u.menu(S("&Passwod Protection|&On"));
    u.waitForWindow(S("PASSWORD"), 8000);
}
void teaching(WindowTable& u) {
    u.openFromHome(S("TIMED TEACHING"), S("TAVRIN"));
    u.bringToFront(S("TAVRIN"));
}

// --- the viewers: a word's media from the E-DICTIONARY, a table of a question from E-BOOKS ------

// A small real file of each kind where the dictionary looks for the media of words beginning "a".
void wordMediaFiles(WindowTable& u) {
    const auto folder = [](const char* kind) { return S("C:\\quenbar\\%1\\Dictionary\\English\\awords").arg(S(kind)); };
    for (const char* kind : {"2Docs", "3Pictures", "5Videos"}) u.makeDirs(folder(kind));
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QPainter(&picture).fillRect(110, 50, 100, 100, Qt::red);
    ASSERT_TRUE(picture.save(u.host(folder("3Pictures") + S("\\apple.jpg")), "JPG"));
    {
        QPdfWriter pdf(u.host(folder("2Docs") + S("\\apple.pdf")));
        QPainter p(&pdf);
        QFont f = p.font();
        f.setPointSize(36);
        p.setFont(f);
        p.drawText(QRect(0, 0, pdf.width(), pdf.height() / 3), Qt::AlignCenter, S("An apple a day"));
    }
    u.writeFile(folder("2Docs") + S("\\apple.rtf"), "{\\rtf1\\ansi\\deff0 {\\b Apple}\\par A round fruit of a tree.\\par}");
    u.writeFile(folder("5Videos") + S("\\apple.avi"), "RIFF");
}

// The viewer's picture or player shows, the loaded picture at its own size and the player at the
// size it is laid out with (the window then checks it whole).
void expectShowing(WindowTable& u, const char* title, const char* part, QSize size = {}) {
    QWidget* w = u.waitForWindow(S(title));
    ASSERT_NE(w, nullptr);
    auto* shown = w->window()->findChild<QWidget*>(S(part));
    ASSERT_NE(shown, nullptr) << part;
    EXPECT_TRUE(reallyShowing(shown)) << title << ": " << part << " is not showing";
    EXPECT_GT(shown->width() * shown->height(), 100) << title << ": " << part << " is shown without its size";
    if (auto* picture = qobject_cast<QLabel*>(shown)) {
        EXPECT_EQ(picture->pixmap().size(), size) << title << ": the picture loaded is not the word's";
    }
    if (size.isValid()) {
        EXPECT_EQ(shown->size(), size) << title << ": " << part;
    }
}

// A new word "apple" in the E-DICTIONARY, taken in when it is asked for.
void newWord(WindowTable& u) {
    dictionary(u);
    u.click(S("Headword"));
    u.type(S("apple"));
    u.willAnswer(S("Yes"));
    u.click(S("Search"));
}

// The new word with its media rows shown (their file names the word's own).
void wordWithMedia(WindowTable& u) {
    wordMediaFiles(u);
    newWord(u);
    u.click(S("Show Media"));
}

SampleMedia tableQuestion(WindowTable& u) {
    return UseSampleMediaMenu(u.sample, 51, S("marks.csv"), "Name,Maths,Science\r\nAsha,78,81\r\nRavi,65,90\r\n");
}

// E-BOOKS with the media question of a new menu of `row` shown, and its Clips entry chosen.
void fromBooks(WindowTable& u, int16_t row, const char* name, const QByteArray& bytes, const char* entry) {
    const SampleMedia q = UseSampleMediaMenu(u.sample, row, S(name), bytes);
    u.booksWithSample();
    u.choose(S("Lesson"), u.sample.les);
    u.choose(S("Menu"), q.menu);
    u.choose(S("Question No."), S("1"));
    u.menu(S(entry));
}
// The sample lesson's media file of menu row `row`, taken away: E-BOOKS' Clips entry then says
// it is not found before its viewer shows.
void withoutBooksMedia(WindowTable& u, int16_t row, const char* name, const char* entry) {
    QString folder;
    ASSERT_EQ(MediaKindFolder(row, u.sample.cls, u.sample.sub, u.sample.les, folder), 0);
    ASSERT_TRUE(QFile::remove(u.host(folder.trimmed() + u'\\' + S(name))));
    u.bringToFront(S("E-BOOKS"));
    u.menu(S(entry));
}
// A word's media file as wordMediaFiles wrote it.
QByteArray wordMedia(WindowTable& u, const char* kind, const char* name) {
    return u.fileBytes(S("C:\\quenbar\\%1\\Dictionary\\English\\awords\\%2").arg(S(kind), S(name)));
}
// TAVRIN's notice board showing a file of its folder.
void fromNoticeBoard(WindowTable& u, const char* entry, const char* folder, const char* name, const QByteArray& bytes) {
    u.makeDirs(S("C:\\quenbar\\%1\\NoticeBoard").arg(S(folder)));
    u.writeFile(S("C:\\quenbar\\%1\\NoticeBoard\\%2").arg(S(folder), S(name)), bytes);
    teaching(u);
    u.willType(S(name));
    u.openedOver->nextOverTheMainWindow();
    u.menu(S("&NoticeBoard|") + S(entry));
}
// The READER's word media grid (Dictionary > Pictures, Docs or Videos) for the sample question,
// "verb" stored in the dictionary with `name` in its media row `row` (22 documents, 23 pictures,
// 24 videos), the file of `bytes` where the dictionary looks for it; the word's cell clicked.
void fromReaderGrid(WindowTable& u, const char* entry, int row, const char* name, const QByteArray& bytes) {
    DictWordRecord r = SampleWord(S("verb"));
    r.row(row) = S(name);
    StoreSampleWord(r);
    const char* kinds[] = {"2Docs", "3Pictures", "5Videos"};
    const QString folder = S("C:\\quenbar\\%1\\Dictionary\\English\\vwords").arg(S(kinds[row - 22]));
    u.makeDirs(folder);
    u.writeFile(folder + u'\\' + S(name), bytes);
    u.booksWithSample(true);
    u.menu(S("&Reader|&Questions Only"));
    u.waitForWindow(S("READER"));
    u.menu(S(entry));
    QWidget* grid = u.waitForWindow(S("AUDIO FILES OF WORDS"));
    ASSERT_NE(grid, nullptr);
    for (auto* cell : grid->window()->findChildren<QLineEdit*>())
        if (cell->text().trimmed().compare(S("verb"), Qt::CaseInsensitive) == 0 && reallyShowing(cell)) {
            u.click(cell->accessibleName());
            return;
        }
    ADD_FAILURE() << "no cell of \"verb\" in the grid";
}
// A round button of the window in front, found by its object name, clicked by its spoken name.
void clickNamed(WindowTable& u, const char* title, const char* name) {
    QWidget* w = u.waitForWindow(S(title));
    ASSERT_NE(w, nullptr);
    auto* b = w->window()->findChild<QWidget*>(S(name));
    ASSERT_NE(b, nullptr) << name;
    u.click(b->accessibleName());
}

const WindowCase kWindows[] = {
    {"StartScreen", "WELCOME", [](WindowTable& u) { u.bringToFront(S("WELCOME")); }, "lblsta(1)"},
    {"Home", "HOME", home},
    {"Dictionary", "E-DICTIONARY", dictionary},
    {"DictionaryFormat", "FORMAT ", [](WindowTable& u) { dictionary(u); u.menu(S("&Format|&Form")); }, "", "",
     {[](WindowTable& u) { u.menu(S("&Format|&Title")); },
      [](WindowTable& u) {
          u.willType(S("5"));
          u.menu(S("&Format|&Rows"));
      }}},
    {"PhoneticSymbols", "PHONETIC SYMBOLS", [](WindowTable& u) { keyPictures(u); dictionary(u); u.click(S("Pronunciation 1: empty")); }, "", "",
     {[](WindowTable& u) {
         ASSERT_TRUE(u.tabTo(S("Pronunciation 2: empty")));
         u.press(Qt::Key_Return);
     }}},
    {"Abbreviations", "ABBREVIATIONS", [](WindowTable& u) { dictionary(u); u.menu(S("&Alphabet|&Abbrs")); }},
    {"TotalWords", "TOTAL WORDS IN THE DICTIONARY", [](WindowTable& u) { dictionary(u); u.menu(S("&Alphabet|&Count Words")); }},
    {"LanguagesMenu", "LANGUAGES MENU", [](WindowTable& u) { dictionary(u); u.menu(S("&Language|Add/&Library")); }},
    {"LanguagePopUp", "Language",
     [](WindowTable& u) {
         dictionary(u);
         u.menu(S("&Language|Add/&Library"));
         u.waitForWindow(S("LANGUAGES MENU"));
         u.click(S("1. Regional01"));
     }},
    {"DataViewer", "DATA", [](WindowTable& u) { dictionary(u); u.click(S("Show Examples")); }, "", "",
     {[](WindowTable& u) {
          u.menu(S("&Alphabet|&Count Words"));
          clickNamed(u, "TOTAL WORDS IN THE DICTIONARY", "opt1(1)");
      },
      [](WindowTable& u) {
          // TOTAL WORDS stands over E-DICTIONARY, its menu bar out of sight: closed first.
          u.closeWindow(S("TOTAL WORDS IN THE DICTIONARY"));
          u.bringToFront(S("E-DICTIONARY"));
          u.menu(S("&Alphabet|&Abbrs"));
          u.waitForWindow(S("ABBREVIATIONS"));
          u.menu(S("&Examples"));
          clickNamed(u, "ABBREVIATIONS", "opt1(1)");
      }}},
    // The viewers and the grammar windows; each viewer by every window that opens it.
    {"Pictures", "PICTURES", [](WindowTable& u) { wordWithMedia(u); u.click(S("Open picture, row 23")); expectShowing(u, "PICTURES", "imgpic", QSize(320, 200)); }, "", "",
     {[](WindowTable& u) { fromBooks(u, 50, "map.jpg", wordMedia(u, "3Pictures", "apple.jpg"), "&Clips|&Pictures"); },
      [](WindowTable& u) { fromNoticeBoard(u, "&Picture", "3Pictures", "board.jpg", wordMedia(u, "3Pictures", "apple.jpg")); },
      [](WindowTable& u) { fromReaderGrid(u, "&Dictionary|&Pictures", 23, "verb.jpg", wordMedia(u, "3Pictures", "apple.jpg")); }}},
    {"VideoClips", "VIDEO CLIPS", [](WindowTable& u) { wordWithMedia(u); u.click(S("Open video, row 24")); expectShowing(u, "VIDEO CLIPS", "WindowsMediaPlayer1"); }, "", "",
     {[](WindowTable& u) {
          // A clip not there: "File Not Found" first.
          u.bringToFront(S("E-DICTIONARY"));
          u.click(S("Video file"));
          u.press(Qt::Key_A, Qt::ControlModifier);
          u.type(S("gone.avi"));
          u.click(S("Open video, row 24"));
      },
      [](WindowTable& u) { fromBooks(u, 52, "clip.avi", "RIFF", "&Clips|&Videos"); },
      [](WindowTable& u) { withoutBooksMedia(u, 52, "clip.avi", "&Clips|&Videos"); },
      [](WindowTable& u) { u.menu(S("&Clips|&Audios")); },
      [](WindowTable& u) { fromReaderGrid(u, "&Dictionary|&Videos", 24, "verb.avi", "RIFF"); }}},
    {"PdfDocuments", "PDF Documents", [](WindowTable& u) { wordWithMedia(u); u.click(S("Open document, row 22")); }, "", "",
     {[](WindowTable& u) { fromBooks(u, 49, "lesson.pdf", wordMedia(u, "2Docs", "apple.pdf"), "&Clips|&Documents"); },
      [](WindowTable& u) { fromReaderGrid(u, "&Dictionary|&Docs", 22, "verb.pdf", wordMedia(u, "2Docs", "apple.pdf")); }}},
    {"Documents", "DOCUMENTS",
     [](WindowTable& u) {
         wordWithMedia(u);
         u.click(S("Document file"));
         u.press(Qt::Key_A, Qt::ControlModifier);
         u.type(S("apple.rtf"));
         u.click(S("Open document, row 22"));
         u.waitForWindow(S("DOCUMENTS"));
         u.choose(S("Documents"), S("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\apple.rtf"));
     }, "", "",
     {[](WindowTable& u) { fromBooks(u, 49, "lesson.rtf", wordMedia(u, "2Docs", "apple.rtf"), "&Clips|&Documents"); },
      [](WindowTable& u) { fromNoticeBoard(u, "&Doc", "2Docs", "board.rtf", wordMedia(u, "2Docs", "apple.rtf")); },
      [](WindowTable& u) { fromReaderGrid(u, "&Dictionary|&Docs", 22, "verb.rtf", wordMedia(u, "2Docs", "apple.rtf")); },
      [](WindowTable& u) {
          printFrom(u, "QUESTION PAPER", "&Print|&PrintToFile");
          u.willAnswer(S("Yes"));
          u.click(S("PrintToFile"));
      }}},
    {"Tables", "TABLES",
     [](WindowTable& u) {
         const SampleMedia q = tableQuestion(u);
         u.booksWithSample();
         u.choose(S("Lesson"), u.sample.les);
         u.choose(S("Menu"), q.menu);
         u.choose(S("Question No."), S("1"));
         u.menu(S("&Clips|&Tables"));
         u.waitForWindow(S("TABLES"));
         u.choose(S("Tables"), q.file);
     }, "", "",
     {[](WindowTable& u) { withoutBooksMedia(u, 51, "marks.csv", "&Clips|&Tables"); }}},
    {"Explorer", "EXPLORER", [](WindowTable& u) { dictionary(u); u.menu(S("&Explorer")); }},
    {"FormatsHelp", "HELP", [](WindowTable& u) { books(u); u.menu(S("&Help")); }},
    {"GrammarWords", "READER", [](WindowTable& u) { dictionary(u); u.menu(S("&GWords")); }},
    {"PartsOfSpeech", "ABBREVIATIONS", [](WindowTable& u) { newWord(u); u.click(S("Show Parts Of Speech")); }},
    {"AbbreviationExamples", "ABBREVIATIONS",
     [](WindowTable& u) {
         dictionary(u);
         u.menu(S("&Alphabet|&Abbrs"));
         u.waitForWindow(S("ABBREVIATIONS"));
         u.menu(S("&Examples"));
     }},
    {"FormatList", "HELP",
     [](WindowTable& u) {
         books(u);
         u.menu(S("&Help"));
         u.waitForWindow(S("HELP"));
         u.menu(S("&File|&Open|&PictureFormats"));
     }},
    {"Books", "E-BOOKS", books},
    {"BooksFormat", "FORMAT", [](WindowTable& u) { books(u); u.menu(S("&Format|&Form")); }},
    {"ClassesMenu", "CLASSES MENU", [](WindowTable& u) { books(u); u.choose(S("Class"), S("Add/Remove")); }},
    {"AddRemove", "ADD / REMOVE",
     [](WindowTable& u) {
         books(u);
         u.choose(S("Class"), S("Add/Remove"));
         u.waitForWindow(S("CLASSES MENU"));
         u.click(S("1st Class"));
     }},
    {"SubjectsMenu", "SUBJECTS MENU",
     [](WindowTable& u) {
         books(u);
         u.choose(S("Class"), u.sample.cls);
         u.choose(S("Subject"), S("Add/Remove"));
     }},
    {"LessonsMenu", "LESSONS MENU", [](WindowTable& u) { u.booksWithSample(); u.choose(S("Lesson"), S("Add/Remove")); }},
    {"QuestionMenus", "MENU",
     [](WindowTable& u) {
         u.booksWithSample();
         u.choose(S("Lesson"), u.sample.les);
         u.choose(S("Menu"), S("Add/Remove"));
     }},
    {"Examinations", "EXAMINATIONS ", [](WindowTable& u) { u.booksWithSample(true); u.click(S("Examinations list")); }},
    {"WeeklyTests", "WEEKLY TESTS", [](WindowTable& u) { u.booksWithSample(true); u.click(S("Weekly Tests list")); }},
    {"MonthlyTests", "MONTHLY TESTS", [](WindowTable& u) { u.booksWithSample(true); u.click(S("Monthly Tests list")); }},
    {"Reader", "READER", [](WindowTable& u) { u.booksWithSample(true); u.menu(S("&Reader|&Questions Only")); }, "", "",
     {[](WindowTable& u) {
          u.bringToFront(S("E-BOOKS"));
          u.menu(S("&Reader|&Question And Answer"));
      },
      [](WindowTable& u) {
          // A notice stands over the main window, as the notice board's viewers do.
          teaching(u);
          u.willType(S("No school on Friday"));
          u.openedOver->nextOverTheMainWindow();
          u.menu(S("&NoticeBoard|&Message"));
      }}},
    {"AudioFilesOfWords", "AUDIO FILES OF WORDS",
     [](WindowTable& u) {
         u.booksWithSample(true);
         u.menu(S("&Reader|&Questions Only"));
         u.waitForWindow(S("READER"));
         u.menu(S("&Dictionary|&Audios|&Words"));
     }},
    {"Upload", "UPLOAD DATA", [](WindowTable& u) { u.booksWithSample(); u.menu(S("&Upload Data")); }},
    {"Preparation", "PREPARATION FOR EXAMINATION", [](WindowTable& u) { u.booksWithSample(); u.menu(S("&Revision")); }},
    {"QuestionBank", "QUESTION BANK",
     [](WindowTable& u) {
         u.booksWithSample();
         u.menu(S("&Revision"));
         u.waitForWindow(S("PREPARATION FOR EXAMINATION"));
         u.menu(S("&Menu|&QuestionBank"));
     }},
    {"ExamPaperMenu", "EXAM PAPER MENU", papers},
    {"QuestionHeadings", "HEADINGS OF THE QUESTIONS",
     [](WindowTable& u) {
         papers(u);
         u.choose(S("Class"), u.sample.cls);
         u.click(S("PO 1"));
     }},
    // The question-paper application's windows and the shell's.
    {"ExamPaperMenuNewData", "EXAM PAPER MENU", [](WindowTable& u) { paperQuestions(u); }},
    {"MissedQuestions", "EXAM PAPER MENU", [](WindowTable& u) { paperQuestions(u); u.menu(S("&MissedQs")); }, "", "txtmqas"},
    {"PapersFormat", "FORMAT ",
     [](WindowTable& u) {
         papers(u);
         u.willType(S("Unit Test"));
         u.willAnswer(S("Yes"));
         u.click(S("NAME OF THE EXAM"));
     }},
    {"QuestionPaper", "QUESTION PAPER", generatedPapers},
    {"AnswerPaper", "ANSWER PAPER", generatedPapers},
    {"PrintPaper", "DAzirad", [](WindowTable& u) { printFrom(u, "QUESTION PAPER", "&Print|&PrintPaper"); }},
    {"PrintToFile", "DAzirad", [](WindowTable& u) { printFrom(u, "QUESTION PAPER", "&Print|&PrintToFile"); }},
    {"PrintAnswerPaper", "DAzirad", [](WindowTable& u) { printFrom(u, "ANSWER PAPER", "&File|&Print"); }},
    {"MainWindow", " WELCOME TO TAVRIN", [](WindowTable& u) { u.bringToFront(S("WELCOME")); }},
    {"LoadApps", "LOAD APPS",
     [](WindowTable& u) {
         u.bringToFront(S("WELCOME"));
         u.menu(S("&Menu|&Start"));
     }},
    {"MainPassword", "PASSWORD", mainPassword},
    {"MainPasswordChange", "PASSWORD", [](WindowTable& u) { mainPassword(u); u.click(S("Change")); }},
    {"UserNameFormat", "FORMAT",
     [](WindowTable& u) {
         home(u);
         u.willType(S("Ann"));
         u.willAnswer(S("Yes"));
         u.click(S("STUDENTS"));
     }},
    {"Teaching", "TAVRIN", teaching},
    {"TimeTable", "TAVRIN TIME TABLE", [](WindowTable& u) { teaching(u); u.menu(S("&File|&Open Tavrin File")); }},
    {"PasswordUtility", "PASSWORD", [](WindowTable&) { plat::Forms::show<fpwdlog>(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowTable, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });
} // namespace
