#pragma once
// The chosen class, subject, lesson and question menu, read once from their item texts at the
// top of an operation and handed down instead of the texts.
#include "suite/selection.h"

#include <QString>
#include <cstdint>

// One chosen entry: its item text, which messages and folder names still show, and the row
// and set it carries.
struct BookItem {
    QString Text;
    int16_t Row = 0;        // ItemRow: 0 for a text that ends in no number ("Add/Remove")
    int16_t Set = 0;        // ItemSet
    bool RowDigits = false; // the last two characters are a whole number (lesson and test lists need one)

    static BookItem from(const QString& itemText);
};

struct BookPath {
    BookItem Class, Subject, Lesson, Menu;

    static BookPath from(const SelectionRecord& s);
    static BookPath from(const QString& classItem, const QString& subjectItem = {}, const QString& lessonItem = {},
                         const QString& menuItem = {});
    // The item texts again, for those that compare selections by their texts.
    SelectionRecord texts() const;
};
