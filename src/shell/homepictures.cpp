/*
 * Draws the home screen's picture buttons in code, without image files. The button's name selects
 * colours, caption and emblem, and paintPicture puts them together for both HomePicture, which
 * returns a still pixmap, and PictureButton, which repaints itself on hover, press and focus. The
 * emblem functions work in fractions of the rectangle they are given, so they scale with the
 * button.
 */
#include "homepictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// top and bottom are the ends of the vertical gradient; a darker bottom also serves as the
// outline.
struct Look {
    QColor top, bottom;
    QString caption;
};

// A name not listed gets the exam-paper look. The emblem choice in paintPicture tests the same
// names with the same fallback, so a new button has to be added in both places.
Look lookOf(const QString& button) {
    if (button == QLatin1String("picdic")) return {QColor(0x2E, 0x7D, 0x32), QColor(0x1B, 0x5E, 0x20), QStringLiteral("DICTIONARY")};
    if (button == QLatin1String("picbks")) return {QColor(0x15, 0x65, 0xC0), QColor(0x0D, 0x47, 0xA1), QStringLiteral("E-BOOKS")};
    if (button == QLatin1String("picorv")) return {QColor(0xEF, 0x6C, 0x00), QColor(0xBF, 0x36, 0x0C), QStringLiteral("TIMED TEACHING")};
    return {QColor(0x8E, 0x24, 0xAA), QColor(0x5E, 0x35, 0xB1), QStringLiteral("EXAM PAPERS")};
}

// An open book with "Aa" on its left page.
void drawDictionary(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    // Only the left page is drawn point by point; the right one is its mirror image.
    QPainterPath left, right;
    const QPointF spineTop(r.center().x(), r.top() + h * 0.18), spineBottom(r.center().x(), r.bottom() - h * 0.08);
    left.moveTo(spineTop);
    left.cubicTo(r.left() + w * 0.30, r.top() + h * 0.05, r.left() + w * 0.12, r.top() + h * 0.12, r.left() + w * 0.04, r.top() + h * 0.16);
    left.lineTo(r.left() + w * 0.04, r.bottom() - h * 0.14);
    left.cubicTo(r.left() + w * 0.12, r.bottom() - h * 0.20, r.left() + w * 0.30, r.bottom() - h * 0.22, spineBottom.x(), spineBottom.y());
    left.closeSubpath();
    QTransform mirror;
    // The last call acts first: move the centre to zero, flip, move back, so x becomes 2 * centre
    // - x. In a 100-wide area starting at 0, the page edge at 4 lands at 96.
    mirror.translate(r.center().x(), 0).scale(-1, 1).translate(-r.center().x(), 0);
    right = mirror.map(left);
    // The lower limit of 1 keeps the outline visible on small buttons: at width 20 the fraction
    // alone would give 0.6.
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), qMax(1.0, w * 0.03)));
    p.setBrush(QColor(0xFF, 0xFD, 0xE7));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), qMax(1.0, w * 0.02)));
    for (int i = 0; i < 3; ++i) {
        // Text lines at 42, 56 and 70 percent of the height, rising slightly towards the outer
        // edge.
        const qreal y = r.top() + h * (0.42 + i * 0.14);
        p.drawLine(QPointF(r.center().x() + w * 0.08, y), QPointF(r.right() - w * 0.10, y - h * 0.02));
    }
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(qMax(6, int(h * 0.34)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xC6, 0x28, 0x28));
    p.drawText(QRectF(r.left() + w * 0.06, r.top() + h * 0.22, w * 0.42, h * 0.55), Qt::AlignCenter, QStringLiteral("Aa"));
}

