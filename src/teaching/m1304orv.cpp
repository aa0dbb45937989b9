#include "m1304orv.h"

#include "books/bookmedia.h"
#include "books/questionfiles.h"
#include "lists/classtree.h"
#include "mcom1304.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"
#include "suite/mtrap.h"

#include <QLocale>

using namespace plat;

namespace {
constexpr int16_t kMessageKind = 1;
constexpr int16_t kNoticeMinutes = 2;

QString numberText(int n) { return QString::number(n); }

// The hour of a clock on the 12-hour dial with its marker: 00:30 is "12" and "AM".
QString twelveHourTime(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("hh:mm:ss AP")); }

int minuteOfDay(const QTime& t) { return t.hour() * 60 + t.minute(); }

bool dueByClock(const TimeTableSlot& s, const QTime& now) {
    const std::optional<int> start = StartMinute(s.StartTime);
    return start && *start <= minuteOfDay(now);
}

// The viewer a media kind goes to; a document ending in "pdf" or "PDF" to the PDF window.
std::optional<AppContext::Viewer> viewerFor(int16_t kind, const QString& path) {
    using V = AppContext::Viewer;
    switch (kind) {
    case 48:
    case 52: return V::Video;
    case 49: return path.endsWith(QLatin1String("pdf")) || path.endsWith(QLatin1String("PDF")) ? V::Pdf : V::Documents;
    case 50: return V::Pictures;
    case 51: return V::Tables;
    default: return std::nullopt;
    }
}

bool isMediaKind(int16_t kind) {
    uint8_t isMedia = 0;
    QString none;
    ClipPlaceholder(kind, 0, isMedia, none);
    return isMedia == 1;
}

int16_t presentMedia(int16_t kind, const QString& path, int16_t minutes) {
    const std::optional<AppContext::Viewer> v = viewerFor(kind, path);
    if (!v) return 1;
    AppContext::current().requestViewer(*v, path, numberText(minutes), true);
    return 0;
}

void notFound(int number, const QString& textPath) {
    say(QStringLiteral("Question No.:") + numberText(number) + QStringLiteral(" Not Found"));
    AddToFileList(QStringLiteral("Question No:") + numberText(number) + QStringLiteral("Not Found(") + textPath +
                  QStringLiteral(")"));
}

constexpr NoticeItem kNoticeItems[] = {
    {"&Audio", 48, "C:\\quenbar\\1Audios\\NoticeBoard\\", "noticeboard1.wma"},
    {"&Doc", 49, "C:\\quenbar\\2Docs\\NoticeBoard\\", "noticeboard2.rtf"},
    {"&Message", kMessageKind, "", "  TODAY IS HOLY DAY"},
    {"&Picture", 50, "C:\\quenbar\\3Pictures\\NoticeBoard\\", "noticeboard1.bmp"},
    {"&Video", 52, "C:\\quenbar\\5Videos\\NoticeBoard\\", "noticeboard1.wmv"},
};
} // namespace

QString DateTimeField(const QDateTime& t) {
    return fixedWidth(formatDate(t.date()) + u' ' + twelveHourTime(t.time()), 25);
}

QString CurrentTimeLine(const QDateTime& t) { return QStringLiteral("CurrentTime: ") + rightStr(DateTimeField(t), 14); }

std::optional<int> StartMinute(const QString& startTime) {
    const QString s = trimBlanks(startTime);
    if (s.size() < 7) return std::nullopt;
    const QString marker = s.right(2);
    if (marker != u"AM" && marker != u"PM") return std::nullopt;
    bool okHour = false, okMinute = false;
    const int hour = s.left(2).toInt(&okHour), minute = s.mid(3, 2).toInt(&okMinute);
    if (!okHour || !okMinute || hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    // 12:30AM is half past midnight; a 24-hour hour typed with "PM" (14:30PM) keeps its hour.
    return (hour % 12 + (marker == u"PM" ? 12 : 0)) * 60 + minute;
}

bool SlotIsActive(const TimeTableSlot& s) { return s.SlotStatus == u"Y" && StartMinute(s.StartTime).has_value(); }

int NextActivePeriod(int k, const DayRecord& d) {
    for (int n = k + 1; n <= DayRecord::kPeriods; ++n)
        if (SlotIsActive(d.slot(n))) return n;
    return kDayOver;
}

int NextPeriodToTest(int lastPresented, const DayRecord& d, const QTime& now) {
    int k = NextActivePeriod(qMax(lastPresented, 0), d);
    // A period whose successor is due already has been overtaken by the day.
    for (int n = NextActivePeriod(k, d); n != kDayOver && dueByClock(d.slot(n), now); n = NextActivePeriod(k, d)) k = n;
    return k;
}

int16_t IsSlotTimeNow(int16_t k, TeachRunState& st, const DayRecord& d, ClockBoxes& boxes) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Error:Time");
    Trapped(m, "1304:06", trap::message(0), [&]() -> int16_t {
        const QDateTime t = now();
        boxes.setCurrentTime(CurrentTimeLine(t));
        if (k < 1 || k > DayRecord::kPeriods) fail();
        const TimeTableSlot& s = d.slot(k);
        if (!SlotIsActive(s)) return 0;
        const int start = *StartMinute(s.StartTime);
        const QString demand = trimBlanks(boxes.demandText());
        if (!demand.isEmpty()) {
            boxes.clearDemand();
            if (StartMinute(demand) == start) st.PeriodDue = 1;
        } else if (start <= minuteOfDay(t.time())) {
            st.PeriodDue = 1;
        }
        return 0;
    });
    return 0;
}

