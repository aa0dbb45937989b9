#include "countdownbox.h"

#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"

#include <QMenuBar>
#include <QPointer>

using namespace plat;

namespace {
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
    txtorv = new QLineEdit(cd.txtorv(), body);
    txtorv->setObjectName(QStringLiteral("txtorv"));
    txtorv->setMaxLength(20);

    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&CountDown"));
    menu->setObjectName(QStringLiteral("mnucdown1"));
    const QString items[] = {{}, QStringLiteral("&On"), QStringLiteral("&Off")};
    for (int16_t i = 1; i <= 2; ++i) {
        mnucdown[size_t(i)] = menu->addAction(items[i]);
        mnucdown[size_t(i)]->setObjectName(controlName("mnucdown", i));
        QObject::connect(mnucdown[size_t(i)], &QAction::triggered, &cd, [&cd, i] { cd.mnucdown_Click(i); });
    }

    QLineEdit* box = txtorv;
    QObject::connect(box, &QLineEdit::textEdited, &cd, [&cd](const QString& t) { cd.setTxtorv(t); });
    QObject::connect(&cd, &PeriodCountdown::changed, box, [box, &cd] {
        if (box->text() != cd.txtorv()) box->setText(cd.txtorv());
        box->setVisible(cd.txtorvVisible());
        if (cd.txtorvBack()) setBackColor(box, QColor::fromRgb(QRgb(*cd.txtorvBack())));
    });
    QPointer<QMainWindow> w = window;
    QObject::connect(&cd, &PeriodCountdown::unloadRequested, window, [w] { Forms::unload(w); });
}

void CountdownBox::place(const CountdownPlace& p) const {
    placeTwips(lblremtime, p.lblremtime);
    placeTwips(txtorv, p.txtorv);
    placeTwips(lblmin, p.lblmin);
}
