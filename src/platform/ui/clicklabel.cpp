/*
 * Lets a QLabel be pressed by mouse, keyboard or screen reader, each way ending in the clicked
 * signal. A left click works on every label, while the keys, the focus frame and the button role
 * depend on setPressable. For a pop-up, answerCaptionKeys makes the captions pressable and
 * installs a filter: the focused label gets a key first, and one it leaves unused goes on to the
 * pop-up, where the filter looks for the caption meant.
 */
#include "clicklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// What a screen reader is told of a label that works as a button.
class PressableLabel : public QAccessibleWidget {
public:
    explicit PressableLabel(ClickLabel* l) : QAccessibleWidget(l, QAccessible::Button) {}
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
    // Worked out on each call, so the role follows a later setPressable whatever the constructor
    // was given.
    QAccessible::Role role() const override { return label()->isPressable() ? QAccessible::Button : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        // With no name of its own the label is read by its caption, less the mnemonic mark:
        // "&Cancel" becomes "Cancel".
        if (t == QAccessible::Name && s.isEmpty()) s = QString(label()->text()).remove(u'&').trimmed();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isPressable()) names << pressAction();
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && label()->isPressable()) emit label()->clicked();
        else QAccessibleWidget::doAction(name);
    }
};

// Every ClickLabel, pressable or not yet: a screen reader keeps the first interface it is given
// for a control, and a label is often named (and so read) before it is made pressable.
QAccessibleInterface* pressableLabels(const QString& key, QObject* o) {
    // Null leaves the object to Qt's other factories, and the checked cast here is what lets
    // label() use a static_cast.
    auto* l = key == QLatin1String("ClickLabel") ? qobject_cast<ClickLabel*>(o) : nullptr;
    return l ? new PressableLabel(l) : nullptr;
}

class CaptionKeys : public QObject {
public:
    CaptionKeys(QWidget* popup, QList<std::pair<ClickLabel*, QChar>> captions) : QObject(popup), m_captions(std::move(captions)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && !m_captions.isEmpty()) {
            static_cast<QWidget*>(o)->activateWindow();
            m_captions.first().first->setFocus(Qt::OtherFocusReason);
        } else if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (ClickLabel* l = pressed(*k)) {
                emit l->clicked();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    ClickLabel* pressed(const QKeyEvent& k) const {
        if (m_captions.isEmpty()) return nullptr;
        // Shift and the keypad flag are ignored, so Shift+C still counts as C. Ctrl+C presses
        // nothing, and Alt+Esc is looked up as a letter, not taken as Esc.
        const Qt::KeyboardModifiers extra = k.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        // A caption's letter works alone or with Alt, as the marked letter of a button does.
        if (extra == Qt::AltModifier) return byLetter(k);
        if (extra) return nullptr;
        if (k.key() == Qt::Key_Escape) return m_captions.last().first;
        if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) return m_captions.first().first;
        return byLetter(k);
    }
    ClickLabel* byLetter(const QKeyEvent& k) const {
        // Qt's key code for a Latin letter is its capital ('c' gives 'C', 0x43, Qt::Key_C); the
        // typed text catches letters whose key code differs. When two captions share a letter, the
        // earlier one wins.
        for (const auto& [label, letter] : m_captions)
            if (k.key() == letter.toUpper().unicode() || (!k.text().isEmpty() && k.text().at(0).toUpper() == letter.toUpper()))
                return label;
        return nullptr;
    }
    QList<std::pair<ClickLabel*, QChar>> m_captions;
};

void installPressableLabels() {
    // A static initializer runs once, so the first label installs the factory for all later ones.
    static const bool installed = (QAccessible::installFactory(pressableLabels), true);
    Q_UNUSED(installed);
}
} // namespace

ClickLabel::ClickLabel(QWidget* parent, Qt::WindowFlags f) : QLabel(parent, f) { installPressableLabels(); }

ClickLabel::ClickLabel(const QString& text, QWidget* parent, Qt::WindowFlags f) : QLabel(text, parent, f) {
    installPressableLabels();
}

void ClickLabel::setPressable(bool on) {
    m_pressable = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // A press dragged off the label before the button is released does not count.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* e) {
    const bool press = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (m_pressable && press && !(e->modifiers() & ~Qt::KeypadModifier)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    if (!m_pressable) return;
    // Saved at each focus and put back when the focus goes: a width of 1 becomes 3, then 1 again.
    m_lineWidth = lineWidth();
    setLineWidth(m_lineWidth + 2);
}

void ClickLabel::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    if (m_pressable) setLineWidth(m_lineWidth);
}

// Call this before the pop-up is shown, as the first focus is given on its Show event. The filter
// belongs to the pop-up but holds plain pointers to the labels, which must last as long as it
// handles keys.
void answerCaptionKeys(QWidget* popup, const QList<std::pair<ClickLabel*, QChar>>& captions) {
    for (const auto& c : captions) c.first->setPressable(true);
    popup->installEventFilter(new CaptionKeys(popup, captions));
}
