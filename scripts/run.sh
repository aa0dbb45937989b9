#!/usr/bin/env bash
# Installs what is missing, builds the optimised programs (no tests, no benchmarks), prepares the
# data on first run and starts kolvatra.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOLVATRA_TESTS=OFF -DKOLVATRA_BENCH=OFF
cmake --build build --target kolvatra kolvatra-setup tornquil kolvatra_media
if [ -x build/src/app/kolvatra-setup ]; then ./build/src/app/kolvatra-setup "$@"; fi
exec ./build/src/app/kolvatra "$@"
