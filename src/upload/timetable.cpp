#include "timetable.h"

#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
const QString kStart = QStringLiteral("#Start:Tavrin#");
const QString kCaption = QStringLiteral("/---Tavrin Data (Max.42 Characters)---/");
const QString kDayEnd = QStringLiteral("#EndPage:Tavrin#");
const QString kEnd = QStringLiteral("#End:Tavrin#");

QString shown(const QString& field) {
    QString s = field;
    s.replace(QChar(0), u' ');
    return rtrimBlanks(s);
}

// The fields of a line: each runs from the character after the one that follows the last ">"
// up to the next ">".
QStringList fieldsOf(const QString& line, int count) {
    QStringList out;
    int start = 1;
    while (int(out.size()) < count) {
        const int close = int(line.indexOf(u'>', start));
        if (close < 0) break;
        out << line.mid(start, close - start);
        start = close + 2;
    }
    while (int(out.size()) < count) out << QString();
    return out;
}

QString headerLine(const DayRecord& d, const QString& label) {
    return u'<' + shown(d.DayStatus).left(1) + QStringLiteral("><") + label + u'(' + QString::number(d.DayNo) +
           QStringLiteral(")><") + shown(d.DayInfo) + QStringLiteral(">#");
}

QString slotLine(const TimeTableSlot& s) {
    const QString parts[] = {shown(s.StartTime), QString(), QString(), QString::number(s.SubjectRow),
                             QString::number(s.QuestionNo), shown(s.SlotStatus).left(1), QString::number(s.Minutes)};
    QString line;
    for (const QString& p : parts) line += u'<' + p + u'>';
    return line + u'#';
}

bool readDay(const FileInfo& fi, int day, DayRecord& d) {
    RecordFile file;
    QByteArray bytes;
    if (!file.open(fi.FullPath, DayRecord::kLength, RecordFile::NoCreate) || !file.read(day, bytes)) return false;
    d = DayRecord::decode(bytes);
    d.DayNo = int16_t(day);
    return true;
}

int dayPosition(const UploadList& l) { return trimBlanks(l.text()).isEmpty() ? 0 : l.index + 1; }

// One day of the text: its header and slot lines, and where its first line stands.
struct TextDay {
    QString header;
    QStringList periods;
    int lineNo = 0;
};
} // namespace

bool UploadTimeTableFile(const FileAidTable& aid, const UploadForm& f, FileInfo& fi) {
    // Set 01 of the class chosen: the upload screen chooses no set.
    const QString classItem = IndexedItem(1, trimBlanks(f.cmbclass.text()), int16_t(f.cmbclass.index + 1), ItemBlanks(aid));
    return TimeTableFile(classItem, fi) == 0;
}

int16_t DownloadTimeTable(const FileAidTable& aid, UploadForm& f, DayRecord& d) {
    MessageRecord m;
    return Trapped(m, "1206:01", trap::message(), [&]() -> int16_t {
        FileInfo fi;
        if (!UploadTimeTableFile(aid, f, fi)) return 1;
        QString t = kStart + kCrLf + kCaption + kCrLf;
        const int from = std::max(1, dayPosition(f.cmbpno));
        int to = dayPosition(f.cmbtopage);
        if (to < from) to = from;
        f.cmbpno.toolTip = QString::number(from);
        f.cmbtopage.toolTip = QString::number(to);
        for (int day = from; day <= to; ++day) {
            if (!readDay(fi, day, d)) fail();
            const QString label = trimBlanks(leftStr(f.cmbpno.items.value(day - 1), 5));
            t += headerLine(d, label) + kCrLf;
            for (int k = 1; k <= DayRecord::kPeriods; ++k) t += slotLine(d.slot(k)) + kCrLf;
            t += kDayEnd + kCrLf;
        }
        f.setEditor(t + kEnd + kCrLf);
        return 0;
    });
}

int16_t ParseTimeTableLine(DayRecord& d, const QString& line, int16_t index, QString* why) {
    const QString s = trimBlanks(line);
    if (s.isEmpty()) return 1;
    if (index == 0) {
        const QStringList h = fieldsOf(s, 3);
        const QString status = trimBlanks(h.at(0)).left(1);
        if (status != shown(d.DayStatus).left(1)) d.DayStatus = status;
        const QString info = rtrimBlanks(h.at(2)).left(DayRecord::wDayInfo);
        if (info != shown(d.DayInfo)) d.DayInfo = info;
        return 0;
    }
    if (index < 1 || index > DayRecord::kPeriods) return 1;
    TimeTableSlot& slot = d.slot(index);
    const QStringList v = fieldsOf(s, 7);
    const QString start = trimBlanks(v.at(0)).left(DayRecord::wStartTime);
    if (start != shown(slot.StartTime)) slot.StartTime = start;
    const auto number = [&](const QString& text, double low, double high, const char* name) -> std::optional<double> {
        const double n = roundHalfEven(Val(text));
        if (n < low || n > high) {
            if (why) *why = QStringLiteral("%1 %2 does not fit").arg(QLatin1String(name)).arg(trimBlanks(text));
            return std::nullopt;
        }
        return n;
    };
    const auto row = number(v.at(3), -32768, 32767, "Subject row");
    if (!row) return 1;
    const auto question = number(v.at(4), -2147483648.0, 2147483647.0, "Question number");
    if (!question) return 1;
    const auto minutes = number(v.at(6), -32768, 32767, "Minutes");
    if (!minutes) return 1;
    slot.SubjectRow = int16_t(*row);
    slot.QuestionNo = int32_t(*question);
    const QString status = rtrimBlanks(v.at(5).left(1));
    if (status != shown(slot.SlotStatus).left(1)) slot.SlotStatus = status;
    slot.Minutes = int16_t(*minutes);
    return 0;
}

