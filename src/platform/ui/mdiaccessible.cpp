/*
 * Gives screen readers and other assistive tools their view of work area windows, drop-down lists,
 * text boxes and dialogs. Qt asks the two factories for an interface by class name, from a
 * widget's own class up through its bases, and they answer with small wrappers that read the live
 * widget at each call and keep no state of their own. What must last is kept in dynamic properties
 * on the widgets: the dialog mark and the mark on an icon text taken from the caption. An
 * application-wide event filter keeps that icon text in step. The install functions come first,
 * since nothing here is consulted until the factories are registered.
 */
#include "mdiaccessible.h"
#include "controls.h"

#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace plat {
namespace {
// Set on the window itself, so the mark goes when the window does; an unmarked window yields an
// invalid variant, which reads as false.
constexpr const char* kDialogProperty = "kvAnnouncedAsDialog";

class WorkAreaWindowAccessible : public QAccessibleWidget {
public:
    explicit WorkAreaWindowAccessible(QMdiSubWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? widget()->windowTitle() : own;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* w = widget();
        // These flags replace what the base class worked out, so they must come after its call.
        s.invisible = !w->isVisible();
        const QWidget* area = w->parentWidget();
        // Geometry is in the parent's coordinates, so the two rectangles compare directly. In an
        // area 800 pixels wide a window at x = 790 still counts as on screen; at x = 800 it does
        // not.
        s.offscreen = (area && !area->contentsRect().intersects(w->geometry())) || coveredWhole();
        s.focusable = true;
        // The keys are normally in a control inside the window, so a focused descendant counts as
        // well as the frame itself.
        s.focused = w->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w;
        return s;
    }

private:
    // A window under another that covers all of it is not seen (the start screen under HOME).
    bool coveredWhole() const {
        auto* self = static_cast<QMdiSubWindow*>(widget());
        QMdiArea* area = self->mdiArea();
        if (!area) return false;
        // Stacking order runs from the bottom window to the top one, so only entries after this
        // one can cover it.
        const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
        // A window missing from the list has index -1, which makes i start at 0, and the i > 0
        // test then skips the loop. One window must cover it alone: two that each hide half do not
        // count, while one of exactly equal geometry does.
        for (qsizetype i = order.indexOf(self) + 1; i > 0 && i < order.size(); ++i)
            if (order[i]->isVisible() && order[i]->geometry().contains(self->geometry())) return true;
        return false;
    }
};

// A drop-down list named by its caption; the entry it shows is its value.
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
    // The cast holds because the constructor takes nothing but a QComboBox.
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);  // the name: its own, else its caption's
    }
    // The list is child 0 and the typing field, present only in an editable box, is child 1. This
    // count, child() and indexOfChild() must keep the same numbering, or a reader walking the tree
    // loses its place.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (c && c->object() == box()->view()) return 0;
        if (c && box()->isEditable() && c->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Open or closed is read from the list's visibility, the same test doAction() uses to
        // decide which way to toggle.
        s.expanded = box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Both actions toggle: a second press closes the list that the first one opened.
        if (action == showMenuAction() || action == pressAction()) {
            if (box()->view()->isVisible()) box()->hidePopup();
            else box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A text box whose text an assistive tool (dictation, switch access) may change through the
// accessibility bus: every change goes in as typing does (QLineEdit::insert, del), so that the
// window hears it as it hears keys (textEdited), its validator and length limit hold, and an
// edit is never taken for a text the program set.
class TypedLineEditAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit TypedLineEditAccessible(QLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The result travels as a void pointer, so each cast must first pick the right base: with
        // several bases, their parts lie at different addresses within the object.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        // A read-only box does not offer the editing interface, so a tool finds out before it
        // tries; replaceText() checks again for callers that already hold the pointer.
        if (t == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        // The text as displayed, so a password box gives its mask characters and not what was
        // typed.
        if (t == QAccessible::Value) return edit()->displayText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        // Replacing the whole range sends a new value down the same path as typing. The length
        // comes from the real text, since the displayed one can be shorter, even empty when
        // nothing is echoed.
        replaceText(0, int(edit()->text().size()), text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        // Every echo mode but the normal one counts as a password field.
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return s;
    }

    // Reading.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, numbered 0; another index, or no selection,
        // reports the empty range 0 to 0.
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // Tools give an end offset where Qt wants a length: 2 to 5 becomes start 2, length 3.
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->displayText().mid(start, end - start); }
    int characterCount() const override { return int(edit()->displayText().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect inside = edit()->contentsRect();
        const int x = inside.left() + fm.horizontalAdvance(shown.left(offset));
        // The offset just past the last character has no glyph to measure and gets a strip one
        // pixel wide, where the caret would stand.
        const int width = offset < shown.size() ? fm.horizontalAdvance(shown.at(offset)) : 1;
        const QRect local(x, inside.top() + (inside.height() - fm.height()) / 2, width, fm.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return edit()->cursorPositionAt(edit()->mapFromGlobal(point)); }
    // A line edit scrolls to keep its cursor in view, so moving the cursor brings the end of the
    // passage into sight.
    void scrollToSubstring(int, int endIndex) override { edit()->setCursorPosition(endIndex); }
    // No formatting is reported: one run with no attributes spans the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Changing, as typed.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Every change ends here. The range is selected first, because insert() and del() both act on
    // the selection: in "hello", replacing 1 to 3 with "a" selects "el" and leaves "halo".
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QLineEdit* e = edit();
        if (e->isReadOnly()) return;
        const int size = int(e->text().size());
        // Offsets come from outside and are clamped, start first, so that the end can never fall
        // before it. With 5 characters, -1 to 99 becomes 0 to 5, and 4 to 2 becomes the empty
        // range at 4, a plain insertion.
        startOffset = qBound(0, startOffset, size);
        endOffset = qBound(startOffset, endOffset, size);
        e->setSelection(startOffset, endOffset - startOffset);
        if (text.isEmpty()) {
            // With no selection del() would remove the character after the cursor, so an empty
            // range with empty text must do nothing.
            if (endOffset > startOffset) e->del();
        } else {
            e->insert(text);
        }
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// Only the role differs from an ordinary widget's; name, state and children stay the base class's.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Dialog) {}
};

QAccessibleInterface* workAreaWindowFactory(const QString& className, QObject* object) {
    // A derived class is asked about under its own name first and reaches this one through its
    // base, so comparing exact names still serves subclasses.
    if (className == QLatin1String("QMdiSubWindow"))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(object)) return new WorkAreaWindowAccessible(sub);
    return nullptr;
}

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox"))
        if (auto* c = qobject_cast<QComboBox*>(object)) return new NamedComboAccessible(c);
    if (className == QLatin1String("QLineEdit"))
        if (auto* e = qobject_cast<QLineEdit*>(object)) return new TypedLineEditAccessible(e);
    // The property is looked up only on widgets, which also makes the static cast below valid.
    if (object && object->isWidgetType() && object->property(kDialogProperty).toBool()) {
        auto* w = static_cast<QWidget*>(object);
        // Asked once per class of the window's lineage; the first answers.
        if (className == QLatin1String(object->metaObject()->className())) return new DialogAccessible(w);
    }
    return nullptr;
}
// Minimised, a window is read by its icon text, which none of ours sets: it takes the caption.
class MinimisedNamedByCaption : public QObject {
public:
    static void install() {
        // The guarded pointer clears itself when the application object, its owner, is destroyed,
        // so a later application gets a filter of its own.
        static QPointer<MinimisedNamedByCaption> filter;
        if (filter || !qApp) return;
        filter = new MinimisedNamedByCaption(qApp);
        qApp->installEventFilter(filter);
    }

protected:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // The filter sees the events of every object in the program, so the cheap test of the type
        // comes first.
        if (e->type() != QEvent::WindowStateChange && e->type() != QEvent::WindowTitleChange) return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        // Frames inside a work area are not top-level windows and are left alone.
        if (!w->isWindow()) return false;
        const bool ours = w->property(kIconTextFromCaption).toBool();
        // An icon text set elsewhere is kept, as it is neither empty nor marked. Caption "A" fills
        // an empty icon text and marks it; when the caption becomes "B", the mark lets "A" be
        // replaced.
        if ((ours || w->windowIconText().isEmpty()) && w->windowIconText() != w->windowTitle()) {
            w->setProperty(kIconTextFromCaption, true);
            w->setWindowIconText(w->windowTitle());
        }
        // False passes the event on, so the window still handles its own change.
        return false;
    }

private:
    static constexpr const char* kIconTextFromCaption = "kvIconTextFromCaption";
};
} // namespace

void installWorkAreaAccessibility() {
    // Stands before the once-only guard on purpose: without an application object it does nothing,
    // and a later call can still put the filter in.
    MinimisedNamedByCaption::install();
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(workAreaWindowFactory);
}

void installControlAccessibility() {
    MinimisedNamedByCaption::install();
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(controlFactory);
}

bool announcedAsDialog(const QWidget* window) { return window->property(kDialogProperty).toBool(); }

void announceAsDialog(QWidget* window) {
    // The factory must be registered for the mark to have any effect. Mark a window before its
    // accessible interface is first asked for, since Qt keeps the interface it has made.
    installControlAccessibility();
    window->setProperty(kDialogProperty, true);
}
} // namespace plat
