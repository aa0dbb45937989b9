#pragma once
// A picture that acts on a click, as the arrows and the pronunciation slots of the dictionary's
// screens do.
#include <QLabel>
#include <QMouseEvent>

class PictureBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
        QLabel::mouseReleaseEvent(e);
    }
};

// An arrow drawn in a picture box's size: right, down or up.
enum class ArrowDirection { Right, Down, Up };
QPixmap ArrowPicture(ArrowDirection d, QSize size);