// A tablet showing a page of text.
void drawEBooks(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    const QRectF body(r.left() + w * 0.18, r.top() + h * 0.04, w * 0.64, h * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawRoundedRect(body, w * 0.08, w * 0.08);
    // The larger margin at the bottom leaves room for the round button drawn last.
    const QRectF screen = body.adjusted(w * 0.06, h * 0.08, -w * 0.06, -h * 0.14);
    p.setBrush(QColor(0xE3, 0xF2, 0xFD));
    p.drawRect(screen);
    p.setPen(QPen(QColor(0x15, 0x65, 0xC0), qMax(1.0, h * 0.045)));
    for (int i = 0; i < 5; ++i) {
        const qreal y = screen.top() + screen.height() * (0.16 + i * 0.17);
        // The fifth line stops early, like the end of a paragraph.
        const qreal len = (i == 4) ? 0.55 : 0.85;
        p.drawLine(QPointF(screen.left() + screen.width() * 0.08, y), QPointF(screen.left() + screen.width() * len, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0xA4, 0xAE));
    p.drawEllipse(QPointF(body.center().x(), body.bottom() - h * 0.065), w * 0.035, w * 0.035);
}

// A clock at ten past ten.
void drawClock(QPainter& p, const QRectF& r) {
    // The shorter side keeps the face round. At 92 percent there is room for the rim, half of
    // which lies outside the circle: for a side of 100, 92 + 6.44 = 98.44.
    const qreal d = qMin(r.width(), r.height()) * 0.92;
    const QRectF face(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), d * 0.07));
    p.setBrush(Qt::white);
    p.drawEllipse(face);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), qMax(1.0, d * 0.03)));
    for (int i = 0; i < 12; ++i) {
        // Angles run clockwise from twelve, and y grows downwards, hence (sin, -cos). For i = 3
        // the angle is a quarter turn and the direction (1, 0), three o'clock.
        const qreal a = i * M_PI / 6;
        const QPointF c = face.center();
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * d * 0.36, c + QPointF(std::sin(a), -std::cos(a)) * d * 0.42);
    }
    p.setPen(QPen(QColor(0x21, 0x21, 0x21), d * 0.07, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = face.center();
    // The hour hand, short and thick, at 60 degrees left of twelve, which is ten.
    p.drawLine(c, c + QPointF(std::sin(-M_PI / 3), -std::cos(-M_PI / 3)) * d * 0.22);
    p.setPen(QPen(QColor(0x21, 0x21, 0x21), d * 0.05, Qt::SolidLine, Qt::RoundCap));
    // The minute hand, longer and thinner, at 60 degrees right, which is ten minutes.
    p.drawLine(c, c + QPointF(std::sin(M_PI / 3), -std::cos(M_PI / 3)) * d * 0.33);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE6, 0x51, 0x00));
    p.drawEllipse(c, d * 0.05, d * 0.05);
}

