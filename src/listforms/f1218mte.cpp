/*
 * Describes the monthly tests list in one constant, its texts, colour and load, copy and save
 * functions, and hands it to TestListForm, whose load this constructor starts once the base is
 * built.
 */
#include "f1218mte.h"

#include "lists/defaultlists.h"
#include "lists/listio.h"
#include "suite/appcontext.h"

namespace {
const TestListForm::Kind kMonthly{
    "f1218mte", ListLayoutKind::MonthlyTest, 1, TestSlots::Monthly, "MONTHLY TESTS", QColor(0, 192, 192), 0,
    deflist::kMonthlyTests, MonthlyTestListOf, "List Of Monthly Tests Not Found.",
    ": No List Of Monthly Tests Of Its Own.Do You Want To Copy The Default List?", CopyDefaultMonthlyTests,
    LoadMonthlyTestList, " Monthly Tests", SaveMonthlyTestList, true, true, ""};
} // namespace

f1218mte::f1218mte(AppContext& ctx) : TestListForm(ctx, kMonthly) { Form_Load(); }
