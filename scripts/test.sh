#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs the whole test suite headless.
# Prints how long each phase took and the CPU it used, so that a slower build or suite shows where it grew.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phase.sh
phase "dependencies" bash scripts/install-deps.sh --test
python3 scripts/check-links.py
# The docs name only functions, types and files the code has.
python3 scripts/check-doc-names.py
# Every read-then-write of src has its row in the two-copies table.
python3 scripts/check-two-copies-table.py
# The benchmarks and screenshot programs are built here too, so that a link error in them is seen:
# the libraries they link are built already, which leaves only their own sources and links (the
# fuzz tree and a Release tree build the libraries again). The benchmarks are run by hand.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOLVATRA_SANITIZE=ON -DKOLVATRA_BENCH=ON -DKOLVATRA_SHOTS=ON
phase "build" cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-test
# LeakSanitizer's own tracer may crash at a test program's exit after every test passed ("LeakSanitizer
# has encountered a fatal error"): only then are the failed ones run once more, named; a test that
# fails again, or any other failure, fails the suite.
run_tests() {
  local log rc=0
  log=$(mktemp)
  ctest --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" || rc=$?
  if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
    echo "== LeakSanitizer's tracer crashed: the failed tests once more"
    rc=0
    ctest --rerun-failed --output-on-failure || rc=$?
  fi
  rm -f "$log"
  return "$rc"
}
phase "tests" run_tests
cd ..
# Each screenshot program once, headless: it ends well and leaves its picture.
phase "screenshot programs" bash scripts/shots.sh build-test
