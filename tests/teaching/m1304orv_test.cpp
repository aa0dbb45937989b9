// The period clock's routines and the presenting of a period's item, without the screen.
#include "teaching/m1304orv.h"
#include "openerwatch.h"
#include "teachsupport.h"

#include "books/bookmedia.h"
#include "lists/classtree.h"
#include "lists/listrecords.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// The window that asks for a viewer, which it is to stand over.
QObject askerObject;
const plat::Opener asker = plat::OpenerStandIn::of(askerObject);
} // namespace

TEST(PeriodTimes, StartTimesReadOnTheTwelveHourDial) {
    const struct { const char* time; std::optional<int> minute; } cases[] = {
        {"09:05AM", 9 * 60 + 5}, {"12:30AM", 30},      {"12:00PM", 12 * 60}, {"01:00PM", 13 * 60},
        {"11:59PM", 23 * 60 + 59}, {"14:30PM", 14 * 60 + 30}, {"AVAILBL", {}}, {"", {}},
        {"09:05", {}},           {"9x:05AM", {}},      {"09:75AM", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(StartMinute(QLatin1String(c.time)), c.minute) << c.time;
}

TEST(PeriodTimes, TheCurrentTimeLineKeepsTheTwelveHourDialAndThreeBlanks) {
    const struct { QTime t; const char* line; } cases[] = {
        {QTime(9, 5, 20), "CurrentTime: 09:05:20 AM   "},
        {QTime(0, 30, 0), "CurrentTime: 12:30:00 AM   "},
        {QTime(13, 0, 5), "CurrentTime: 01:00:05 PM   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrentTimeLine(QDateTime(QDate(2023, 3, 16), c.t)), QLatin1String(c.line)) << c.line;
    EXPECT_EQ(DateTimeField(QDateTime(QDate(2023, 3, 16), QTime(9, 5, 20))), "16-03-2023 09:05:20 AM   ");
}

class SlotItemTest : public TeachTest {
protected:
    static QuestionIndexRecord wanted(int n) {
        QuestionIndexRecord q;
        q.QNo = int16_t(n);
        return q;
    }
    SelectionRecord questions() const { return SlotSelection(cls7, period("09:05AM", 1, 1)); }
};

TEST_F(SlotItemTest, ASlotSelectionReadsLikeListItems) {
    const SelectionRecord s = SlotSelection(cls7, period("09:05AM", 1, 1, 50, 2));
    EXPECT_EQ(s.Class, cls7);
    EXPECT_EQ(s.Subject, "1.  dummysub  2");
    EXPECT_EQ(s.Lesson, "1.  dummyuno  4");
    EXPECT_EQ(s.Menu, "2.  dummymenu  50");
}

TEST_F(SlotItemTest, AQuestionGoesToTheReaderWithItsAnswerAndMinutes) {
    writeQuestions(index1, {{1, 1, "Verbs", "What is a verb?  ", "A doing word.  "},
                            {2, 0, "Verbs", "Deleted but numbered", "Still shown"}});
    const struct { int number; const char* text; const char* answer; } cases[] = {
        {1, "Q.1 : What is a verb?\r\n", "A.1 : A doing word."},
        {2, "Q.2 : Deleted but numbered\r\n", "A.2 : Still shown"},
    };
    for (const auto& c : cases) {
        requested.clear();
        QuestionIndexRecord q = wanted(c.number);
        ASSERT_EQ(FindSlotQuestion(*context, asker, questions(), q, 1, 25), 0) << c.number;
        const ReaderModel& r = context->reader();
        EXPECT_EQ(r.title(), "Verbs");
        EXPECT_EQ(r.text(), QLatin1String(c.text));
        EXPECT_EQ(r.answer(), QLatin1String(c.answer));
        EXPECT_TRUE(r.answerShown());
        EXPECT_TRUE(r.countdownOn());
        EXPECT_EQ(r.countdownMinutes(), "25");
        EXPECT_EQ(r.layout(), (ReaderModel::Layout{12, 24, 39, false}));
        EXPECT_EQ(requested, QList{AppContext::Application::Reader});
    }
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(context->fileList().items().count(index1), 2);
}

TEST_F(SlotItemTest, WhatCannotBeFoundIsSaidOnceAndListed) {
    writeQuestions(index1, {{1, 1, "H", "Q", "A"}, {3, 1, "H", "Q", "A"}});
    QFile::remove(host(textFileOf(index1, 3)));
    const struct { int number; QString listed; } cases[] = {
        {7, QStringLiteral("Question No:7Not Found()")},
        {3, QStringLiteral("Question No:3Not Found(") + textFileOf(index1, 3) + u')'},
    };
    for (const auto& c : cases) {
        dialogs->asked.clear();
        context->fileList().clear();
        QuestionIndexRecord q = wanted(c.number);
        EXPECT_EQ(FindSlotQuestion(*context, asker, questions(), q, 1, 25), 1);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Question No.:%1 Not Found").arg(c.number)});
        EXPECT_EQ(context->fileList().items().last(), c.listed);
    }
    EXPECT_TRUE(requested.isEmpty());
    // A menu set without an index says so, and nothing counts as presented.
    dialogs->asked.clear();
    QFile::remove(host(index1));
    QuestionIndexRecord q = wanted(1);
    EXPECT_EQ(FindSlotQuestion(*context, asker, questions(), q, 1, 25), 1);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("Question Index Not Found( ")) << dialogs->messages()[0].toStdString();
    EXPECT_TRUE(requested.isEmpty());
}

TEST_F(SlotItemTest, AMissingIndexIsNamedWithItsPeriodClassLessonAndThePathLookedFor) {
    DayRecord d;
    ClearDayRecord(d);
    d.slot(2) = period("01:00PM", 1, 25);
    writeQuestions(index1, {{1, 1, "H", "Q", "A"}});
    FileInfo fi;
    SubjectListFile(cls7, fi);
    LessonListFile(sub2, fi);
    const QString lessons = fi.FullPath;
    MenuListFile(les4, fi);
    const QString menus = fi.FullPath;
    const QString cls = QStringLiteral("class 1. ") + className;
    // Each file gone breaks the chain at itself; the ones removed before stay gone.
    const struct { QString removed, lesson; } cases[] = {
        {index1, QStringLiteral("1. ") + lessonName},
        {menus, QStringLiteral("1. ") + lessonName},
        {lessons, QStringLiteral("row 4 of set 1")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::remove(host(c.removed))) << c.removed.toStdString();
        dialogs->asked.clear();
        QuestionIndexRecord q = wanted(1);
        EXPECT_EQ(FindSlotQuestion(*context, asker, SlotSelection(cls7, d.slot(2)), q, 1, 25,
                                   [&] { return PeriodNote(2, d, cls7); }),
                  1);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Question Index Not Found( ") + c.removed +
                                                   QStringLiteral(" ): period 2 at 01:00PM, ") + cls +
                                                   QStringLiteral(", lesson ") + c.lesson});
    }
    EXPECT_TRUE(requested.isEmpty());
}

TEST_F(SlotItemTest, MediaGoToTheirViewersWithTheMinutes) {
    using V = AppContext::Viewer;
    const struct { int kind; const char* name; V viewer; } cases[] = {
        {48, "song.wav", V::Video}, {49, "notes.pdf", V::Pdf},     {49, "notes.PDF", V::Pdf},
        {49, "notes.Pdf", V::Documents}, {49, "notes.rtf", V::Documents}, {50, "map.jpg", V::Pictures},
        {51, "marks.csv", V::Tables}, {52, "film.avi", V::Video},
    };
    for (const auto& c : cases) {
        viewers.clear();
        QuestionIndexRecord q = wanted(1);
        q.MediaFile = plat::fixedWidth(QLatin1String(c.name), 30);
        QString cls = cls7, sub = questions().Subject, les = questions().Lesson, folder;
        ASSERT_EQ(MediaFolderPath(context->fileList(), int16_t(c.kind), cls, sub, les, folder), 0);
        writeFile(folder + QLatin1String(c.name), "media");
        ASSERT_EQ(ShowSlotItem(*context, asker, questions(), q, QuestionTextRecord{}, int16_t(c.kind), 7), 0) << c.kind;
        EXPECT_EQ(viewers, QList{(ViewerAsk{c.viewer, folder + QLatin1String(c.name), "7", true})}) << c.name;
    }
    EXPECT_TRUE(requested.isEmpty());
}

// A media file that is not there, or can't be read, is not handed to a viewer that would show
// nothing: the period fails with the file named.
TEST_F(SlotItemTest, AMediaFileMissingOrUnreadableIsSaidAndNotPresented) {
    writeQuestions(index1, {{1, 1, "", "", "", "map.jpg"}});
    QString cls = cls7, sub = questions().Subject, les = questions().Lesson, folder;
    ASSERT_EQ(MediaFolderPath(context->fileList(), 50, cls, sub, les, folder), 0);
    const QString path = folder + QStringLiteral("map.jpg");
    // The path is said once, where the cause names it.
    const QString cannot = QStringLiteral("Media File Cannot Be Read: ");
    const struct { const char* what; std::function<void()> make; QString said; } cases[] = {
        {"missing", [] {}, QStringLiteral("Media File Not Found( ") + path + QStringLiteral(" )")},
        {"a folder", [&] { makeDirs(path); }, cannot + QStringLiteral("A folder stands at ") + path},
        // A pipe is named as one, not "Unknown error", and never waited on.
        {"a pipe", [&] {
             QDir().rmdir(host(path));
             ASSERT_EQ(::mkfifo(QFile::encodeName(host(path)).constData(), 0600), 0);
         }, cannot + QStringLiteral("A pipe stands at ") + path},
    };
    for (const auto& c : cases) {
        c.make();
        dialogs->asked.clear();
        viewers.clear();
        QuestionIndexRecord q = wanted(1);
        EXPECT_EQ(FindSlotQuestion(*context, asker, questions(), q, 50, 7), 1) << c.what;
        EXPECT_EQ(dialogs->messages(), QStringList{c.said}) << c.what << ": " << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(viewers.isEmpty()) << c.what;
    }
}

// A file the viewer could not load (empty, or not of its kind) is the viewer's to find: its
// answer fails the period with the file and the viewer's cause named, as a missing file does.
TEST_F(SlotItemTest, AMediaFileItsViewerCouldNotLoadIsSaidAndNotPresented) {
    writeQuestions(index1, {{1, 1, "", "", "", "map.jpg"}});
    QString cls = cls7, sub = questions().Subject, les = questions().Lesson, folder;
    ASSERT_EQ(MediaFolderPath(context->fileList(), 50, cls, sub, les, folder), 0);
    const QString path = folder + QStringLiteral("map.jpg");
    writeFile(path, "");
    QObject::connect(context.get(), &AppContext::viewerRequested, context.get(), [this] {
        EXPECT_TRUE(context->requestedByTimer());
        context->refuseViewerRequest(QStringLiteral("the file is empty"));
    });
    QuestionIndexRecord q = wanted(1);
    EXPECT_EQ(FindSlotQuestion(*context, asker, questions(), q, 50, 7), 1);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Media File Cannot Be Read( ") + path + QStringLiteral(" ): the file is empty")})
        << dialogs->messages().join(u'|').toStdString();
    ASSERT_EQ(viewers.size(), 1);  // asked, and it said no
}

// No name, or one that would reach outside the lesson's folder: nothing is opened, and the
// message says which (the index that names no file is named).
TEST_F(SlotItemTest, AMediaNameMustBeABareFileName) {
    const struct { const char* name; QString said; } cases[] = {
        {"", QStringLiteral("Question No.:1 Names No Media File( ") + index1 + QStringLiteral(" )")},
        {"..\\..\\secret.jpg", QStringLiteral("Media File Not Found( ")},
        {"a/b.jpg", QStringLiteral("Media File Not Found( ")},
    };
    for (const auto& c : cases) {
        dialogs->asked.clear();
        QuestionIndexRecord q = wanted(1);
        q.MediaFile = plat::fixedWidth(QLatin1String(c.name), 30);
        QString why;
        EXPECT_EQ(ShowSlotItem(*context, asker, questions(), q, QuestionTextRecord{}, 50, 7, &why), 1) << c.name;
        ASSERT_EQ(dialogs->messages().size(), 1) << c.name;
        EXPECT_TRUE(dialogs->messages()[0].startsWith(c.said)) << dialogs->messages()[0].toStdString();
        EXPECT_EQ(why, dialogs->messages()[0]) << c.name;
    }
    EXPECT_TRUE(viewers.isEmpty());
}

// A lesson whose name can't be a folder's has no media folder: the folders are named, and the
// name that can't be one.
TEST_F(SlotItemTest, ALessonNameThatCannotBeAFolderIsNamedAsTheMediaFoldersFault) {
    writeQuestions(questionIndex, {{1, 1, "", "", "", "map.jpg"}});
    FileInfo fi;
    SubjectListFile(cls7, fi);
    LessonListFile(sub2, fi);
    QByteArray lessons = fileBytes(fi.FullPath);
    SubjectListRecord lesson = SubjectListRecord::decode(lessons.mid(3 * SubjectListRecord::kLength, SubjectListRecord::kLength));
    lesson.Name = plat::fixedWidth(QStringLiteral("Maps/Charts"), ListHead::wName);
    lessons.replace(3 * SubjectListRecord::kLength, SubjectListRecord::kLength, lesson.encode());
    writeFile(fi.FullPath, lessons);
    QuestionIndexRecord q = wanted(1);
    QString why;
    EXPECT_EQ(FindSlotQuestion(*context, asker, SlotSelection(cls7, period("09:05AM", 1, 1, 50, 2)), q, 50, 7, {}, &why), 1);
    const QString said = QStringLiteral("Media Folder Not Found( 1. ") + className + QStringLiteral("\\1. ") + subjectName +
                         QStringLiteral("\\1. Maps/Charts ): The name \"1. Maps/Charts\" cannot be used as a folder or file name.");
    EXPECT_EQ(dialogs->messages(), QStringList{said}) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(why, said);
    EXPECT_TRUE(viewers.isEmpty());
}

// A failure thrown from below (here by the period's note) is not dropped by the silent trap:
// it is said with the step it stopped and its cause.
TEST_F(SlotItemTest, AFailureThrownFromBelowIsSaidWithItsStepAndCause) {
    QFile::remove(host(index1));
    QuestionIndexRecord q = wanted(1);
    QString why;
    EXPECT_EQ(FindSlotQuestion(*context, asker, questions(), q, 1, 25,
                               []() -> QString { fail(QStringLiteral("the lesson list is damaged")); }, &why),
              1);
    const QString said = QStringLiteral("Question Index Not Found: the lesson list is damaged");
    EXPECT_EQ(dialogs->messages(), QStringList{said}) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(why, said);
    EXPECT_TRUE(requested.isEmpty());
}

// A period's minutes in the count-down box: a whole number as it is; what is left of a period
// taken up late to the thousandth, cut, so that the 20-second steps of the count-down
// (minutes x 60, counted down) end on the step the period ends and never one later.
TEST(CountdownMinutesTest, APartOfAMinuteIsCutToTheThousandth) {
    const struct { double minutes; const char* text; } cases[] = {
        {25, "25"}, {0, "0"}, {546, "546"}, {40 / 60.0, "0.666"}, {20 / 60.0, "0.333"},
        {30 / 60.0, "0.5"}, {1460 / 60.0, "24.333"}, {1 / 60.0, "0.016"}, {100 / 60.0, "1.666"},
    };
    for (const auto& c : cases) {
        const QString text = CountdownMinutes(c.minutes);
        EXPECT_EQ(text, QLatin1String(c.text)) << c.minutes;
        const double seconds = text.toDouble() * 60, exact = c.minutes * 60;
        EXPECT_LE(seconds, exact + 1e-9) << c.minutes;
        EXPECT_GT(seconds, exact - 0.1) << c.minutes;
    }
}

// The error report is for what failed: a question presented leaves it as it was.
TEST_F(SlotItemTest, APresentedQuestionLeavesTheErrorReportAsItWas) {
    const QByteArray before = fileBytes(QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat"));
    QuestionIndexRecord q = wanted(1);
    EXPECT_EQ(ShowSlotItem(*context, asker, questions(), q, QuestionTextRecord{}, 1, 5), 0);
    EXPECT_EQ(fileBytes(QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat")), before);
}

TEST_F(SlotItemTest, TheNoticeBoardOffersItsFilesAndShowsAMessageWithoutCountDown) {
    // A period's question on show in the reader, counting down.
    QuestionIndexRecord q = wanted(1);
    ASSERT_EQ(ShowSlotItem(*context, asker, questions(), q, QuestionTextRecord{}, 1, 25), 0);
    ASSERT_TRUE(context->reader().answerShown());
    ASSERT_TRUE(context->reader().countdownOn());
    requested.clear();
    // The message: the reader under "NOTICE BOARD", centred, with two minutes that do not run,
    // the notice alone: the period's answer and count-down go.
    dialogs->type(QStringLiteral("  School closes early  "));
    EXPECT_EQ(NoticeBoardClick(*context, asker, 3), 0);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].text, "Enter Notice Board File:");
    EXPECT_EQ(dialogs->asked[0].title, "Notice Board");
    EXPECT_EQ(dialogs->asked[0].proposed, "TODAY IS HOLY DAY");
    const ReaderModel& r = context->reader();
    EXPECT_EQ(r.title(), "NOTICE BOARD");
    EXPECT_EQ(r.text(), "School closes early");
    EXPECT_FALSE(r.answerShown());
    EXPECT_TRUE(r.answer().isEmpty());
    EXPECT_FALSE(r.countdownOn());
    EXPECT_EQ(r.countdownMinutes(), "2");
    EXPECT_EQ(r.layout(), (ReaderModel::Layout{12, 50, 0, true}));
    EXPECT_EQ(requested, QList{AppContext::Application::Reader});

    // Files: only a bare name of the item's folder that is there.
    writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard\\noticeboard1.bmp"), "BM");
    const struct { int index; std::optional<QString> typed; QString message; QList<ViewerAsk> shown; } cases[] = {
        {4, std::nullopt, {}, {}},
        {4, QString(), {}, {}},
        {4, QStringLiteral("noticeboard1.bmp"), {},
         {{AppContext::Viewer::Pictures, "C:\\quenbar\\3Pictures\\NoticeBoard\\noticeboard1.bmp", "2", true}}},
        {4, QStringLiteral("..\\NoticeBoard\\noticeboard1.bmp"),
         "Notice Board File Not Found( C:\\quenbar\\3Pictures\\NoticeBoard\\..\\NoticeBoard\\noticeboard1.bmp )", {}},
        {2, QStringLiteral("noticeboard2.rtf"),
         "Notice Board File Not Found( C:\\quenbar\\2Docs\\NoticeBoard\\noticeboard2.rtf )", {}},
    };
    for (const auto& c : cases) {
        dialogs->asked.clear();
        viewers.clear();
        dialogs->type(c.typed);
        NoticeBoardClick(*context, asker, c.index);
        const QStringList said = dialogs->messages();
        EXPECT_EQ(said, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.index;
        EXPECT_EQ(viewers, c.shown) << c.index;
    }
}
