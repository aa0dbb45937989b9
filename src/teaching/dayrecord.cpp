#include "dayrecord.h"

#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>
#include <optional>

using namespace plat;

namespace {
constexpr int kMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

constexpr int i16At(int offset, int k) { return offset + (k - 1) * 2; }

// The eight set and row fields of a slot with their arrays' offsets, in the record's order.
struct NumberField {
    int offset;
    int16_t TimeTableSlot::*field;
};
constexpr NumberField kNumbers[] = {
    {DayRecord::oClassSet, &TimeTableSlot::ClassSet},     {DayRecord::oClassRow, &TimeTableSlot::ClassRow},
    {DayRecord::oSubjectSet, &TimeTableSlot::SubjectSet}, {DayRecord::oSubjectRow, &TimeTableSlot::SubjectRow},
    {DayRecord::oLessonSet, &TimeTableSlot::LessonSet},   {DayRecord::oLessonRow, &TimeTableSlot::LessonRow},
    {DayRecord::oMenuSet, &TimeTableSlot::MenuSet},       {DayRecord::oMenuRow, &TimeTableSlot::MenuRow},
    {DayRecord::oMinutes, &TimeTableSlot::Minutes},
};

// The numeric value of a cell as a field of the given range; nullopt when it does not fit.
std::optional<int16_t> cell16(const QString& text) { return toInt16(Val(text)); }

// A typed Q.No or Dur: one number as a whole, or a text with no digit (empty, "NIL"), which is 0
// as in a free row. A number with more after it ("1,000", "25min") is no number: read from its
// start it would be stored as another.
std::optional<double> typedCell(const QString& text) {
    if (const std::optional<double> n = numberIn(text)) return n;
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) return 0.0;
    return std::nullopt;
}
std::optional<int16_t> minutesCell(const QString& text) {
    const std::optional<double> n = typedCell(text);
    return n ? toInt16(*n) : std::nullopt;
}
std::optional<int32_t> questionCell(const QString& text) {
    const std::optional<double> n = typedCell(text);
    return n ? toInt32(*n) : std::nullopt;
}

// Columns of the grid.
enum Column { Time = 1, Class, Subject, Lesson, Menu, QNo, Dur, Sta, AC };
} // namespace

DayRecord DayRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    DayRecord d;
    d.DayNo = getI16(b, oDayNo);
    d.DayStatus = getText(b, oDayStatus, 1);
    d.DayInfo = getText(b, oDayInfo, wDayInfo);
    d.DateText = getText(b, oDateText, wDateText);
    for (int k = 1; k <= kPeriods; ++k) {
        TimeTableSlot& s = d.slot(k);
        s.StartTime = getText(b, oStartTime + (k - 1) * wStartTime, wStartTime);
        for (const NumberField& n : kNumbers) s.*n.field = getI16(b, i16At(n.offset, k));
        s.QuestionNo = getI32(b, oQuestionNo + (k - 1) * 4);
        s.SlotStatus = getText(b, oSlotStatus + (k - 1), 1);
    }
    d.SpareWords = b.mid(oSpareWords, wSpareWords);
    d.SpareText = getText(b, oSpareText, wSpareText);
    d.Tail = b.mid(kUsed);
    return d;
}

QByteArray DayRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI16(b, oDayNo, DayNo);
    putText(b, oDayStatus, 1, DayStatus);
    putText(b, oDayInfo, wDayInfo, DayInfo);
    putText(b, oDateText, wDateText, DateText);
    for (int k = 1; k <= kPeriods; ++k) {
        const TimeTableSlot& s = slot(k);
        putText(b, oStartTime + (k - 1) * wStartTime, wStartTime, s.StartTime);
        for (const NumberField& n : kNumbers) putI16(b, i16At(n.offset, k), s.*n.field);
        putI32(b, oQuestionNo + (k - 1) * 4, s.QuestionNo);
        putText(b, oSlotStatus + (k - 1), 1, s.SlotStatus);
    }
    b.replace(oSpareWords, wSpareWords, fitted(SpareWords, wSpareWords));
    putText(b, oSpareText, wSpareText, SpareText);
    b.replace(kUsed, kLength - kUsed, fitted(Tail, kLength - kUsed));
    return b;
}

