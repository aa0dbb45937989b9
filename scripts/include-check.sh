#!/usr/bin/env bash
# Every header compiled alone and every source on its own, without the precompiled headers and the
# batches of the test build, which would hide an #include a file forgets (cmake/KolvatraIncludeCheck.cmake).
# Parsed only, with clang where there is one (it parses Qt faster): no objects, no links.
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=()
if command -v clang++ >/dev/null; then compiler=(-DCMAKE_CXX_COMPILER=clang++); fi
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}" -DKOLVATRA_PCH=OFF \
      -DKOLVATRA_UNITY=OFF -DKOLVATRA_INCLUDE_CHECK=ON >/dev/null
cmake --build build-check --target kv_include_check
