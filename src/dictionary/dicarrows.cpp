/*
 * Paints a green arrow with a dark blue outline on white, inside a grey frame. The corners are
 * fractions of the width and height, so the arrow stretches with the size asked for.
 */
#include "dicarrows.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

QPixmap ArrowPicture(ArrowDirection d, QSize size) {
    QPixmap pm(size);
    // A new pixmap's content is undefined until it is filled.
    pm.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
    g.setBrush(QColor(0x00, 0x80, 0x00));
    const double w = size.width(), h = size.height();
    QPolygonF arrow;
    switch (d) {
    case ArrowDirection::Right:
        // In a picture of 100 by 40 the tip lies at (90, 20).
        arrow << QPointF(w * 0.12, h * 0.35) << QPointF(w * 0.55, h * 0.35) << QPointF(w * 0.55, h * 0.12) << QPointF(w * 0.9, h * 0.5)
              << QPointF(w * 0.55, h * 0.88) << QPointF(w * 0.55, h * 0.65) << QPointF(w * 0.12, h * 0.65);
        break;
    case ArrowDirection::Down:
        arrow << QPointF(w * 0.38, h * 0.1) << QPointF(w * 0.62, h * 0.1) << QPointF(w * 0.62, h * 0.5) << QPointF(w * 0.8, h * 0.5)
              << QPointF(w * 0.5, h * 0.9) << QPointF(w * 0.2, h * 0.5) << QPointF(w * 0.38, h * 0.5);
        break;
    case ArrowDirection::Up:
        arrow << QPointF(w * 0.38, h * 0.9) << QPointF(w * 0.62, h * 0.9) << QPointF(w * 0.62, h * 0.5) << QPointF(w * 0.8, h * 0.5)
              << QPointF(w * 0.5, h * 0.1) << QPointF(w * 0.2, h * 0.5) << QPointF(w * 0.38, h * 0.5);
        break;
    }
    g.drawPolygon(arrow);
    g.setPen(QColor(0x80, 0x80, 0x80));
    g.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel line on the outermost pixels, where antialiasing
    // would otherwise blur it.
    g.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pm;
}
