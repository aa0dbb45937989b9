/*
 * Holds the exam paper form's state in a map from control name to text, hint and tick, with the PO
 * columns' codes and headings in two arrays beside it. The constructor creates every box, and
 * later reads and writes only look boxes up, so an unknown name fails instead of adding one. Each
 * setter stores a changed value first and then tells the observers the control's name, so they
 * read the new value back from the grid.
 */
#include "papergrid.h"

#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <algorithm>

using plat::controlName;

PaperGrid::PaperGrid() {
    for (int r = 1; r <= kLessonRows; ++r)
        add(cell(1, r), QString::number(r), r == 1 ? QStringLiteral("Lesson Number") : QString::number(r));
    add(cell(1, 0), QString(), QStringLiteral("Total Lessons To Be Printed"));
    for (int c = 2; c <= kGridColumns - 1; ++c) {
        add(cell(c, 0), QString(), QStringLiteral("Total To Be Printed"));
        for (int r = 1; r <= kLessonRows; ++r) add(cell(c, r), QString());
    }
    add(cell(kGridColumns, 0), QStringLiteral("Menu Nos"));
    for (int r = 1; r <= kLessonRows; ++r) add(cell(kGridColumns, r), QString());
    add(ord(0), QStringLiteral("25"), QStringLiteral("Total Lessons"));
    add(lbl(0), QStringLiteral("PO"));
    // Column k uses slot k of the arrays, which have 17 places so that the numbers 1 to 16 index
    // them directly.
    for (int k = 1; k <= kPoColumns; ++k) {
        add(ord(k), QString::fromLatin1("AV"));
        add(lbl(k), QString::number(k));
        m_headings[size_t(k)] = QStringLiteral("Available");
    }
    for (const char* name : {"cmbdte", "cmbdur", "cmbmar"}) add(QString::fromLatin1(name), QString());
    add(examName(), QStringLiteral("NAME OF THE EXAM"));
    for (int i = 0; i < kNumberingStyles; ++i) add(chksno(i), QString());
}

// The temporary Latin-1 bytes live until the full expression ends, so the pointer stays valid
// during the call.
QString PaperGrid::cell(int column, int row) { return controlName(QStringLiteral("txt%1").arg(column).toLatin1().constData(), row); }
QString PaperGrid::ord(int k) { return controlName("txtord", k); }
QString PaperGrid::lbl(int k) { return controlName("lbl", k); }
QString PaperGrid::chksno(int i) { return controlName("chksno", i); }

QString PaperGrid::text(const QString& control) const { return box(control).text; }
QString PaperGrid::hint(const QString& control) const { return box(control).hint; }
bool PaperGrid::checked(const QString& control) const { return box(control).checked; }

void PaperGrid::setText(const QString& control, const QString& text) {
    Box& b = box(control);
    // An equal value tells nobody, so an observer that writes the same text back does not start
    // another round.
    if (b.text == text) return;
    b.text = text;
    tell(control);
}

void PaperGrid::setHint(const QString& control, const QString& hint) {
    Box& b = box(control);
    if (b.hint == hint) return;
    b.hint = hint;
    tell(control);
}

// Numbers 0 and 17 fail here, although txtord(0) and lbl(0) exist as boxes: those two have no code
// or heading.
size_t PaperGrid::poIndex(int k) {
    if (k < 1 || k > kPoColumns) fail(QStringLiteral("No PO column %1 in the paper grid").arg(k));
    return size_t(k);
}

QString PaperGrid::columnCode(int k) const { return m_codes[poIndex(k)]; }
QString PaperGrid::heading(int k) const { return m_headings[poIndex(k)]; }

void PaperGrid::setColumnCode(int k, const QString& code) {
    QString& c = m_codes[poIndex(k)];
    if (c == code) return;
    c = code;
    tell(lbl(k));
}

void PaperGrid::setHeading(int k, const QString& heading) {
    QString& h = m_headings[poIndex(k)];
    if (h == heading) return;
    h = heading;
    tell(ord(k));
}

// Codes and headings live outside the boxes, so their controls are matched by name first.
// txtord(0), lbl(0) and txt18(0) match no loop and give their own hint.
QString PaperGrid::tipOf(const QString& control) const {
    for (int k = 1; k <= kPoColumns; ++k) {
        if (control == lbl(k)) return columnCode(k);
        if (control == ord(k)) return heading(k);
    }
    // Row 0's caption "Menu Nos" has no tip until a paper's subject codes take its place.
    for (int r = 1; r <= kLessonRows; ++r)
        if (control == cell(kGridColumns, r)) return text(control);
    return hint(control);
}

void PaperGrid::setChecked(const QString& control, bool on) {
    Box& b = box(control);
    if (b.checked == on) return;
    b.checked = on;
    tell(control);
}

// Names come in the map's string order, not grid order: txt1(10) stands before txt1(2).
QStringList PaperGrid::controls() const {
    QStringList names;
    for (const auto& [name, b] : m_boxes) names << name;
    return names;
}

// The order and the length (487 entries) are fixed, so two lists can be compared place by place.
// Column codes, ticks, hints and the totals in row 0 of txt1 to txt17 are left out, so a change to
// them alone does not show.
QStringList PaperGrid::savedTexts() const {
    QStringList t;
    for (const char* name : {"cmbdte", "cmbdur", "cmbmar"}) t << text(QString::fromLatin1(name));
    t << text(examName());
    for (int k = 1; k <= kPoColumns; ++k) t << text(ord(k)) << heading(k);
    for (int c = 1; c <= kGridColumns; ++c)
        for (int r = 1; r <= kLessonRows; ++r) t << text(cell(c, r));
    t << text(cell(kGridColumns, 0));
    return t;
}

// Null and repeated observers are ignored, so one change tells each observer once. The grid keeps
// bare pointers and does not own them; an observer must be removed before it is destroyed.
void PaperGrid::addObserver(PaperGridObserver* o) {
    if (o && std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end()) m_observers.push_back(o);
}

void PaperGrid::removeObserver(PaperGridObserver* o) { std::erase(m_observers, o); }

// The code after the check relies on fail throwing, since the end iterator must not be
// dereferenced.
PaperGrid::Box& PaperGrid::box(const QString& control) {
    const auto it = m_boxes.find(control);
    if (it == m_boxes.end()) fail(QStringLiteral("No box %1 in the paper grid").arg(control));
    return it->second;
}

const PaperGrid::Box& PaperGrid::box(const QString& control) const {
    const auto it = m_boxes.find(control);
    if (it == m_boxes.end()) fail(QStringLiteral("No box %1 in the paper grid").arg(control));
    return it->second;
}

void PaperGrid::add(const QString& control, const QString& text, const QString& hint) {
    m_boxes[control] = Box{text, hint, false};
}

// An observer added during the round is not in the copy and first hears of the next change.
void PaperGrid::tell(const QString& control) {
    // A copy: an observer may leave while it is told.
    const std::vector<PaperGridObserver*> observers = m_observers;
    for (PaperGridObserver* o : observers) o->boxChanged(control);
}
