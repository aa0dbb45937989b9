// Shows the e-books form with a saved question, for a screenshot on a real display (not a
// test): ebooksquestion_screenshot DRIVES_DIR [SECONDS]. It puts a class, a subject, a lesson
// and a question menu into use on the drives root and saves one question in it.
#include "app/applications.h"
#include "books/f1205bks.h"
#include "platform/ui/forms.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"

#include <QApplication>

namespace {
void pick(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);

    const SampleItem cls = UseSampleClass(6);
    const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 1);
    const SampleItem les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, 1);
    const SampleItem menu = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), les.below, 6);

    f1205bks* b = plat::Forms::show<f1205bks>(context);
    pick(b->cmbclass, cls.item);
    b->cmbclass_Click();
    pick(b->cmbsub, sub.item);
    b->cmbsub_Click();
    pick(b->cmbuno, les.item);
    b->cmbuno_Click();
    b->txtsol[0]->setText(QStringLiteral("Our Village"));
    pick(b->cmbmenu, menu.item);
    b->cmbmenu_Click();
    b->txt3[1]->setPlainText(QStringLiteral("Fill in the blank: The cat ____ on the mat."));
    b->txt3[2]->setPlainText(QStringLiteral("sat"));
    b->txttpno->setText(QStringLiteral("12"));
    b->chk1[5]->setChecked(true);
    b->mnusave_Click();
    return RunScreenshot(app, argc, argv, 2);
}
