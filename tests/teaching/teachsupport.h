#pragma once
// The worked class data tree with a question menu (row 1) beside the picture menu (row 50), its
// questions written as the question editor writes them, and a day of the class's time table.
#include "suite/appcontext.h"
#include "suite/suiterecords.h"
#include "teachingsupport.h"

#include <QList>
#include <QString>

struct StoredQuestion {
    StoredQuestion(int no, int inUse, const char* heading, const char* question, const char* answer,
                   const char* media = "")
        : no(no), inUse(inUse), heading(QLatin1String(heading)), question(QLatin1String(question)),
          answer(QLatin1String(answer)), media(QLatin1String(media)) {}
    int no, inUse;
    QString heading, question, answer, media;
};

struct ViewerAsk {
    AppContext::Viewer viewer;
    QString path, minutes;
    bool keepCountdown;
    bool operator==(const ViewerAsk&) const = default;
};

class TeachTest : public TimeTableTest {
protected:
    void SetUp() override;

    // The index and text files of a menu set; the text files beside the index.
    void writeQuestions(const QString& indexPath, const QList<StoredQuestion>& questions) const;
    static QString textFileOf(const QString& indexPath, int number);
    // Day n of the class's time table with these periods (1, 2, ...); the others free.
    void storeDay(int n, const QList<TimeTableSlot>& periods);
    // A period of the class, subject and lesson of the tree.
    static TimeTableSlot period(const char* time, int question, int minutes, int menuRow = 1, int menuSet = 1,
                                const char* status = "Y");

    QString menu1, index1;  // the question menu (row 1, set 1) and its index
    QList<AppContext::Application> requested;
    QList<ViewerAsk> viewers;
};
