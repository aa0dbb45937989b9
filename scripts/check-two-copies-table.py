#!/usr/bin/env python3
"""Keeps the two-copies table whole: every function of src that saves through the two-copies
mechanism (writeIfAsShown and its forms, writeRunsIfAsShown, saveOverAnother), takes a record
file's lock (lock(), lockOrJoin()), or writes a record file must be named in tests/reliability/twocopies_test.cpp,
as a row of its table (a row's names), in kNoRow (writers that save nothing read before: an
append under the lock, a file made whole, a helper whose callers have rows; with why). A writer
listed in kHelpers writes for its callers: each function that calls it must be named too.

Run from anywhere: scripts/check-two-copies-table.py [--list]. Prints each function the table
does not name and exits 1; exits 0 otherwise. --list prints every function found, with why.
scripts/test.sh runs it before the build."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
table = root / "tests" / "reliability" / "twocopies_test.cpp"

mechanism = re.compile(r"\b(writeIfAsShown\w*|writeRunsIfAsShown|saveOverAnother)\s*\(")
# A record file's lock; a weak pointer's lock() is assigned, never called on its own.
locking = re.compile(r"(?<![=(]\s)(?<![=(])\b\w+(\.|->)(lock|lockOrJoin)\(\)")
reading = re.compile(r"(\.|->)(read|readHeld)\(\s*[\w.>+-]+\s*,")
# A record file written: a record (two arguments, unlike a QFile's write), a run, or whole.
writing = re.compile(r"(\.|->)(write|writeRun)\(\s*[^,()]+(\([^()]*\))?\s*,|(\.|->)replaceWhole\(|"
                     r"\b(writeLeadingRecords|writeRecordsWhole|writeWholeFile|writeWholeHostFile)\(")
# A definition starts at the line's start: a return type, the name, its parameters.
definition = re.compile(r"^(?:[\w:<>,*&\s]+?[\s*&])?((?:\w+::)*~?\w+)\s*\([^;]*$")


def functions(path):
    """(name, body) for each top-level function of a source file."""
    lines = path.read_text(errors="replace").splitlines()
    name, depth, body = None, 0, []
    for line in lines:
        if depth == 0 or name is None:
            m = definition.match(line)
            if m and not line.startswith((" ", "\t", "#", "//")) and m.group(1) not in {"if", "for", "while", "switch", "return"}:
                name, body = m.group(1), []
        # Braces of namespaces do not count: their bodies hold the functions.
        if re.match(r"^(namespace\b.*|\s*extern\s+\"C\"\s*)\{\s*$", line) or line.startswith("} // namespace"):
            continue
        stripped = re.sub(r"//.*|\"(\\.|[^\"\\])*\"|'(\\.|[^'\\])*'", "", line)
        body.append(line)
        depth += stripped.count("{") - stripped.count("}")
        if depth <= 0 and "}" in stripped and name:
            yield name, "\n".join(body)
            name, depth, body = None, 0, []


def helpers():
    """The writers the table lists in kHelpers: each caller of one is a path of its own."""
    if not table.exists():
        return []
    m = re.search(r"kHelpers\[\]\s*=\s*\{(.*?)\};", table.read_text(), re.S)
    return re.findall(r"\"(\w+)\"", m.group(1)) if m else []


def found():
    out = {}
    called = {h: re.compile(r"(?<![\w.>:])" + h + r"\s*\(") for h in helpers()}
    for f in sorted((root / "src").rglob("*.cpp")):
        if f.parent.name == "platform" and f.parent.parent.name == "src":
            continue  # the mechanism itself
        for name, body in functions(f):
            why = []
            if mechanism.search(body):
                why.append("mechanism")
            if locking.search(body):
                why.append("lock")
            if writing.search(body):
                why.append("read+write" if reading.search(body) else "write")
            for h, call in called.items():
                if call.search(body) and name.split("::")[-1] != h:
                    why.append(f"calls {h}")
            if why:
                short = name.split("::")[-1]
                out.setdefault(short, []).append(f"{f.relative_to(root)}: {', '.join(why)}")
    return out


def main():
    funcs = found()
    if "--list" in sys.argv:
        for name in sorted(funcs):
            print(name, "|", "; ".join(funcs[name]))
        return 0
    named = set(re.findall(r"\"(\w+)\"", table.read_text())) if table.exists() else set()
    missing = [f"{name} ({'; '.join(where)})" for name, where in sorted(funcs.items()) if name not in named]
    for m in missing:
        print(f"{table.relative_to(root)} has no row for {m}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
