#include "f1214sub.h"

#include "lists/defaultlists.h"
#include "lists/foldertrees.h"
#include "lists/itemtext.h"
#include "lists/listio.h"
#include "lists/listpaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mtrap.h"

#include <QMenuBar>

using namespace plat;

f1214sub::f1214sub(AppContext& ctx) : NameListForm(ctx, "f1214sub", ListLayoutKind::Subject, QColor(128, 128, 255)) {
    buildFileMenu(QStringLiteral("&OpenSubjects"), QStringLiteral("&SaveSubjects"), QStringLiteral("&Close"));
    connect(mnulist, &QAction::triggered, this, &f1214sub::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &f1214sub::mnusavelist_Click);
    mnuad1 = menuBar()->addMenu(QStringLiteral("&Administator"));
    mnuad1->setObjectName(QStringLiteral("mnuad1"));
    const char* captions[] = {"", "&GenarateDefaultSubjects", "&OpenDefaultSubjects", "&SaveDefaultSubjects"};
    for (int i = 1; i <= 3; ++i) {
        mnugds[i] = mnuad1->addAction(QLatin1String(captions[i]));
        mnugds[i]->setObjectName(controlName("mnugds", i));
        connect(mnugds[i], &QAction::triggered, this, [this, i] { mnugds_Click(i); });
    }
    Form_Load();
}

void f1214sub::showTitle() {
    QString cls = m_sel.Class;
    DropLastTwo(cls);
    setTitle(trimBlanks(cls) + QStringLiteral(" Subjects"));
}

void f1214sub::Form_Load() {
    Trapped("1210:01", trap::message(QStringLiteral("Error")), [&]() -> int16_t {
        layOut();
        setTitle(QStringLiteral("LIST OF SUBJECTS"));
        prepareRows(m_colour);
        FileInfo defaults;
        defaults.CatalogIndex = 9;
        PopFileData(defaults);
        // A list that could not be made has said why, with its cause: nothing comes of it to
        // copy or show, and no more boxes say so.
        const bool defaultsThere = !FileMissing(defaults.FullPath) || MakeDefaultSubjects() == 0;
        takeSelection();
        // Without a class set there is no list of its own to copy into or to show.
        if (std::optional<FileInfo> subjects = BuildLevelList(kSubjects, bookPath()); subjects && defaultsThere) {
            const bool there = !FileMissing(subjects->FullPath);
            // A class whose folders are gone has no place for its list: said with the way on.
            if (const QString missing = there ? QString() : ClassFoldersMissing(bookPath().Class.Text); !missing.isEmpty())
                say(missing);
            else if (there || CopyDefaultSubjects(*subjects) == 0)
                ShowClassSubjects(*subjects, *this);
        }
        showTitle();
        setState(State::Viewing);
        return 0;
    });
}

void f1214sub::mnulist_Click() {
    if (!mayReplaceTypedNames()) return;
    try {
        std::optional<FileInfo> subjects = BuildLevelList(kSubjects, bookPath());
        if (subjects && !FileMissing(subjects->FullPath)) ShowClassSubjects(*subjects, *this);
        m_showsDefaults = false;
        showTitle();
        showEditBoxes(true);
        setState(State::EditingNames);
    } catch (const std::exception&) {
        say(QStringLiteral("Invalid Data"));
    }
}

void f1214sub::mnusavelist_Click() {
    std::optional<FileInfo> subjects = BuildLevelList(kSubjects, bookPath());
    // A list gone since it was opened is said by the save, which writes nothing; the names stay.
    if (!subjects) say(QStringLiteral("No class is chosen: the subjects were not saved"));
    else if (SaveSubjectList(*subjects, *this) != 0) return;
    if (!boxesOpen()) setState(State::Viewing);
}

void f1214sub::mnugds_Click(int index) {
    const QString defaults = QString::fromLatin1(deflist::kSubjects);
    switch (index) {
    case 1:
        // The load makes a missing default list without asking; this command remakes one.
        if (!FileMissing(defaults) &&
            !askYesNo(QStringLiteral("Default List Of Subjects Available.Do You Want To Make Again?")))
            return;
        if (MakeDefaultSubjects() == 0) say(QStringLiteral("List Of Subjects Ready"));
        break;
    case 2: {
        if (!mayReplaceTypedNames()) return;
        FileInfo fi;
        fi.FullPath = defaults;
        fi.RecordLength = m_ctx.fileAidTable().recordLength(5);
        if (FileMissing(defaults)) {
            say(QStringLiteral("Default List Of Subjects Not Found.Genarate It Again"));
            return;
        }
        setTitle(QStringLiteral("LIST OF SUBJECTS"));
        prepareRows(m_colour);
        showEditBoxes(true);
        ShowClassSubjects(fi, *this);
        // The boxes now hold the default names: they must not be saved as the class's own.
        m_showsDefaults = true;
        stateChanged();
        break;
    }
    case 3: {
        FileInfo fi;
        fi.FullPath = defaults;
        fi.RecordLength = 100;
        QStringList typed;
        for (int i = 1; i <= rowCount(); ++i) typed << trimBlanks(editText(i));
        // A refusal or failure has said why. Saved, the rows show the names typed; another copy's
        // names kept, or a list gone, are not a save of ours.
        if (SaveSubjectList(fi, *this) != 0 || boxesOpen()) break;
        QStringList shown;
        for (int i = 1; i <= rowCount(); ++i) shown << trimBlanks(caption(i));
        if (auto& popup = services().popup; popup && shown == typed) popup->show(QStringLiteral("     Saved "));
        break;
    }
    default: break;
    }
}

QAction* f1214sub::saveOnOffer() const {
    // The default names shown are kept by the administrator's save.
    return m_showsDefaults && boxesOpen() ? mnugds[3] : NameListForm::saveOnOffer();
}

void f1214sub::stateChanged() {
    if (m_showsDefaults) mnusavelist->setEnabled(false);
}

void f1214sub::chk1_Click(int index) { openAddRemove(index, kFormNo, false); }