int16_t OpenClassTimeTable(const QString& classItem, DayRecord& d) {
    FileInfo fi;
    TimeTableFile(classItem, fi);
    if (FileMissing(fi.FullPath)) {
        say(QStringLiteral("Tavrin Table Not Found.( ") + trimBlanks(fi.FullPath) + QStringLiteral(" )"));
        MessageRecord m;
        m.LocationCode = QStringLiteral("1304:05");
        m.MessageText = QStringLiteral("Tavrin Table Not Found.");
        ShowMessage(m);
        return 1;
    }
    return ReadDayPage(fi, d);
}

SelectionRecord SlotSelection(const QString& classItem, const TimeTableSlot& s) {
    auto text = [](int16_t set, const char* name, int16_t row) {
        return numberText(set) + QLatin1String(name) + numberText(row);
    };
    SelectionRecord sel;
    sel.Class = classItem;
    sel.Subject = text(s.SubjectSet, ".  dummysub  ", s.SubjectRow);
    sel.Lesson = text(s.LessonSet, ".  dummyuno  ", s.LessonRow);
    sel.Menu = text(s.MenuSet, ".  dummymenu  ", s.MenuRow);
    return sel;
}

int16_t FindSlotQuestion(const SelectionRecord& s, QuestionIndexRecord& q, int16_t kind, int16_t minutes) {
    MessageRecord m;
    m.MessageText = QStringLiteral("QuestionNotResponding");
    return Trapped(m, "sqd:01", trap::silent(1), [&]() -> int16_t {
        const int wanted = q.QNo;
        const std::optional<FileInfo> index = QuestionIndexPath(s);
        const QString indexPath = index ? trimBlanks(index->FullPath) : QString();
        if (indexPath.isEmpty() || FileMissing(indexPath)) {
            say(QStringLiteral("Question Index Not Found( ") + indexPath + QStringLiteral(" )"));
            return 1;
        }
        AddToFileList(indexPath);
        RecordFile f;
        QByteArray b;
        if (!f.open(indexPath, QuestionIndexRecord::kLength, RecordFile::NoCreate) || !f.read(1, b)) fail(f.error());
        const int count = QuestionIndexRecord::decode(b).Count;
        bool found = false;
        for (int r = 1; r <= count && !found; ++r) {
            if (!f.read(r, b)) fail(f.error());
            q = QuestionIndexRecord::decode(b);
            found = q.QNo == wanted;
        }
        f.close();
        if (!found) {
            notFound(wanted, {});
            return 1;
        }
        if (wanted > 999) {
            say(QStringLiteral("999 Questions Only"));
            return 1;
        }
        const QString textPath = QuestionTextPath(*index, int16_t(wanted));
        if (FileMissing(textPath)) {
            notFound(wanted, textPath);
            return 1;
        }
        if (q.TotalLen <= 0) fail();
        RecordFile t;
        if (!t.open(textPath, q.TotalLen, RecordFile::NoCreate) || !t.read(1, b)) fail(t.error());
        ShowSlotItem(s, q, QuestionTextRecord::decode(b), kind, minutes);
        return 0;
    });
}

