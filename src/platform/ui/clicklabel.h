#pragma once
// A label that acts as a button: the pop-ups' captions, the arrows and pictures of the screens.
#include <QChar>
#include <QLabel>
#include <QList>
#include <utility>

class QMouseEvent;

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr, Qt::WindowFlags f = {});
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = {});
    // A label that is the only way to an action takes the focus and is pressed with Space or
    // Enter, as a button is; its frame thickens while it has the focus.
    // A screen reader announces it as a button then, pressed by its press action.
    void setPressable(bool on);
    bool isPressable() const { return m_pressable; }
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    bool m_pressable = false;
    int m_lineWidth = 1;
};

// A pop-up of pressable captions by keys: each caption's letter (alone or with Alt) presses it,
// Esc the last (its Cancel), Enter with no caption focused the first; the first takes the focus
// when it shows, and Tab steps between them.
void answerCaptionKeys(QWidget* popup, const QList<std::pair<ClickLabel*, QChar>>& captions);
