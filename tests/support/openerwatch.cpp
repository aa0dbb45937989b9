/*
 * Turns a breach of the opener rule into a failure of the test that is running, by way of a
 * listener that installs the watch around each test.
 */
#include "openerwatch.h"

#include "platform/ui/forms.h"

#include <QString>
#include <gtest/gtest.h>

namespace {
class OpenerWatches : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { watchOpeners(); }
    void OnTestStart(const ::testing::TestInfo&) override { watchOpeners(); }
    void OnTestEnd(const ::testing::TestInfo&) override { watchOpeners(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { plat::Forms::setOpenerWatch(nullptr); }
};
} // namespace

void watchOpeners() {
    plat::Forms::setOpenerWatch([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
}

// The listener list takes ownership of the object and deletes it.
void watchOpenersInEveryTest() { ::testing::UnitTest::GetInstance()->listeners().Append(new OpenerWatches); }
