// Shows the EXAM PAPER MENU in the main window with a paper open and questions placed, or the
// headings form over it, for a screenshot on a real display (not a test):
// papermenu_screenshot DRIVES_DIR [SECONDS] [headings]. It puts a class, a subject, a lesson,
// a question menu with questions and a weekly tests list into use on the drives root.
#include "app/applications.h"
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "lists/listrecords.h"
#include "papers/f0901hdr.h"
#include "papers/f0904mnu.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "shell/f10010mdi.h"
#include "shell/fcomsav1.h"
#include "suite/appcontext.h"
#include "suite/suiterecords.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <vector>

namespace {
struct YesDialogs : plat::Dialogs {
    int16_t messageBox(const QString&, plat::Buttons, const QString&) override { return plat::vbYes; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

struct Rows : ListRowsView {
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

QString nameOf(const FileInfo& list, int row) {
    plat::RecordFile f;
    f.open(list.FullPath, 100);
    return plat::trimField(SubjectListRecord::decode(f.read(row)).Name);
}

void pick(f0904mnu* f, QComboBox* box, const QString& text) { f->choose(box, box->findText(text)); }
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    plat::services().dialogs = std::make_shared<YesDialogs>();
    AppContext context;
    ConnectApplications(context);

    QDir().mkpath(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\fat")));
    Rows rows;
    MakeDefaultClasses(rows);
    MakeDefaultSubjects();
    MakeDefaultLessons();
    MakeDefaultMenu();
    QString className;
    GetClassName(6, className);
    AddClass(6, className, 0);
    const QString cls = IndexedItem(1, className, 6);
    FileInfo fi;
    SubjectListFile(cls, fi);
    QDir().mkpath(plat::hostPath(fi.Folder));
    CopyDefaultSubjects(fi);
    rows.captions[1] = nameOf(fi, 1);
    AddSubject(1, 0, BookPath::from(cls), rows);
    const QString sub = IndexedItem(1, rows.captions[1], 1);
    LessonListFile(sub, fi);
    CopyDefaultLessons(fi);
    const FileInfo lessons = fi;
    std::vector<QString> lessonItems;
    for (int row : {1, 2}) {
        rows.captions[size_t(row)] = nameOf(lessons, row);
        AddLesson(int16_t(row), 0, BookPath::from(cls, sub), rows);
        const QString les = IndexedItem(1, rows.captions[size_t(row)], int16_t(row));
        lessonItems.push_back(les);
        SubjectListFile(cls, fi);
        LessonListFile(sub, fi);
        MenuListFile(les, fi);
        CopyDefaultMenu(fi);
        const FileInfo menus = fi;
        {
            // The installed default menu list counts no records; this one lists its menus.
            plat::RecordFile f;
            f.open(menus.FullPath, 100);
            QByteArray head = f.read(1);
            plat::putI16(head, ListHead::oListSize, 52);
            f.write(1, head);
        }
        for (int m : {1, 3}) {
            rows.captions[size_t(m)] = nameOf(menus, m);
            AddMenu(int16_t(m), 0, BookPath::from(cls, sub, les), rows);
            const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(IndexedItem(1, rows.captions[size_t(m)], int16_t(m))), menus);
            if (!index) continue;
            QDir().mkpath(plat::hostPath(index->Folder));
            plat::RecordFile f;
            f.open(index->FullPath, QuestionIndexRecord::kLength);
            for (int q = 1; q <= 12; ++q) {
                QuestionIndexRecord r;
                r.QNo = int16_t(q);
                r.InUse = 1;
                r.Count = 12;
                f.write(q, r.encode());
            }
        }
    }
    // The subject set's weekly tests.
    {
        QString tests = plat::trimBlanks(lessons.FullPath);
        tests.chop(7);  // "les.dat"
        plat::RecordFile f;
        f.open(tests + QStringLiteral("wte.dat"), 100);
        for (int i = 1; i <= 52; ++i) {
            ListRecord r;
            r.Name = QStringLiteral("Unit Test %1").arg(i);
            r.Selected = 1;
            f.write(i, r.encode());
        }
    }

    auto* main = plat::Forms::get<f10010mdi>();
    main->resize(1280, 960);
    main->show();
    context.request(AppContext::Application::Papers);
    f0904mnu* f = plat::Forms::find<f0904mnu>();
    pick(f, f->cmbclass1, cls);
    pick(f, f->cmbsub1, sub);
    f->choose(f->cmbetype, 0);
    f->choose(f->cmbeno, 2);
    f->mnuupload_Click();
    const int placed[2][2][3] = {{{2, 5, 9}, {1, 4, 7}}, {{3, 8, 11}, {6, 10, 12}}};
    for (int l = 0; l < 2; ++l) {
        pick(f, f->cmbuno, lessonItems[size_t(l)]);
        for (int m = 0; m < 2; ++m) {
            f->choose(f->cmbmenu, m);
            for (int q : placed[l][m]) pick(f, f->cmbpno, QString::number(q));
        }
    }
    if (argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("headings")) {
        f->txtord_Click(1);
        f0901hdr* h = plat::Forms::find<f0901hdr>();
        h->choose(h->cmb1[1], h->cmb1[1]->findText(QStringLiteral("Glossary    1")));
    }
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
