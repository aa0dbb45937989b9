// A class's time table through the TavrinData menu: shown as text, edited, uploaded.
#include "listformsupport.h"

#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "platform/vbtext.h"
#include "teaching/dayrecord.h"
#include "upload/muploadd.h"
#include "upload/timetable.h"
#include "upload/uploadhandlers.h"

#include <functional>
#include <memory>

class TimeTableUploadTest : public ListOpsTest {
protected:
    void SetUp() override {
        ListOpsTest::SetUp();
        makeClassList();
        ASSERT_EQ(AddClass(*context, 6, "1st Class", 0), 0);
        FileInfo fi;
        TimeTableFile(IndexedItem(1, "1st Class", 6, ItemBlanks(context->fileAidTable())), fi);
        ASSERT_EQ(CreateTimeTableFile(fi), 0);
        dialogs->asked.clear();  // the missing time table said so before it was made
        file = fi.FullPath;
        form = std::make_unique<UploadForm>();
        handlers = std::make_unique<UploadHandlers>(*form, *context);
        for (int i = 1; i <= 23; ++i) form->cmbclass.items << QStringLiteral("Class %1").arg(i);
        form->cmbclass.index = 5;
    }
    DayRecord day(int n) const { return DayRecord::decode(record(file, DayRecord::kLength, n)); }

    QString file;
    std::unique_ptr<UploadForm> form;
    std::unique_ptr<UploadHandlers> handlers;
};

TEST_F(TimeTableUploadTest, ADayShownAndUploadedUnchangedLeavesTheFileAsItWas) {
    const QByteArray before = fileBytes(file);
    handlers->mnuorv_Click(1);
    EXPECT_EQ(form->cmbpno.count(), 366);
    EXPECT_EQ(form->cmbtopage.count(), 366);
    EXPECT_EQ(form->kind(), 10);
    EXPECT_TRUE(form->marked("mnuorv(1)"));
    const QStringList lines = UploadLines(form->txtmsg);
    ASSERT_EQ(lines.size(), 55);
    EXPECT_EQ(lines.at(0), "#Start:Tavrin#");
    EXPECT_EQ(lines.at(1), "/---Tavrin Data (Max.42 Characters)---/");
    EXPECT_EQ(lines.at(2), "<N><1-Jan(1)><>#");
    EXPECT_EQ(lines.at(3), "<AVAILBL><><><0><0><N><0>#");
    EXPECT_EQ(lines.at(53), "#EndPage:Tavrin#");
    EXPECT_EQ(lines.at(54), "#End:Tavrin#");
    handlers->mnuorv_Click(2);
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_TRUE(form->txtmsg.isEmpty());
    EXPECT_FALSE(form->marked("mnuorv(1)"));
    // A second upload needs the days shown again.
    form->txtmsg = lines.join("\r\n").replace("<N><1-Jan(1)><>#", "<Y><1-Jan(1)><x>#");
    handlers->mnuorv_Click(2);
    EXPECT_EQ(fileBytes(file), before);
}

TEST_F(TimeTableUploadTest, FiftyOneSlotLinesWriteNothing) {
    handlers->mnuorv_Click(1);
    const QByteArray before = fileBytes(file);
    QStringList lines = UploadLines(form->txtmsg);
    lines.insert(4, "<09:00AM><><><2><7><Y><30>#");
    form->txtmsg = lines.join("\r\n") + "\r\n";
    handlers->mnuorv_Click(2);
    EXPECT_EQ(dialogs->messages().last(), "Slots are more than 50");
    EXPECT_EQ(fileBytes(file), before);
}

