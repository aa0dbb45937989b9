#pragma once
// What is chosen in the e-books form's boxes (class, subject, lesson, question menu, question
// number) and the test slots of the question on show. The e-books form writes it; the list
// routines and list forms read it and tell the form of the entries they put in use or take
// out of use through its signals, so no routine reaches into a window.
#include "selection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

enum class TestSlots { Weekly, Monthly, Exam };
// Entries of each slot list: 52 weekly tests, 48 monthly tests, 52 examinations.
int SlotCount(TestSlots which);
// The slots as the e-books form's hidden slot boxes list them: "1" ticked, "0" not.
QStringList SlotBoxItems(const QList<bool>& ticks);

class SelectionModel : public QObject {
    Q_OBJECT
public:
    // Levels as the boxes are numbered: 1 class, 2 subject, 3 lesson, 4 question menu,
    // 5 question number.
    static constexpr int kLevels = 5;
    QString item(int level) const;
    void setItem(int level, const QString& text);
    // The chosen entries' texts; all empty while no e-books form is open.
    SelectionRecord chosen() const;
    // Whether a form shows the selection: the e-books form from its creation to its closing.
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    void clear();
    // Whether the boxes show the list of a level that belongs to listOf: the same class above
    // a subjects list, the same class and subject above a lessons list, and so on.
    bool shows(int level, const SelectionRecord& listOf) const;

    // Each slot ticked or not (the hidden slot boxes' "1" / "0").
    QList<bool> testSlots(TestSlots which) const;
    void setTestSlots(TestSlots which, const QList<bool>& values);
    // Ticks the form's "Auto Save" box.
    void requestAutoSave() { emit autoSaveRequested(); }

    // Told by the list routines after a list file changed.
    void tellEntryAdded(int level, const SelectionRecord& listOf, const QString& item) {
        emit entryAdded(level, listOf, item);
    }
    void tellEntryRemoved(int level, const SelectionRecord& listOf, int16_t set, int16_t row) {
        emit entryRemoved(level, listOf, set, row);
    }
    // A class is being put in use: the boxes below the class are emptied.
    void tellLowerLevelsCleared() { emit lowerLevelsCleared(); }

signals:
    void itemChanged(int level);
    void entryAdded(int level, const SelectionRecord& listOf, const QString& item);
    void entryRemoved(int level, const SelectionRecord& listOf, int16_t set, int16_t row);
    void lowerLevelsCleared();
    void testSlotsChanged(TestSlots which);
    void autoSaveRequested();

private:
    std::array<QString, kLevels> m_items;
    std::array<QList<bool>, 3> m_slots;
    bool m_shown = false;
};
