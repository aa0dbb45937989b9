/*
 * Builds one chain of lists in use under the drives root, from a class down to a menu, and returns
 * the item texts and the question index path. Each list's path comes from the item text made just
 * before it, so the steps must keep their order.
 */
#include "screenshotdata.h"

#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "lists/listrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"

#include <QDir>
#include <vector>

namespace {
// A list form's rows, captions only.
struct Rows : ListRowsView {
    // Rows count from 1, so 53 entries serve rows 1 to 52 and entry 0 stays unused.
    std::vector<QString> captions = std::vector<QString>(53);
    int rowCount() const override { return 52; }
    QString caption(int r) const override { return captions.at(size_t(r)); }
    void setCaption(int r, const QString& t) override { captions.at(size_t(r)) = t; }
    void setToolTip(int, const QString&) override {}
    int checkValue(int) const override { return 0; }
    QString editText(int r) const override { return captions.at(size_t(r)); }
    void setEditText(int, const QString&) override {}
    void setEditVisible(int, bool) override {}
};

// Lesson and menu lists are read through here too, so their records must keep the name where the
// subject record has it.
QString nameOf(const FileInfo& list, int row) {
    plat::RecordFile f;
    f.open(list.FullPath, 100);
    return plat::trimField(SubjectListRecord::decode(f.read(row)).Name);
}
} // namespace

ScreenshotClass MakeScreenshotClass() {
    QDir().mkpath(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\fat")));
    Rows rows;
    MakeDefaultClasses(rows);
    MakeDefaultSubjects();
    MakeDefaultLessons();
    MakeDefaultMenu();
    QString className;
    GetClassName(7, className);
    AddClass(7, className, 0);
    ScreenshotClass out;
    out.cls = IndexedItem(1, className, 7);
    FileInfo fi;
    SubjectListFile(out.cls, fi);
    // The folder must exist before the default subjects are copied into it.
    QDir().mkpath(plat::hostPath(fi.Folder));
    CopyDefaultSubjects(fi);
    // AddSubject gets the rows and a row number but no name, so the caption is set first.
    rows.captions[2] = nameOf(fi, 2);
    AddSubject(2, 0, BookPath::from(out.cls), rows);
    out.sub = IndexedItem(1, rows.captions[2], 2);
    LessonListFile(out.sub, fi);
    CopyDefaultLessons(fi);
    rows.captions[4] = nameOf(fi, 4);
    AddLesson(4, 0, BookPath::from(out.cls, out.sub), rows);
    out.les = IndexedItem(1, rows.captions[4], 4);
    MenuListFile(out.les, fi);
    CopyDefaultMenu(fi);
    rows.captions[1] = nameOf(fi, 1);
    AddMenu(1, 0, BookPath::from(out.cls, out.sub, out.les), rows);
    out.menu = IndexedItem(1, rows.captions[1], 1);
    QuestionIndexFile(out.menu, fi);
    out.questionIndex = fi.FullPath;
    return out;
}
