/*
 * Gives the viewer windows a shared frame and a shared way to fail. A window takes its body and
 * Back action from SetUpViewer, puts the file list on that body, and connects the action itself.
 */
#include "viewerframe.h"

#include "platform/libraryfile.h"
#include "platform/recordfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "suite/mtrap.h"
#include "platform/ui/look.h"

#include <QFileInfo>
#include <QMenuBar>

namespace {
// 0xC0FFFF is blue C0, green FF, red FF.
constexpr int32_t kCyan = 0xFFFF00, kFrameLightYellow = 0xC0FFFF;  // &H00BBGGRR
}

std::pair<QWidget*, QAction*> SetUpViewer(QMainWindow* window, const QString& name, const QString& caption) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    plat::Forms::keepWithOpener(window, plat::Forms::KeptWith::OwnWindow);
    plat::setBackColor(window, kCyan);
    auto* body = new QWidget(window);
    body->setObjectName(QStringLiteral("body"));
    window->setCentralWidget(body);

    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    QAction* back = file->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("mnuback"));
    return {body, back};
}

QComboBox* AddFileList(QWidget* body, const QString& name, const QString& spoken) {
    QComboBox* list = plat::makeCombo(body, name, plat::ComboKind::Editable);
    list->setAccessibleName(spoken);
    plat::setBackColor(list, kFrameLightYellow);
    return list;
}


QString UnloadableFileCause(const QString& windowsPath) {
    const plat::LibraryFile file(windowsPath);
    // Asked before the size, because QFileInfo gives size 0 for a file that isn't there, and a
    // missing one would be called empty.
    if (!file.isFile()) return file.refusal();
    return QFileInfo(file.libraryPath()).size() == 0 ? QStringLiteral("the file is empty") : QString();
}

void ViewerLoadFailure::refuse(const QString& said, const QString& why) {
    // Both are stored first, as fail() does not come back.
    text = said;
    cause = why;
    fail(said);
}
