#pragma once
// The entries chosen on a screen, handed between the screens and the routines.
#include <QString>
#include <cstdint>

struct SelectionRecord {
    QString Class;    // item texts (set. name  ...  row)
    QString Subject;
    QString Lesson;
    QString Menu;
    int16_t TestType = 0;  // 0 weekly test, 1 monthly test, 2 examination
    int16_t PaperNo = 0;
    int16_t SetNo = 0;
    QString HeadingsPath;
};
