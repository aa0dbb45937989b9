/*
 * Shows a lesson set's question menus as rows, lets their names be edited and saved, and opens the
 * add/remove pop-up for a clicked row. The constructor builds the menus and then loads the list
 * with Save disabled. Opening the list shows the edit boxes and enables Save, and a save that
 * leaves no boxes open disables it again. That enabled state also tells chk1_Click that names are
 * being edited.
 */
#include "f1210mnu.h"

#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "lists/listio.h"
#include "lists/listpaths.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QMenuBar>

using namespace plat;

f1210mnu::f1210mnu(AppContext& ctx) : ListForm(ctx, "f1210mnu", ListLayoutKind::Menu, QColor(192, 192, 255)) {
    mnulist = addMenuItem(mnufile, "mnulist", QStringLiteral("&OpenMenu"));
    mnusavelist = addMenuItem(mnufile, "mnusavelist", QStringLiteral("&SaveMenu"));
    mnuclose = addMenuItem(mnufile, "mnuclose", QStringLiteral("&Back"));
    connect(mnulist, &QAction::triggered, this, &f1210mnu::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &f1210mnu::mnusavelist_Click);
    connect(mnuclose, &QAction::triggered, this, [this] { closeForm(); });
    escGoesBack(this, mnuclose);
    mnueng1 = menuBar()->addMenu(QStringLiteral("&EnglishMenu"));
    mnueng1->setObjectName(QStringLiteral("mnueng1"));
    const char* captions[] = {"",          "&TextBook",    "&Glossary",  "&Compehension", "&Vocabulary",
                              "&Grammer",  "&Writting",    "Reading",    "StudySkills",   "&Listening",
                              "&OralActivity", "ProjectWork", "&SelfAssessment", "&AimOrObject", "&Opinion"};
    // Starts at 1 to match the blank first caption, so mnueng[0] stays null.
    for (int i = 1; i <= 14; ++i) {
        mnueng[i] = mnueng1->addAction(QLatin1String(captions[i]));
        mnueng[i]->setObjectName(controlName("mnueng", i));
    }
    Form_Load();
}

void f1210mnu::Form_Load() {
    Trapped("1210:01", trap::silent(), [&]() -> int16_t {
        layOut();
        setTitle(QStringLiteral("LIST OF QUESTIONS"));
        prepareRows(m_colour);
        for (int i = 1; i <= 52; ++i) {
            // Rows 16 to 47 keep their colour; 1 to 15 turn blue and 48 to 52 red.
            if (i > 15 && i < 48) continue;
            plat::setForeColor(chk1[i], i <= 15 ? QColor(0, 0, 255) : QColor(255, 0, 0));
        }
        // The default list has to exist before CopyDefaultMenu below can give a lesson set its
        // first list.
        if (FileMissing(QString::fromLatin1(deflist::kMenus))) MakeDefaultMenu();
        takeSelection();
        const BookPath path = bookPath();
        std::optional<FileInfo> menus = BuildLevelList(kMenus, path);
        if (menus && FileMissing(menus->FullPath)) CopyDefaultMenu(*menus);
        QString les = path.Lesson.Text;
        // DropLastTwo changes its argument, so it works on a copy and path keeps the full lesson
        // text.
        DropLastTwo(les);
        setTitle(trimBlanks(les) + QStringLiteral(" MENU "));
        if (menus) LoadMenuList(*menus, *this);
        mnusavelist->setEnabled(false);
        return 0;
    });
}

void f1210mnu::mnulist_Click() {
    if (!mayReplaceTypedNames()) return;
    try {
        if (std::optional<FileInfo> menus = BuildLevelList(kMenus, bookPath())) LoadMenuList(*menus, *this);
        else say(QStringLiteral("Menu Not Found.Make Default Menu"));
        showEditBoxes(true);
        // Comes last, so an exception while loading leaves Save as it was.
        mnusavelist->setEnabled(true);
    } catch (const std::exception&) {
        say(QStringLiteral("Invalid Data"));
    }
}

void f1210mnu::mnusavelist_Click() {
    if (std::optional<FileInfo> menus = BuildLevelList(kMenus, bookPath())) {
        // A failed save returns here with Save still enabled, so it can be tried again.
        if (SaveMenuList(*menus, *this) != 0) return;
    } else say(QStringLiteral("Menu Not Found.Please Make Default Menu"));
    // Names not written stay in their boxes, and Save on offer.
    if (!boxesOpen()) mnusavelist->setEnabled(false);
}

void f1210mnu::chk1_Click(int index) {
    // Adding or removing waits until the edited names are saved.
    if (mnusavelist->isEnabled()) {
        say(QStringLiteral("Click File,Click SaveMenu"));
        return;
    }
    openAddRemove(index, kFormNo, false);
}
