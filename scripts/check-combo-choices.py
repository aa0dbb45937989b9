#!/usr/bin/env python3
"""Keeps every drop-down list's choice under the one rule, from the code itself.

A list whose choice acts (opens a window, starts something, asks or writes) is connected through
plat::onChosen, or plat::onEntry where its entries show what lies under them as they are stepped
onto (src/platform/ui/controls.h): stepping over it by the arrow keys, the wheel or a typed letter
then never reaches what it does. This script finds every other connection to a QComboBox's signals
in src and fails for one not in the table below, which says for each why stepping may reach it:
its handler only shows or lists something, or the list never steps. A row that names no
connection any more fails too, so that the table stays the code's.

Run from anywhere: scripts/check-combo-choices.py [--list]. Prints what is wrong and exits 1;
exits 0 otherwise. --list prints every connection found. scripts/test.sh runs it before the build."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
src = root / "src"
# The rule itself connects to the lists it is given.
rule = src / "platform" / "ui" / "controls.cpp"

# (file under src, the list as the connection names it, signal): why stepping may reach it.
LIVE = {
    ("books/f1205bks.cpp", "m_views[size_t(level - 1)]->box()", "currentTextChanged"):
        "the selection model follows what each box shows; it opens, asks and writes nothing",
    ("dictionary/f0601dic.cpp", "cmbword", "editTextChanged"): "keeps the word typed",
    ("dictionary/f0601dic.cpp", "cmbword", "activated"):
        "searches only for a word picked in the open list (WordBox::picking); a step returns",
    ("dictionary/f0607gra.cpp", "cmbpno", "activated"):
        "sets the letter the examples will start from; nothing opens until the examples are asked for",
    ("formats/formatdialog.cpp", "box", "activated"):
        "its lists never step: PickOnEnter opens the list for the arrows, a letter and the wheel",
    ("media/f1212hlp.cpp", "cmbscrlan", "activated"): "shows the text in the chosen font",
    ("papers/f0901hdr.cpp", "cmb1[0]", "activated"): "shows the heading in the chosen font",
    ("papers/f0901hdr.cpp", "cmbfsize", "activated"): "shows the heading at the chosen size",
    ("papers/f0904mnu.cpp", "c", "editTextChanged"): "keeps the text typed in the paper's grid",
    ("papers/f0904mnu.cpp", "box", "activated"):
        "the class, subject, set, lesson and menu lists (fills) only list what is under them",
    ("qbank/f1203qab.cpp", "cmbuno2", "activated"): "its handler does nothing",
    ("qbank/f1203qab.cpp", "cmbmenu", "activated"): "lists the menu's questions",
    ("qbank/f1203qab.cpp", "cmbqno", "activated"): "shows the question",
    ("shell/f10011sta.cpp", "drv11", "currentTextChanged"): "tells the folder list which drive to show",
    ("teaching/f1311orj.cpp", "cmbuno", "activated"): "lists the lesson's menus",
    ("teaching/f1311orj.cpp", "cmbmenu", "activated"):
        "lists the menu's question numbers (E-BOOKS' page rows, chosen elsewhere, are cleared)",
}

connection = re.compile(r"\bconnect\(\s*(?P<list>(?:[^,()]|\([^()]*\))+?)\s*,\s*&QComboBox::(?P<signal>\w+)")
old_style = re.compile(r"SIGNAL\(\s*(activated|currentIndexChanged|currentTextChanged|textActivated|editTextChanged|highlighted|textHighlighted)\b")


def found():
    """Every connection to a list's signal in src: [(file, list, signal, line)]."""
    out = []
    for path in sorted(list(src.rglob("*.cpp")) + list(src.rglob("*.h"))):
        if path == rule:
            continue
        text = path.read_text(errors="replace")
        rel = path.relative_to(src).as_posix()
        for m in connection.finditer(text):
            out.append((rel, " ".join(m.group("list").split()), m.group("signal"), text.count("\n", 0, m.start()) + 1))
        for m in old_style.finditer(text):
            out.append((rel, "?", m.group(1), text.count("\n", 0, m.start()) + 1))
    return out


def main():
    conns = found()
    if "--list" in sys.argv:
        for rel, lst, sig, line in conns:
            why = LIVE.get((rel, lst, sig))
            print(f"src/{rel}:{line}: {lst} {sig} | {why or 'NOT IN THE TABLE'}")
        return 0
    problems = []
    seen = set()
    for rel, lst, sig, line in conns:
        key = (rel, lst, sig)
        seen.add(key)
        if key not in LIVE:
            problems.append(f"src/{rel}:{line}: {lst} is connected to QComboBox::{sig} directly: a list whose choice acts goes "
                            f"through plat::onChosen or plat::onEntry; one that only shows needs its row, and why, in {pathlib.Path(__file__).name}")
    for key in sorted(set(LIVE) - seen):
        problems.append(f"{pathlib.Path(__file__).name}: the row for src/{key[0]}: {key[1]} {key[2]} names no connection")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) with the drop-down lists' connections")
        return 1
    print(f"{len(conns)} direct connections to drop-down lists, each with its reason")
    return 0


if __name__ == "__main__":
    sys.exit(main())
