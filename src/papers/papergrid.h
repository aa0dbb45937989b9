#pragma once
// The exam paper menu's grid as a model: the text and tool tip of every box of the grid
// (txt1 to txt18, rows 0 to 25), of the PO code boxes txtord(0..16) and number labels
// lbl(0..16), the exam date, duration and marks (cmbdte, cmbdur, cmbmar), the exam name
// txthdr(0) and the numbering-style check boxes chksno(0..4). Boxes are named by their
// control names; the window shows the model and hears of every change through an observer.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class PaperGridObserver {
public:
    virtual ~PaperGridObserver() = default;
    // The text, tool tip or tick of the box of that control name changed.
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
    QString toolTip(const QString& control) const;
    bool checked(const QString& control) const;
    void setText(const QString& control, const QString& text);
    void setToolTip(const QString& control, const QString& tip);
    void setChecked(const QString& control, bool on);
    // Every control the grid holds.
    QStringList controls() const;
    // What a save takes from the grid (date, exam name, duration, marks, PO codes and their
    // headings, lessons, cells and menu numbers), to tell whether it changed since.
    QStringList savedTexts() const;

    void addObserver(PaperGridObserver* o);
    void removeObserver(PaperGridObserver* o);

private:
    struct Box {
        QString text, toolTip;
        bool checked = false;
    };
    Box& box(const QString& control);
    const Box& box(const QString& control) const;
    void add(const QString& control, const QString& text, const QString& tip = QString());
    void tell(const QString& control);

    std::map<QString, Box> m_boxes;
    std::vector<PaperGridObserver*> m_observers;
};
