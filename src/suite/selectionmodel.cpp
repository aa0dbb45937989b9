/*
 * Keeps one chosen text per level and three lists of test slots. Setters signal only a real
 * change, so a listener that writes back the value it was told of starts no loop.
 */
#include "selectionmodel.h"

int SlotCount(TestSlots which) { return which == TestSlots::Monthly ? 48 : 52; }

QStringList SlotBoxItems(const QList<bool>& ticks) {
    QStringList out;
    for (bool ticked : ticks) out << (ticked ? QStringLiteral("1") : QStringLiteral("0"));
    return out;
}

// Levels count from 1 and the array from 0; a level out of range reads as empty here and is
// ignored by setItem.
QString SelectionModel::item(int level) const {
    return level >= 1 && level <= kLevels ? m_items[size_t(level - 1)] : QString();
}

void SelectionModel::setItem(int level, const QString& text) {
    if (level < 1 || level > kLevels || m_items[size_t(level - 1)] == text) return;
    m_items[size_t(level - 1)] = text;
    emit itemChanged(level);
}

SelectionRecord SelectionModel::chosen() const {
    SelectionRecord s;
    s.Class = item(1);
    s.Subject = item(2);
    s.Lesson = item(3);
    s.Menu = item(4);
    return s;
}

// Goes from the top down: while itemChanged(1) is handled, the lower levels still hold their old
// texts.
void SelectionModel::clear() {
    for (int level = 1; level <= kLevels; ++level) setItem(level, QString());
    for (int i = 0; i < 3; ++i) setTestSlots(TestSlots(i), {});
}

// Compares only the levels above the list: for level 3 the class and subject must match, and for
// level 1 nothing is compared.
bool SelectionModel::shows(int level, const SelectionRecord& listOf) const {
    if (level >= 2 && item(1) != listOf.Class) return false;
    if (level >= 3 && item(2) != listOf.Subject) return false;
    if (level >= 4 && item(3) != listOf.Lesson) return false;
    return true;
}

QList<bool> SelectionModel::testSlots(TestSlots which) const { return m_slots[size_t(which)]; }

void SelectionModel::setTestSlots(TestSlots which, const QList<bool>& values) {
    if (m_slots[size_t(which)] == values) return;
    m_slots[size_t(which)] = values;
    emit testSlotsChanged(which);
}
