#!/usr/bin/env python3
"""scripts/check-damage-table.py's finder of readers, on a small source tree made here and on
the suite's own: a routine that reaches the header reader through others, however deep, is a
reader; a window, a window's handlers, a call that reads no count and a member of another class
of the same name are not."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

scripts = pathlib.Path(__file__).resolve().parent.parent.parent / "scripts"
sys.path.insert(0, str(scripts))
import srcfunctions  # noqa: E402

module_place = importlib.util.spec_from_file_location("check_damage_table", scripts / "check-damage-table.py")
finder = importlib.util.module_from_spec(module_place)
module_place.loader.exec_module(finder)

TREE = {
    "docs/architecture.md": """| Library | Folder | What | Qt |
|---|---|---|---|
| `kv_core` | `src/core/` | routines | Core |
| `kv_ui` | `src/ui/` | windows | Widgets |
""",
    "src/core/CMakeLists.txt": "add_library(kv_core STATIC lists.cpp lists.h)\n",
    "src/ui/CMakeLists.txt": "add_library(kv_ui STATIC window.cpp)\n",
    "src/core/lists.h": """#pragma once
QString ListDamage(const QString& path, int rows, bool sizeCounted = false);
int16_t Scan(const QString& path);
int16_t Find(const QString& word);
int16_t Check(const QString& word);
class Index {
public:
    void read();
};
class Other {
public:
    void read();
};
class UploadHandlers {
public:
    void mnuopen_Click();
};
""",
    "src/core/lists.cpp": """#include "lists.h"
QString ListDamage(const QString& path, int rows, bool sizeCounted) {
    if (sizeCounted) return readHeader(file, layout).damage();
    return {};
}
int16_t Scan(const QString& path) { return checkHeader(path, 0, {}, layout).ok() ? 0 : 1; }
namespace {
int16_t scanned(const QString& path) { return Scan(path); }
}
int16_t Find(const QString& word) { return scanned(word); }
int16_t Check(const QString& word) { return Find(word); }
QString Languages() { return ListDamage("languages", 3); }
QString Tests() { return ListDamage("tests", 3, false); }
QString Classes() { return ListDamage("classes", 52, true); }
void Index::read() { readHeader(file, layout); }
void Other::read() {}
void UsesIndex(Index& index) { index.read(); }
void UsesAFile(RecordFile& f) { f.read(); }
void UploadHandlers::mnuopen_Click() { Check("door"); }
""",
    "src/ui/window.cpp": """#include "core/lists.h"
void Window::open() { Check("door"); }
""",
}


class FinderOnATree(unittest.TestCase):
    def setUp(self):
        self.saved = srcfunctions.root
        self.dir = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.dir.name)
        for path, text in TREE.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        srcfunctions.root = root

    def tearDown(self):
        srcfunctions.root = self.saved
        self.dir.cleanup()

    def test_every_routine_that_reaches_the_header_reader_is_a_reader_and_nothing_else(self):
        found = {name for _, name in finder.readers(srcfunctions.functions())}
        self.assertEqual(found, {"ListDamage", "Scan", "scanned", "Find", "Check", "Classes", "Index::read", "UsesIndex"})


class FinderOnTheSuite(unittest.TestCase):
    def test_a_reader_through_three_others_is_found(self):
        found = finder.readers(srcfunctions.functions())
        for key in [("src/dictionary/mdiclookup.cpp", "CheckDictWord"), ("src/dictionary/mwordmedia.cpp", "ShowWordMedia"),
                    ("src/reader/readerwords.cpp", "BuildReaderAudioList")]:
            self.assertIn(key, found)
        self.assertFalse(any("Handlers::" in name for _, name in found))


if __name__ == "__main__":
    unittest.main()
