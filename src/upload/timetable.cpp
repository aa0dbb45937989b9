#include "timetable.h"

#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "muploadd.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/shownrecord.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "teaching/m1304orv.h"
#include "teaching/mcom1304.h"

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

// Whether the editor's text of a field is the stored field as the editor gives it back, by the
// one rule of the upload's blocks: a field typed over only there is written.
bool givenBack(const QString& typed, const QString& stored, bool leading) {
    return shownText(toAnsi(typed), leading, TextShows::InPlainText) == shownText(toAnsi(stored), leading, TextShows::InPlainText);
}

// The fields of a line "<f1><f2>...", each from after its "<" up to the next ">"; a field the line
// does not reach is blank. `stray` gets the text from where the line leaves that shape (a
// character other than "<" before a field, or anything after the last field read): no field
// reads it.
QStringList fieldsOf(const QString& line, int count, QString& stray) {
    QStringList out;
    qsizetype pos = 0;
    while (int(out.size()) < count && pos < line.size()) {
        const qsizetype close = line.at(pos) == u'<' ? line.indexOf(u'>', pos + 1) : -1;
        if (close < 0) break;
        out << line.mid(pos + 1, close - pos - 1);
        pos = close + 1;
    }
    stray = line.mid(pos);
    while (int(out.size()) < count) out << QString();
    return out;
}

// A day's label as shown: its date's first five characters and its number, "1-Jan(1)".
QString dayLabel(int day) {
    QString date;
    DayToDate(day, date);
    return trimBlanks(leftStr(date, 5)) + u'(' + QString::number(day) + u')';
}

QString headerLine(const DayRecord& d) {
    return u'<' + shown(d.DayStatus).left(1) + QStringLiteral("><") + dayLabel(d.DayNo) + QStringLiteral("><") +
           shown(d.DayInfo) + QStringLiteral(">#");
}

QString slotLine(const TimeTableSlot& s) {
    const QString parts[] = {shown(s.StartTime), QString(), QString(), QString::number(s.SubjectRow),
                             QString::number(s.QuestionNo), shown(s.SlotStatus).left(1), QString::number(s.Minutes)};
    QString line;
    for (const QString& p : parts) line += u'<' + p + u'>';
    return line + u'#';
}

// A start, caption or end line with text of its own: refused, since a mark keeps no text.
QString markText(int lineNo, const QString& line, const QString& mark) {
    return QStringLiteral("Line %1, \"%2\": the line %3 is a mark only and keeps no text; put the text inside a day or "
                          "take it out: nothing was written")
        .arg(lineNo)
        .arg(line, mark);
}

int dayPosition(const UploadList& l) { return trimBlanks(l.text()).isEmpty() ? 0 : l.index + 1; }

// One day of the text: its header and slot lines, and where its first line stands.
struct TextDay {
    QString header;
    QStringList periods;
    int lineNo = 0;
};

// The days from..to of the file into the editor as text, their bytes kept as shown.
bool showTableDays(const FileInfo& fi, UploadForm& f, int from, int to) {
    RecordFile file;
    if (!file.open(fi.FullPath, DayRecord::kLength, RecordFile::NoCreate)) return false;
    QString t = kStart + kCrLf + kCaption + kCrLf;
    QByteArray shownBytes;
    for (int day = from; day <= to; ++day) {
        QByteArray bytes;
        if (!file.read(day, bytes)) return false;
        shownBytes += fitted(bytes, DayRecord::kLength);
        DayRecord d = DayRecord::decode(bytes);
        d.DayNo = int16_t(day);
        t += headerLine(d) + kCrLf;
        for (int k = 1; k <= DayRecord::kPeriods; ++k) t += slotLine(d.slot(k)) + kCrLf;
        t += kDayEnd + kCrLf;
    }
    f.setEditor(t + kEnd + kCrLf);
    f.shownDays = ShownRecord::asRead(from, shownBytes);
    f.shownDaysFile = fi.FullPath;
    f.settled();
    return true;
}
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
        const int from = std::max(1, dayPosition(f.cmbpno));
        int to = dayPosition(f.cmbtopage);
        if (to < from) to = from;
        f.cmbpno.toolTip = QString::number(from);
        f.cmbtopage.toolTip = QString::number(to);
        if (!showTableDays(fi, f, from, to)) fail();
        d.DayNo = int16_t(to);
        return 0;
    });
}

