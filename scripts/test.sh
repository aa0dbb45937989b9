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
phase "tests" ctest --output-on-failure -j "$(nproc)"
cd ..
# Each screenshot program once, headless: it ends well and leaves its picture.
phase "screenshot programs" bash scripts/shots.sh build-test
