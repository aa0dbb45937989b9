// Runs widget tests inside a QApplication on the offscreen platform; the windows a test leaves
// open are unloaded after it, last opened first. Every test runs under the lock-rule watches and
// the opener watch.
#include "fixture.h"
#include "lockwatch.h"
#include "openerwatch.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TickCountingApp<QApplication> app(argc, argv);
    SuiteTest::setWindowCloser([] { plat::Forms::unloadAll(); });
    ::testing::InitGoogleTest(&argc, argv);
    watchLockRulesInEveryTest();
    watchOpenersInEveryTest();
    return RUN_ALL_TESTS();
}