int16_t ParseTimeTableLine(DayRecord& d, const QString& line, int16_t index, QString* why) {
    const QString s = trimBlanks(line);
    if (s.isEmpty()) return 1;
    QString stray;
    const auto unread = [&](const char* where) {
        if (why)
            *why = QStringLiteral("\"%1\" stands outside %2 <...> and is read by nothing; put it inside a field or take it out")
                       .arg(stray, QLatin1String(where));
        return int16_t(1);
    };
    // A field longer than its place would be cut: what stands past it is refused, not dropped.
    const auto tooLong = [&](const char* name, const QString& text, int width) {
        if (why) *why = QStringLiteral("%1 \"%2\" is longer than the %3 characters it keeps").arg(QLatin1String(name), text).arg(width);
        return int16_t(1);
    };
    if (index == 0) {
        const QStringList h = fieldsOf(s, 3, stray);
        if (!stray.isEmpty()) return unread("the day's three fields");
        if (trimBlanks(h.at(0)).size() > 1) return tooLong("the day's status", trimBlanks(h.at(0)), 1);
        if (rtrimBlanks(h.at(2)).size() > DayRecord::wDayInfo)
            return tooLong("the day's information", rtrimBlanks(h.at(2)), DayRecord::wDayInfo);
        const QString status = trimBlanks(h.at(0)).left(1);
        if (!givenBack(status, leftStr(d.DayStatus, 1), false)) d.DayStatus = status;
        const QString info = rtrimBlanks(h.at(2)).left(DayRecord::wDayInfo);
        if (!givenBack(info, d.DayInfo, true)) d.DayInfo = info;
        return 0;
    }
    if (index < 1 || index > DayRecord::kPeriods) return 1;
    TimeTableSlot& slot = d.slot(index);
    const QStringList v = fieldsOf(s, 7, stray);
    if (!stray.isEmpty()) return unread("the period's seven fields");
    // Fields 2 and 3 are shown empty and stored nowhere.
    if (!trimBlanks(v.at(1)).isEmpty() || !trimBlanks(v.at(2)).isEmpty()) {
        if (why)
            *why = QStringLiteral("fields 2 and 3 (\"%1\", \"%2\") are read by nothing; leave them empty, <><>")
                       .arg(trimBlanks(v.at(1)), trimBlanks(v.at(2)));
        return 1;
    }
    const QString start = trimBlanks(v.at(0)).left(DayRecord::wStartTime);
    // A period starts at a time the teaching screen reads, by TAVRIN TIME TABLE's own rule, or is
    // free; any other text would be stored and the period never run.
    if (!start.isEmpty() && start != u"AVAILBL" && (!StartMinute(start) || !PeriodTimeProblem(start).isEmpty())) {
        if (why)
            *why = QStringLiteral("start time \"%1\" is no time a period can start at (%2); write it as hh:nnAM or "
                                  "hh:nnPM (09:30AM), or AVAILBL for a free period")
                       .arg(start, StartMinute(start) ? PeriodTimeProblem(start) : QStringLiteral("HH:MMAM/PM Is valid Format"));
        return 1;
    }
    if (trimBlanks(v.at(0)).size() > DayRecord::wStartTime) return tooLong("start time", trimBlanks(v.at(0)), DayRecord::wStartTime);
    // Blanks around the status are padding: " Y" is Y.
    const QString status = trimBlanks(v.at(5)).left(1);
    // TAVRIN TIME TABLE's own rule: a period with a start time runs or does not, never blank.
    if (const QString problem = SlotStatusProblem(status, start); !problem.isEmpty()) {
        if (why) *why = problem;
        return 1;
    }
    if (trimBlanks(v.at(5)).size() > 1) return tooLong("status", trimBlanks(v.at(5)), 1);
    const auto number = [&](const QString& text, double low, double high, const char* name, const char* range) -> std::optional<double> {
        // Only a number, read whole: the words after a leading number would be dropped. Blank is 0.
        const std::optional<double> read = trimBlanks(text).isEmpty() ? 0.0 : numberIn(text);
        if (!read) {
            if (why) *why = QStringLiteral("%1 \"%2\" is no number").arg(QLatin1String(name), trimBlanks(text));
            return std::nullopt;
        }
        const double n = roundHalfEven(*read);
        if (n < low || n > high) {
            if (why)
                *why = QStringLiteral("%1 %2 does not fit: %3").arg(QLatin1String(name), trimBlanks(text), QLatin1String(range));
            return std::nullopt;
        }
        return n;
    };
    // What TAVRIN TIME TABLE puts there: a row of the class's subject list, which the period's
    // code keeps in two digits; a question of the menu, which holds 999 at most; a length that is
    // no less than no time (a negative one would run out before it starts). 0 in a free period.
    const auto row = number(v.at(3), 0, 99, "Subject row", "a row of the subject list is 1 to 99 (0 for none)");
    if (!row) return 1;
    const auto question = number(v.at(4), 0, 999, "Question number", "a menu's questions are 1 to 999 (0 for none)");
    if (!question) return 1;
    const auto minutes = number(v.at(6), 0, 32767, "Minutes", "a period lasts 0 to 32767 minutes");
    if (!minutes) return 1;
    if (!givenBack(start, slot.StartTime, false)) slot.StartTime = start;
    slot.SubjectRow = int16_t(*row);
    slot.QuestionNo = int32_t(*question);
    if (!givenBack(status, leftStr(slot.SlotStatus, 1), false)) slot.SlotStatus = status;
    slot.Minutes = int16_t(*minutes);
    return 0;
}

