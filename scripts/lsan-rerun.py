#!/usr/bin/env python3
"""Which failed CTest entries may run once more: only those whose own output shows every test of
the program passed and then LeakSanitizer's tracer crashing at its exit.

Reads CTest's Testing/Temporary/LastTestsFailed.log and LastTest.log in the folder given. Prints
the failed entries' numbers, comma-separated, and exits 0 when every failed entry is such a crash;
otherwise names the failures that are not and exits 1, so a real failure (a race included) is never
turned green by a second run."""
import re
import sys
from pathlib import Path

TRACER = "LeakSanitizer has encountered a fatal error"
PASSED = re.compile(r"^\[  PASSED  \] \d+ tests?\.", re.M)
FAILED = re.compile(r"^\[  FAILED  \]", re.M)


def outputs(log: str) -> dict[str, str]:
    """Each entry's output as CTest logged it, by name."""
    found = {}
    for m in re.finditer(r'^\d+/\d+ Test: ([^\n]*)\n.*?^Output:\n-+\n(.*?)^<end of output>$', log,
                         re.M | re.S):
        found[m.group(1)] = m.group(2)
    return found


def tracer_crash_only(output: str) -> bool:
    passed = PASSED.search(output)
    crash = output.find(TRACER)
    return passed is not None and crash > passed.end() and not FAILED.search(output)


def main() -> int:
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "Testing/Temporary")
    failed_log = folder / "LastTestsFailed.log"
    if not failed_log.exists():
        print("lsan-rerun: no failed tests were logged", file=sys.stderr)
        return 1
    failed = [line.split(":", 1) for line in failed_log.read_text().splitlines() if ":" in line]
    logged = outputs((folder / "LastTest.log").read_text(errors="replace"))
    other = [name for _, name in failed if not tracer_crash_only(logged.get(name, ""))]
    if not failed or other:
        for name in other:
            print(f"lsan-rerun: {name} failed by itself, not only by the tracer's crash",
                  file=sys.stderr)
        return 1
    print(",".join(number for number, _ in failed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