// A question paper with a tick.
void drawPaper(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    const QRectF sheet(r.left() + w * 0.20, r.top() + h * 0.04, w * 0.60, h * 0.92);
    QPainterPath path;
    // Size of the corner cut off at the top right.
    const qreal fold = w * 0.16;
    path.moveTo(sheet.topLeft());
    path.lineTo(sheet.right() - fold, sheet.top());
    path.lineTo(sheet.right(), sheet.top() + fold);
    path.lineTo(sheet.bottomRight());
    path.lineTo(sheet.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(0x45, 0x5A, 0x64), qMax(1.0, w * 0.025)));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setPen(QPen(QColor(0x90, 0xA4, 0xAE), qMax(1.0, h * 0.04)));
    for (int i = 0; i < 4; ++i) {
        const qreal y = sheet.top() + sheet.height() * (0.28 + i * 0.17);
        p.drawLine(QPointF(sheet.left() + sheet.width() * 0.12, y), QPointF(sheet.right() - sheet.width() * 0.30, y));
    }
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), qMax(1.5, h * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(sheet.left() + sheet.width() * 0.52, sheet.top() + sheet.height() * 0.70);
    tick.lineTo(sheet.left() + sheet.width() * 0.68, sheet.top() + sheet.height() * 0.86);
    // The tick ends beyond the sheet's right edge, at 86 percent of the area's width against the
    // sheet's 80, so it still stays inside the area.
    tick.lineTo(sheet.right() + w * 0.06, sheet.top() + sheet.height() * 0.50);
    // Without this the white brush of the sheet would fill the open tick as if it were a closed
    // shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// Paints from back to front: gradient, shine, disc, emblem, caption. Each layer covers part of the
// one before, so the order matters.
void paintPicture(QPainter& p, const QString& button, const QRectF& area, bool hover, bool down) {
    const Look look = lookOf(button);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The one-pixel margin lets the picture move right and down when pressed without leaving the
    // area.
    const QRectF r = area.adjusted(1, 1, -1, -1).translated(down ? 1 : 0, down ? 1 : 0);
    const qreal radius = qMin(r.height() * 0.25, 10.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, hover ? look.top.lighter(118) : look.top);
    g.setColorAt(1, hover ? look.bottom.lighter(118) : look.bottom);
    p.setPen(QPen(look.bottom.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // A soft shine on the upper half.
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -r.height() / 2), radius, radius);

    // The emblem sits in a light disc at the left end.
    const qreal pad = r.height() * 0.12;
    // For a height of 50, pad is 6 and the disc 38 across.
    const qreal disc = r.height() - 2 * pad;
    const QRectF discRect(r.left() + pad * 1.5, r.top() + pad, disc, disc);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawEllipse(discRect);
    // An inset of 17 percent leaves a square of 0.66 of the disc's width. Its diagonal is about
    // 0.93 of the width, so its corners stay inside the disc.
    const QRectF emblem = discRect.adjusted(disc * 0.17, disc * 0.17, -disc * 0.17, -disc * 0.17);
    // The emblem functions change pen, brush and font and do not put them back.
    p.save();
    if (button == QLatin1String("picdic")) drawDictionary(p, emblem);
    else if (button == QLatin1String("picbks")) drawEBooks(p, emblem);
    else if (button == QLatin1String("picorv")) drawClock(p, emblem);
    else drawPaper(p, emblem);
    p.restore();

    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);
    f.setPixelSize(qMax(8, int(r.height() * 0.36)));
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    // Starts one and a half pads after the disc and ends the same distance before the right edge,
    // which makes the three pads subtracted.
    const QRectF textRect(discRect.right() + pad * 1.5, r.top(), r.right() - discRect.right() - pad * 3, r.height());
    p.setFont(f);
    // The dark copy, one pixel off, goes first so that the white caption lies over it as a shadow.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(textRect.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, look.caption);
    p.setPen(Qt::white);
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, look.caption);
}
}

QPixmap HomePicture(const QString& button, const QSize& size, qreal dpr) {
    // Sized in device pixels but drawn in logical ones: 100 x 40 at a ratio of 2 gives 200 x 80
    // pixels, still painted as 100 x 40. The ratio must be set before the painter starts.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's content is undefined; clearing it also leaves the area outside the round
    // corners transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintPicture(p, button, QRectF(QPointF(0, 0), QSizeF(size)), false, false);
    return pm;
}

PictureButton::PictureButton(const QString& name, QWidget* parent) : QAbstractButton(parent) {
    // The object name is more than a label: paintEvent reads it back to choose the picture, so
    // renaming the button changes what it shows.
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(lookOf(name).caption);
    setToolTip(lookOf(name).caption);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintPicture(p, objectName(), QRectF(rect()), m_hover, isDown());
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The half pixel puts the one-pixel focus line on pixel centres, so its straight sides
        // stay sharp.
        const QRectF r = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
        p.drawRoundedRect(r, qMin(r.height() * 0.25, 8.0), qMin(r.height() * 0.25, 8.0));
    }
}

void PictureButton::enterEvent(QEnterEvent* e) {
    m_hover = true;
    // Asks for a repaint, as the brighter hover colours appear only when paintEvent runs again.
    update();
    QAbstractButton::enterEvent(e);
}

void PictureButton::leaveEvent(QEvent* e) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(e);
}