int DayOfLeapYear(const QDate& date) {
    int day = date.day();
    for (int m = 1; m < date.month(); ++m) day += kMonthDays[m - 1];
    return day;
}

int TodayDayNo() { return DayOfLeapYear(now().date()); }

int16_t ClearDayRecord(DayRecord& d) {
    d.DayStatus = QStringLiteral("N");
    d.DayInfo = blanks(DayRecord::wDayInfo);
    for (TimeTableSlot& s : d.Slots) {
        s = TimeTableSlot{};
        s.StartTime = QStringLiteral("AVAILBL");
        s.SlotStatus = QStringLiteral("N");
    }
    return 0;
}

int16_t CreateTimeTableFile(const FileInfo& fi) {
    return Trapped("1311:26", trap::message(), [&]() -> int16_t {
        DayRecord d;  // one working record from zero bytes: DateText and the spares stay zero
        QList<QByteArray> days;
        for (int day = 1; day <= DayRecord::kDays; ++day) {
            ClearDayRecord(d);
            d.DayNo = int16_t(day);
            days.append(d.encode());
        }
        // Made whole or not at all: a half-made table would pass for a ready one next time.
        QString error;
        if (!writeLeadingRecords(Unshown::NewFile, trimBlanks(fi.FullPath), fi.RecordLength, days, &error)) fail(error);
        return 0;
    });
}

int16_t DayToDate(int day, QString& date) {
    return Trapped("1309:21", trap::message(), [&]() -> int16_t {
        if (day < 1 || day > DayRecord::kDays) fail(QStringLiteral("No day %1").arg(day));
        int before = 0, m = 0;
        while (before + kMonthDays[m] < day) before += kMonthDays[m++];
        date = QString::number(day - before) + u'-' + QLatin1String(kMonthNames[m]);
        return 0;
    });
}

QString SlotStatusProblem(const QString& status, const QString& startTime) {
    const QString s = rtrimBlanks(status.left(1));
    if (s == u"Y" || s == u"N") return {};
    if (s.isEmpty()) {
        const QString time = trimBlanks(startTime);
        if (time.isEmpty() || time == u"AVAILBL") return {};
        return QStringLiteral("status is blank for its start time %1: Y (the period runs) or N (it does not)").arg(time);
    }
    return QStringLiteral("status \"%1\" is neither Y (the period runs) nor N (it does not)").arg(s);
}

QString GridProblem(const DayGridView& grid) {
    for (int k = 1; k <= DayRecord::kPeriods; ++k) {
        for (const auto& [column, name] : {std::pair{QNo, "Q.No"}, std::pair{Dur, "Dur"}}) {
            const QString text = grid.cell(column, k);
            if (!typedCell(text))
                return QStringLiteral("Period %1: %2 Is Not A Number: %3").arg(k).arg(QLatin1String(name), trimBlanks(text));
        }
        if (!questionCell(grid.cell(QNo, k))) return QStringLiteral("Period %1: Q.No Is Too Large").arg(k);
        if (!minutesCell(grid.cell(Dur, k))) return QStringLiteral("Period %1: Dur Is Too Large").arg(k);
        if (const QString why = SlotStatusProblem(grid.cell(Sta, k), grid.cell(Time, k)); !why.isEmpty())
            return QStringLiteral("Period %1: ").arg(k) + why;
    }
    return {};
}

int16_t GridToDayRecord(DayRecord& d, const DayGridView& grid) {
    return Trapped("1211:27", trap::message(), [&]() -> int16_t {
        d.DayInfo = fixedWidth(grid.info(), DayRecord::wDayInfo);
        auto setOf = [&](int column, int k) { return *cell16(leftStr(grid.cell(column, k), 2)); };
        for (int k = 1; k <= DayRecord::kPeriods; ++k) {
            TimeTableSlot& s = d.slot(k);
            s.StartTime = fixedWidth(grid.cell(Time, k), DayRecord::wStartTime);
            s.ClassSet = setOf(Class, k);
            s.SubjectSet = setOf(Subject, k);
            s.LessonSet = setOf(Lesson, k);
            s.MenuSet = setOf(Menu, k);
            const std::optional<int32_t> q = questionCell(grid.cell(QNo, k));
            if (!q) fail(QStringLiteral("Q.No of period %1").arg(k));
            s.QuestionNo = *q;
            const std::optional<int16_t> minutes = minutesCell(grid.cell(Dur, k));
            if (!minutes) fail(QStringLiteral("Dur of period %1").arg(k));
            s.Minutes = *minutes;
            // An empty status cell stores a blank, a free row that "&NewData" emptied too.
            const QString sta = grid.cell(Sta, k);
            s.SlotStatus = !sta.isEmpty() ? sta.left(1) : QStringLiteral(" ");
            const QString code = leftStr(grid.cell(AC, k), 24);
            s.ClassRow = *cell16(midStr(code, 3, 2));
            s.SubjectRow = *cell16(midStr(code, 8, 2));
            s.LessonRow = *cell16(midStr(code, 13, 2));
            s.MenuRow = *cell16(midStr(code, 18, 2));
        }
        d.DayStatus = leftStr(grid.dayStatus(), 1);
        d.DateText = fixedWidth(grid.dateText(), DayRecord::wDateText);
        return 0;
    });
}

