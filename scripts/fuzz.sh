#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on its corpus in fuzz/corpus/<target>/.
#   scripts/fuzz.sh                 every target for 30 seconds
#   scripts/fuzz.sh --seconds 600   longer runs; new inputs stay in build-fuzz/found/
#   scripts/fuzz.sh --merge         fold what the runs found into the corpora, minimised
#   scripts/fuzz.sh --seed          write the first seeds into the corpora
#   scripts/fuzz.sh --replay        run every corpus input once, nothing new
#   scripts/fuzz.sh --smoke         replay, then at most 30 seconds of fuzzing from a fixed seed
#                                   and a fixed number of runs, so it asks the same each time (CI)
# Names after the options pick targets (fuzz_ListRecord ...); FUZZ_JOBS sets how many run at once
# (default: one per core). Exits non-zero on any crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=30 merge=0 seedonly=0 replay=0 smoke=0 targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --merge) merge=1; shift ;;
    --seed) seedonly=1; shift ;;
    --replay) replay=1; shift ;;
    --smoke) smoke=1; shift ;;
    *) targets+=("$1"); shift ;;
  esac
done

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKOLVATRA_FUZZ=ON -DKOLVATRA_TESTS=OFF -DKOLVATRA_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_all kv_fuzz_seeds
bin=build-fuzz/fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

if [ "$seedonly" = 1 ]; then
  "$bin/kv_fuzz_seeds" fuzz/corpus
  exit 0
fi
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$bin"/fuzz_*; do [ -f "$t" ] && [ -x "$t" ] && targets+=("$(basename "$t")"); done
fi

# Records reach 7200 bytes; libFuzzer would stop at 4096.
maxlen=8192
found=build-fuzz/found logs=build-fuzz/logs
mkdir -p "$found" "$logs"
run_one() {
  local t="$1"
  mkdir -p "$found/$t" "fuzz/corpus/$t"
  if [ "$merge" = 1 ]; then
    local fresh; fresh=$(mktemp -d)
    # The old corpus goes only once the merged one is complete.
    if ! "$bin/$t" -merge=1 -max_len=$maxlen "$fresh" "fuzz/corpus/$t" "$found/$t" >"$logs/$t.merge" 2>&1; then
      echo "$t: merge FAILED, see $logs/$t.merge"; rm -rf "$fresh"; return 1
    fi
    rm -rf "fuzz/corpus/$t" && mv "$fresh" "fuzz/corpus/$t"
    echo "$t: corpus $(ls "fuzz/corpus/$t" | wc -l) files"
    return 0
  fi
  if [ "$smoke" = 1 ]; then
    local scratch; scratch=$(mktemp -d)
    if "$bin/$t" -runs=0 -max_len=$maxlen "fuzz/corpus/$t" >"$logs/$t.log" 2>&1 &&
       "$bin/$t" -seed=1 -runs=20000 -max_total_time=30 -max_len=$maxlen "$scratch" "fuzz/corpus/$t" \
         >>"$logs/$t.log" 2>&1; then
      rm -rf "$scratch"; echo "$t: corpus replayed, smoke passed"; return 0
    fi
    rm -rf "$scratch"; echo "$t: FAILED, see $logs/$t.log"; tail -30 "$logs/$t.log"; return 1
  fi
  if [ "$replay" = 1 ]; then
    if "$bin/$t" -runs=0 -max_len=$maxlen "fuzz/corpus/$t" >"$logs/$t.log" 2>&1; then
      echo "$t: corpus of $(ls "fuzz/corpus/$t" | wc -l) files replayed"; return 0
    fi
    echo "$t: FAILED, see $logs/$t.log"; tail -30 "$logs/$t.log"; return 1
  fi
  if "$bin/$t" -max_total_time="$seconds" -max_len=$maxlen -print_final_stats=1 \
       "$found/$t" "fuzz/corpus/$t" >"$logs/$t.log" 2>&1; then
    echo "$t: ${seconds}s, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$t.log" | grep -o '[0-9]*$') runs, corpus $(ls "fuzz/corpus/$t" | wc -l) files"
  else
    echo "$t: FAILED, see $logs/$t.log"; tail -30 "$logs/$t.log"; return 1
  fi
}

status=0 pids=() jobs=${FUZZ_JOBS:-$(nproc)}
for t in "${targets[@]}"; do
  run_one "$t" & pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then wait "${pids[0]}" || status=1; pids=("${pids[@]:1}"); fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