uint8_t PutDayRecord(const FileInfo& fi, const DayRecord& d) {
    MessageRecord m;
    return uint8_t(Trapped(m, "1206:02", trap::message(), [&]() -> int16_t {
        RecordFile file;
        if (!file.open(fi.FullPath, DayRecord::kLength, RecordFile::NoCreate)) fail(file.error());
        if (d.DayNo < 1 || d.DayNo > DayRecord::kDays || !file.write(d.DayNo, d.encode())) fail(file.error());
        return 0;
    }));
}

int16_t UploadTimeTable(const FileAidTable& aid, UploadForm& f, int16_t& limit) {
    f.waitShown = true;
    MessageRecord m;
    const int16_t result = Trapped(m, "1206:03", trap::silent(), [&]() -> int16_t {
        FileInfo fi;
        if (!UploadTimeTableFile(aid, f, fi)) return 0;
        if (!isNumeric(f.cmbpno.toolTip) || !isNumeric(f.cmbtopage.toolTip)) fail();
        const int first = roundToInt32(Val(f.cmbpno.toolTip));
        const int last = roundToInt32(Val(f.cmbtopage.toolTip));
        // The whole text first: the days it holds, each with at most `limit` slot lines.
        QList<TextDay> days;
        TextDay day;
        bool inDay = false, ended = false;
        int lineNo = 0, used = 0;
        const QString t = f.txtmsg;
        int pos = 0;
        while (pos < t.size() && !ended) {
            const int lf = int(t.indexOf(u'\n', pos));
            QString line = lf < 0 ? t.mid(pos) : t.mid(pos, lf - pos);
            pos = lf < 0 ? int(t.size()) : lf + 1;
            ++lineNo;
            if (line.endsWith(u'\r')) line.chop(1);
            line = ltrimBlanks(rtrimBlanks(line));
            if (line.endsWith(u'#')) line.chop(1);
            if (line.startsWith(QStringLiteral("#Start")) || line.startsWith(QStringLiteral("/---"))) {
                if (lineNo <= 2) continue;
                // Past the block's own first lines such a line would be no day's and be lost.
                say(QStringLiteral("Line %1, \"%2\": a start or caption line stands inside the time table, where it "
                                   "belongs to no day; take it out: nothing was written")
                        .arg(lineNo)
                        .arg(line));
                return 0;
            }
            if (line.startsWith(QStringLiteral("#EndPage"))) {
                if (inDay) days << day;
                day = TextDay();
                inDay = false;
                continue;
            }
            if (line.startsWith(QStringLiteral("#End:Tavrin"))) {
                ended = true;
                used = pos;
                // What follows the end line would be written nowhere.
                for (int at = pos, n = lineNo; at < t.size();) {
                    const int next = int(t.indexOf(u'\n', at));
                    const QString after = (next < 0 ? t.mid(at) : t.mid(at, next - at)).trimmed();
                    at = next < 0 ? int(t.size()) : next + 1;
                    ++n;
                    if (after.isEmpty()) continue;
                    say(QStringLiteral("Line %1, \"%2\": this text stands after the time table's end line \"%3\" and "
                                       "belongs to no day; put it inside a day or take it out: nothing was written")
                            .arg(n)
                            .arg(after, kEnd));
                    return 0;
                }
                break;
            }
            if (!inDay) {
                day = TextDay();
                day.header = line;
                day.lineNo = lineNo;
                inDay = true;
                if (first + int(days.size()) > last) {
                    say(QStringLiteral("Line %1 starts a day past day %2, the last of the range: nothing was written")
                            .arg(lineNo)
                            .arg(last));
                    return 0;
                }
                continue;
            }
            if (int(day.periods.size()) >= limit) {
                say(QStringLiteral("Slots are more than 50"));
                return 0;
            }
            day.periods << line;
        }
        if (inDay) days << day;
        if (!ended) used = int(t.size());
        // Each day starts from its stored record; the text changes only what it shows otherwise.
        QList<DayRecord> records;
        for (int i = 0; i < days.size(); ++i) {
            DayRecord d;
            if (!readDay(fi, first + i, d)) fail();
            QString why;
            if (ParseTimeTableLine(d, days.at(i).header, 0, &why) != 0 && !why.isEmpty()) {
                say(QStringLiteral("Line %1: %2: nothing was written").arg(days.at(i).lineNo).arg(why));
                return 0;
            }
            for (int k = 1; k <= days.at(i).periods.size(); ++k) {
                if (ParseTimeTableLine(d, days.at(i).periods.at(k - 1), int16_t(k), &why) != 0 && !why.isEmpty()) {
                    say(QStringLiteral("Line %1: %2: nothing was written").arg(days.at(i).lineNo + k).arg(why));
                    return 0;
                }
            }
            records << d;
        }
        for (const DayRecord& d : records)
            if (PutDayRecord(fi, d) != 0) return 1;
        f.setEditor(t.mid(used));
        const int next = first + int(records.size());
        if (next <= last)
            say(QStringLiteral("Uploaded Upto ") + fixedWidth(leftStr(f.cmbpno.items.value(next - 1), 5), 5) + u'(' +
                QString::number(next) + QStringLiteral(") Day Only"));
        return 0;
    });
    f.waitShown = false;
    return result;
}
