/*
 * Describes the examinations list in one constant, its texts, colour and load, copy and save
 * functions, and hands it to TestListForm, whose load this constructor starts.
 */
#include "f1216exm.h"

#include "lists/defaultlists.h"
#include "lists/listio.h"
#include "suite/appcontext.h"

namespace {
const TestListForm::Kind kExams{
    "f1216exm", ListLayoutKind::Exam, 2, TestSlots::Exam, "EXAMINATIONS", QColor(192, 192, 0), 11,
    deflist::kExams, ExamListOf, "List Of Examinations Not Found.",
    ": No List Of Examinations Of Its Own.Do You Want To Copy The Default List?", CopyDefaultExams,
    LoadExamList, " Examinations", SaveExamList, true, true, "Error"};
} // namespace

f1216exm::f1216exm(AppContext& ctx) : TestListForm(ctx, kExams) { Form_Load(); }
