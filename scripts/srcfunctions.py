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
                m = re.search(r"\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?(\w+(?:\s*::\s*\w+)*)", flat)
                # A nested class defined out of its enclosing one (struct Outer::Inner {) keeps both names.
                frames.append(("class", re.sub(r"\s+", "", m.group(1)) if m else None, i))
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


def window_sources():
    """The sources of src built into a window library (one whose Qt cell in docs/architecture.md's
    table of libraries names Widgets or Gui) or into no library (the programs' own main files):
    {path relative to the root}. Everything else is records and routines (Qt Core)."""
    windows = set()
    doc = (root / "docs" / "architecture.md").read_text()
    for line in doc.splitlines():
        if not line.startswith("| `kv_"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        libs = re.findall(r"`(kv_\w+)`", cells[0])
        qt = [q.strip() for q in cells[-1].split("/")]
        for i, lib in enumerate(libs):
            kind = qt[i] if len(qt) == len(libs) else cells[-1]
            if "Widgets" in kind or "Gui" in kind:
                windows.add(lib)
    library_of = {}
    for cmake in sorted((root / "src").rglob("*")):
        if cmake.name != "CMakeLists.txt" and cmake.suffix != ".cmake":
            continue
        text = re.sub(r"#[^\n]*", "", cmake.read_text())
        for lib, body in re.findall(r"\b(?:add_library|target_sources)\(\s*(\w+)\s+([^)]*)\)", text):
            for word in body.split():
                word = word.replace("${CMAKE_CURRENT_LIST_DIR}/", "")
                if word.endswith((".cpp", ".h")):
                    library_of[(cmake.parent / word).relative_to(root).as_posix()] = lib
    out = set()
    for rel, _ in sources():
        path = rel.as_posix()
        # A header goes with the source of its name; one with none, with its folder's other sources.
        lib = library_of.get(path) or library_of.get(re.sub(r"\.h$", ".cpp", path))
        if lib is None and path.endswith(".h"):
            continue
        if lib is None or lib in windows:
            out.add(path)
    return out


call_site = re.compile(r"(\.|->|::)?\s*\b([A-Za-z_]\w*)\b(\s*\()?")


def file_local(funcs):
    """The free functions of a .cpp that no other file can call: those in an unnamed namespace
    or declared static."""
    out = set()
    for rel, text in sources():
        if rel.suffix != ".cpp":
            continue
        unnamed = []  # (start, end) of each unnamed namespace
        for m in re.finditer(r"\bnamespace\s*\{", text):
            depth, i = 0, m.end() - 1
            for i in range(m.end() - 1, len(text)):
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                if depth == 0:
                    break
            unnamed.append((m.start(), i))
        for key, spans in funcs.items():
            if key[0] != rel.as_posix() or "::" in key[1]:
                continue
            for start, _, span_text in spans:
                head = definition_head(span_text, start)
                if any(s <= start <= e for s, e in unnamed) or re.match(r"\s*(?:\[\[[^\]]*\]\]\s*)?(?:inline\s+)?static\b", head):
                    out.add(key)
    return out


def definition_head(text, start):
    """What a function's definition says before its body opening at `start`: its return type,
    name and parameters."""
    before = text[max(0, start - 600):start]
    cut = max(before.rfind(";"), before.rfind("}"), before.rfind("{"))
    return before[cut + 1:]


def calls(funcs, keep=None):
    """Who calls whom among `funcs` (functions()): {callee: {caller: callee's short name}}, resolved
    from the names alone:

    - `name(` is a free function of that name defined in the calling file (or the header of its
      name), else one another file can call (not in an unnamed namespace, not static); in a
      member of a class, also that class's member `name`;
    - `Class::name(` is Class's member, `::name(` a free function;
    - `.name(` and `->name(` are the member `name` of another class that the calling function
      names (in its parameters or body) or, for a member, its class's definition does;
      `this->name(` is the calling member's own;
    - a free function named without a call (a function pointer handed on) is one another file
      can call.

    `keep(callee, text, paren)`, when given, may refuse a call (`paren`: where its "(" stands)."""
    local = file_local(funcs)
    texts = {rel.as_posix(): text for rel, text in sources()}
    free, member = {}, {}
    for key in funcs:
        parts = key[1].split("::")
        (member if len(parts) > 1 else free).setdefault(parts[-1], []).append(key)

    # The text of each class's definition (by its last name), wherever it stands.
    definitions = {}
    for text in texts.values():
        for m in re.finditer(r"\b(?:class|struct|union)\s+(?:\w+\s*::\s*)*(\w+)\b[^;{()]*\{", text):
            depth = 0
            for i in range(m.end() - 1, len(text)):
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                if depth == 0:
                    break
            definitions[m.group(1)] = definitions.get(m.group(1), "") + "\n" + text[m.end():i]

    out = {}
    for key, spans in funcs.items():
        path, scope = key[0], key[1].split("::")[:-1]
        header = re.sub(r"\.cpp$", ".h", path)
        for start, end, text in spans:
            own = definition_head(text, start) + text[start:end] + (definitions.get(scope[-1], "") if scope else "")
            for m in call_site.finditer(text, start, end):
                sep, name, paren = m.group(1), m.group(2), m.group(3)
                found = []
                if sep in (".", "->"):
                    if paren and scope and sep == "->" and re.search(r"\bthis\s*->\s*$", text[max(start, m.start() - 10):m.start() + 2]):
                        found = [k for k in member.get(name, ()) if k[1].split("::")[:-1] == scope]
                    elif paren:
                        found = [k for k in member.get(name, ()) if k[1].split("::")[:-1] != scope
                                 and re.search(r"\b%s\b" % re.escape(k[1].split("::")[-2]), own)]
                elif sep == "::":
                    qualifier = re.search(r"(\w+)\s*::\s*$", text[max(start, m.start() - 100):m.start() + 2])
                    if qualifier:
                        found = [k for k in member.get(name, ()) if k[1].split("::")[-2] == qualifier.group(1)]
                    elif paren:
                        found = [k for k in free.get(name, ()) if k not in local]
                else:
                    candidates = [k for k in free.get(name, ()) if k not in local or k[0] == path]
                    found = [k for k in candidates if k[0] in (path, header)] or candidates
                    if not paren:
                        found = [k for k in found if k not in local]
                    elif scope:
                        found += [k for k in member.get(name, ()) if k[1].split("::")[:-1] == scope]
                for callee in found:
                    if callee == key:
                        continue
                    if keep and paren and not keep(callee, text, m.end() - 1):
                        continue
                    out.setdefault(callee, {}).setdefault(key, name)
    return out
