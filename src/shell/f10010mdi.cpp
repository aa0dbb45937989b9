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
    setCentralWidget(m_area);
    plat::Forms::setMdiArea(m_area);
}
