#pragma once
// Two lessons of 1st Class English with stored questions, as the e-books questions editor
// leaves them: Lesson 1 has one menu (row 1) of ten questions, question 4 deleted and question 5
// important, and the heading "Nouns and verbs"; Lesson 2 has no heading and one menu (row 3)
// in two sets, set 1 with questions 1 and 2, set 2 with questions 1 to 3 (its 2 important).
#include "listformsupport.h"
#include "suite/suiterecords.h"

#include <QList>
#include <optional>

struct StoredQuestion {
    int number;
    QString question, answer;
    bool inUse = true;
    bool important = false;
};

class QbankTest : public ListOpsTest {
protected:
    void SetUp() override;

    // The question index of a menu item of a lesson, and its text files.
    void storeQuestions(const QString& lessonItem, const QString& menuItem, const QList<StoredQuestion>& questions,
                        const QString& heading = QStringLiteral("Menu title"));
    FileInfo questionIndex(const QString& lessonItem, const QString& menuItem) const;
    FileInfo menuListOf(const QString& lessonItem) const;
    QString menuName(const QString& lessonItem, int row) const;

    // Item texts as the lists give them (70 blanks) and as the preparation lists them (50).
    QString lesson2() const { return item(1, "Lesson 2", 2); }
    static QString prepItem(int set, const QString& name, int row) {
        return IndexedItem(int16_t(set), name, int16_t(row), 50);
    }
    QString menu1, menu3a, menu3b;  // Lesson 1's menu; Lesson 2's two sets
    QString menu1Name, menu3Name;
};

// "The answer of question n" with a word more for the even ones.
QList<StoredQuestion> tenQuestions();
