"""The functions of src, found from the source itself: what the table checks
(check-two-copies-table.py, check-damage-table.py) share.

functions() gives every function of src outside the platform layer (free, member, defined in its
class, inline in a header, or a lambda at namespace or class scope) with its stripped body;
resolve() matches the names of a table's rows to them: "name", "Class::name" where a short name is
not enough, or "file.cpp:name" for a file's own helper whose name other files use too."""
import pathlib
import re

root = pathlib.Path(__file__).resolve().parent.parent


def strip(text):
    """The source with comments, string and character literals and preprocessor lines blanked
    (newlines kept, so that offsets and lines stay)."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            j = i
            while j < n and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                # A digit separator stands inside a number (1'000), never after a literal's
                # prefix (u'0', L'x'): the token it stands in starts with a digit.
                k = i
                while k > 0 and (text[k - 1].isalnum() or text[k - 1] in "_'"):
                    k -= 1
                if text[k].isdigit():
                    out.append(" ")
                    i += 1
                    continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


name_before = re.compile(r"((?:[\w~]+\s*(?:<[^<>]*>)?\s*::\s*)*(?:operator\s*(?:\(\s*\)|[^\w\s(]+|\s\w+)|~?\w+))\s*$")
init_list = re.compile(r"\)\s*(?:const\s*)?(?:noexcept\s*)?:(?!:)")


def function_name(prefix):
    """The name a function definition's header gives, or None."""
    cut = init_list.search(prefix)
    head = prefix[:cut.start() + 1] if cut else prefix
    end = head.rfind(")")
    if end < 0:
        return None
    depth = 0
    for k in range(end, -1, -1):
        if head[k] == ")":
            depth += 1
        elif head[k] == "(":
            depth -= 1
            if depth == 0:
                m = name_before.search(head[:k])
                if not m:
                    return None
                name = re.sub(r"\s+", "", m.group(1))
                name = re.sub(r"<[^<>]*>", "", name)
                if name.split("::")[-1] in {"if", "for", "while", "switch", "return", "catch", "sizeof", "decltype",
                                            "alignas", "static_assert"}:
                    return None
                return name
    return None


def scopes(text):
    """(qualified name, start offset, end offset) of every function defined at namespace or
    class level of a stripped source, lambdas bound at namespace or class level included."""
    frames = []  # (kind, name, start)
    found = []
    stmt = 0
    for i, c in enumerate(text):
        if c == ";" and not any(k in ("func", "block", "init") for k, _, _ in frames):
            stmt = i + 1
        elif c == "{":
            in_code = any(k in ("func", "block", "init") for k, _, _ in frames)
            prefix = text[stmt:i]
            flat = " ".join(prefix.split())
            if in_code:
                frames.append(("block", None, i))
                continue
            classes = [nm for k, nm, _ in frames if k == "class" and nm]
            if re.search(r"\bnamespace\b[\w\s:]*$", flat) or re.fullmatch(r"extern\s*\"\s*\"", flat):
                frames.append(("ns", None, i))
            elif re.search(r"\benum\b", flat) and "(" not in flat:
                frames.append(("init", None, i))
            elif re.search(r"\b(class|struct|union)\b", flat) and "(" not in flat and "=" not in flat:
                m = re.search(r"\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?(\w+)", flat)
                frames.append(("class", m.group(1) if m else None, i))
            elif (lam := re.search(r"(\w+)\s*(?:=|\{)\s*(?:\[\[[^\]]*\]\]\s*)?\[[^\]]*\]", flat)) and not re.search(r"\boperator\b", flat):
                frames.append(("func", "::".join(classes + [lam.group(1)]), i))
            elif (cut := init_list.search(prefix)) and re.search(r"\w\s*$", prefix[cut.end():]) and "(" not in prefix[cut.end():].split(",")[-1]:
                frames.append(("init", None, i))  # a member's braces in a constructor's initialiser list
                frames[-1] = ("ctorinit", None, i)
            elif "(" in flat and (name := function_name(prefix)):
                frames.append(("func", "::".join(classes + [name]), i))
            else:
                frames.append(("init", None, i))
        elif c == "}":
            if not frames:
                continue
            kind, name, start = frames.pop()
            if kind == "func":
                found.append((name, start, i))
            if kind == "ctorinit":
                continue
            if not any(k in ("func", "block", "init") for k, _, _ in frames):
                stmt = i + 1
    return found


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def sources():
    """(path relative to the root, stripped text) of every source of src outside the platform layer."""
    for f in sorted(list((root / "src").rglob("*.cpp")) + list((root / "src").rglob("*.h"))):
        rel = f.relative_to(root)
        if rel.parts[:2] == ("src", "platform"):
            continue  # the mechanisms themselves
        yield rel, strip(f.read_text(errors="replace"))


def functions():
    """Every function of src outside the platform layer: {(file, name): [(start, end, stripped text)]}."""
    out = {}
    for rel, text in sources():
        for name, start, end in scopes(text):
            out.setdefault((str(rel), name), []).append((start, end, text))
    return out


def calling(funcs, pattern):
    """The functions whose body matches `pattern`: {(file, name): sorted matched names}."""
    out = {}
    for key, spans in funcs.items():
        hits = {m.group(1) for start, end, text in spans for m in pattern.finditer(text[start:end])}
        if hits:
            out[key] = sorted(hits)
    return out


def unattributed(patterns):
    """Matches of any of `patterns` outside every function this module can name: "file:line"."""
    out = []
    for rel, text in sources():
        spans = scopes(text)
        for pattern in patterns:
            for m in pattern.finditer(text):
                if not any(s <= m.start() <= e for _, s, e in spans):
                    out.append(f"{rel}:{line_of(text, m.start())}")
    return out


def matches(name, key):
    """Whether a row's name names the function `key` ((file, qualified name))."""
    if ":" in name.replace("::", ""):
        file, _, short = name.partition(":")
        return pathlib.PurePath(key[0]).name == file and matches(short, key)
    qual = key[1]
    return qual == name or qual.endswith("::" + name)


def resolve(rows, funcs):
    """Each function a row names, with the row ("/"-joined names), and what is wrong: a name that
    names no function of src, or more than one."""
    row_of, problems = {}, []
    for row in rows:
        for name in row:
            hits = [key for key in funcs if matches(name, key)]
            if not hits:
                problems.append(f"the row of {'/'.join(row)} names {name}, which is no function of src")
            elif len(hits) > 1:
                problems.append(f"the row of {'/'.join(row)} names {name}, which is more than one function of src: "
                                + ", ".join(f"{f}:{q}" for f, q in sorted(hits))
                                + " (qualify it as Class::name, or file.cpp:name)")
            else:
                row_of.setdefault(hits[0], "/".join(row))
    return row_of, problems


def report(problems, sites, row_of, table):
    """Adds a problem for each site no row names, prints them all, and gives the exit status."""
    for key in sorted(sites):
        if key not in row_of:
            problems.append(f"{table.relative_to(root)} has no row for {key[1]} ({key[0]}: {', '.join(sites[key])})")
    for p in problems:
        print(p)
    return 1 if problems else 0
