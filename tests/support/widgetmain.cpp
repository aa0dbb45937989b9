// Runs widget tests inside a QApplication on the offscreen platform; the windows a test leaves
// open are unloaded after it, last opened first, without a question. Every test runs under the
// lock-rule watches and the opener watch.
#include "fixture.h"
#include "lockwatch.h"
#include "openerwatch.h"
#include "platform/leaving.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TickCountingApp<QApplication> app(argc, argv);
    // A test's end is no user's way out: nothing is asked (a running day, typed work).
    SuiteTest::setWindowCloser([] {
        const plat::AskedAlready quiet;
        plat::Forms::unloadAll();
    });
    ::testing::InitGoogleTest(&argc, argv);
    watchLockRulesInEveryTest();
    watchOpenersInEveryTest();
    return RUN_ALL_TESTS();
}
