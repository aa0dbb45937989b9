#!/usr/bin/env python3
"""Keeps the header-damage table whole, from the code itself.

A reader of a counted file is a function of src outside src/platform that takes a count from
record 1 of a counted record file, and every such count comes from the one header reader of
src/platform/recordheader.h. So a reader is a function (free, member, defined in its class,
inline in a header, or a lambda at namespace scope) whose body calls

- the header reader itself: readHeader(, checkHeader( or checkHeaderBytes( (offerUnfinishedAddMend
  takes what readHeader read, so its callers are among these), or
- a list reader that goes through it: a function of src/lists, declared in a header of src/lists,
  whose own body calls the header reader (found here, not listed: today ListFileDamage,
  SaveDamagedList and ItemsInUse). A list reader whose declaration ends in a defaulted
  `ListShape shape = {}` or `bool sizeCounted = false` reads the header only for a list whose size
  is counted: a call that leaves that argument out, or passes `false` or a one-field `{rows}`,
  reads no count (the languages and abbreviation lists) and makes no reader. Any other argument
  (`true`, a shape or flag held in a variable) does.

A function that only reads the bytes a file holds (HeldListBytes, a mend's question) takes no
count and is no reader; the functions it serves read the header themselves.

It checks the table of tests/reliability/headerdamage_test.cpp against them:

- each reader is named by a row of the table (a Reader's first list of names);
- each name of a row names exactly one function of src: "name", "Class::name", or
  "file.cpp:name" for a file's own helper whose short name other files use too.

Run from anywhere: scripts/check-damage-table.py [--list]. Prints what is wrong and exits 1;
exits 0 otherwise. --list prints each reader with why it is one and its row. scripts/test.sh
runs it before the build, next to check-two-copies-table.py."""
import re
import sys

from srcfunctions import functions, report, resolve, root, sources, strip, unattributed

table = root / "tests" / "reliability" / "headerdamage_test.cpp"

header_reader = re.compile(r"\b(readHeader|checkHeader|checkHeaderBytes)\s*\(")


def arguments(text, open_paren):
    """The top-level arguments of the call whose "(" stands at `open_paren`."""
    args, depth, start = [], 0, open_paren + 1
    pairs = {"(": ")", "{": "}", "[": "]"}
    for i in range(open_paren, len(text)):
        c = text[i]
        if c in pairs:
            depth += 1
        elif c in pairs.values():
            depth -= 1
            if depth == 0:
                last = text[start:i].strip()
                if last or args:
                    args.append(last)
                return args
        elif c == "," and depth == 1:
            args.append(text[start:i].strip())
            start = i + 1
    return args


def gates(readers):
    """For each list reader whose header read hangs on a defaulted last parameter, that
    parameter's position: {name: index}."""
    out = {}
    for rel, text in sources():
        if rel.parts[:2] != ("src", "lists") or rel.suffix != ".h":
            continue
        for name in readers:
            for m in re.finditer(r"\b%s\s*\(" % re.escape(name), text):
                params = arguments(text, m.end() - 1)
                if params and re.search(r"\b(ListShape\s+\w+\s*=\s*\{\s*\}|bool\s+sizeCounted\s*=\s*false)$",
                                        " ".join(params[-1].split())):
                    out[name] = len(params) - 1
    return out


def reads_count(text, m, gate):
    """Whether the call of a list reader matched by `m` reads a count (`gate`: see gates())."""
    if gate is None:
        return True
    args = arguments(text, m.end() - 1)
    if len(args) <= gate:
        return False
    flag = " ".join(args[gate].split())
    return not (flag == "false" or re.fullmatch(r"\{[^,{}]*\}", flag))


def list_readers(funcs):
    """The list readers of src/lists: {name: gate position or None}."""
    names = set()
    for (file, qual), spans in funcs.items():
        if not file.startswith("src/lists/") or "::" in qual:
            continue
        if any(header_reader.search(text[s:e]) for s, e, text in spans):
            names.add(qual)
    declared = set()
    for rel, text in sources():
        if rel.parts[:2] == ("src", "lists") and rel.suffix == ".h":
            declared |= {n for n in names if re.search(r"\b%s\s*\(" % re.escape(n), text)}
    g = gates(declared)
    return {n: g.get(n) for n in sorted(declared)}


def readers(funcs):
    """Every reader of a counted file: {(file, name): why}."""
    lists = list_readers(funcs)
    calls = re.compile(r"\b(%s)\s*\(" % "|".join(map(re.escape, lists))) if lists else None
    out = {}
    for key, spans in funcs.items():
        why = set()
        for start, end, text in spans:
            for m in header_reader.finditer(text, start, end):
                why.add(m.group(1))
            if calls:
                for m in calls.finditer(text, start, end):
                    # A list reader's own overloads and their calls of each other are the list reader.
                    if m.group(1) != key[1] and reads_count(text, m, lists[m.group(1)]):
                        why.add(m.group(1))
        if why:
            out[key] = sorted(why)
    return out


def rows():
    """The names of each row of the table."""
    code = re.sub(r"//[^\n]*", "", table.read_text())
    return [re.findall(r"\"((?:[\w.]+:)?(?:\w+::)*\w+)\"", m.group(1))
            for m in re.finditer(r"\bReader\s*\{\s*\{([^{}]*)\}", code)]


def main():
    funcs = functions()
    sites = readers(funcs)
    problems = [f"{where}: a header read outside any function this check can name"
                for where in unattributed((header_reader,))]
    row_of, unnamed = resolve(rows() if table.exists() else [], funcs)
    problems += unnamed
    if "--list" in sys.argv:
        for key in sorted(sites):
            print(f"reader {key[0]}: {key[1]} ({', '.join(sites[key])}) | row {row_of.get(key, 'NONE')}")
        return 0
    return report(problems, sites, row_of, table)


if __name__ == "__main__":
    sys.exit(main())
