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
# Every reader of a counted file's header has its row in the header-damage table.
python3 scripts/check-damage-table.py
# Every drop-down list whose choice acts goes through the one rule (plat::onChosen).
python3 scripts/check-combo-choices.py
# Every box of several lines is the platform layer's, which takes a paste only of text.
python3 scripts/check-text-boxes.py
# Every file a library opens by its name passes the one gate (plat::LibraryFile) first.
python3 scripts/check-library-loads.py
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
# has encountered a fatal error"). Only a program whose own output shows that, after its tests all
# passed, runs once more (scripts/lsan-rerun.py decides); if any other entry failed, the suite fails
# with no second run, so a race that failed once is never turned green.
run_tests() {
  local rc=0 again
  # The whole output of a failed program is logged, so that its last lines are there to read.
  ctest --output-on-failure --test-output-size-failed 8000000 -j "$(nproc)" || rc=$?
  if [ "$rc" -ne 0 ] && again=$(python3 ../scripts/lsan-rerun.py Testing/Temporary); then
    echo "== LeakSanitizer's tracer crashed after these programs' tests passed: they run once more"
    rc=0
    ctest --output-on-failure -I "0,0,0,$again" || rc=$?
  fi
  return "$rc"
}
phase "tests" run_tests
cd ..
# Each screenshot program once, headless: it ends well and leaves its picture.
phase "screenshot programs" bash scripts/shots.sh build-test