TEST_F(TimeTableUploadTest, ARangeTakesItsDaysInOrderAndSaysWhereItStopped) {
    handlers->mnuorv_Click(1);
    form->cmbtopage.choose(11);
    form->cmbpno.choose(9);
    EXPECT_EQ(form->cmbpno.toolTip, "10");
    EXPECT_EQ(form->cmbtopage.toolTip, "12");
    QStringList lines = UploadLines(form->txtmsg);
    ASSERT_EQ(lines.size(), 2 + 3 * 52 + 1);
    EXPECT_EQ(lines.at(2), "<N><10-Ja(10)><>#");
    // Day 10 gets a status, a long information and a period; day 12 is left out.
    lines[2] = "<Y><10-Ja(10)><" + QString(80, u'i') + ">#";
    lines[3] = "< 09:00AM><><><2><345><Y><45>#";
    lines.erase(lines.begin() + 2 + 2 * 52, lines.begin() + 2 + 3 * 52);
    form->txtmsg = lines.join("\r\n") + "\r\n";
    const QByteArray twelve = record(file, DayRecord::kLength, 12);
    handlers->mnuorv_Click(2);
    const DayRecord ten = day(10);
    EXPECT_EQ(ten.DayStatus, "Y");
    EXPECT_EQ(ten.DayInfo, QString(80, u'i'));
    EXPECT_EQ(plat::trimField(ten.slot(1).StartTime), "09:00AM");
    EXPECT_EQ(ten.slot(1).SubjectRow, 2);
    EXPECT_EQ(ten.slot(1).QuestionNo, 345);
    EXPECT_EQ(ten.slot(1).Minutes, 45);
    EXPECT_EQ(plat::trimField(ten.slot(2).StartTime), "AVAILBL");
    EXPECT_EQ(record(file, DayRecord::kLength, 12), twelve);
    EXPECT_EQ(dialogs->messages().last(), "Uploaded Upto 12-Ja(12) Day Only");
}

TEST_F(TimeTableUploadTest, DaysPastTheRangeAndNumbersThatDoNotFitAreRefused) {
    handlers->mnuorv_Click(1);
    const QByteArray before = fileBytes(file);
    QStringList lines = UploadLines(form->txtmsg);
    QStringList twice = lines.mid(0, 54) + lines.mid(2, 52) + lines.mid(54);
    form->txtmsg = twice.join("\r\n") + "\r\n";
    handlers->mnuorv_Click(2);
    EXPECT_TRUE(dialogs->messages().last().startsWith("Line 55 starts a day past day 1"));
    EXPECT_EQ(fileBytes(file), before);

    const struct {
        const char* line;
        const char* said;
    } refused[] = {
        {"<09:00AM><><><99999><1><Y><5>#",
         "Line 6: Subject row 99999 does not fit: a row of the subject list is 1 to 99 (0 for none): nothing was written"},
        {"<09:00AM><><><100><1><Y><5>#",
         "Line 6: Subject row 100 does not fit: a row of the subject list is 1 to 99 (0 for none): nothing was written"},
        {"<09:00AM><><><-1><1><Y><5>#",
         "Line 6: Subject row -1 does not fit: a row of the subject list is 1 to 99 (0 for none): nothing was written"},
        {"<01:00PM><><><1><-5><Y><0>#",
         "Line 6: Question number -5 does not fit: a menu's questions are 1 to 999 (0 for none): nothing was written"},
        {"<09:00AM><><><1><1000><Y><5>#",
         "Line 6: Question number 1000 does not fit: a menu's questions are 1 to 999 (0 for none): nothing was written"},
        {"<09:00AM><><><1><70001><Y><5>#",
         "Line 6: Question number 70001 does not fit: a menu's questions are 1 to 999 (0 for none): nothing was written"},
        {"<09:00AM><><><1><1><Y><-5>#", "Line 6: Minutes -5 does not fit: a period lasts 0 to 32767 minutes: nothing was written"},
        {"<09:00AM><><><1><1><Y><32768>#",
         "Line 6: Minutes 32768 does not fit: a period lasts 0 to 32767 minutes: nothing was written"},
    };
    for (const auto& c : refused) {
        handlers->mnuorv_Click(1);
        lines = UploadLines(form->txtmsg);
        lines[5] = QString::fromLatin1(c.line);
        form->txtmsg = lines.join("\r\n") + "\r\n";
        handlers->mnuorv_Click(2);
        EXPECT_EQ(dialogs->messages().last(), QString::fromLatin1(c.said)) << c.line;
        EXPECT_EQ(fileBytes(file), before) << c.line;
    }
}

TEST_F(TimeTableUploadTest, NoClassNoDays) {
    form->cmbclass.index = -1;
    handlers->mnuorv_Click(1);
    EXPECT_EQ(dialogs->messages(), QStringList({"Enter Class"}));
    EXPECT_EQ(form->subjectNo, 15);
    EXPECT_EQ(form->cmbpno.count(), 0);
}

