#include "f10010mdi.h"

#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/keyboard.h"

#include <QApplication>
#include <QCloseEvent>

f10010mdi::f10010mdi() {
    setObjectName(QStringLiteral("f10010mdi"));
    setWindowTitle(QStringLiteral(" WELCOME TO TAVRIN"));
    new plat::KeyboardConventions(this);
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    // A screen reader says where the applications' windows stand.
    m_area->setAccessibleName(QStringLiteral("Work Area"));
    // The application-workspace colour of the desktop.
    m_area->setBackground(QApplication::palette().color(QPalette::Dark));
    // The start and home screens fill the work area; the splash and the password window
    // stand in front of them at their own size.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);
    plat::Forms::setMdiArea(m_area);
}

void f10010mdi::closeEvent(QCloseEvent* e) {
    if (!plat::Forms::unloadAll(this)) {
        e->ignore();
        return;
    }
    e->accept();
    plat::endProgram(0);
}
