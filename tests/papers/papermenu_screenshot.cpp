// Shows the EXAM PAPER MENU in the main window with a paper open and questions placed, or the
// headings form over it, for a screenshot on a real display (not a test):
// papermenu_screenshot DRIVES_DIR [SECONDS] [headings]. It puts a class, a subject, a lesson,
// a question menu with questions and a weekly tests list into use on the drives root.
#include "app/applications.h"
#include "lists/listrecords.h"
#include "papers/f0901hdr.h"
#include "papers/f0904mnu.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "screenshotkit.h"
#include "shell/f10010mdi.h"
#include "suite/appcontext.h"
#include "suite/suiterecords.h"

#include <QApplication>
#include <QDir>
#include <vector>

namespace {
void pick(f0904mnu* f, QComboBox* box, const QString& text) { f->choose(box, box->findText(text)); }
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);

    const SampleItem cls = UseSampleClass(6);
    const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 1);
    const FileInfo lessons = sub.below;
    std::vector<QString> lessonItems;
    for (int16_t row : {1, 2}) {
        const SampleItem les = UseSampleLesson(BookPath::from(cls.item, sub.item), lessons, row);
        lessonItems.push_back(les.item);
        const FileInfo menus = les.below;
        CountSampleMenus(menus);
        for (int16_t m : {1, 3}) {
            const FileInfo index = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), menus, m).below;
            QDir().mkpath(plat::hostPath(index.Folder));
            plat::RecordFile f;
            f.open(index.FullPath, QuestionIndexRecord::kLength);
            for (int q = 1; q <= 12; ++q) {
                QuestionIndexRecord r;
                r.QNo = int16_t(q);
                r.InUse = 1;
                r.Count = 12;
                static_cast<void>(f.write(plat::Unshown::Afresh, q, r.encode()));
            }
        }
    }
    StoreSampleWeeklyTests(lessons);

    auto* main = plat::Forms::get<f10010mdi>();
    main->resize(1280, 960);
    main->show();
    context.request(AppContext::Application::Papers);
    f0904mnu* f = plat::Forms::find<f0904mnu>();
    pick(f, f->cmbclass1, cls.item);
    pick(f, f->cmbsub1, sub.item);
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
    return RunScreenshot(app, argc, argv, 2);
}
