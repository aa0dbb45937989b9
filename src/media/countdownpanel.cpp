#include "countdownpanel.h"

#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"

#include <QMenuBar>

CountdownPanel::CountdownPanel(QMainWindow* window, QWidget* body) : QObject(window) {
    lblremtime = new QLabel(QStringLiteral("PERIOD TIME :"), body);
    lblremtime->setObjectName(QStringLiteral("lblremtime"));
    plat::setFontName(lblremtime, QStringLiteral("MS Sans Serif"));
    plat::setFontSize(lblremtime, 8.25);
    plat::setStyle(lblremtime, 1, true);
    plat::setForeColor(lblremtime, QColor(255, 0, 0));
    lblremtime->adjustSize();
    txtorv = new QLineEdit(QStringLiteral("5"), body);
    txtorv->setObjectName(QStringLiteral("txtorv"));
    txtorv->setMaxLength(20);
    txtorv->setFixedWidth(60);
    lblmin = new QLabel(QStringLiteral("MIN."), body);
    lblmin->setObjectName(QStringLiteral("lblmin"));
    lblmin->setToolTip(QStringLiteral("Minutes"));
    lblmin->adjustSize();

    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&CountDown"));
    menu->setObjectName(QStringLiteral("mnucdown1"));
    const char* captions[] = {"", "&On", "&Off"};
    for (int16_t i = 1; i <= 2; ++i) {
        mnucdown[size_t(i)] = menu->addAction(QLatin1String(captions[i]));
        mnucdown[size_t(i)]->setObjectName(plat::controlName("mnucdown", i));
        connect(mnucdown[size_t(i)], &QAction::triggered, this, [this, i] { countdown.mnucdown_Click(i); });
    }
    connect(txtorv, &QLineEdit::textEdited, &countdown, &PeriodCountdown::setTxtorv);
    connect(&countdown, &PeriodCountdown::changed, this, &CountdownPanel::show);
    connect(&countdown, &PeriodCountdown::unloadRequested, window, [window] { plat::Forms::unload(window); });
}

void CountdownPanel::show() {
    if (txtorv->text() != countdown.txtorv()) txtorv->setText(countdown.txtorv());
    txtorv->setVisible(countdown.txtorvVisible());
    if (const auto back = countdown.txtorvBack()) plat::setBackColor(txtorv, QColor::fromRgb(QRgb(*back)));
}

CountdownSizes CountdownPanel::sizes() const {
    auto size = [](const QWidget* w) {
        const plat::TwipsRect r = plat::twipsOf(w);
        return QSizeF(r.width, r.height);
    };
    return {size(lblremtime), size(txtorv), size(lblmin)};
}