QList<BlockEntry> DayPartsAt(const QByteArray& bytes, qsizetype at, const QString& ofDay) {
    using D = DayRecord;
    const DayRecord day = DayRecord::decode(bytes);
    const QString of = ofDay.isEmpty() ? QString() : QStringLiteral(" of ") + ofDay;
    const auto range = [at](int offset, int width) { return std::pair<qsizetype, int>{at + offset, width}; };
    QList<BlockEntry> out;
    for (int k = 1; k <= D::kPeriods; ++k) {
        BlockEntry period;
        period.noun = QStringLiteral("period");
        period.ranges = {range(D::oStartTime + (k - 1) * D::wStartTime, D::wStartTime), range(D::oQuestionNo + (k - 1) * 4, 4),
                         range(D::oSlotStatus + (k - 1), 1)};
        for (const NumberField& n : kNumbers) period.ranges << range(i16At(n.offset, k), 2);
        const QString time = trimBlanks(QString(day.slot(k).StartTime).remove(QChar(0)));
        period.label = (time.isEmpty() || time == u"AVAILBL" ? QString::number(k) : QStringLiteral("%1 (%2)").arg(k).arg(time)) + of;
        out << period;
    }
    out << BlockEntry{{range(D::oDayStatus, 1)}, {}, QStringLiteral("the day's status") + of}
        << BlockEntry{{range(D::oDayInfo, D::wDayInfo)}, {}, QStringLiteral("the additional info") + of}
        << BlockEntry{{range(D::oDateText, D::wDateText)}, {}, QStringLiteral("the date") + of};
    return out;
}

Entries DayParts(const QString& block) {
    using D = DayRecord;
    Entries e;
    e.block = [block](int) { return block; };
    e.of = [](int, const QByteArray& shown) { return DayPartsAt(shown, 0); };
    e.rest = QStringLiteral("the rest of the day");
    // The grid gives its texts back padded with blanks; a day written elsewhere may hold zero bytes.
    e.texts = {{D::oDayStatus, 1}, {D::oDayInfo, D::wDayInfo}, {D::oDateText, D::wDateText}, {D::oSpareText, D::wSpareText}};
    for (int k = 0; k < D::kPeriods; ++k) e.texts << std::pair{D::oStartTime + k * D::wStartTime, D::wStartTime} << std::pair{D::oSlotStatus + k, 1};
    // The date text is the date box's, which shows the day's number: a save derives it, and fills
    // it in a day that never held one.
    e.derived = {{D::oDateText, D::wDateText, true}};
    return e;
}

namespace {
// The day's parts as the editor's grid shows them: a free period shows its time alone, NIL in
// every other cell, which a save writes anew (a status "N"): only its time is compared.
Entries gridDayParts(const QString& block) {
    using D = DayRecord;
    Entries e = DayParts(block);
    e.shows = [texts = showsTexts(D::kLength, e.texts)](const BlockEntry& entry, const QByteArray& run) {
        if (entry.noun == u"period" && !entry.ranges.isEmpty()) {
            const QByteArray time = shownText(run.mid(entry.ranges.first().first, D::wStartTime));
            if (time == "AVAILBL") return time;
        }
        return texts(entry, run);
    };
    return e;
}
} // namespace