// Text typed after the time table's end line, or a start or caption line among its days, would
// belong to no day: refused by its line, the file as it was.
TEST_F(TimeTableUploadTest, TextOutsideTheDaysIsRefusedByItsLine) {
    const QByteArray before = fileBytes(file);
    const struct {
        int at;  // the line (from 1) the text goes before
        const char* text;
        const char* says;
    } cases[] = {
        {56, "See you tomorrow.", "Line 56, \"See you tomorrow.\": this text stands after the time table's end line"},
        {57, "See you tomorrow.", "Line 57, \"See you tomorrow.\": this text stands after the time table's end line"},
        {10, "/---Tavrin Data (Max.42 Characters)---/", "Line 10, \"/---Tavrin Data (Max.42 Characters)---/\": a start or "
                                                     "caption line stands inside the time table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        handlers->mnuorv_Click(1);
        QStringList lines = UploadLines(form->txtmsg);
        ASSERT_EQ(lines.size(), 55);
        if (c.at == 57) lines << QString();
        lines.insert(c.at - 1, c.text);
        form->txtmsg = lines.join("\r\n") + "\r\n";
        dialogs->asked.clear();
        handlers->mnuorv_Click(2);
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(dialogs->messages().first().startsWith(QLatin1String(c.says))) << dialogs->messages().first().toStdString();
        EXPECT_EQ(fileBytes(file), before);
    }
}

// A day's text as the editor holds it after a show, changed by `edit` (lines counted from 0).
static QString editedDays(const QString& shown, const std::function<void(QStringList&)>& edit) {
    QStringList lines = UploadLines(shown);
    edit(lines);
    return lines.join("\r\n") + "\r\n";
}

// Two copies of the suite show day 1; the second saves a change first. The first copy's upload
// of its older text is compared period by period: the other copy's period 1 and day status,
// which this text leaves as shown, are kept, and its period 2 is written; only the day's info,
// which both changed, is asked about by its name. Cancel writes nothing and keeps the text to
// mend, Yes keeps their info and shows the day as written, No writes this text's info.
TEST_F(TimeTableUploadTest, AnUploadOverDaysAnotherCopySavedSinceTheyWereShownAsksOnlyAboutWhatBothChanged) {
    const struct {
        int16_t answer;
        const char* info;    // day 1's information in the file afterwards
        const char* second;  // period 2's start
        bool shownTheirs, stillOpen;
    } cases[] = {{plat::vbCancel, "theirs", "AVAILBL", false, true},
                 {plat::vbYes, "theirs", "10:00AM", true, true},
                 {plat::vbNo, "mine", "10:00AM", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FileInfo fi;
        TimeTableFile(IndexedItem(1, "1st Class", 6, ItemBlanks(context->fileAidTable())), fi);
        ASSERT_EQ(CreateTimeTableFile(fi), 0);
        UploadForm other;
        UploadHandlers otherHands(other, *context);
        other.cmbclass.items = form->cmbclass.items;
        other.cmbclass.index = form->cmbclass.index;
        handlers->mnuorv_Click(1);
        otherHands.mnuorv_Click(1);
        // The other copy gives day 1 its information and period 1 a start.
        other.txtmsg = editedDays(other.txtmsg, [](QStringList& l) {
            l[2] = "<Y><1-Jan(1)><theirs>#";
            l[3] = "<09:00AM><><><2><7><Y><30>#";
        });
        otherHands.mnuorv_Click(2);
        ASSERT_EQ(plat::trimField(day(1).DayInfo), "theirs");
        // This copy changes the day's information and period 2 of its older text.
        const QString mine = editedDays(form->txtmsg, [](QStringList& l) {
            l[2] = "<N><1-Jan(1)><mine>#";
            l[4] = "<10:00AM><><><3><8><Y><40>#";
        });
        form->txtmsg = mine;
        const QByteArray theirs = fileBytes(file);
        dialogs->asked.clear();
        dialogs->answer(c.answer);
        handlers->mnuorv_Click(2);
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_TRUE(dialogs->asked.front().text.startsWith("The additional info of 1-Jan(1) of the time table of Class 6 was changed"))
            << dialogs->asked.front().text.toStdString();
        EXPECT_EQ(plat::trimField(day(1).DayInfo), c.info);
        EXPECT_EQ(plat::trimField(day(1).slot(2).StartTime), c.second);
        // What only the other copy changed stays whatever the answer.
        EXPECT_EQ(plat::trimField(day(1).slot(1).StartTime), "09:00AM");
        EXPECT_EQ(plat::trimField(day(1).DayStatus), "Y");
        if (c.answer == plat::vbCancel) {
            EXPECT_EQ(fileBytes(file), theirs);
        }
        if (c.answer == plat::vbNo) {
            EXPECT_TRUE(form->txtmsg.isEmpty());
        } else {
            EXPECT_EQ(form->txtmsg.contains("<theirs>"), c.shownTheirs);
            EXPECT_EQ(form->txtmsg == mine, !c.shownTheirs);
        }
        EXPECT_EQ(form->marked("mnuorv(1)"), c.stillOpen);
        // After Cancel the text can go up again, asked about again.
        if (c.answer == plat::vbCancel) {
            dialogs->asked.clear();
            dialogs->answer(plat::vbNo);
            handlers->mnuorv_Click(2);
            EXPECT_EQ(dialogs->asked.size(), 1u);
            EXPECT_EQ(plat::trimField(day(1).DayInfo), "mine");
            EXPECT_EQ(plat::trimField(day(1).slot(2).StartTime), "10:00AM");
        }
    }
}

// An upload says what became of it: "Saved" when written, the line when refused, and the text
// refused stays in the editor, open to be mended and uploaded again.
TEST_F(TimeTableUploadTest, AnUploadSaysSavedOrRefusesTheLineThatWouldBeLostOrNeverRead) {
    handlers->mnuorv_Click(1);
    const QString shown = form->txtmsg;
    const QByteArray before = fileBytes(file);
    const struct {
        int line;  // from 0; -1: a line put before the start line
        const char* text;
        const char* says;
    } cases[] = {
        {-1, "Day one, as planned:", "Line 1, \"Day one, as planned:\": the time table begins with its start line"},
        {3, "<10:30 A><><><2><7><Y><30>#", "Line 4: start time \"10:30 A\" is no time a period can start at"},
        {3, "<9 o clock><><><2><7><Y><30>#", "Line 4: start time \"9 o clo\" is no time a period can start at"},
        {5, "<09:30AM><><><2><7><y><30>#", "Line 6: status \"y\" is neither Y (the period runs) nor N"},
        {5, "<09:30AM><><><2><7><A><30>#", "Line 6: status \"A\" is neither Y (the period runs) nor N"},
        {5, "<09:30AM><><><2><7><><30>#", "Line 6: status is blank for its start time 09:30AM: Y (the period runs) or N"},
        {2, "<Y><1-Jan(1)><Rāma's day>#", "Line 3: \"<Y><1-Jan(1)><Rāma's day>\" holds characters that can't be stored"},
        // Text no field reads: after a day's third field or a period's seventh, in a period's
        // empty fields 2 and 3, between fields, or a day's date typed over.
        {2, "<N><1-Jan(1)><Repaso> y tarea#", "Line 3: \" y tarea\" stands outside the day's three fields <...> and is read by nothing"},
        {3, "<09:30AM><><><0><0><N><0> 10:00AM período 2#", "Line 4: \" 10:00AM período 2\" stands outside the period's seven fields <...>"},
        {3, "<09:30AM><Repaso><><0><0><N><0>#", "Line 4: fields 2 and 3 (\"Repaso\", \"\") are read by nothing"},
        {3, "<09:30AM> <><><0><0><N><0>#", "Line 4: \" <><><0><0><N><0>\" stands outside the period's seven fields <...>"},
        {2, "<N><2-Jan(2)><Repaso>#", "Line 3: the day's date \"2-Jan(2)\" is not \"1-Jan(1)\""},
        // A field longer than its place, or words after a number, would be cut off.
        {2, "<Yes><1-Jan(1)><Repaso>#", "Line 3: the day's status \"Yes\" is longer than the 1 characters it keeps"},
        {3, "<09:30AM y><><><0><0><N><0>#", "Line 4: start time \"09:30AM y\" is longer than the 7 characters it keeps"},
        {3, "<09:30AM><><><0><0><Yes><0>#", "Line 4: status \"Yes\" is longer than the 1 characters it keeps"},
        {3, "<09:30AM><><><0><0><Y><30 minutos>#", "Line 4: Minutes \"30 minutos\" is no number"},
        // A grouping comma makes no number: "1,000" is neither 1 nor 1000.
        {3, "<09:30AM><><><0><0><Y><1,000>#", "Line 4: Minutes \"1,000\" is no number"},
        {3, "<09:30AM><><><0><1,000><Y><30>#", "Line 4: Question number \"1,000\" is no number"},
        {3, "<09:30AM><><><1,000><0><Y><30>#", "Line 4: Subject row \"1,000\" is no number"},
        // TAVRIN TIME TABLE's own rule: an hour from 01 to 12.
        {3, "<13:30PM><><><2><7><Y><30>#", "Line 4: start time \"13:30PM\" is no time a period can start at (Enter Valid Hour(s):Between 01 and 12)"},
        {3, "<00:30AM><><><2><7><Y><30>#", "Line 4: start time \"00:30AM\" is no time a period can start at (Enter Valid Hour(s):Between 01 and 12)"},
        {4, "<09:30AM><><><2><7><Y><30>→#", "Line 5: \"<09:30AM><><><2><7><Y><30>→\" holds characters that can't be stored"},
        // The start, caption and end lines are marks: text typed on one would be written nowhere.
        {0, "#Start:Tavrin# Semana 1", "Line 1, \"#Start:Tavrin# Semana 1\": the line #Start:Tavrin# is a mark only"},
        {1, "/---Tavrin Data (Max.42 Characters)---/ notas",
         "Line 2, \"/---Tavrin Data (Max.42 Characters)---/ notas\": the line /---Tavrin Data (Max.42 Characters)---/ is a mark only"},
        {53, "#EndPage:Tavrin# fin del día", "Line 54, \"#EndPage:Tavrin# fin del día\": the line #EndPage:Tavrin# is a mark only"},
        {54, "#End:Tavrin# adiós", "Line 55, \"#End:Tavrin# adiós\": the line #End:Tavrin# is a mark only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString typed = c.line < 0 ? QString::fromUtf8(c.text) + "\r\n" + shown
                                         : editedDays(shown, [&](QStringList& l) { l[c.line] = QString::fromUtf8(c.text); });
        form->txtmsg = typed;
        form->mark("mnuorv(1)", true);
        dialogs->asked.clear();
        popup->shown.clear();
        handlers->mnuorv_Click(2);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().first().startsWith(QString::fromUtf8(c.says))) << dialogs->messages().first().toStdString();
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(file), before);
        EXPECT_EQ(form->txtmsg, typed);
        EXPECT_TRUE(form->marked("mnuorv(1)"));
    }
    // Times the teaching screen reads, and a free period with an empty status, are taken.
    form->txtmsg = editedDays(shown, [](QStringList& l) {
        l[3] = "<01:15PM><><><2><7><Y><30>#";
        l[4] = "<AVAILBL><><><0><0><><0>#";
        l[5] = "<09:30AM><><><2><7>< Y ><30>#";  // blanks around the status are padding
        l[6] = "<10:00AM><><><99><999><N><32767>#";  // each number at the top of its range
    });
    dialogs->asked.clear();
    handlers->mnuorv_Click(2);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown, QStringList{"     Saved "});
    EXPECT_EQ(plat::trimField(day(1).slot(1).StartTime), "01:15PM");
    EXPECT_EQ(plat::trimField(day(1).slot(3).SlotStatus), "Y");
    EXPECT_EQ(day(1).slot(4).SubjectRow, 99);
    EXPECT_EQ(day(1).slot(4).QuestionNo, 999);
    EXPECT_EQ(day(1).slot(4).Minutes, 32767);
    EXPECT_FALSE(form->marked("mnuorv(1)"));
}

