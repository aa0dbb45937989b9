/*
 * Shows the class list, lets its names and drives be edited, and opens the add/remove pop-up for a
 * clicked row. The form loads in the Viewing state, opening the list moves it to EditingNames, and
 * a save that closes the edit boxes brings it back.
 */
#include "f1211cls.h"

#include "lists/defaultlists.h"
#include "lists/listdrives.h"
#include "lists/listio.h"
#include "platform/seams.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mtrap.h"

f1211cls::f1211cls(AppContext& ctx) : NameListForm(ctx, "f1211cls", ListLayoutKind::Class, QColor(128, 128, 255)) {
    buildFileMenu(QStringLiteral("&OpenClasses"), QStringLiteral("&SaveClasses"), QStringLiteral("&Close"), Drives::Menus);
    connect(mnulist, &QAction::triggered, this, &f1211cls::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &f1211cls::mnusavelist_Click);
    Form_Load();
}

void f1211cls::Form_Load() {
    Trapped("1210:01", trap::message(QStringLiteral("Error")), [&]() -> int16_t {
        layOut();
        setTitle(QStringLiteral("LIST OF CLASSES"));
        prepareRows(m_colour);
        for (int i = 46; i <= 52; ++i) plat::setForeColor(chk1[i], QColor(255, 0, 0));
        const FileAidTable& t = m_ctx.fileAidTable();
        // The class list's path is joined from two trimmed table entries. A missing list is made
        // first, so that LoadClassList has one to read.
        if (FileMissing(plat::trimBlanks(t.txt(0)) + plat::trimBlanks(t.txtfilename(4)))) MakeDefaultClasses(*this);
        LoadClassList(*this);
        setState(State::Viewing);
        return 0;
    });
}

void f1211cls::mnulist_Click() {
    if (!mayReplaceTypedNames()) return;
    try {
        LoadClassList(*this);
        showEditBoxes(true);
        // Set only after the load and the boxes succeed; an exception leaves the earlier state.
        setState(State::EditingNames);
    } catch (const std::exception&) {
        plat::say(QStringLiteral("Invalid Data"));
    }
}

void f1211cls::mnusavelist_Click() {
    // A refused name, or no list to write into, keeps the boxes open for mending.
    if (SaveClassList(*this) != 0 || boxesOpen()) return;
    setState(State::Viewing);
}

int16_t f1211cls::openDrives() { return OpenClassDrives(*this); }
int16_t f1211cls::saveDrives() { return SaveClassDrives(*this); }

void f1211cls::chk1_Click(int index) {
    openAddRemove(index, kFormNo, true);
    // The check box works as a button: the pop-up keeps the row number itself, so the tick is
    // cleared at once.
    chk1[index]->setChecked(false);
}
