#!/usr/bin/env bash
# A header or source that forgets an #include, which the precompiled headers and the batches of the
# test build would hide, fails here: each header is parsed alone and each source on its own,
# without either (cmake/KolvatraIncludeCheck.cmake), with clang where there is one. Parsed only:
# no objects, no links.
#   scripts/include-check.sh         the files changed since the base below, and every file that
#                                    includes a header that lost an #include there, directly or not
#   scripts/include-check.sh --all   every header and source (several times the whole build's parse)
#   scripts/include-check.sh --record  writes HEAD into .ci/checked-main: commit that with the next
#                                    push once CI has passed on HEAD
# The base: on a branch, where it left main (origin/main, else main). On main, where CI runs in a
# fresh clone, what the push brought: every commit since the last main CI checked, named by
# $KOLVATRA_CHECKED_MAIN or else by .ci/checked-main. When that commit is not in the history (a
# shallow clone, a rewritten main) or not named, every file is checked.
set -euo pipefail
cd "$(dirname "$0")/.."
roots=(src tests bench fuzz)
files=()
record=.ci/checked-main
if [ "${1:-}" = --record ]; then
  git rev-parse HEAD >"$record"
  echo "include check: $record now names $(git rev-parse --short HEAD)"
  exit 0
fi
if [ "${1:-}" != --all ]; then
  base="" head=$(git rev-parse HEAD)
  for main in origin/main main; do
    if git rev-parse -q --verify "$main^{commit}" >/dev/null; then
      [ "$(git rev-parse "$main")" != "$head" ] && base=$(git merge-base HEAD "$main" || true)
      break
    fi
  done
  # On main itself (or a branch not yet apart from it): since the last main CI checked.
  if [ -z "$base" ] || [ "$base" = "$head" ]; then
    base=""
    checked=${KOLVATRA_CHECKED_MAIN:-$(cat "$record" 2>/dev/null || true)}
    if [ -n "$checked" ] && git rev-parse -q --verify "$checked^{commit}" >/dev/null; then
      base=$(git merge-base HEAD "$checked" || true)
    fi
    if [ -z "$base" ]; then
      echo "include check: the last main CI checked (${checked:-not named}) is not in this history"
    else
      echo "include check: $(git rev-list --count "$base..HEAD") commits since $(git rev-parse --short "$base"), the last main CI checked"
    fi
  fi
  if [ -z "$base" ]; then
    echo "include check: checking every file"
  else
    mapfile -t files < <({ git diff --name-only "$base" -- "${roots[@]}"; git ls-files -o --exclude-standard -- "${roots[@]}"; } |
                         grep -E '\.(h|cpp)$' | sort -u)
    # Whatever includes a header that lost an #include, up to the sources at the end of each chain:
    # they may have had what they use through it. A header that only changed otherwise leaves
    # what they get as it was (and one that is gone fails the ordinary build).
    todo=()
    for f in "${files[@]}"; do
      [[ "$f" == *.h ]] && [ -f "$f" ] || continue
      if git diff "$base" -- "$f" | grep -qE '^-[[:space:]]*#[[:space:]]*include'; then todo+=("$f"); fi
    done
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
    echo "include check: ${#files[@]} files changed since $(git rev-parse --short "$base") or including a header that lost an #include"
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
