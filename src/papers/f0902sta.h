#pragma once
// Papers start screen: the papers' welcome with its sliding and circling captions; Start (or a
// click anywhere) shows the EXAM PAPER MENU, Back closes the screen. No screen opens it.
#include "books/welcomescreen.h"

class f0902sta : public WelcomeScreen {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    f0902sta();

protected:
    void start() override;
    void exit() override;
};
