/*
 * Describes the weekly tests list in one constant for TestListForm and adds two read-only boxes
 * for class and subject, which are placed whenever the form is laid out.
 */
#include "f1217wte.h"

#include "lists/defaultlists.h"
#include "lists/listio.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "suite/appcontext.h"

namespace {
// Fits TestListOf to the two-argument form the table takes, with the third argument fixed at 0.
std::optional<FileInfo> weeklyPath(const BookItem& subject, const FileInfo& subjects) {
    return TestListOf(subject, subjects, 0);
}

const TestListForm::Kind kWeekly{
    "f1217wte", ListLayoutKind::WeeklyTest, 0, TestSlots::Weekly, " WEEKLY TESTS ", QColor(128, 128, 255), 0,
    deflist::kWeeklyTests, weeklyPath, "List Of Weekly Tests Not Found",
    ": No List Of Weekly Tests Of Its Own.Do You Want To Copy The Default List?", [](const FileAidTable&, FileInfo& fi) { return CopyDefaultWeeklyTests(fi); },
    LoadWeeklyTestList, " Weekly Tests", SaveWeeklyTestList, false, false, ""};

QLineEdit* displayBox(QWidget* parent, const char* name) {
    QLineEdit* t = plat::textBox(parent, QLatin1String(name));
    t->setReadOnly(true);
    return t;
}
} // namespace

f1217wte::f1217wte(AppContext& ctx) : TestListForm(ctx, kWeekly) {
    txtclass = displayBox(body, "txtclass");
    txtsub = displayBox(body, "txtsub");
    // The boxes show the book's class and subject with no caption beside them.
    plat::nameAfter(txtclass, QStringLiteral("Class"));
    plat::nameAfter(txtsub, QStringLiteral("Subject"));
    // Runs last because laying out calls placeExtras, which uses both boxes, and the override is
    // not reached while the base is being constructed.
    Form_Load();
}

void f1217wte::placeExtras(const ListFormLayout& L) {
    plat::placeTwips(txtclass, L.txtclass);
    plat::placeTwips(txtsub, L.txtsub);
}
