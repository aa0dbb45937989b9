#pragma once
// A box of the exam paper menu's grid that shows when its text is cut: too narrow for it, the
// box ends in an ellipsis while it has no focus, and the whole text becomes its tip and its
// accessible description, so "6,7,8,9,10" is never read as "6,7,8,9,1".
#include <QLineEdit>

class PaperCell : public QLineEdit {
    Q_OBJECT
public:
    explicit PaperCell(QWidget* parent = nullptr);
    // The tip the box shows while its text fits.
    void setHint(const QString& hint);
    // The text as drawn: whole, or cut with an ellipsis.
    QString shownText() const;
    bool isCut() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    QRect textArea() const;
    void tell();
    QString m_hint;
};
