#!/usr/bin/env bash
# scripts/lsan-rerun.py against real CTest runs of small projects: only a program whose tests all
# passed before LeakSanitizer's tracer crashed at its exit may run again; any other failure in the
# same run (a race, a failed test beside the crash, a crash before the end) fails the suite.
set -uo pipefail
decide=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pass="echo '[==========] 2 tests ran.'; echo '[  PASSED  ] 2 tests.'"
race="echo '[ RUN      ] Race.Flaky'; echo '[  FAILED  ] Race.Flaky'; echo '[  FAILED  ] 1 test, listed below:'; exit 1"
tracer="echo '[  PASSED  ] 3 tests.'; echo 'Tracer caught signal 11'; echo '==1==LeakSanitizer has encountered a fatal error.'; exit 1"
failed_and_tracer="echo '[  FAILED  ] Leak.One'; echo '[  PASSED  ] 2 tests.'; echo '==1==LeakSanitizer has encountered a fatal error.'; exit 1"
early_crash="echo '[ RUN      ] Early.One'; echo '==1==LeakSanitizer has encountered a fatal error.'; exit 1"
failures=0
# case name, expected exit of the decision, expected numbers printed, then the programs in order
check() {
  local name=$1 want_rc=$2 want_out=$3
  shift 3
  local dir="$work/$name" i=0
  mkdir -p "$dir"
  { echo 'cmake_minimum_required(VERSION 3.25)'; echo 'project(p NONE)'; echo 'enable_testing()'
    for body in "$@"; do i=$((i + 1)); printf 'add_test(NAME T%d.All COMMAND sh -c "%s")\n' "$i" "$body"; done
  } >"$dir/CMakeLists.txt"
  cmake -S "$dir" -B "$dir/b" >/dev/null 2>&1 || { echo "FAIL $name: configure"; failures=$((failures + 1)); return; }
  (cd "$dir/b" && ctest -j3 >/dev/null 2>&1)
  local out rc
  out=$(python3 "$decide" "$dir/b/Testing/Temporary" 2>/dev/null); rc=$?
  if [ "$rc" != "$want_rc" ] || [ "$out" != "$want_out" ]; then
    echo "FAIL $name: exit $rc, printed '$out'; wanted exit $want_rc, '$want_out'"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
check tracer_alone          0 "2"   "$pass" "$tracer" "$pass"
check race_beside_tracer    1 ""    "$pass" "$race" "$tracer"
check race_alone            1 ""    "$race" "$pass"
check failed_test_and_crash 1 ""    "$failed_and_tracer" "$pass"
check crash_before_the_end  1 ""    "$early_crash" "$tracer"
check two_tracers           0 "1,3" "$tracer" "$pass" "$tracer"
echo "lsan-rerun cases: $((6 - failures)) right, $failures wrong"
[ "$failures" -eq 0 ]
