#pragma once
// A label that acts as a button: the pop-ups' captions, the arrows and pictures of the screens.
#include <QLabel>

class QMouseEvent;

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
