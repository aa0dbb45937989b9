#!/usr/bin/env python3
"""Checks that the docs name only what the code has. In README.md and docs/*.md, every name in
backticks (a span that is an identifier, `ns::name`, `name(...)`, or any `ns::name` and
`name(` inside a longer span) must be a word of src/, where the programs are: a name found only
in tests/, bench/ or fuzz/ counts just in a paragraph or section about tests, benchmarks or fuzzing (the kit,
a test program), so a function that only a test still defines is no proof that the program has
it. CMake options and functions count where the build defines them. Every `src/...`, `tests/...`,
`scripts/...` or `cmake/...` path in backticks must exist (a window's path without its `.h`/`.cpp`
names both; one with `<...>`, `*` or `NN` in it stands for many and is left alone).

Run from anywhere: scripts/check-doc-names.py. Prints each name or path that is missing and
exits 1; exits 0 otherwise. scripts/test.sh runs it before the build."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
docs = [root / "README.md", *sorted((root / "docs").glob("*.md"))]
kinds = {".h", ".cpp", ".cmake", ".txt", ".sh", ".py"}


def words_of(files):
    found = set()
    for f in files:
        if f.is_file() and f.suffix in kinds:
            found.update(re.findall(r"[A-Za-z_][A-Za-z_0-9]*", f.read_text(errors="replace")))
    return found


def under(*folders):
    return [f for folder in folders for f in (root / folder).rglob("*")]


program = words_of(under("src"))
build = words_of([root / "CMakeLists.txt", *under("cmake")]) | words_of(
    f for f in under("src", "tests", "bench", "fuzz") if f.name == "CMakeLists.txt")
kit = words_of(under("tests", "bench", "fuzz", "scripts"))
# Outside tools and a window the README says is not built: named, never ours.
outside = {"perf", "hyperfine", "duration_time", "xprop", "fnewoles"}
# Names from Qt, the standard library and GoogleTest are theirs, not ours to check.
foreign = re.compile(r"^(std|Q[A-Za-z]*|testing)::")
about_tests = re.compile(r"test|journey|bench|fuzz|screenshot|\bCI\b", re.IGNORECASE)


def paragraphs(text):
    """Each line with the paragraph it stands in (a list item or table row is a paragraph),
    headed by the title of its section."""
    lines = text.splitlines()
    start = 0
    heading = ""
    for i, line in enumerate(lines + [""]):
        new_item = re.match(r"\s*([-*|]|\d+\.)\s", line) is not None
        if not line.strip() or line.startswith("#") or (new_item and i > start):
            block = "\n".join([heading, *lines[start:i]])
            for j in range(start, i):
                yield j + 1, lines[j], block
            start = i if new_item else i + 1
            if line.startswith("#"):
                heading = line


missing = []


def check(doc, lineno, name, block):
    if foreign.match(name):
        return
    last = name.split("::")[-1]
    if last in program or last in build or last in outside:
        return
    if last in kit and about_tests.search(block):
        return
    where = "only in tests" if last in kit else "not in the code"
    missing.append(f"{doc.relative_to(root)}:{lineno}: `{name}` is {where}")


for doc in docs:
    for lineno, line, block in paragraphs(doc.read_text()):
        for span in re.findall(r"`([^`]+)`", line):
            whole = re.fullmatch(r"((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*)(?:\(.*\))?", span.strip())
            names = {whole.group(1)} if whole else set()
            names.update(re.findall(r"\b((?:[A-Za-z_]\w*::)+[A-Za-z_]\w*)", span))
            call = re.match(r"^([A-Za-z_]\w*)\(", span)
            if call:
                names.add(call.group(1))
            for name in sorted(names):
                check(doc, lineno, name, block)
            for path in re.findall(r"(?:^|(?<=[\s(]))((?:src|tests|scripts|cmake|bench|fuzz)/[\w./-]*)", span):
                if re.search(r"[<*]|NN", span) or path.endswith("."):
                    continue
                stem = root / path.rstrip("/")
                if not any(p.exists() for p in (stem, stem.with_name(stem.name + ".h"), stem.with_name(stem.name + ".cpp"))):
                    missing.append(f"{doc.relative_to(root)}:{lineno}: `{path}` does not exist")
for m in missing:
    print(m)
sys.exit(1 if missing else 0)
