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

# The table's rows in order; a row's first cell names one or more libraries in backticks.
order = []
for line in (root / "docs" / "architecture.md").read_text().splitlines():
    if not line.startswith("| `kv_"):
        continue
    first = line.split("|")[1]
    order += re.findall(r"`(kv_\w+)`", first)
rank = {lib: i for i, lib in enumerate(order)}

links = []  # (file, target, linked library)
for cmake in sorted((root / "src").rglob("*")):
    if cmake.name != "CMakeLists.txt" and cmake.suffix != ".cmake":
        continue
    text = re.sub(r"#.*", "", cmake.read_text())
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

# Which application each window library belongs to; the shared window libraries (platform_ui,
# formats_forms, listforms_forms, media_countdown) belong to none.
APP = {
    "kv_dictionary_forms": "dictionary", "kv_dictionary_extras_forms": "dictionary", "kv_dictionary_data": "dictionary",
    "kv_books_forms": "books", "kv_reader_forms": "reader", "kv_reader_window": "reader",
    "kv_media_forms": "media", "kv_media_docforms": "media", "kv_teaching_forms": "teaching",
    "kv_qbank_forms": "qbank", "kv_papers_forms": "papers", "kv_papers_paperforms": "papers",
    "kv_upload_forms": "upload", "kv_shell_forms": "shell", "kv_pwdutil_forms": "pwdutil",
}
for where, target, lib in links:
    if target in APP and lib in APP and APP[target] != APP[lib]:
        bad.append(f"{where}: {target} links {lib}, another application's windows")

for b in bad:
    print(b)
if bad:
    sys.exit(1)
print(" -> ".join(order))
print(f"{len(links)} links checked")
