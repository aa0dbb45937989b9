#!/usr/bin/env python3
"""Keeps the header-damage table whole, from the code itself.

A reader of a counted file is a function of src outside src/platform that takes a count from
record 1 of a counted record file, and every such count comes from the one header reader of
src/platform/recordheader.h. So a reader is a function (free, member, defined in its class,
inline in a header, or a lambda at namespace scope) that

- calls the header reader itself: readHeader(, checkHeader( or checkHeaderBytes(
  (offerUnfinishedAddMend takes what readHeader read, so its callers are among these), or
- reaches it through another: calls a reader, however many calls lie between it and the header
  reader (CheckDictWord -> FindDictWordAny -> findWord -> ScanLetterFile -> checkHeader), when
  it is one of the records and routines: a source of a library whose Qt cell in
  docs/architecture.md's table of libraries is Core. A window reaches a file only through a
  routine, whose row runs it; so do a window's event handlers kept on its model below it (the
  members of a class of ...Handlers), which the window's tests press as a user does. The calls
  are found from the names alone (srcfunctions.calls: a file's own helper by its file, a member
  by its class named where it is called).
- A reader whose definition or declaration ends in a defaulted `ListShape shape = {}` or
  `bool sizeCounted = false` reads the header only for a list whose size is counted: a call that
  leaves that argument out, or passes `false` or a one-field `{rows}`, reads no count (the
  languages and abbreviation lists, the test lists) and makes no reader of its caller. Any other
  argument (`true`, a shape or flag held in a variable) does.

A function that only reads the bytes a file holds (HeldListBytes, a mend's question) takes no
count and is no reader; the functions it serves read the header themselves.

It checks the table of tests/reliability/headerdamage_test.cpp against them:

- each reader is named by a row of the table (a Reader's first list of names), one whose run
  goes through it;
- each name of a row names exactly one function of src: "name", "Class::name", or
  "file.cpp:name" for a file's own helper whose short name other files use too.

Run from anywhere: scripts/check-damage-table.py [--list]. Prints what is wrong and exits 1;
exits 0 otherwise. --list prints each reader with why it is one (the header reader, or the
readers it calls) and its row. scripts/test.sh runs it before the build, next to
check-two-copies-table.py."""
import re
import sys

from srcfunctions import calls, definition_head, functions, report, resolve, root, sources, unattributed, window_sources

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


gated_parameter = re.compile(r"\b(ListShape\s+\w+\s*=\s*\{\s*\}|bool\s+sizeCounted\s*=\s*false)$")


def gates(funcs):
    """For each function whose header read hangs on a defaulted last parameter (`ListShape shape
    = {}`, `bool sizeCounted = false`), as its definition or a header's declaration of it says,
    that parameter's position: {function: index}."""
    declared = {}
    for rel, text in sources():
        if rel.suffix != ".h":
            continue
        for m in re.finditer(r"\b(\w+)\s*\(", text):
            params = arguments(text, m.end() - 1)
            if params and gated_parameter.search(" ".join(params[-1].split())):
                declared[m.group(1)] = len(params) - 1
    out = {}
    for key, spans in funcs.items():
        start, _, text = spans[0]
        head = definition_head(text, start)
        close = head.rfind(")")
        depth, open_paren = 0, -1
        for i in range(close, -1, -1):
            depth += {")": 1, "(": -1}.get(head[i], 0)
            if depth == 0:
                open_paren = i
                break
        params = arguments(head, open_paren) if open_paren >= 0 else []
        if params and gated_parameter.search(" ".join(params[-1].split())):
            out[key] = len(params) - 1
        elif "::" not in key[1] and key[1] in declared:
            out[key] = declared[key[1]]
    return out


def reads_count(text, open_paren, gate):
    """Whether a call of a reader whose "(" stands at `open_paren` reads a count (`gate`: see gates())."""
    if gate is None:
        return True
    args = arguments(text, open_paren)
    if len(args) <= gate:
        return False
    flag = " ".join(args[gate].split())
    return not (flag == "false" or re.fullmatch(r"\{[^,{}]*\}", flag))


def readers(funcs):
    """Every reader of a counted file: {(file, name): why}."""
    out = {}
    for key, spans in funcs.items():
        why = {m.group(1) for start, end, text in spans for m in header_reader.finditer(text, start, end)}
        if why:
            out[key] = sorted(why)
    direct = set(out)
    gate = gates(funcs)

    def keep(callee, text, paren):
        return callee not in gate or reads_count(text, paren, gate[callee])

    called_by = calls(funcs, keep)
    windows = window_sources()

    def window(key):
        # A window's event handlers kept on its model below it (a class of ...Handlers) are the
        # window's: its tests press them as a user does.
        return key[0] in windows or re.search(r"(^|::)\w*Handlers::", key[1]) is not None

    frontier = sorted(direct)
    while frontier:
        reached = []
        for callee in frontier:
            for caller, name in sorted(called_by.get(callee, {}).items()):
                # Only the records and routines: a window reaches a file through a routine,
                # whose row runs it.
                if caller in direct or window(caller):
                    continue
                if caller not in out:
                    out[caller] = []
                    reached.append(caller)
                if name not in out[caller]:
                    out[caller].append(name)
        frontier = reached
    return {key: sorted(why) for key, why in out.items()}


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
