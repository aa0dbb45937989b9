#!/usr/bin/env python3
"""scripts/check-text-boxes.py on a small source tree made here and on the suite's own: each way
of making one of Qt's boxes of several lines outside the platform layer is found, at its line;
pointers, casts, enums, signals, comments, texts and includes are not."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

script = pathlib.Path(__file__).resolve().parent.parent.parent / "scripts" / "check-text-boxes.py"

MADE = """#include <QPlainTextEdit>
void a(QWidget* p) { auto* t = new QPlainTextEdit(p); }
auto b = std::make_unique<QTextEdit>();
struct C { QTextBrowser shown; };
void d(QWidget* p) { QTextEdit local(p); }
std::array<QPlainTextEdit, 2> e;
void f(QWidget* p) { QTextEdit(p).show(); }
class G : public QPlainTextEdit {
};
"""
NOT_MADE = """#include <QPlainTextEdit>
#include "platform/ui/textarea.h"
// a comment may say new QTextEdit(body) or QTextEdit box;
struct H {
    QPlainTextEdit* txtmsg;
    std::array<QPlainTextEdit*, 4> txtmsg1{};
    QTextEdit* titleBox() const;
};
void i(QWidget* w, const QTextEdit& r) {
    auto* t = qobject_cast<QPlainTextEdit*>(w);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    QObject::connect(t, &QPlainTextEdit::textChanged, t, [] {});
    for (QPlainTextEdit* box : {t}) box->clear();
    std::pair<QPlainTextEdit*, const char*> named{t, "Text"};
    w->inherits("QTextEdit");
    auto* u = new plat::TextArea(w);
}
"""
DESIGNER = """<ui version="4.0">
 <widget class="QWidget" name="form">
  <widget class="QTextEdit" name="txthdg"/>
 </widget>
</ui>
"""
PLATFORM = "template <class Box> class PasteGuarded : public Box {};\nusing TextArea = PasteGuarded<QPlainTextEdit>;\n"


def run(root):
    return subprocess.run([sys.executable, str(script), "--root", str(root)], capture_output=True, text=True)


class TextBoxesCheck(unittest.TestCase):
    def test_finds_each_way_of_making_one_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as d:
            src = pathlib.Path(d) / "src"
            for rel, text in {"made.cpp": MADE, "notmade.cpp": NOT_MADE, "form.ui": DESIGNER,
                              "platform/ui/textarea.h": PLATFORM}.items():
                (src / rel).parent.mkdir(parents=True, exist_ok=True)
                (src / rel).write_text(text)
            out = run(d)
            self.assertEqual(out.returncode, 1, out.stdout)
            places = sorted(line.split(": ")[0] for line in out.stdout.splitlines())
            self.assertEqual(places, sorted(["src/form.ui:3"] + [f"src/made.cpp:{n}" for n in (2, 3, 4, 5, 6, 7, 8)]))

    def test_the_suite_makes_none(self):
        out = run(script.parent.parent)
        self.assertEqual(out.returncode, 0, out.stdout)


if __name__ == "__main__":
    unittest.main()
