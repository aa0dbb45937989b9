#include "f1215les.h"

#include "listio.h"
#include "listpaths.h"
#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

f1215les::f1215les() : NameListForm("f1215les", ListLayoutKind::Lesson, QColor(128, 128, 255)) {
    buildFileMenu(QStringLiteral("&OpenLessons"), QStringLiteral("&SaveLessons"), QStringLiteral("&Back"));
    connect(mnulist, &QAction::triggered, this, &f1215les::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &f1215les::mnusavelist_Click);
    Form_Load();
}

void f1215les::Form_Load() {
    MessageRecord m;
    m.MessageText = QStringLiteral("Error");
    Trapped(m, "1210:01", trap::message(), [&]() -> int16_t {
        layOut();
        setTitle(QStringLiteral("LIST OF LESSONS"));
        prepareRows(m_colour);
        FileInfo defaults;
        defaults.CatalogIndex = 10;
        PopFileData(defaults);
        if (FileMissing(defaults.FullPath)) MakeDefaultLessons();
        takeSelection();
        FileInfo fi;
        if (BuildLessonList(m_sel.Class, m_sel.Subject, fi)) {
            if (FileMissing(fi.FullPath)) CopyDefaultLessons(fi);
            LoadLessonList(fi, *this);
        }
        QString sub = m_sel.Subject;
        DropLastTwo(sub);
        setTitle(trimBlanks(sub) + QStringLiteral(" Lessons"));
        setState(State::Viewing);
        return 0;
    });
}

void f1215les::mnulist_Click() {
    try {
        FileInfo fi;
        if (!BuildLessonList(m_sel.Class, m_sel.Subject, fi) || FileMissing(fi.FullPath)) return;
        LoadLessonList(fi, *this);
        showEditBoxes(true);
        setState(State::EditingNames);
    } catch (const std::exception&) {
        say(QStringLiteral("Invalid Data"));
    }
}

void f1215les::mnusavelist_Click() {
    FileInfo fi;
    if (BuildLessonList(m_sel.Class, m_sel.Subject, fi) && !FileMissing(fi.FullPath)) {
        say(QStringLiteral("save Path:") + trimBlanks(fi.FullPath));
        SaveLessonList(fi, *this);
    }
    setState(State::Viewing);
}

void f1215les::chk1_Click(int index) { openAddRemove(index, kFormNo, false); }
