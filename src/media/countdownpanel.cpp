/*
 * Builds the count-down's three controls without positioning them and binds them to the menu and
 * the countdown; sizes() then reports their extents in twips, from which a layout works out their
 * places.
 */
#include "countdownpanel.h"

#include "countdownmenu.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"

CountdownPanel::CountdownPanel(QMainWindow* window, QWidget* body) : QObject(window) {
    lblremtime = new QLabel(QStringLiteral("PERIOD TIME :"), body);
    lblremtime->setObjectName(QStringLiteral("lblremtime"));
    plat::setFontName(lblremtime, QStringLiteral("MS Sans Serif"));
    plat::setFontSize(lblremtime, 8.25);
    plat::setStyle(lblremtime, 1, true);
    plat::setForeColor(lblremtime, QColor(255, 0, 0));
    // Comes after the font calls: the label is fitted to the font it has now, and sizes() reports
    // the result.
    lblremtime->adjustSize();
    txtorv = new QLineEdit(QStringLiteral("5"), body);
    txtorv->setObjectName(QStringLiteral("txtorv"));
    txtorv->setAccessibleName(QStringLiteral("Period minutes"));
    txtorv->setMaxLength(20);
    txtorv->setFixedWidth(60);
    lblmin = new QLabel(QStringLiteral("MIN."), body);
    lblmin->setObjectName(QStringLiteral("lblmin"));
    lblmin->setToolTip(QStringLiteral("Minutes"));
    lblmin->adjustSize();

    // Needs txtorv to exist already; countdown and mnucdown go by reference, so the panel's own
    // members are bound.
    BindCountdown(window, txtorv, countdown, mnucdown);
}

CountdownSizes CountdownPanel::sizes() const {
    auto size = [](const QWidget* w) {
        const plat::TwipsRect r = plat::twipsOf(w);
        return QSizeF(r.width, r.height);
    };
    return {size(lblremtime), size(txtorv), size(lblmin)};
}
