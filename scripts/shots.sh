#!/usr/bin/env bash
# Runs each screenshot program once headless, each on a drives root of its own, and fails unless it
# exits 0 and leaves its picture (SHOT, a PNG of the whole screen as it ends).
#   scripts/shots.sh [BUILD_DIR [OUT_DIR]]   default build-test, pictures into BUILD_DIR/shots
# A program not built is a failure: CI builds every one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
out=${2:-$build/shots}
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
# In the sanitized build: the sound system's libraries, which the real players load, keep memory to
# the end; only the leak check is off.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each program with the arguments after its drives root, the first of its modes and one second.
shots=(
  "books/ebooksstart_screenshot 1"
  "books/ebooksquestion_screenshot 1"
  "books/ebooksbook_screenshot 1"
  "dictionary/dicextras_screenshot abbr 1"
  "formats/formats_screenshot 1"
  "media/viewers_screenshot explorer '' 1"
  "media/docviewers_screenshot formats '' 1"
  "papers/papermenu_screenshot 1"
  "papers/papers_screenshot question 1"
  "qbank/qbank_screenshot 1"
  "reader/reader_screenshot 1"
  "teaching/timetable_screenshot 1"
  "teaching/teach_screenshot day 1"
  "upload/upload_screenshot classes 1"
)
# The data a school starts with, as kolvatra-setup lays it down, made once and copied for each
# program, which adds its samples.
school=$(mktemp -d)
trap 'rm -rf "$school"' EXIT
"$build/src/app/kolvatra-setup" --drives "$school" >"$out/kolvatra-setup.log" 2>&1 ||
  { echo "kolvatra-setup FAILED, see $out/kolvatra-setup.log"; exit 1; }
run_one() {
  local args prog name drives png rc=0
  eval "args=($1)"
  prog=$build/tests/${args[0]} name=$(basename "${args[0]}")
  drives=$(mktemp -d) png=$out/$name.png
  rm -f "$png"
  cp -a "$school/." "$drives"
  SHOT=$png timeout 60 "$prog" "$drives" "${args[@]:1}" >"$out/$name.log" 2>&1 || rc=$?
  rm -rf "$drives"
  # A PNG starts with these eight bytes.
  if [ "$rc" -eq 0 ] && [ "$(head -c 8 "$png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; then
    echo "$name: exit 0, $(stat -c %s "$png") bytes of picture"
    return 0
  fi
  echo "$name: FAILED (exit $rc$([ -s "$png" ] || echo ', no picture')), see $out/$name.log"
  tail -20 "$out/$name.log"
  return 1
}
# Mostly waiting for their second: one at a time per core.
status=0 pids=() jobs=$(nproc)
for s in "${shots[@]}"; do
  run_one "$s" & pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then wait "${pids[0]}" || status=1; pids=("${pids[@]:1}"); fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
