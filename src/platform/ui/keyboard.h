#pragma once
// The keyboard conventions every window of a program shares, kept by its main window for as
// long as it lives: Enter presses the focused button (a push button without a dialog to make it
// a default button, or a picture button, answers Space alone otherwise); Alt with a letter that
// no menu or button takes types nothing into a box.
#include <QObject>

namespace plat {
class KeyboardConventions : public QObject {
public:
    explicit KeyboardConventions(QObject* owner);
    ~KeyboardConventions() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
} // namespace plat
