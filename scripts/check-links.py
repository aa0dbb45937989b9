#!/usr/bin/env python3
"""Checks that every target_link_libraries under src/ keeps the direction docs/architecture.md
states: a library links only libraries listed above it in the table of libraries.

Run from anywhere: scripts/check-links.py. Prints each link that goes the wrong way, names a
library the table lacks, or joins a window library to another application's windows, and exits 1;
prints the order and exits 0 otherwise. scripts/test.sh runs it before the build."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent

# The table's rows in order; a row's first cell names one or more libraries in backticks, its
# second the folder they are built in, its last the Qt modules (one per library, " / " apart, or
# one for the whole row).
order = []
table_folder = {}
window_lib = set()  # libraries whose Qt cell names Widgets or Gui
doc = (root / "docs" / "architecture.md").read_text()
for line in doc.splitlines():
    if not line.startswith("| `kv_"):
        continue
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    libs = re.findall(r"`(kv_\w+)`", cells[0])
    order += libs
    folder = re.findall(r"`(src/[^`]*)`", cells[1])
    qt = [q.strip() for q in cells[-1].split("/")]
    for i, lib in enumerate(libs):
        table_folder[lib] = folder[0].rstrip("/") if folder else None
        kind = qt[i] if len(qt) == len(libs) else cells[-1]
        if "Widgets" in kind or "Gui" in kind:
            window_lib.add(lib)
rank = {lib: i for i, lib in enumerate(order)}

# Window libraries that belong to no application, named once in the architecture text.
shared = re.search(r"^Shared window libraries[^.]*\.", doc, re.M)
SHARED = set(re.findall(r"`(kv_\w+)`", shared.group(0))) if shared else set()

links = []  # (file, target, linked library)
built_in = {}  # library -> the folder under the root whose CMake file adds it
for cmake in sorted((root / "src").rglob("*")):
    if cmake.name != "CMakeLists.txt" and cmake.suffix != ".cmake":
        continue
    text = re.sub(r"#.*", "", cmake.read_text())
    for lib in re.findall(r"add_library\(\s*(kv_\w+)", text):
        built_in[lib] = cmake.parent.relative_to(root).as_posix()
    for target, body in re.findall(r"target_link_libraries\(\s*(\S+)\s+([^)]*)\)", text):
        for word in body.split():
            if word.startswith("kv_"):
                links.append((cmake.relative_to(root), target, word))

bad = []
for where, target, lib in links:
    if not target.startswith("kv_"):
        if lib not in rank:
            bad.append(f"{where}: {target} links {lib}, which the table does not list")
        continue  # programs link whatever they need
    if target not in rank or lib not in rank:
        bad.append(f"{where}: {target} -> {lib}: not in the table")
    elif rank[lib] >= rank[target]:
        bad.append(f"{where}: {target} -> {lib} goes up the table")

for lib, folder in sorted(built_in.items()):
    if lib not in rank:
        bad.append(f"{folder}: {lib} is built but the table does not list it")
    elif table_folder[lib] != folder and not (table_folder[lib] or "").startswith(folder + "/"):
        bad.append(f"{folder}: {lib} is built here but the table puts it in {table_folder[lib]}")

# Each window library belongs to the application of its folder under src/ (src/books/... is
# "books"); the composition root (src/app) and the shared window libraries belong to none.
APP = {}
for lib, folder in built_in.items():
    app = pathlib.PurePosixPath(folder).parts[1]
    if lib in window_lib and lib not in SHARED and app != "app":
        APP[lib] = app
for where, target, lib in links:
    if target in APP and lib in APP and APP[target] != APP[lib]:
        bad.append(f"{where}: {target} links {lib}, another application's windows")

for b in bad:
    print(b)
if bad:
    sys.exit(1)
print(" -> ".join(order))
print(f"{len(links)} links checked; window libraries by application: "
      + ", ".join(f"{lib} ({app})" for lib, app in sorted(APP.items())))
