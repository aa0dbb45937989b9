#pragma once
// E-BOOKS start screen: the e-books welcome with its sliding and circling captions, Start
// (or a click anywhere) opening the E-BOOKS form, and Exit. No screen of the suite opens it.
#include "welcomescreen.h"

class AppContext;

class f1202sta : public WelcomeScreen {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    explicit f1202sta(AppContext& ctx);

protected:
    void start() override;

private:
    AppContext& m_ctx;
};
