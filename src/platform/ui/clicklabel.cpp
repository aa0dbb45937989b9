#include "clicklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

void ClickLabel::setPressable(bool on) {
    m_pressable = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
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
    m_lineWidth = lineWidth();
    setLineWidth(m_lineWidth + 2);
}

void ClickLabel::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    if (m_pressable) setLineWidth(m_lineWidth);
}
