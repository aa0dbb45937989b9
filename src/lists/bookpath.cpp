/*
 * Reads the row, the set and a digits flag out of each item text once, so that later steps use
 * these fields instead of parsing the text again.
 */
#include "bookpath.h"

#include "itemtext.h"
#include "platform/vbtext.h"

using namespace plat;

BookItem BookItem::from(const QString& itemText) {
    BookItem i;
    i.Text = itemText;
    i.Row = ItemRow(itemText);
    i.Set = ItemSet(itemText);
    // Only toInt's success flag is kept: "Algebra 07" gives true, "Add/Remove" false.
    trimBlanks(rightStr(itemText, 2)).toInt(&i.RowDigits);
    return i;
}

BookPath BookPath::from(const SelectionRecord& s) { return from(s.Class, s.Subject, s.Lesson, s.Menu); }

BookPath BookPath::from(const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                        const QString& menuItem) {
    return {BookItem::from(classItem), BookItem::from(subjectItem), BookItem::from(lessonItem),
            BookItem::from(menuItem)};
}

SelectionRecord BookPath::texts() const {
    SelectionRecord s;
    s.Class = Class.Text;
    s.Subject = Subject.Text;
    s.Lesson = Lesson.Text;
    s.Menu = Menu.Text;
    return s;
}
