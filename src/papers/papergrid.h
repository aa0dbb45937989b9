#pragma once
// The exam paper menu's grid as a model: the text of every box of the grid (txt1 to txt18,
// rows 0 to 25), of the PO code boxes txtord(0..16) and number labels lbl(0..16), the exam
// date, duration and marks (cmbdte, cmbdur, cmbmar), the exam name txthdr(0) and the
// numbering-style check boxes chksno(0..4); each PO column's activity code and heading; and
// the hints the window shows over its boxes. Boxes are named by their control names; the
// window shows the model and hears of every change through an observer.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

class PaperGridObserver {
public:
    virtual ~PaperGridObserver() = default;
    // The text, hint or tick of the box of that control name changed; a PO column's code is
    // told as its lbl(k), its heading as its txtord(k).
    virtual void boxChanged(const QString& control) = 0;
};

class PaperGrid {
public:
    static constexpr int kLessonRows = 25;    // rows 1 to 25; row 0 holds the totals
    static constexpr int kGridColumns = 18;   // txt1 lessons, txt2..txt17 PO columns, txt18 menu numbers
    static constexpr int kPoColumns = 16;
    static constexpr int kNumberingStyles = 5;

    // The grid as the form first shows it.
    PaperGrid();

    // Control names: cell(3, 5) is "txt3(5)", ord(2) "txtord(2)", lbl(4) "lbl(4)", chksno(1) "chksno(1)".
    static QString cell(int column, int row);
    static QString ord(int k);
    static QString lbl(int k);
    static QString chksno(int i);
    static QString examName() { return QStringLiteral("txthdr(0)"); }

    // A name the grid does not hold throws RoutineFailure.
    QString text(const QString& control) const;
    bool checked(const QString& control) const;
    void setText(const QString& control, const QString& text);
    void setChecked(const QString& control, bool on);
    // PO column k (1 to 16): the activity code of the menu placed there ("AV" while free), by
    // which later questions of that menu find it, and the heading printed over its questions.
    // Another k throws RoutineFailure.
    QString columnCode(int k) const;
    void setColumnCode(int k, const QString& code);
    QString heading(int k) const;
    void setHeading(int k, const QString& heading);
    // What the window shows over a box (a lesson's title, a cell's count, a total's meaning):
    // for display only, no routine reads it back.
    QString hint(const QString& control) const;
    void setHint(const QString& control, const QString& hint);
    // The tip the window shows on the box: a number label its column's code, a PO code box its
    // heading, a row's menu-number box its text, any other its hint.
    QString tipOf(const QString& control) const;
    // Every control the grid holds.
    QStringList controls() const;
    // What a save takes from the grid (date, exam name, duration, marks, PO codes and their
    // headings, lessons, cells and menu numbers), to tell whether it changed since.
    QStringList savedTexts() const;

    void addObserver(PaperGridObserver* o);
    void removeObserver(PaperGridObserver* o);

private:
    struct Box {
        QString text, hint;
        bool checked = false;
    };
    Box& box(const QString& control);
    const Box& box(const QString& control) const;
    void add(const QString& control, const QString& text, const QString& hint = QString());
    void tell(const QString& control);
    static size_t poIndex(int k);

    std::map<QString, Box> m_boxes;
    std::array<QString, kPoColumns + 1> m_codes, m_headings;
    std::vector<PaperGridObserver*> m_observers;
};
