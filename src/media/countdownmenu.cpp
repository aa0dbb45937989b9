/*
 * Joins a minutes box and an On/Off menu to one PeriodCountdown: clicks and typing go to it, and
 * its changed signal brings text, visibility and colour back to the box.
 */
#include "countdownmenu.h"

#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"

#include <QMenuBar>
#include <QPointer>

void BindCountdown(QMainWindow* window, QLineEdit* txtorv, PeriodCountdown& cd, std::array<QAction*, 3>& mnucdown) {
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&CountDown"));
    menu->setObjectName(QStringLiteral("mnucdown1"));
    // Entry 0 is unused, so the index equals the number passed to mnucdown_Click.
    const QString items[] = {{}, QStringLiteral("&On"), QStringLiteral("&Off")};
    for (int16_t i = 1; i <= 2; ++i) {
        mnucdown[size_t(i)] = menu->addAction(items[i]);
        mnucdown[size_t(i)]->setObjectName(plat::controlName("mnucdown", i));
        QObject::connect(mnucdown[size_t(i)], &QAction::triggered, &cd, [&cd, i] { cd.mnucdown_Click(i); });
    }

    // textEdited fires for the user's typing only, so the setText below does not come back here as
    // an edit.
    QObject::connect(txtorv, &QLineEdit::textEdited, &cd, &PeriodCountdown::setTxtorv);
    QObject::connect(&cd, &PeriodCountdown::changed, txtorv, [txtorv, &cd] {
        // Setting equal text again would move the cursor to the end while the user types.
        if (txtorv->text() != cd.txtorv()) txtorv->setText(cd.txtorv());
        txtorv->setVisible(cd.txtorvVisible());
        if (const auto back = cd.txtorvBack()) plat::setBackColor(txtorv, QColor::fromRgb(QRgb(*back)));
    });
    QPointer<QMainWindow> w = window;
    QObject::connect(&cd, &PeriodCountdown::unloadRequested, window, [w] { plat::Forms::unload(w); });
}
