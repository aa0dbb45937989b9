#!/usr/bin/env python3
"""Keeps the two-copies table whole, from the code itself.

Every write of a record file outside the platform layer either goes through the two-copies
mechanism (plat::writeIfAsShown and its forms, writeRunsIfAsShown, saveOverAnother, saveEntriesOverAnother) or says at
its call site why it needs none, as the plat::Unshown argument the raw writers of
src/platform/recordfile.h require (the compiler finds a write that says nothing). This script
finds every function of src (free, member, defined in its class, inline in a header, or a lambda
at namespace scope) that calls the mechanism or writes with Unshown::Compared (the rest of a
guarded save), and checks the table of tests/reliability/twocopies_test.cpp against them:

- each such function is named by a row of the table (a Row's first list of names, or the two
  names a block() row gives);
- each name of a row names exactly one function of src: "name", or "Class::name" (or
  "file.cpp:name") where a short name is not enough (a new function named like a row's never
  passes for it);
- the table keeps no hand-written list of exceptions (kNoRow, kHelpers): the reasons are in the
  code, as Unshown tags.

Run from anywhere: scripts/check-two-copies-table.py [--list]. Prints what is wrong and exits 1;
exits 0 otherwise. --list prints each guarded function with its row, then every tagged raw write
with its reason, by function. scripts/test.sh runs it before the build."""
import re
import sys

from srcfunctions import functions, report, resolve, root, unattributed

table = root / "tests" / "reliability" / "twocopies_test.cpp"

mechanism = re.compile(r"\b(writeIfAsShown\w*|writeRunsIfAsShown|saveOverAnother|saveEntriesOverAnother)\s*\(")
compared = re.compile(r"\bUnshown::Compared\b")
tag = re.compile(r"\bUnshown::(\w+)\b")


def guarded(funcs):
    """The functions that save what was shown: {(file, name): why}."""
    out = {}
    for key, spans in funcs.items():
        why = set()
        for start, end, text in spans:
            body = text[start:end]
            # A function's own lambdas bound by name are functions of their own only at namespace level.
            if mechanism.search(body):
                why.add("the two-copies mechanism")
            if compared.search(body):
                why.add("Unshown::Compared")
        if why:
            out[key] = sorted(why)
    return out


def rows():
    """The names of each row of the table, and whether a hand-written exception list remains."""
    text = table.read_text()
    code = re.sub(r"//[^\n]*", "", text)
    names = []
    for m in re.finditer(r"\bRow\s+\w+\s*\{\s*\{([^{}]*)\}", code):
        names.append(re.findall(r"\"((?:\w+::)*\w+)\"", m.group(1)))
    for m in re.finditer(r"\bblock\(\s*\"(\w+)\"\s*,\s*\"(\w+)\"", code):
        names.append([m.group(1), m.group(2)])
    lists = re.findall(r"\b(kNoRow|kHelpers)\b", code)
    return names, sorted(set(lists))


def main():
    funcs = functions()
    sites = guarded(funcs)
    problems = []
    for where in unattributed((mechanism, compared)):
        problems.append(f"{where}: a two-copies save outside any function this check can name")
    names, lists = rows() if table.exists() else ([], [])
    for l in lists:
        problems.append(f"{table.relative_to(root)} keeps {l}: a write's reason belongs at its call site (plat::Unshown)")
    row_of, unnamed = resolve(names, funcs)
    problems += unnamed
    if "--list" in sys.argv:
        for key in sorted(sites):
            print(f"guarded {key[0]}: {key[1]} ({', '.join(sites[key])}) | row {row_of.get(key, 'NONE')}")
        for key, spans in sorted(funcs.items()):
            tags = sorted({t for s, e, text in spans for t in tag.findall(text[s:e])} - {"Compared"})
            if tags:
                print(f"unshown {key[0]}: {key[1]} | {', '.join(tags)}")
        return 0
    return report(problems, sites, row_of, table)


if __name__ == "__main__":
    sys.exit(main())
