#pragma once
// The timed-teaching journeys' start: a class in use with two questions in a menu, the clock
// set by the story, and the steps a teacher repeats in TAVRIN TIME TABLE.
#include "screenshotkit.h"
#include "userhand.h"

#include <QBuffer>
#include <QImage>

class TeachingJourney : public JourneyTest {
protected:
    // 3 June of the leap-year calendar, the day the clock shows.
    static constexpr int kDay = 155;
    static constexpr int kDayLength = 2000;
    // Offsets in a day record; period k's field is the (k - 1)th of its array.
    static constexpr int kDayNo = 0, kStartTime = 93, kClassRow = 543, kSubjectRow = 743, kLessonRow = 943,
                         kMenuRow = 1143, kQuestionNo = 1243, kSlotStatus = 1443, kMinutes = 1493;
    // The sample class's time table.
    const QString file = QStringLiteral("C:\\quenbar\\dba\\cls\\c02\\01c02\\01c02orj.dat");

    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: a class in use with two questions in a menu.
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")},
                                                    {QStringLiteral("Nouns"), QStringLiteral("What is a noun?"), QStringLiteral("A naming word.")}});
    }
    void at(int h, int m) { clock->t = QDateTime(QDate(2024, 6, 3), QTime(h, m)); }
    // The period's time cell clicked, the change agreed to and the time typed.
    void retime(int period, const QString& time) {
        willAnswer(QStringLiteral("Yes"));
        willType(time);
        click(QStringLiteral("Period %1 Time").arg(period));
    }
    // The question placed into the first free period, its menu (the sample's by default) chosen
    // from the top.
    void place(const QString& question, const QString& menu = {}) {
        choose(QStringLiteral("Question class"), sample.cls);
        choose(QStringLiteral("Question subject"), sample.sub);
        choose(QStringLiteral("Question lesson"), sample.les);
        choose(QStringLiteral("Question menu"), menu.isEmpty() ? sample.menu : menu);
        choose(QStringLiteral("Question number"), question);
    }
    // From the start screen to TAVRIN and its "Open Tavrin File": the editor, in front.
    QWidget* openTimeTable() {
        if (!openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN"))) return nullptr;
        bringToFront(QStringLiteral("TAVRIN"));
        menu(QStringLiteral("&File|&Open Tavrin File"));
        return bringToFront(QStringLiteral("TAVRIN TIME TABLE"));
    }
    // A table class chosen whose table is missing: made new, today's day shown, every period free.
    void makeTable(const QString& cls) {
        willAnswer(QStringLiteral("OK"));
        willAnswer(QStringLiteral("Yes"));
        choose(QStringLiteral("Table class"), cls);
    }
    // At 8:40 the sample class's table made new and question 1 placed into its first period.
    QWidget* tableWithQuestion() {
        at(8, 40);
        QWidget* table = openTimeTable();
        if (!table) return nullptr;
        makeTable(sample.cls);
        menu(QStringLiteral("&NewData"));
        place(QStringLiteral("1"));
        return table;
    }
    // At 8:40 the sample class's table made new and period 1 moved to 9:00AM, the day not saved.
    QWidget* tableWithPeriodRetimed() {
        at(8, 40);
        QWidget* table = openTimeTable();
        if (!table) return nullptr;
        makeTable(sample.cls);
        retime(1, QStringLiteral("09:00AM"));
        return table;
    }
    // The day shown saved, and the editor left with Back.
    void saveAndLeave() {
        menu(QStringLiteral("&File|&Save"));
        menu(QStringLiteral("&File|&Back"));
    }
    // Today's time table made for the sample class at 8:40 with question `question` (of `menu`,
    // the sample's by default) at `time` in period 1, saved, and the editor left.
    void planOnePeriod(const QString& question, const QString& time, const QString& questionMenu = {}) {
        at(8, 40);
        ASSERT_NE(openTimeTable(), nullptr);
        makeTable(sample.cls);
        menu(QStringLiteral("&NewData"));
        place(question, questionMenu);
        retime(1, time);
        saveAndLeave();
    }
    // Today's time table made for the sample class at 8:40 with questions 1 and 2 in periods 1
    // (09:00AM) and 2 (09:30AM), saved, and the editor left.
    void planTwoPeriods() {
        ASSERT_NE(tableWithQuestion(), nullptr);
        place(QStringLiteral("2"));
        retime(1, QStringLiteral("09:00AM"));
        retime(2, QStringLiteral("09:30AM"));
        saveAndLeave();
    }
    // TAVRIN brought to the front, the sample class chosen and the run started; the screen.
    QWidget* startDay() {
        QWidget* tavrin = bringToFront(QStringLiteral("TAVRIN"));
        if (!tavrin) return nullptr;
        choose(QStringLiteral("Tavrin Class"), sample.cls);
        menu(QStringLiteral("&Tavrin|&Start"));
        return tavrin;
    }
    // TAVRIN TIME TABLE's question before the sample class's day is left unsaved.
    QString saveQuestion(const QString& date = QStringLiteral("3-June")) const {
        return QStringLiteral("Do You Want To Save %1 Of %2?").arg(date, sample.cls.trimmed().chopped(2).trimmed());
    }
    // The start time of period k of the stored day.
    QByteArray storedTime(int k, int day = kDay) const { return record(file, kDayLength, day).mid(kStartTime + 7 * (k - 1), 7); }

    // A pictures menu of the sample lesson whose question 1 names a small picture.
    SampleMedia pictureMenu() {
        QImage picture(160, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray jpg;
        QBuffer out(&jpg);
        out.open(QIODevice::WriteOnly);
        picture.save(&out, "JPG");
        return UseSampleMediaMenu(sample, 50, QStringLiteral("map.jpg"), jpg);
    }

    SampleClass sample;
};