ShownSave PutDayRecord(const FileInfo& fi, int first, int count, const std::function<void(DayRecord&, int)>& make,
                       const ShownRecord& shownDays, const QString& table, const QList<BothChanged>& chosen,
                       QList<BothChanged>& found, QByteArray& now, QString& why) {
    now.clear();
    why.clear();
    const int len = DayRecord::kLength;
    if (first < 1 || count < 0 || first + count - 1 > DayRecord::kDays) {
        why = QStringLiteral("days %1 to %2 are no days of a time table").arg(first).arg(first + count - 1);
        return ShownSave::Failed;
    }
    if (count == 0) return ShownSave::Saved;
    RecordFile file;
    if (!file.open(fi.FullPath, len, RecordFile::NoCreate) || !file.lock()) {
        why = file.error();
        return ShownSave::Failed;
    }
    // Each day made over by the text from the day as stored now, read under the lock; a day cut
    // short is damage, never taken for a day.
    QByteArray mine;
    for (int i = 0; i < count; ++i) {
        QByteArray stored;
        if (!file.read(first + i, stored)) {
            why = file.error();
            return ShownSave::Failed;
        }
        DayRecord d = DayRecord::decode(stored);
        d.DayNo = int16_t(first + i);
        make(d, i);
        mine += fitted(d.encode(), len);
    }
    // What was shown of these days, from the shown run.
    ShownRecord against = ShownRecord::neverShown(first);
    if (shownDays.isShown() && shownDays.recordNo <= first)
        against.bytes = shownDays.bytes.mid(qsizetype(first - shownDays.recordNo) * len, qsizetype(count) * len);
    // The days go as one run: a write cut off midway leaves every day as it was. Period by period,
    // as the editor saves a day: a part only another copy changed keeps theirs; only parts both
    // changed stop the write.
    RunsHow how;
    how.landing = Landing::Whole;
    how.entries = DayParts(table);
    // Compared as the editor gives the day's texts back (a no-break space a blank).
    how.entries.textsShow = TextShows::InPlainText;
    how.entries.of = [first, len](int, const QByteArray& shown) {
        QList<BlockEntry> out;
        for (qsizetype at = 0; at + len <= shown.size(); at += len)
            out << DayPartsAt(shown.mid(at, len), at, dayLabel(first + int(at / len)));
        return out;
    };
    how.entries.rest = QStringLiteral("the rest of the days");
    how.entries.chosen = chosen;
    const GuardedRuns w = writeRunsIfAsShown(file, {{against, mine}}, Overwrite::OnlyAsShown, how);
    now = w.records.value(0);
    if (w.result == GuardedWrite::Result::ChangedByAnother) {
        found = w.both;
        return ShownSave::ChangedByAnother;
    }
    if (!w.written()) {
        why = w.message;
        return ShownSave::Failed;
    }
    return ShownSave::Saved;
}

