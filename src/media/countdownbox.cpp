/*
 * Creates the count-down's two labels and minutes box and positions them. build must run before
 * place, which uses the pointers that build sets. The controls are children of body, so Qt deletes
 * them with it.
 */
#include "countdownbox.h"

#include "countdownmenu.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"

using namespace plat;

namespace {
// The low byte is red in this order; 0xFF0000 would be blue.
constexpr int32_t kRed = 0x0000FF;  // &H00BBGGRR

QLabel* redLabel(const QString& name, const QString& text, const QString& tip, QWidget* body) {
    auto* l = new QLabel(text, body);
    l->setObjectName(name);
    l->setToolTip(tip);
    setForeColor(l, kRed);
    setFontName(l, QStringLiteral("MS Sans Serif"));
    setFontSize(l, 8.25);
    setStyle(l, 1, true);
    return l;
}
} // namespace

void CountdownBox::build(QMainWindow* window, QWidget* body, PeriodCountdown& cd, const QString& caption,
                         const QString& toolTip) {
    lblremtime = redLabel(QStringLiteral("lblremtime"), caption, toolTip, body);
    lblmin = redLabel(QStringLiteral("lblmin"), QStringLiteral("MIN."), QStringLiteral("Minutes"), body);
    // The box starts with the count-down's present text, so both agree before any change is
    // signalled.
    txtorv = new QLineEdit(cd.txtorv(), body);
    txtorv->setObjectName(QStringLiteral("txtorv"));
    txtorv->setAccessibleName(QStringLiteral("Period minutes"));
    txtorv->setMaxLength(20);

    BindCountdown(window, txtorv, cd, mnucdown);
}

void CountdownBox::place(const CountdownPlace& p) const {
    placeTwips(lblremtime, p.lblremtime);
    placeTwips(txtorv, p.txtorv);
    placeTwips(lblmin, p.lblmin);
}
