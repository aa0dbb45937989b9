#pragma once
// Papers start screen: the papers' welcome with its sliding and circling captions; Start (or a
// click anywhere) shows the EXAM PAPER MENU, Back closes the screen. No screen opens it.
#include "books/welcomescreen.h"

class AppContext;

class f0902sta : public WelcomeScreen {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    explicit f0902sta(AppContext& ctx);

protected:
    void start() override;
    void exit() override;

private:
    AppContext& m_ctx;
};