// A range written on a disk that fills part way: every day stays as it was, none half new;
// with room again every day goes in.
TEST_F(TimeTableUploadTest, ARangeCutOffMidwayLeavesEveryDayAsItWas) {
    handlers->mnuorv_Click(1);
    form->cmbtopage.choose(2);
    form->cmbpno.choose(0);
    const QString typed = editedDays(form->txtmsg, [](QStringList& l) {
        for (int d = 0; d < 3; ++d) l[2 + 52 * d] = QStringLiteral("<Y><%1-Jan(%1)><day %1 new>#").arg(d + 1);
    });
    const QByteArray before = fileBytes(file);
    for (const int64_t room : {int64_t(0), int64_t(DayRecord::kLength + 10), int64_t(before.size() - 1)}) {
        SCOPED_TRACE(room);
        form->txtmsg = typed;
        form->mark("mnuorv(1)", true);
        dialogs->asked.clear();
        plat::setFreeDiskBytes(room);
        handlers->mnuorv_Click(2);
        plat::setFreeDiskBytes(-1);
        EXPECT_EQ(fileBytes(file), before);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().first().startsWith("The time table was not saved:"));
        EXPECT_EQ(form->txtmsg, typed);
    }
    form->txtmsg = typed;
    form->mark("mnuorv(1)", true);
    handlers->mnuorv_Click(2);
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(plat::trimField(day(d).DayInfo), QStringLiteral("day %1 new").arg(d));
}
