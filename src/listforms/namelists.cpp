/*
 * Builds the File menu and switches its items as the form moves between its states. setState
 * changes m_state and the enabled items together, and the drive commands call it only after their
 * work returns without an exception. buildFileMenu must run first, since setState uses mnulist and
 * mnusavelist unguarded.
 */
#include "namelists.h"

#include "platform/seams.h"
#include "platform/ui/controls.h"

NameListForm::NameListForm(AppContext& ctx, const char* name, ListLayoutKind kind, QColor colour)
    : ListForm(ctx, name, kind, colour) {}

void NameListForm::buildFileMenu(const QString& open, const QString& save, const QString& close, Drives drives) {
    mnulist = addMenuItem(mnufile, "mnulist", open);
    mnusavelist = addMenuItem(mnufile, "mnusavelist", save);
    if (drives == Drives::Menus) {
        mnudrv = addMenuItem(mnufile, "mnudrv", QStringLiteral("&OpenDrives"));
        mnusavedrv = addMenuItem(mnufile, "mnusavedrv", QStringLiteral("&SaveDrives"));
        connect(mnudrv, &QAction::triggered, this, &NameListForm::mnudrv_Click);
        connect(mnusavedrv, &QAction::triggered, this, &NameListForm::mnusavedrv_Click);
    }
    mnuclose = addMenuItem(mnufile, "mnuclose", close);
    connect(mnuclose, &QAction::triggered, this, [this] { closeForm(); });
    plat::escGoesBack(this, mnuclose);
    setState(State::Viewing);
}

void NameListForm::setState(State s) {
    m_state = s;
    mnulist->setEnabled(s != State::EditingDrives);
    mnusavelist->setEnabled(s == State::EditingNames);
    // Null on forms built with Drives::None.
    if (mnudrv) mnudrv->setEnabled(s != State::EditingNames);
    if (mnusavedrv) mnusavedrv->setEnabled(s == State::EditingDrives);
    // Called last, so an override sees the new m_state and can adjust the items set above.
    stateChanged();
}

void NameListForm::mnudrv_Click() {
    // Opening the drives reuses the boxes that hold typed names, so a refusal here changes
    // nothing.
    if (!mayReplaceTypedNames()) return;
    try {
        openDrives();
        setState(State::EditingDrives);
    } catch (const std::exception&) {
        plat::say(QStringLiteral("Invalid Data"));
    }
}

void NameListForm::mnusavedrv_Click() {
    // An exception skips setState, so the form stays in EditingDrives with SaveDrives still on
    // offer.
    try {
        // A refused save (a box that holds no drive) keeps the boxes open for mending.
        if (saveDrives() == 0) setState(State::Viewing);
    } catch (const std::exception&) {
        plat::say(QStringLiteral("Invalid Data"));
    }
}
