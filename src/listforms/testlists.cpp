#include "testlists.h"

#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "lists/listdamage.h"
#include "lists/listpaths.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QCloseEvent>

using namespace plat;

TestListForm::TestListForm(AppContext& ctx, const Kind& kind)
    : ListForm(ctx, kind.name, kind.layout, kind.colour), m_test(kind), m_aid(ctx.fileAidTable()) {
    mnulist = addMenuItem(mnufile, "mnulist", QStringLiteral("&Rename"));
    mnusavelist = addMenuItem(mnufile, "mnusavelist", QStringLiteral("&Save"));
    mnuclose = addMenuItem(mnufile, "mnuclose", QStringLiteral("&Back"));
    connect(mnulist, &QAction::triggered, this, &TestListForm::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &TestListForm::mnusavelist_Click);
    connect(mnuclose, &QAction::triggered, this, &TestListForm::mnuclose_Click);
    escGoesBack(this, mnuclose);
}

void TestListForm::Form_Load() {
    MessageRecord m;
    m.MessageText = QLatin1String(m_test.loadErrorText);
    Trapped(m, "1210:01", m_test.loadErrorMessage ? trap::message() : trap::silent(), [&]() -> int16_t {
        layOut();
        setTitle(QLatin1String(m_test.heading));
        prepareRows(m_test.colour, m_test.fontSize);
        takeSelection();
        const BookPath path = bookPath();
        // A test list lives in a subject set of the class's subject list; without that list
        // there is no place for one, and nothing is copied anywhere.
        const std::optional<FileInfo> subjects = BuildLevelList(kSubjects, path);
        // A folder or a link out of the drive at a list's place is said as such, never as a
        // list missing, and no default list is offered into its place.
        if (const QString refused = subjects ? ListPathRefusal(subjects->FullPath) : QString(); !refused.isEmpty()) {
            say(refused);
            return 0;
        }
        if (!subjects || FileMissing(subjects->FullPath)) {
            say(QLatin1String(m_test.subjectsMissing));
            return 0;
        }
        std::optional<FileInfo> list = m_test.loadPath(path.Subject, *subjects);
        if (!list) fail(QStringLiteral("No subject set"));
        if (const QString refused = ListPathRefusal(list->FullPath); !refused.isEmpty()) {
            say(refused);
            return 0;
        }
        QString subject = path.Subject.Text;
        DropLastTwo(subject);
        subject = trimBlanks(subject);
        if (FileMissing(list->FullPath)) {
            // One question, and only here where a list is missing: the default list is the
            // program's own, made unasked when the copy needs it, and the copied list on the form
            // says it is ready.
            const QString defaults = QLatin1String(m_test.defaultList);
            // A damaged default list is said as what it is, before a copy of it is offered.
            const int rows = m_test.type == 1 ? deflist::kMonthlyRows : deflist::kRows;
            if (const QString damage = FileMissing(defaults) ? QString() : ListFileDamage(defaults, deflist::kRecordLength, {rows});
                !damage.isEmpty()) {
                say(damage + QStringLiteral(": nothing was copied"));
                return 0;
            }
            if (!askYesNo(subject + QLatin1String(m_test.notFound))) return 0;
            if (FileMissing(defaults) && MakeDefaultTestList(m_test.defaultList) != 0) return 0;
            m_test.copy(m_aid, *list);
        }
        m_test.load(*list, *this);
        setTitle(subject + QLatin1String(m_test.suffix));
        mnusavelist->setEnabled(false);
        return 0;
    });
}

std::optional<FileInfo> TestListForm::commandPath(bool* subjectsThere) {
    static const char* const missing[] = {"List Of Weekly Tests Not Found", "List Of Monthly Tests Not Found",
                                          "List Of Exams Not Found"};
    const BookPath path = bookPath();
    const std::optional<FileInfo> subjects = BuildLevelList(kSubjects, path);
    // What stands at the list's place when it is no file is said as such, never as a list missing.
    if (const QString refused = subjects ? ListPathRefusal(subjects->FullPath) : QString(); !refused.isEmpty()) {
        say(refused);
        return std::nullopt;
    }
    if (!subjects || FileMissing(subjects->FullPath)) {
        say(QLatin1String(missing[m_test.type]));
        return std::nullopt;
    }
    if (subjectsThere) *subjectsThere = true;
    return TestListOf(path.Subject, *subjects, m_test.type);
}

void TestListForm::mnulist_Click() {
    if (!mayReplaceTypedNames()) return;
    bool subjectsThere = false;
    std::optional<FileInfo> list = commandPath(&subjectsThere);
    if (!list) {
        // The subject list is there, but no test list of the chosen subject set is to be found in it.
        if (subjectsThere) say(QStringLiteral("Invalid Data"));
        return;
    }
    if (m_test.load(*list, *this) != 0) {
        say(QStringLiteral("Invalid Data"));
        return;
    }
    showEditBoxes(true);
    mnusavelist->setEnabled(true);
}

void TestListForm::mnusavelist_Click() {
    std::optional<FileInfo> list = commandPath();
    if (list) {
        if (m_test.save(*list, *this) != 0) return;
        if (m_test.saveRefillsSlots) fillSlots();
    }
    // A save that wrote no list leaves the boxes open: the names stay unsaved and Save on offer.
    if (!boxesOpen()) mnusavelist->setEnabled(false);
}

void TestListForm::fillSlots() {
    if (!m_books || !m_books->isShown()) return;
    SelectionModel& sel = *m_books;
    QList<bool> values;
    for (int i = 1; i <= m_rows; ++i) values << (checkValue(i) != 0);
    sel.setTestSlots(m_test.slotList, values);
}

void TestListForm::mnuclose_Click() { closeForm(); }

void TestListForm::closeEvent(QCloseEvent* e) {
    fillSlots();
    if (m_books) m_books->requestAutoSave();
    ListForm::closeEvent(e);
}
