#pragma once
// A class data tree with one question placed by the time table: class row 7 (set 1), its
// subject row 2 (set 1), that subject's lesson row 4 (set 1) and the second set of question
// menu row 50, whose question index holds questions 1 to 12.
#include "listformsupport.h"
#include "teaching/dayrecord.h"
#include "teaching/mcom1304.h"

#include <array>

#include <QByteArray>
#include <QList>
#include <utility>

// A new time table's day n, written out field by field.
QByteArray newDay(int n);
// The offsets at which two byte arrays differ.
QList<int> differences(const QByteArray& a, const QByteArray& b);

// The editor's grid and selectors in memory.
class FakeGrid : public TimeTableGrid {
public:
    QString cell(int column, int period) const override { return cells.at(size_t(column)).at(size_t(period)); }
    QString info() const override { return infoText; }
    QString dayStatus() const override { return status; }
    QString dateText() const override { return date; }
    void setCell(int column, int period, const QString& text) override {
        // A cell keeps what its length limit lets it hold, as the editor's boxes do.
        static constexpr int limit[10] = {0, 7, 15, 15, 15, 15, 15, 15, 1, 24};
        cells.at(size_t(column)).at(size_t(period)) = text.left(limit[column]);
    }
    void setCellTip(int column, int period, const QString& tip) override { tips.at(size_t(column)).at(size_t(period)) = tip; }
    void setInfo(const QString& text) override { infoText = text; }
    void setDayStatus(const QString& text) override { status = text; }
    // Every row free, as the editor shows a new day.
    void freeRows() {
        for (int k = 1; k <= 50; ++k) {
            setCell(1, k, QStringLiteral("AVAILBL"));
            for (int c = 2; c <= 9; ++c) setCell(c, k, QStringLiteral("NIL"));
        }
    }
    std::array<std::array<QString, 51>, 10> cells, tips;
    QString infoText, status, date;
};

class FakeSelectors : public SlotSelectors {
public:
    QString text(Box b) const override { return texts[b]; }
    void clear(Box b) override {
        items[b].clear();
        texts[b].clear();
    }
    void addItem(Box b, const QString& item) override { items[b] << item; }
    void setEnabled(Box b, bool on) override { enabled[b] = on; }
    bool labelsEnabled() const override { return labels; }
    void setLabelsEnabled(bool on) override { labels = on; }
    void setClassBoxRed(bool r) override { red = r; }
    std::array<QStringList, 5> items;
    std::array<QString, 5> texts;
    std::array<bool, 5> enabled{true, true, true, true, true};
    bool labels = true, red = false;
};

class TimeTableTest : public ListOpsTest {
protected:
    void SetUp() override;

    // (question number, in use) of records 1, 2, ...; record 1 carries the count.
    void writeQuestionIndex(const QList<std::pair<int, int>>& questions) const;
    // The path of a list or file of the tree, as the builders give it.
    FileInfo timeTableFile();

    QString className, subjectName, lessonName, menuName;
    QString cls7, sub2, les4, menu2;  // item texts; menu2 is the menu's second set
    QString questionIndex;
};
