// Shows the e-books form with a saved question, for a screenshot on a real display (not a
// test): ebooksquestion_screenshot DRIVES_DIR [SECONDS]. It puts a class, a subject, a lesson
// and a question menu into use on the drives root and saves one question in it.
#include "app/applications.h"
#include "books/f1205bks.h"
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "lists/listrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "shell/fcomsav1.h"
#include "suite/appcontext.h"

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

void pick(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }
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
    CopyDefaultSubjects(fi);
    rows.captions[1] = nameOf(fi, 1);
    AddSubject(1, 0, BookPath::from(cls), rows);
    const QString sub = IndexedItem(1, rows.captions[1], 1);
    LessonListFile(sub, fi);
    CopyDefaultLessons(fi);
    rows.captions[1] = nameOf(fi, 1);
    AddLesson(1, 0, BookPath::from(cls, sub), rows);
    const QString les = IndexedItem(1, rows.captions[1], 1);
    MenuListFile(les, fi);
    CopyDefaultMenu(fi);
    rows.captions[6] = nameOf(fi, 6);
    AddMenu(6, 0, BookPath::from(cls, sub, les), rows);
    const QString menu = IndexedItem(1, rows.captions[6], 6);

    f1205bks* b = plat::Forms::show<f1205bks>();
    pick(b->cmbclass, cls);
    b->cmbclass_Click();
    pick(b->cmbsub, sub);
    b->cmbsub_Click();
    pick(b->cmbuno, les);
    b->cmbuno_Click();
    b->txtsol[0]->setText(QStringLiteral("Our Village"));
    pick(b->cmbmenu, menu);
    b->cmbmenu_Click();
    b->txt3[1]->setPlainText(QStringLiteral("Fill in the blank: The cat ____ on the mat."));
    b->txt3[2]->setPlainText(QStringLiteral("sat"));
    b->txttpno->setText(QStringLiteral("12"));
    b->chk1[5]->setChecked(true);
    b->mnusave_Click();
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
