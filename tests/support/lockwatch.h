#pragma once
// The lock rules every test is held to: no record file written with no lock held, no box opened
// while this copy holds a file's lock, no lock awaited on itself (othercopy.h plays another copy).

// Hears breaches as failures of the running test (or of the test suite's set-up and tear-down),
// with the stack where each was made when KV_LOCK_RULE_STACK is set. A test that checks the
// watches themselves may install its own; the next test gets these again.
void watchLockRules();

// Registered by the tests' main()s, so that every test of every test program runs watched: the
// watches go in before each test suite and each test, and again after each test (a test's own
// watch may hold its locals), and out after the suite.
void watchLockRulesInEveryTest();
