/*
 * Compares the pixel width of the text with the room inside the frame, and lets that one test
 * decide both the drawing and the tip. Changes of text, hint, size, font or style run tell(),
 * which renews the tip and the accessible description. Focus changes only ask for a repaint,
 * because paintEvent leaves a focused box to QLineEdit.
 */
#include "papercell.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit keeps this many pixels free at each side of its text.
constexpr int kTextMargin = 2;
} // namespace

PaperCell::PaperCell(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &PaperCell::tell);
}

void PaperCell::setHint(const QString& hint) {
    m_hint = hint;
    tell();
}

QRect PaperCell::textArea() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QMargins m = textMargins();
    // A contents area 60 pixels wide without text margins leaves 56 for the text.
    return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(m).adjusted(kTextMargin, 0, -kTextMargin, 0);
}

bool PaperCell::isCut() const { return fontMetrics().horizontalAdvance(text()) > textArea().width(); }

QString PaperCell::shownText() const {
    if (hasFocus() || !isCut()) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, textArea().width());
}

void PaperCell::paintEvent(QPaintEvent* e) {
    if (hasFocus() || !isCut()) {
        QLineEdit::paintEvent(e);
        return;
    }
    // The frame as the box draws it, and the text cut where it stops fitting.
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    // The pen is set by hand because this path bypasses QLineEdit's own text drawing, disabled
    // colour included.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    p.drawText(textArea(), int(across | Qt::AlignVCenter), shownText());
}

void PaperCell::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    tell();
}

void PaperCell::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    update();
}

void PaperCell::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    update();
}

bool PaperCell::event(QEvent* e) {
    // The base class goes first, so tell() measures with the new font or style.
    const bool done = QLineEdit::event(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) tell();
    return done;
}

void PaperCell::tell() {
    const bool cut = isCut();
    setToolTip(cut ? text() : m_hint);
    setAccessibleDescription(cut ? text() : QString());
}