ShownSave SaveDayRecord(const FileInfo& fi, DayRecord& d, const DayGridView& grid, ShownRecord* shown, bool overAnother,
                        QString* why, ComparedParts* parts) {
    if (why) why->clear();
    ComparedParts none;
    if (!parts) parts = &none;
    parts->found.clear();
    parts->theirsTaken = false;
    const QString problem = GridProblem(grid);
    if (!problem.isEmpty()) {
        say(problem);
        return ShownSave::Failed;
    }
    ShownSave out = ShownSave::Failed;
    MessageRecord m;
    Trapped(m, "1311:25", trap::silent(), [&]() -> int16_t {
        RecordFile f;
        QByteArray b;
        const int16_t n = d.DayNo;
        if (n < 1 || n > DayRecord::kDays || !f.open(trimBlanks(fi.FullPath), fi.RecordLength, RecordFile::NoCreate) ||
            !f.lock() || !f.read(n, b))
            fail(f.error());
        // The fields the grid does not show are kept as the file holds them under this lock.
        DayRecord mine = DayRecord::decode(b);
        mine.DayNo = n;
        GridToDayRecord(mine, grid);
        // Another copy's save of this day since it was shown is never written over unasked: a
        // period or field only it changed is kept, and only one both changed stops the write.
        const ShownRecord asShown = shown && shown->recordNo == n ? *shown : ShownRecord::neverShown(n);
        QString date;
        DayToDate(n, date);
        RunsHow how;
        how.entries = gridDayParts(QStringLiteral("the time table of ") + date);
        how.entries.chosen = parts->chosen;
        const GuardedRuns w = writeRunsIfAsShown(f, {{asShown, mine.encode()}}, overwriteIf(overAnother), how);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            parts->found = w.both;
            out = ShownSave::ChangedByAnother;
            return 1;
        }
        if (!w.written()) fail(w.message);
        parts->theirsTaken = w.theirsTaken;
        d = DayRecord::decode(w.records.value(0));
        d.DayNo = n;
        if (shown) *shown = ShownRecord::asRead(n, fitted(d.encode(), fi.RecordLength));
        out = ShownSave::Saved;
        return 0;
    });
    if (why && out == ShownSave::Failed) *why = trimBlanks(m.MessageText);
    return out;
}

int16_t ReadDayPage(FileList& opened, const FileInfo& fi, DayRecord& d, ShownRecord* shown) {
    if (d.DayNo < 1 || d.DayNo > DayRecord::kDays) return 1;
    FileInfo file = fi;
    AddToFileList(opened, file);
    return ReadStoredDay(fi, d, shown);
}

int16_t ReadStoredDay(const FileInfo& fi, DayRecord& d, ShownRecord* shown) {
    if (d.DayNo < 1 || d.DayNo > DayRecord::kDays) return 1;
    FileInfo file = fi;
    QByteArray b = d.encode();
    if (ReadTimeTableRecord(file, b) != 0) return 1;
    if (shown) *shown = ShownRecord::asRead(d.DayNo, fitted(b, fi.RecordLength));
    // A file cut short holds no number for the day; it is still the day asked for.
    const int16_t day = d.DayNo;
    d = DayRecord::decode(b);
    d.DayNo = day;
    return 0;
}

int16_t MakePageCode(const SelectionRecord& s, int32_t questionNo, QString& code) {
    return Trapped("1311:28", trap::silent(), [&]() -> int16_t {
        QString out;
        for (const QString& item : {s.Class, s.Subject, s.Lesson, s.Menu}) {
            QString head = leftStr(item, 2), group;
            AppendTwoDigitsTo(head, int16_t(*cell16(rightStr(item, 2))), group);
            out += trimBlanks(group) + u':';
        }
        code = out + QString::number(questionNo);
        return 0;
    });
}

int16_t PackTimeTableEntry(int k, const DayRecord& d, QString& code) {
    if (k < 1 || k > DayRecord::kPeriods) return 1;
    const TimeTableSlot& s = d.slot(k);
    // The question goes on whole: a number beyond 16 bits still gives the period its code.
    std::array<int16_t, 9> n = {s.ClassSet, s.ClassRow, s.SubjectSet, s.SubjectRow,
                                s.LessonSet, s.LessonRow, s.MenuSet, s.MenuRow, 0};
    QString rows;
    FormatPeriods(n, rows);
    rows.chop(1);
    code = rows + QString::number(s.QuestionNo);
    return 0;
}
