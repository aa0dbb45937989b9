#pragma once
// The timed-teaching start screen: the TAVRIN welcome, Start (or a click anywhere) opening the
// time-table editor and the teaching screen, and Exit. No screen of the suite opens it.
#include "books/welcomescreen.h"
#include "suite/startmotion.h"

// The start screen's layout is the welcome screens' one.
inline StartLayout LayoutTeachStart(const ScreenMetrics& sm, const QSizeF& screenTwips) {
    return LayoutStartScreen(sm, screenTwips);
}

class AppContext;

class f1302sta : public WelcomeScreen {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    static constexpr const char* kCaption = "https://tavrin.kolvatra.example/";
    explicit f1302sta(AppContext& ctx);

protected:
    void start() override;

private:
    AppContext& m_ctx;
};
