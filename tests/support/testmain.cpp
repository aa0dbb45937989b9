// Runs Core tests inside a QCoreApplication: they link no widgets. Every test runs under the
// lock-rule watches.
#include "lockwatch.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    TickCountingApp<QCoreApplication> app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    watchLockRulesInEveryTest();
    return RUN_ALL_TESTS();
}
