#pragma once
// The pictures of the home screen's four buttons, drawn by the program itself.
#include <QAbstractButton>
#include <QPixmap>
#include <QString>

// The picture for button "picdic", "picbks", "picorv" or "picpap" at the given size (pixels).
QPixmap HomePicture(const QString& button, const QSize& size, qreal dpr = 1.0);

// A button that shows its picture, drawn afresh at the button's size.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QString& name, QWidget* parent);
    QSize sizeHint() const override { return {257, 46}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool m_hover = false;
};
