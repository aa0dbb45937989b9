#!/usr/bin/env python3
"""Keeps every box of several lines the suite makes the platform layer's, from the code itself.

Qt's own QPlainTextEdit, QTextEdit and QTextBrowser end the program on Debian 12's Qt when a paste
finds nothing copied; plat::TextArea and plat::RichTextArea (src/platform/ui/textarea.h) take a
paste only of text. This script fails on one of Qt's made anywhere else in src: by `new`, by
std::make_unique or make_shared, as a variable, member or container element by value, as a
temporary, as a base class, or in a Designer file. Pointers to them, casts and their enums are
no such making.

Run from anywhere: scripts/check-text-boxes.py [--root DIR] (a tree with src/ in it, this repo by
default). Prints each place found and exits 1; exits 0 otherwise. scripts/test.sh runs it before
the build."""
import pathlib
import re
import sys

BOXES = r"(?:QPlainTextEdit|QTextEdit|QTextBrowser)"
# The platform layer's own boxes, made from Qt's.
PLATFORM = {"platform/ui/textarea.h", "platform/ui/textarea.cpp"}

MADE = [
    ("made by new", re.compile(r"\bnew\s+(?:::)?" + BOXES + r"\b")),
    ("made by make_unique or make_shared", re.compile(r"\bmake_(?:unique|shared)\s*<\s*(?:const\s+)?" + BOXES + r"\s*>")),
    ("a base class", re.compile(r"(?:\bpublic|\bprotected|\bprivate|[:,])\s*(?:virtual\s+)?" + BOXES + r"\s*(?:[{,]|$)", re.M)),
    # `QTextEdit box(parent);`, `QTextEdit box;`, a member, a parameter or a return by value.
    ("made by value", re.compile(r"(?<![\w:])(?:const\s+)?" + BOXES + r"\s+(?!const\b)[A-Za-z_]\w*\s*(?:[;({=,)\[]|$)", re.M)),
    ("made by value in a container", re.compile(r"<\s*(?:const\s+)?" + BOXES + r"\s*[,>]")),
    ("made as a temporary", re.compile(r"(?<![\w:<~&*])" + BOXES + r"\s*[({]")),
]
mentioned = re.compile(BOXES)
DESIGNER = re.compile(r"""<widget\s+class\s*=\s*["']""" + BOXES + r"""["']""")

comment = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
string = re.compile(r'"(?:\\.|[^"\\\n])*"')
directive = re.compile(r"^[ \t]*#[^\n]*", re.M)


def blank(m):
    """The match turned to blanks, its line breaks kept, so that line numbers stay."""
    return re.sub(r"[^\n]", " ", m.group(0))


def found(src):
    """Every place a box of Qt's own is made under src: [(file, line, how)]."""
    out = []
    for path in sorted(src.rglob("*")):
        if not path.is_file():
            continue
        rel = path.relative_to(src).as_posix()
        if rel in PLATFORM:
            continue
        if path.suffix == ".ui":
            text = path.read_text(errors="replace")
            for m in DESIGNER.finditer(text):
                out.append((rel, text.count("\n", 0, m.start()) + 1, "made in a Designer file"))
            continue
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc", ".cxx"):
            continue
        text = path.read_text(errors="replace")
        if not mentioned.search(text):
            continue
        code = directive.sub(blank, string.sub(blank, comment.sub(blank, text)))
        lines = set()
        for how, pattern in MADE:
            for m in pattern.finditer(code):
                line = code.count("\n", 0, m.start()) + 1
                if line not in lines:
                    lines.add(line)
                    out.append((rel, line, how))
    return sorted(out)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    if "--root" in sys.argv:
        root = pathlib.Path(sys.argv[sys.argv.index("--root") + 1]).resolve()
    places = found(root / "src")
    for rel, line, how in places:
        print(f"src/{rel}:{line}: a box of several lines of Qt's own {how}: make a plat::TextArea or "
              f"plat::RichTextArea (platform/ui/textarea.h), which takes a paste only of text")
    return 1 if places else 0


if __name__ == "__main__":
    sys.exit(main())
