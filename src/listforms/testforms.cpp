/*
 * Describes the weekly, examination and monthly forms as three Kind constants, which hold the
 * texts, numbers and list functions that TestListForm works with. Each constructor hands its
 * constant to the base and calls Form_Load last.
 */
#include "f1216exm.h"
#include "f1217wte.h"
#include "f1218mte.h"

#include "listio.h"
#include "lists/defaultlists.h"
#include "platform/ui/twips.h"

namespace {
// Fixes the type at 0, giving the two-argument shape that ExamListFile and MonthlyTestListFile
// already have.
int16_t weeklyPath(const QString& subject, FileInfo& fi) { return TestListFile(subject, fi, 0); }

// Both flags are false: a load error is trapped silently, and the slots are filled on closing, not
// after a save.
const TestListForm::Kind kWeekly{
    "f1217wte", ListLayoutKind::WeeklyTest, 0, TestSlots::Weekly, " WEEKLY TESTS ", QColor(128, 128, 255), 0,
    deflist::kWeeklyTests, MakeDefaultWeeklyTests, weeklyPath, "List Of Weekly Tests Not Found",
    ": List Of Weekly Tests Not Found.Do You Want To Make Default List?", CopyDefaultWeeklyTests, " Weekly Tests Ready",
    LoadWeeklyTestList, " Weekly Tests", SaveWeeklyTestList, false, false, ""};

// The title suffix opens with a blank because the subject before it is trimmed: Maths becomes
// "Maths Examinations".
const TestListForm::Kind kExams{
    "f1216exm", ListLayoutKind::Exam, 2, TestSlots::Exam, "EXAMINATIONS", QColor(192, 192, 0), 11,
    deflist::kExams, MakeDefaultExams, ExamListFile, "List Of Examinations Not Found.",
    ": List Of Examinations Not Found.Do You Want To Make Default List?", CopyDefaultExams, " List Of Exams Ready",
    LoadExamList, " Examinations", SaveExamList, true, true, "Error"};

// Type 1 makes Form_Load check the default list against kMonthlyRows instead of kRows.
const TestListForm::Kind kMonthly{
    "f1218mte", ListLayoutKind::MonthlyTest, 1, TestSlots::Monthly, "MONTHLY TESTS", QColor(0, 192, 192), 0,
    deflist::kMonthlyTests, MakeDefaultMonthlyTests, MonthlyTestListFile, "List Of Monthly Tests Not Found.",
    ": List Of Monthly Tests Not Found.Do You Want To Make Default List?", CopyDefaultMonthlyTests,
    " Monthly Tests Ready", LoadMonthlyTestList, " Monthly Tests", SaveMonthlyTestList, true, true, ""};

// The parent widget owns the box and deletes it.
QLineEdit* displayBox(QWidget* parent, const char* name) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setReadOnly(true);
    return t;
}
} // namespace

f1217wte::f1217wte() : TestListForm(kWeekly) {
    // placeExtras uses both boxes, so they are made before Form_Load lays the form out.
    txtclass = displayBox(body, "txtclass");
    txtsub = displayBox(body, "txtsub");
    Form_Load();
}

void f1217wte::placeExtras(const ListFormLayout& L) {
    plat::placeTwips(txtclass, L.txtclass.left, L.txtclass.top, L.txtclass.width, L.txtclass.height);
    plat::placeTwips(txtsub, L.txtsub.left, L.txtsub.top, L.txtsub.width, L.txtsub.height);
}

f1216exm::f1216exm() : TestListForm(kExams) { Form_Load(); }

f1218mte::f1218mte() : TestListForm(kMonthly) { Form_Load(); }
