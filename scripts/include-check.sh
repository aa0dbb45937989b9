#!/usr/bin/env bash
# A header or source that forgets an #include, which the precompiled headers and the batches of the
# test build would hide, fails here: each header is parsed alone and each source on its own,
# without either (cmake/KolvatraIncludeCheck.cmake), with clang where there is one. Parsed only:
# no objects, no links.
#   scripts/include-check.sh         the files this branch changed against main (on main: the files
#                                    its last commit or merge brought), and every file that
#                                    includes a changed header, directly or not
#   scripts/include-check.sh --all   every header and source (several times the whole build's parse)
set -euo pipefail
cd "$(dirname "$0")/.."
roots=(src tests bench fuzz)
files=()
if [ "${1:-}" != --all ]; then
  base=""
  for main in origin/main main; do
    if git rev-parse -q --verify "$main" >/dev/null; then base=$(git merge-base HEAD "$main"); break; fi
  done
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse -q --verify HEAD^1 || true)
  fi
  if [ -z "$base" ]; then
    echo "include check: no earlier commit to compare with; checking every file"
  else
    mapfile -t files < <({ git diff --name-only "$base" -- "${roots[@]}"; git ls-files -o --exclude-standard -- "${roots[@]}"; } |
                         grep -E '\.(h|cpp)$' | sort -u)
    # Whatever includes a changed header, up to the sources at the end of each chain.
    todo=("${files[@]}")
    while [ ${#todo[@]} -gt 0 ]; do
      next=()
      for f in "${todo[@]}"; do
        [[ "$f" == *.h ]] || continue
        name=$(basename "$f" .h)
        while read -r user; do
          [[ " ${files[*]} " == *" $user "* ]] && continue
          files+=("$user"); next+=("$user")
        done < <(grep -rlE "#include \"([^\"]*/)?${name}\\.h\"" "${roots[@]}" --include='*.h' --include='*.cpp' || true)
      done
      todo=("${next[@]}")
    done
    # Only files that are still there.
    kept=()
    for f in "${files[@]}"; do [ -f "$f" ] && kept+=("$f"); done
    files=("${kept[@]}")
    echo "include check: ${#files[@]} files changed since $(git rev-parse --short "$base") or including a changed header"
    if [ ${#files[@]} -eq 0 ]; then exit 0; fi
  fi
fi
compiler=()
if command -v clang++ >/dev/null; then compiler=(-DCMAKE_CXX_COMPILER=clang++); fi
only=(-UKOLVATRA_INCLUDE_CHECK_ONLY)
if [ ${#files[@]} -gt 0 ]; then only=("-DKOLVATRA_INCLUDE_CHECK_ONLY=$(IFS=';'; echo "${files[*]}")"); fi
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}" -DKOLVATRA_PCH=OFF \
      -DKOLVATRA_UNITY=OFF -DKOLVATRA_TESTS=ON -DKOLVATRA_INCLUDE_CHECK=ON "${only[@]}" >/dev/null
cmake --build build-check --target kv_include_check
