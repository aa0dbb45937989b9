#pragma once
// LOAD APPS splash: shows a hand-over message and two seconds later opens the home screen or
// the password window.
#include "mshell.h"
#include "platform/twips.h"
#include "shellform.h"

#include <QLabel>
#include <QLineEdit>
#include <QSizeF>
#include <QTimer>
#include <optional>

// The splash at its designed size centred on the screen, its message inside a margin.
struct SplashLayout {
    plat::TwipsRect window, lbl1;
};
SplashLayout LayoutSplash(const QSizeF& screenTwips);

class AppContext;

class f10014sav : public ShellForm {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    explicit f10014sav(AppContext& ctx);

    QLabel* lbl1;
    QTimer* Timer1;

    // Where the timer leads: the PASSWORD window in a mode, or (none) the home screen.
    void setNext(std::optional<PasswordMode> next) { m_next = next; }
    std::optional<PasswordMode> next() const { return m_next; }

    void Form_Load();
    void Timer1_Timer();

private:
    AppContext& m_ctx;
    std::optional<PasswordMode> m_next;
};
