/*
 * Adds a second question menu to the class tree and writes question and day files straight to
 * disk, so that tests start from known contents. SetUp runs the base fixture first, because the
 * item texts it leaves behind lead to the menu list, and then logs the application and viewer
 * requests the context emits. writeQuestions stores a text file per question and an index that
 * holds its length, while storeDay lays the slots built by period over a stored day.
 */
#include "teachsupport.h"

#include "lists/classtree.h"
#include "lists/listedit.h"
#include "lists/listrecords.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/minstall.h"

#include <gtest/gtest.h>

void TeachTest::SetUp() {
    TimeTableTest::SetUp();
    // The error report and the settings file of an installed suite.
    ASSERT_TRUE(InstallData().ok);
    // Each builder starts from the list the one before it found.
    FileInfo fi;
    SubjectListFile(cls7, fi);
    LessonListFile(sub2, fi);
    MenuListFile(les4, fi);
    FakeRows rows;
    rows.captions[1] = plat::trimField(SubjectListRecord::decode(record(fi.FullPath, 100, 1)).Name);
    ASSERT_EQ(AddMenu(*context, 1, 0, BookPath::from(cls7, sub2, les4), rows), 0);
    menu1 = item(1, rows.captions[1], 1);
    QuestionIndexFile(menu1, fi);
    index1 = fi.FullPath;
    ASSERT_FALSE(index1.isEmpty());
    dialogs->asked.clear();
    context->fileList().clear();
    QObject::connect(context.get(), &AppContext::applicationRequested, context.get(),
                     [this](AppContext::Application a) { requested << a; });
    QObject::connect(context.get(), &AppContext::viewerRequested, context.get(),
                     [this](AppContext::Viewer v, const QString& path, const QString& minutes, bool keep) {
                         viewers << ViewerAsk{v, path, minutes, keep};
                     });
}

QString TeachTest::textFileOf(const QString& indexPath, int number) {
    QString base = indexPath;
    // The four characters of the extension make way for the underscore, the question's digits and
    // a new ".dat".
    base.chop(4);
    return base + u'_' + QuestionNoDigits(number) + QStringLiteral(".dat");
}

void TeachTest::writeQuestions(const QString& indexPath, const QList<StoredQuestion>& questions) const {
    QByteArray index;
    for (const StoredQuestion& q : questions) {
        QuestionTextRecord t;
        t.QNo = int16_t(q.no);
        t.Heading = q.heading;
        t.Question = q.question;
        t.Answer = q.answer;
        QuestionIndexRecord r;
        r.QNo = int16_t(q.no);
        r.Count = int16_t(index.isEmpty() ? questions.size() : 0);
        r.InUse = int16_t(q.inUse);
        r.MediaFile = plat::fixedWidth(q.media, QuestionIndexRecord::wMediaFile);
        // Computed from the text record, so the heading, question and answer must be set before
        // this.
        r.TotalLen = t.totalLength();
        index += r.encode();
        writeFile(textFileOf(indexPath, q.no), t.encode());
    }
    writeFile(indexPath, index);
}

void TeachTest::storeDay(int n, const QList<TimeTableSlot>& periods) {
    FileInfo fi = timeTableFile();
    // An existing file is kept, so days stored by earlier calls survive.
    if (!exists(fi.FullPath)) {
        ASSERT_EQ(CreateTimeTableFile(fi), 0);
    }
    plat::RecordFile f;
    ASSERT_TRUE(f.open(fi.FullPath, DayRecord::kLength) && f.lock());
    DayRecord d = DayRecord::decode(f.read(n));
    // Slots count from 1 and the list from 0; slots past the end of the list keep what the file
    // held.
    for (int k = 1; k <= periods.size(); ++k) d.slot(k) = periods[k - 1];
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, d.encode()));
}

TimeTableSlot TeachTest::period(const char* time, int question, int minutes, int menuRow, int menuSet,
                                const char* status) {
    // Rows 7, 2 and 4, each in set 1, must match those the base SetUp puts into use.
    return {.StartTime = QLatin1String(time), .ClassSet = 1, .ClassRow = 7, .SubjectSet = 1, .SubjectRow = 2,
            .LessonSet = 1, .LessonRow = 4, .MenuSet = int16_t(menuSet), .MenuRow = int16_t(menuRow),
            .QuestionNo = question, .SlotStatus = QLatin1String(status), .Minutes = int16_t(minutes)};
}
