/*
 * Starts from the services already in place, swaps in Qt-backed ones and installs the set along
 * with a printer; entries not assigned here keep their earlier values.
 */
#include "desktop.h"

#include "platform/twips.h"
#include "printer.h"
#include "qtdialogs.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace plat {
void installDesktopServices() {
    Services s = services();
    s.dialogs = std::make_shared<QtDialogs>();
    s.screenTwips = [] {
        const QScreen* sc = QGuiApplication::primaryScreen();
        // With no primary screen, a size of 1024 by 768 pixels is used.
        if (!sc) return QSizeF(1024.0 * kTwipsPerPixel, 768.0 * kTwipsPerPixel);
        const QRect g = sc->geometry();
        return QSizeF(g.width() * double(kTwipsPerPixel), g.height() * double(kTwipsPerPixel));
    };
    s.fontFamilies = [] { return QFontDatabase::families(); };
    // The pointer turns to a wait cursor over every window while another copy's lock is awaited.
    s.awaitingLock = [](bool waiting) {
        // Qt stacks override cursors, so each true needs one matching false.
        if (waiting) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else QGuiApplication::restoreOverrideCursor();
    };
    installServices(s);
    installPrinter(std::make_shared<DialogPrinter>());
}
}
