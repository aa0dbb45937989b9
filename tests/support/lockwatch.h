#pragma once
// The lock rules every test is held to: no record file written with no lock held, no box opened
// while this copy holds a file's lock, no lock awaited on itself (othercopy.h plays another copy),
// and no lock of another copy awaited on the window's thread in a timer's tick (a timer's save
// tries once: plat::AutoSave).
#include <QCoreApplication>
#include <QEvent>

// How many timer events this thread is delivering now: inside one, the code runs in a timer's
// tick (fireTimer sends one as the event loop does).
int& timerTicksBeingDelivered();

// The tests' application: it counts the timer events it delivers, for the watch above.
template <class App>
class TickCountingApp : public App {
public:
    TickCountingApp(int& argc, char** argv) : App(argc, argv) {}
    bool notify(QObject* receiver, QEvent* e) override {
        if (e->type() != QEvent::Timer) return App::notify(receiver, e);
        struct Count {
            Count() { ++timerTicksBeingDelivered(); }
            ~Count() { --timerTicksBeingDelivered(); }
        } inTick;
        return App::notify(receiver, e);
    }
};

// Hears breaches as failures of the running test (or of the test suite's set-up and tear-down),
// with the stack where each was made when KV_LOCK_RULE_STACK is set. A test that checks the
// watches themselves may install its own; the next test gets these again.
void watchLockRules();

// Registered by the tests' main()s, so that every test of every test program runs watched: the
// watches go in before each test suite and each test, and again after each test (a test's own
// watch may hold its locals), and out after the suite.
void watchLockRulesInEveryTest();