int16_t ShowSlotItem(SelectionRecord s, const QuestionIndexRecord& q, const QuestionTextRecord& t, int16_t kind,
                     int16_t minutes) {
    MessageRecord m;
    m.LocationCode = QStringLiteral("123123");
    m.MessageText = QStringLiteral("QuestionNotPopulating");
    LogMessage(m);
    return Trapped(m, "123123", trap::silent(1), [&]() -> int16_t {
        if (isMediaKind(kind)) {
            const QString name = trimField(q.MediaFile);
            if (name.isEmpty()) return 1;  // no file named: nothing to open
            QString folder;
            if (MediaFolderPath(kind, s.Class, s.Subject, s.Lesson, folder) != 0) return 1;
            const QString path = trimBlanks(folder) + name;
            if (!isSafeName(name)) {
                say(QStringLiteral("Media File Not Found( ") + path + QStringLiteral(" )"));
                return 1;
            }
            return presentMedia(kind, path, minutes);
        }
        AppContext& ctx = AppContext::current();
        ReaderModel& r = ctx.reader();
        const QString n = numberText(t.QNo);
        r.setLayout({12, 24, 39, false});
        r.setTitle(rtrimBlanks(t.Heading));
        r.setText(QStringLiteral("Q.") + n + QStringLiteral(" : ") + rtrimBlanks(t.Question) + QStringLiteral("\r\n"));
        r.setAnswer(QStringLiteral("A.") + n + QStringLiteral(" : ") + rtrimBlanks(t.Answer), true);
        ctx.request(AppContext::Application::Reader);
        r.startCountdown(numberText(minutes));
        return 0;
    });
}

int16_t ShowNoticeItem(const QString& text, int16_t kind, int16_t minutes) {
    return Trapped("1304:08", trap::silent(1), [&]() -> int16_t {
        if (isMediaKind(kind)) return presentMedia(kind, trimBlanks(text), minutes);
        AppContext& ctx = AppContext::current();
        ReaderModel& r = ctx.reader();
        r.setLayout({12, 50, 0, true});
        r.setText(rtrimBlanks(text));
        r.setTitle(QStringLiteral("NOTICE BOARD"));
        ctx.request(AppContext::Application::Reader);
        r.setCountdownMinutes(numberText(minutes));
        return 0;
    });
}

const NoticeItem& NoticeBoardItem(int index) { return kNoticeItems[qBound(1, index, 5) - 1]; }

int16_t NoticeBoardClick(int index) {
    return Trapped("1304:08", trap::silent(1), [&]() -> int16_t {
        if (index < 1 || index > 5) return 1;
        const NoticeItem& item = NoticeBoardItem(index);
        const std::optional<QString> typed = dialogs().inputBox(
            QStringLiteral("Enter Notice Board File:"), QStringLiteral("Notice Board"),
            trimBlanks(QLatin1String(item.proposed)));
        const QString answer = typed ? trimBlanks(*typed) : QString();
        if (answer.isEmpty()) return 0;
        if (item.kind == kMessageKind) return ShowNoticeItem(answer, item.kind, kNoticeMinutes);
        const QString path = QLatin1String(item.folder) + answer;
        // Only a file of the folder may be shown: a name that would reach elsewhere is not there.
        if (!isSafeName(answer) || FileMissing(path)) {
            say(QStringLiteral("Notice Board File Not Found( ") + path + QStringLiteral(" )"));
            return 1;
        }
        return ShowNoticeItem(path, item.kind, kNoticeMinutes);
    });
}

int16_t ReadTeachPicture(TeachPicture& p) {
    FormatRecord r;
    r.RecNo = TeachPicture::kRecord;
    if (ReadFormatRecord(r) != 0) return 1;
    p.name = trimBlanks(r.Text);
    p.height = getI16(r.raw, TeachPicture::oHeight);
    p.width = getI16(r.raw, TeachPicture::oWidth);
    return 0;
}

int16_t WriteTeachPicture(const TeachPicture& p) {
    FormatRecord r;
    r.RecNo = TeachPicture::kRecord;
    r.Text = fixedWidth(rtrimBlanks(p.name), FormatRecord::kTextWidth);
    putI16(r.raw, TeachPicture::oHeight, p.height);
    putI16(r.raw, TeachPicture::oWidth, p.width);
    return WriteFormatRecord(r);
}

QString TeachPicturePath(const TeachPicture& p) {
    AppContext& ctx = AppContext::current();
    const QString name = trimBlanks(p.name);
    if (isSafeName(name)) {
        const QString stored = trimBlanks(ctx.foldersTable().txt(9)) + name;
        if (!FileMissing(stored)) return stored;
    }
    return trimBlanks(ctx.fileAidTable().txt(26));
}