ShownSave UploadTimeTable(const FileAidTable& aid, UploadForm& f, int16_t& limit) {
    f.waitShown = true;
    ShownSave outcome = ShownSave::Failed;
    MessageRecord m;
    Trapped(m, "1206:03", trap::silent(), [&]() -> int16_t {
        FileInfo fi;
        if (!UploadTimeTableFile(aid, f, fi)) return 0;
        const std::optional<double> firstRead = numberIn(f.cmbpno.toolTip), lastRead = numberIn(f.cmbtopage.toolTip);
        if (!firstRead || !lastRead) fail();
        const int first = roundToInt32(*firstRead);
        const int last = roundToInt32(*lastRead);
        // The whole text first: the days it holds, each with at most `limit` slot lines.
        QList<TextDay> days;
        TextDay day;
        bool inDay = false, ended = false, started = false;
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
            if (!started) {
                // Text before the start line would be no day's.
                if (line.isEmpty()) continue;
                if (!line.startsWith(kStart)) {
                    say(QStringLiteral("Line %1, \"%2\": the time table begins with its start line \"%3\"; this text "
                                       "stands before it and belongs to no day; take it out: nothing was written")
                            .arg(lineNo)
                            .arg(line, kStart));
                    return 0;
                }
                // The marks keep no text: what is typed after one would be written nowhere.
                if (line != kStart) {
                    say(markText(lineNo, line, kStart));
                    return 0;
                }
                started = true;
                continue;
            }
            if (line.endsWith(u'#')) line.chop(1);
            if ((line.startsWith(QStringLiteral("/---")) && line != kCaption && days.isEmpty() && !inDay) ||
                (line.startsWith(QStringLiteral("#EndPage")) && line != kDayEnd.chopped(1) && line != u"#EndPage") ||
                (line.startsWith(QStringLiteral("#End:Tavrin")) && line != kEnd.chopped(1))) {
                say(markText(lineNo, line, line.startsWith(u'/') ? kCaption : line.startsWith(QStringLiteral("#EndPage")) ? kDayEnd : kEnd));
                return 0;
            }
            if (line.startsWith(QStringLiteral("#Start")) || line.startsWith(QStringLiteral("/---"))) {
                // The caption line stands before the first day.
                if (line.startsWith(QStringLiteral("/---")) && days.isEmpty() && !inDay) continue;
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
            // What the file's code page can't hold would be stored as other characters.
            if (!fitsAnsi(line)) {
                say(UnstorableLineRefusal(lineNo, line));
                return 0;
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
        if (!started) {
            say(QStringLiteral("Nothing was uploaded: the editor holds no time table; it begins with its start line \"%1\"")
                    .arg(kStart));
            return 0;
        }
        if (inDay) days << day;
        if (!ended) used = int(t.size());
        // Every line checked before anything is written.
        const auto applyDay = [&](DayRecord& d, int i, QString* why, int* badLine) {
            if (ParseTimeTableLine(d, days.at(i).header, 0, why) != 0 && why && !why->isEmpty()) {
                *badLine = days.at(i).lineNo;
                return false;
            }
            for (int k = 1; k <= days.at(i).periods.size(); ++k) {
                if (ParseTimeTableLine(d, days.at(i).periods.at(k - 1), int16_t(k), why) != 0 && why && !why->isEmpty()) {
                    *badLine = days.at(i).lineNo + k;
                    return false;
                }
            }
            return true;
        };
        for (int i = 0; i < days.size(); ++i) {
            DayRecord scratch;
            QString why;
            int badLine = 0;
            if (!applyDay(scratch, i, &why, &badLine)) {
                say(QStringLiteral("Line %1: %2: nothing was written").arg(badLine).arg(why));
                return 0;
            }
            // The day a text stands for is its place in the range: a date typed over is stored nowhere.
            QString stray;
            const QString label = trimBlanks(fieldsOf(trimBlanks(days.at(i).header), 2, stray).at(1));
            if (label != dayLabel(first + i)) {
                say(QStringLiteral("Line %1: the day's date \"%2\" is not \"%3\", the day in its place in the range; a "
                                   "day's date is shown only and never stored: nothing was written")
                        .arg(days.at(i).lineNo)
                        .arg(label, dayLabel(first + i)));
                return 0;
            }
        }
        const int count = int(days.size());
        if (count > 0) {
            // Each day starts from its stored record, read under the lock; the text changes only
            // what it shows otherwise. Days another copy saved since they were shown are not
            // written over unasked.
            ShownRecord against = f.shownDaysFile == fi.FullPath ? f.shownDays : ShownRecord::neverShown(first);
            QByteArray now;
            QString why;
            QString table = trimBlanks(f.cmbclass.text());
            table = QStringLiteral("the time table of ") + table;
            const auto writeMine = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
                const auto make = [&](DayRecord& d, int i) {
                    int unused = 0;
                    applyDay(d, i, nullptr, &unused);
                };
                const ShownSave saved = PutDayRecord(fi, first, count, make, against, table, chosen, found, now, why);
                if (saved == ShownSave::Failed)
                    say(QStringLiteral("The time table was not saved: %1.\r\nYour text stays in the editor.").arg(why));
                return saved;
            };
            const auto showTheirs = [&] {
                if (!showTableDays(fi, f, first, last)) fail();
            };
            outcome = saveEntriesOverAnother(writeMine, showTheirs);
            if (outcome != ShownSave::Saved) return 0;
            f.shownDays = ShownRecord::asRead(first, now);
            f.shownDaysFile = fi.FullPath;
        }
        outcome = ShownSave::Saved;
        f.setEditor(t.mid(used));
        const int next = first + count;
        if (next <= last)
            say(QStringLiteral("Uploaded Upto ") + fixedWidth(leftStr(f.cmbpno.items.value(next - 1), 5), 5) + u'(' +
                QString::number(next) + QStringLiteral(") Day Only"));
        return 0;
    });
    f.waitShown = false;
    return outcome;
}
