#include "lockwatch.h"

#include "platform/recordfile.h"

#include <QString>
#include <QThread>
#include <gtest/gtest.h>
// Only a sanitized build links the runtime that prints a stack; the header alone may be there.
#if defined(__SANITIZE_ADDRESS__)
#define KV_HAS_SANITIZER_STACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_HAS_SANITIZER_STACK 1
#endif
#endif
#ifdef KV_HAS_SANITIZER_STACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// With KV_LOCK_RULE_STACK set, a breach of the lock rules prints where it was made (the
// sanitized build's stack), so the routine behind a file name is found at once.
void stackOfBreach() {
#ifdef KV_HAS_SANITIZER_STACK
    if (qEnvironmentVariableIsSet("KV_LOCK_RULE_STACK")) __sanitizer_print_stack_trace();
#endif
}

class LockRuleWatches : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { watchLockRules(); }
    void OnTestStart(const ::testing::TestInfo&) override { watchLockRules(); }
    void OnTestEnd(const ::testing::TestInfo&) override { watchLockRules(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override {
        plat::setUnlockedWriteWatch(nullptr);
        plat::setLockRuleWatch(nullptr);
        plat::setLockAwaitedWatch(nullptr);
    }
};
} // namespace

int& timerTicksBeingDelivered() {
    thread_local int n = 0;
    return n;
}

void watchLockRules() {
    // A tick that waits for another copy freezes its window for the whole wait.
    plat::setLockAwaitedWatch([](const QString& file) {
        const QCoreApplication* app = QCoreApplication::instance();
        if (timerTicksBeingDelivered() == 0 || !app || QThread::currentThread() != app->thread()) return;
        stackOfBreach();
        ADD_FAILURE() << "The window's thread waited for another copy's lock in a timer's tick (a timer's save tries "
                         "once, through plat::AutoSave): "
                      << file.toStdString();
    });
    plat::setUnlockedWriteWatch([](const QString& file) {
        stackOfBreach();
        ADD_FAILURE() << "written with no lock held: " << file.toStdString();
    });
    plat::setLockRuleWatch([](const QString& what) {
        stackOfBreach();
        ADD_FAILURE() << what.toStdString();
    });
}

void watchLockRulesInEveryTest() { ::testing::UnitTest::GetInstance()->listeners().Append(new LockRuleWatches); }
