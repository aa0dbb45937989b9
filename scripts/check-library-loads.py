#!/usr/bin/env python3
"""Keeps every file a library opens by its name behind the one gate, from the code itself.

A picture reader (QPixmap, QImage, QImageReader, QMovie, QIcon), the media player (QMediaPlayer's
setSource), the PDF reader (QPdfDocument::load), a printer or recorder writing a file
(setOutputFileName, setOutputLocation) would wait for ever on a pipe at the path, read a folder,
or follow a link out of the drive. Such a call is given plat::LibraryFile's libraryPath()
(src/platform/libraryfile.h), which is empty unless a regular file stands at the place; the media
seam's own setSource (plat::MediaPlayer) goes through it for every player. This script finds every
such call in src and fails for one whose path does not come from libraryPath() and that is not in
the table below, which says why that call is given no path of the data or of the teacher. A row
that names no call any more fails too, so that the table stays the code's.

Run from anywhere: scripts/check-library-loads.py [--list]. Prints what is wrong and exits 1;
exits 0 otherwise. --list prints every call found. scripts/test.sh runs it before the build."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
src = root / "src"
GATE = "libraryPath()"

# (file under src, the call as written, spaces dropped): why it is given no path of the data.
NOT_A_PLACE = {
    ("dictionary/dicarrows.cpp", "QPixmappm(size)"): "a blank picture of a size, drawn on",
    ("dictionary/pronpictures.cpp", "QImageimg(80,99,QImage::Format_RGB32)"): "a blank picture of a size, drawn on",
    ("media/f1206pic.cpp", "QPixmappm(kBuiltInWidth,kBuiltInHeight)"): "the built-in picture, drawn",
    ("qbank/f1203qab.cpp", "QPixmapp(76,61)"): "the tick, drawn",
    ("shell/homepictures.cpp", "QPixmappm(size*dpr)"): "a blank picture of a size, drawn on",
    ("teaching/f1304orv.cpp", "QPixmappm(780,270)"): "the built-in picture, drawn",
    ("dictionary/dicprint.cpp", "QImageout(QSize(shown.width(),int(std::lround((at.y()+whole.height())*ratio))),QImage::Format_ARGB32_Premultiplied)"):
        "a blank picture of a size, drawn on",
    ("teaching/f1304orv.cpp", "m_run.load(d)"): "the teaching day's run, loaded from a record read already",
    ("listforms/testlists.cpp", "m_test.load(*list,*this)"): "a test list's model, loaded from a list read already",
    ("platform/ui/printer.cpp", "setOutputFileName(m_file.path())"):
        "plat::BesideFile's own new file beside the target, which only replaces the target once written",
    ("platform/ui/printer.cpp", "p->setOutputFileName(host)"):
        "the print dialog's proposal, made only where LibraryFile finds a file or nothing",
    ("platform/media/qtrecorder.cpp", "recorder.setOutputLocation(QUrl::fromLocalFile(m->file->path()))"):
        "plat::BesideFile's own new file beside the recording's target",
}

# A constructor given something (not an empty picture) or a call that opens a file by name.
PICTURES = r"(?:QPixmap|QImage|QImageReader|QMovie|QIcon|QPicture|QSvgRenderer|QPdfDocument)"
# (A function of ours named with a capital (ArrowPicture) is declared with such a result, not made.)
CALLS = [
    re.compile(r"\b" + PICTURES + r"\s*(?:[a-z_]\w*\s*)?\((?!\s*\))"),
    # load and setFileName on something (our own functions of those names stand alone); a
    # printer's or player's own member call may stand alone.
    re.compile(r"(?:[A-Za-z_][\w]*(?:\[[^\]]*\])?(?:\(\))?\s*(?:\.|->)\s*)"
               r"(?:load|setFileName)\s*\((?!\s*\))|"
               r"(?:[A-Za-z_][\w]*(?:\[[^\]]*\])?(?:\(\))?\s*(?:\.|->)\s*)?"
               r"(?<![\w:])(?:setSource|setOutputFileName|setOutputLocation|setMedia)\s*\((?!\s*\))"),
]
# setFileName and setSource are the library's only in a file that has such a library.
LIBRARY_ONLY = {"setFileName": re.compile(r"\b(?:QImageReader|QMovie|QSvgRenderer)\b"),
                "setSource": re.compile(r"\bQ(?:MediaPlayer|SoundEffect|AudioDecoder)\b")}


def call_text(text, start):
    """The call from `start` to its closing parenthesis (None when it is a declaration's type alone)."""
    open_at = text.index("(", start)
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return text[start:i + 1]
    return text[start:]


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\])*"', '""', text)
    return re.sub(r"//[^\n]*", "", text)


def found():
    """Every library call in src: [(file, call without spaces, line)]."""
    out = []
    for path in sorted(list(src.rglob("*.cpp")) + list(src.rglob("*.h"))):
        text = strip_comments(path.read_text(errors="replace"))
        rel = path.relative_to(src).as_posix()
        for pattern in CALLS:
            for m in pattern.finditer(text):
                call = call_text(text, m.start())
                name = re.search(r"(\w+)\s*\($", m.group(0)).group(1) if m.re is CALLS[1] else ""
                if name in LIBRARY_ONLY and not LIBRARY_ONLY[name].search(text):
                    continue
                # A static member (QImageReader::allocationLimit) or a type in a template or signature.
                before = text[max(0, m.start() - 2):m.start()]
                if before.endswith("<") or before.endswith("::") or "::" in m.group(0):
                    continue
                flat = re.sub(r"\s+", "", call)
                out.append((rel, flat, text.count("\n", 0, m.start()) + 1))
    return out


def main():
    calls = found()
    if "--list" in sys.argv:
        for rel, call, line in calls:
            print(f"{rel}:{line}: {call}")
        return 0
    problems = []
    seen = set()
    for rel, call, line in calls:
        seen.add((rel, call))
        if GATE in call or (rel, call) in NOT_A_PLACE:
            continue
        problems.append(f"src/{rel}:{line}: {call} opens a path that did not pass plat::LibraryFile "
                        f"(give it LibraryFile(...).libraryPath(), or add a row saying why it names no file)")
    for key in NOT_A_PLACE:
        if key not in seen:
            problems.append(f"scripts/check-library-loads.py: the row {key} names no call any more")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
