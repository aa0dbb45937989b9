#!/usr/bin/env python3
"""Checks that the docs name only what the code has. In README.md and docs/*.md, every name in
backticks (a span that is an identifier, `ns::name`, `name(...)`, or any `ns::name` and
`name(` inside a longer span) must be a word of src/, where the programs are: a name found only
in tests/, bench/ or fuzz/ counts just in a paragraph or section whose prose (not its quoted
names) is about tests, benchmarks or fuzzing (the kit, a test program), so a function that only a
test still defines is no proof that the program has it. A qualified name counts whole: each
`x::y` of it is written so in the code, or x is a namespace, class, struct or enum defined in a
file that has y. CMake options and functions count where the build defines them. Every `src/...`, `tests/...`,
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


def texts_of(files):
    return {f: f.read_text(errors="replace") for f in files if f.is_file() and f.suffix in kinds}


def words_of(texts):
    found = set()
    for text in texts.values():
        found.update(re.findall(r"[A-Za-z_][A-Za-z_0-9]*", text))
    return found


def under(*folders):
    return [f for folder in folders for f in (root / folder).rglob("*")]


program_texts = texts_of(under("src"))
kit_texts = texts_of(under("tests", "bench", "fuzz", "scripts"))
program = words_of(program_texts)
build = words_of(texts_of([root / "CMakeLists.txt", *under("cmake")])) | words_of(
    texts_of(f for f in under("src", "tests", "bench", "fuzz") if f.name == "CMakeLists.txt"))
kit = words_of(kit_texts)


def qualified_in(name, texts):
    """`a::b::c` names what the code has: each `x::y` in it is written so in the code, or x is a
    namespace, class, struct or enum defined in a file that has the word y. A name is never taken
    by its last part alone (`Nowhere::Whole` is not `Whole`)."""
    parts = name.split("::")
    for x, y in zip(parts, parts[1:]):
        written = re.compile(rf"\b{re.escape(x)}\s*::\s*{re.escape(y)}\b")
        defines = re.compile(rf"\b(?:namespace|class|struct|union|enum(?:\s+class)?)\s+{re.escape(x)}\b")
        if not any(written.search(t) or (defines.search(t) and re.search(rf"\b{re.escape(y)}\b", t)) for t in texts.values()):
            return False
    return True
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
    if last in outside or (last in build and "::" not in name):
        return
    if last in program and qualified_in(name, program_texts):
        return
    # What the prose says, not the names it quotes: a name with "test" in it is no test's paragraph.
    prose = re.sub(r"`[^`]*`", "", block)
    if last in kit and about_tests.search(prose) and qualified_in(name, {**program_texts, **kit_texts}):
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
