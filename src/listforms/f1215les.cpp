/*
 * Shows the lessons of the chosen subject set in a check-box window and lets them be renamed. The
 * constructor builds the File menu and then runs the load, which takes the e-books selection; the
 * open and save commands later build the list's path from that stored selection, not from what the
 * e-books window shows by then. Opening the list shows the rename boxes, and saving returns to
 * viewing once they are closed.
 */
#include "f1215les.h"

#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "lists/listio.h"
#include "lists/listpaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

f1215les::f1215les(AppContext& ctx) : NameListForm(ctx, "f1215les", ListLayoutKind::Lesson, QColor(128, 128, 255)) {
    buildFileMenu(QStringLiteral("&OpenLessons"), QStringLiteral("&SaveLessons"), QStringLiteral("&Back"));
    connect(mnulist, &QAction::triggered, this, &f1215les::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &f1215les::mnusavelist_Click);
    Form_Load();
}

void f1215les::Form_Load() {
    Trapped("1210:01", trap::message(QStringLiteral("Error")), [&]() -> int16_t {
        layOut();
        setTitle(QStringLiteral("LIST OF LESSONS"));
        prepareRows(m_colour);
        FileInfo defaults;
        defaults.CatalogIndex = 10;
        PopFileData(defaults);
        // The default list has to exist before a subject without a list of its own gets a copy of
        // it below.
        if (FileMissing(defaults.FullPath)) MakeDefaultLessons();
        // Must come before bookPath(), which reads the selection stored here.
        takeSelection();
        const BookPath path = bookPath();
        if (std::optional<FileInfo> lessons = BuildLevelList(kLessons, path)) {
            if (FileMissing(lessons->FullPath)) CopyDefaultLessons(*lessons);
            LoadLessonList(*lessons, *this);
        }
        QString sub = path.Subject.Text;
        DropLastTwo(sub);
        setTitle(trimBlanks(sub) + QStringLiteral(" Lessons"));
        setState(State::Viewing);
        return 0;
    });
}

void f1215les::mnulist_Click() {
    // Loading puts the stored names into the boxes, so unsaved typing is settled first.
    if (!mayReplaceTypedNames()) return;
    try {
        std::optional<FileInfo> lessons = BuildLevelList(kLessons, bookPath());
        if (!lessons || FileMissing(lessons->FullPath)) return;
        LoadLessonList(*lessons, *this);
        showEditBoxes(true);
        setState(State::EditingNames);
    } catch (const std::exception&) {
        say(QStringLiteral("Invalid Data"));
    }
}

void f1215les::mnusavelist_Click() {
    std::optional<FileInfo> lessons = BuildLevelList(kLessons, bookPath());
    if (lessons) {
        // A list gone since it was opened is said by the save, which writes nothing.
        if (!FileMissing(lessons->FullPath)) say(QStringLiteral("save Path:") + trimBlanks(lessons->FullPath));
        // A nonzero result leaves the state as it was, so the user can try again.
        if (SaveLessonList(*lessons, *this) != 0) return;
    }
    // Names not written stay in their boxes, and Save on offer.
    if (!boxesOpen()) setState(State::Viewing);
}

// With false the pop-up gets an empty name instead of the row's caption.
void f1215les::chk1_Click(int index) { openAddRemove(index, kFormNo, false); }
