#!/usr/bin/env python3
"""Checks that the docs name only what the code has: every `ns::name` and every `name(...)` in
backticks in README.md and docs/*.md must be a word of the sources, and every `src/...`,
`tests/...`, `scripts/...` or `cmake/...` path in backticks must exist (a window's path without
its `.h`/`.cpp` names both; one with `<...>`, `*` or `NN` in it stands for many and is left alone).

Run from anywhere: scripts/check-doc-names.py. Prints each name or path that is missing and
exits 1; exits 0 otherwise. scripts/test.sh runs it before the build."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
docs = [root / "README.md", *sorted((root / "docs").glob("*.md"))]

words = set()
for folder in ("src", "tests", "bench", "fuzz", "cmake", "scripts"):
    for f in (root / folder).rglob("*"):
        if f.is_file() and f.suffix in {".h", ".cpp", ".cmake", ".txt", ".sh", ".py"}:
            words.update(re.findall(r"[A-Za-z_][A-Za-z_0-9]*", f.read_text(errors="replace")))

# Names from Qt, the standard library and GoogleTest are theirs, not ours to check.
foreign = re.compile(r"^(std|Q[A-Za-z]*|testing)::")
missing = []
for doc in docs:
    text = doc.read_text()
    for lineno, line in enumerate(text.splitlines(), 1):
        for span in re.findall(r"`([^`]+)`", line):
            for name in re.findall(r"\b((?:[A-Za-z_]\w*::)+[A-Za-z_]\w*)", span):
                if not foreign.match(name) and name.split("::")[-1] not in words:
                    missing.append(f"{doc.relative_to(root)}:{lineno}: `{name}` is not in the code")
            call = re.match(r"^([A-Za-z_]\w*)\(", span)
            if call and call.group(1) not in words:
                missing.append(f"{doc.relative_to(root)}:{lineno}: `{call.group(1)}` is not in the code")
            for path in re.findall(r"(?:^|(?<=[\s(]))((?:src|tests|scripts|cmake|bench|fuzz)/[\w./-]*)", span):
                if re.search(r"[<*]|NN", span) or path.endswith("."):
                    continue
                stem = root / path.rstrip("/")
                if not any(p.exists() for p in (stem, stem.with_name(stem.name + ".h"), stem.with_name(stem.name + ".cpp"))):
                    missing.append(f"{doc.relative_to(root)}:{lineno}: `{path}` does not exist")
for m in missing:
    print(m)
sys.exit(1 if missing else 0)
