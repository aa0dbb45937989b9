#include "f10010mdi.h"

#include "platform/ui/forms.h"

#include <QApplication>

f10010mdi::f10010mdi() {
    setObjectName(QStringLiteral("f10010mdi"));
    setWindowTitle(QStringLiteral(" WELCOME TO TAVRIN"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    // The application-workspace colour of the desktop.
    m_area->setBackground(QApplication::palette().color(QPalette::Dark));
    // The start and home screens fill the work area; the splash and the password window
    // stand in front of them at their own size.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);
    plat::Forms::setMdiArea(m_area);
}
