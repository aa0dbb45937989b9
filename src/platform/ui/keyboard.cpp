#include "keyboard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace plat {
// Keys reach a button before its window, so the filter sits on the application.
KeyboardConventions::KeyboardConventions(QObject* owner) : QObject(owner) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardConventions::~KeyboardConventions() { QCoreApplication::instance()->removeEventFilter(this); }

namespace {
// Alt and a letter is a command key; where no shortcut took it, the box it reaches would type
// the letter. AltGr (Ctrl+Alt on some systems) still types the characters it gives.
bool unusedAltLetter(QObject* watched, const QKeyEvent* k) {
    if (!(k->modifiers() & Qt::AltModifier) || (k->modifiers() & Qt::ControlModifier) || k->text().isEmpty() ||
        !k->text().at(0).isPrint())
        return false;
    return qobject_cast<QLineEdit*>(watched) || qobject_cast<QTextEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched) ||
           qobject_cast<QAbstractSpinBox*>(watched) || qobject_cast<QComboBox*>(watched);
}
} // namespace

bool KeyboardConventions::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (unusedAltLetter(watched, k)) return true;
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier)) return false;
    auto* b = qobject_cast<QAbstractButton*>(watched);
    // A check box or option takes Space; Enter there belongs to the window. A round button
    // that is never marked is a push button.
    if (!b || !b->hasFocus() || !b->isEnabled() ||
        ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isCheckable()))
        return false;
    // Qt presses these itself.
    if (auto* p = qobject_cast<QPushButton*>(b); p && (p->autoDefault() || p->isDefault())) return false;
    b->click();
    return true;
}
} // namespace plat
