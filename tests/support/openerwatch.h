#pragma once
#include "platform/opener.h"

#include <QObject>
// The opener rule every widget test is held to: a small window or a viewer (one that stands over
// the window it is opened from) is shown over an opener its code names (Forms::showOver), never
// with none.

// Hears a breach as a failure of the running test (or of the test suite's set-up and tear-down).
// A test that checks the watch itself may install its own; the next test gets this one again.
void watchOpeners();

// Registered by the widget tests' main(), beside the lock-rule watches, the same way: in before
// each test suite and each test, again after each test, out after the suite.
void watchOpenersInEveryTest();

namespace plat {
// For a test of a routine below the screens, with no widgets: an object stands in for the window
// that asks (nothing is shown over it there).
struct OpenerStandIn {
    static Opener of(QObject& o) { return Opener(&o); }
};
}
