#include "m1304orv.h"

#include "books/bookmedia.h"
#include "books/questionfiles.h"
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "lists/listdamage.h"
#include "lists/listrecords.h"
#include "mcom1304.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/shownrecord.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"
#include "suite/mtrap.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

using namespace plat;

namespace {
constexpr int16_t kMessageKind = 1;
constexpr int16_t kNoticeMinutes = 2;

QString numberText(int n) { return QString::number(n); }

// The hour of a clock on the 12-hour dial with its marker: 00:30 is "12" and "AM".
QString twelveHourTime(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("hh:mm:ss AP")); }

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

// A step of presenting that failed says why (in a box, or in the tick's pop-up) and gives the
// caller the reason for its notice: `reason` where it says more than the box's fixed text.
int16_t refuse(QString* why, const QString& said, const QString& reason = {}) {
    say(said);
    if (why) *why = reason.isEmpty() ? said : reason;
    return 1;
}

// Runs a step of presenting under its silent trap. A failure thrown from below is said too,
// with what the step was doing (m.MessageText, kept up to date by the body) and its cause:
// no step fails without a word.
template <class Body>
int16_t sayingTrap(MessageRecord& m, const char* code, QString* why, Body&& body) {
    bool returned = false;
    const int16_t result = Trapped(m, code, trap::silent(1), [&]() -> int16_t {
        const int16_t r = body();
        returned = true;
        return r;
    });
    if (!returned) refuse(why, m.MessageText);
    return result;
}

// "<what>( path ): <cause>", as the suite names a file it could not read; the path is said once,
// by the cause where it names it ("A folder stands at <path>"), so that the screen's line holds it.
QString cannotBeRead(const char* what, const QString& path, const QString& cause) {
    const QString why = windowsNames(cause);
    if (why.contains(path, Qt::CaseInsensitive)) return QLatin1String(what) + QStringLiteral(": ") + why;
    return QLatin1String(what) + QStringLiteral("( ") + path + QStringLiteral(" ): ") + why;
}

// A file looked for is missing only when nothing stands at its place: a folder or pipe there
// is a file that cannot be read, and its open says what stands there.
bool nothingAt(const QString& path) { return FileMissing(path) && notAFileReason(hostPath(path)).isEmpty(); }

// What can be known before the viewer is asked is checked here; the viewer shows the file only
// once it has loaded it and otherwise answers why: the class then sees nothing, the teacher the word.
int16_t presentMedia(AppContext& ctx, plat::Opener opener, int16_t kind, const QString& path, double minutes,
                     QString* why = nullptr) {
    const std::optional<AppContext::Viewer> v = viewerFor(kind, path);
    if (!v) return refuse(why, QStringLiteral("No Viewer For Media Kind %1( %2 )").arg(kind).arg(path));
    const QString host = hostPath(path);
    if (FileMissing(path) && (host.isEmpty() || !QFileInfo::exists(host)))
        return refuse(why, QStringLiteral("Media File Not Found( ") + path + QStringLiteral(" )"));
    const auto cannotBeReadAs = [&path, why](const QString& cause) { return refuse(why, cannotBeRead("Media File Cannot Be Read", path, cause)); };
    QFile file;
    QString cause;
    if (!openRegularFile(file, host, QIODevice::ReadOnly, &cause)) return cannotBeReadAs(cause);
    file.close();
    if (const QString refused = ctx.requestViewerByTimer(opener, *v, path, CountdownMinutes(minutes), true); !refused.isEmpty())
        return cannotBeReadAs(refused);
    return 0;
}

// "Question No.:7 Not Found" is said (the box's text); the reason given on names where it was
// looked for: the text file, or the index when the number is not in it.
int16_t notFound(FileList& opened, int number, const QString& textPath, const QString& indexPath, QString* why) {
    const QString said = QStringLiteral("Question No.:") + numberText(number) + QStringLiteral(" Not Found");
    refuse(why, said, said + QStringLiteral("( ") + (textPath.isEmpty() ? indexPath : textPath) + QStringLiteral(" )"));
    AddToFileList(opened, QStringLiteral("Question No:") + numberText(number) + QStringLiteral("Not Found(") + textPath +
                              QStringLiteral(")"));
    return 1;
}

// The question index of a selection, and the file looked for: the index, or where the chain
// of lists down to it broke.
std::optional<FileInfo> indexOf(const SelectionRecord& s, QString& lookedFor) {
    const BookPath p = BookPath::from(s);
    FileInfo classes;
    classes.CatalogIndex = 0;
    PopFileData(classes);
    lookedFor = trimBlanks(classes.FullPath);
    std::optional<FileInfo> list = SubjectListOf(ReadClassPlace(p.Class));
    if (list) lookedFor = trimBlanks(list->FullPath);
    if (list) list = LessonListOf(p.Subject, *list);
    if (list) lookedFor = trimBlanks(list->FullPath);
    if (list) list = MenuListOf(p.Lesson, *list);
    if (list) lookedFor = trimBlanks(list->FullPath);
    if (list) list = QuestionIndexOf(p.Menu, *list);
    if (list) lookedFor = trimBlanks(list->FullPath);
    return list;
}

// The name in row `row` of a list, read without a word when it cannot be.
QString quietName(const std::optional<FileInfo>& list, int16_t row) {
    if (!list || row < 1 || FileMissing(list->FullPath)) return {};
    RecordFile f;
    QByteArray b;
    if (!f.open(trimBlanks(list->FullPath), int(list->RecordLength), RecordFile::NoCreate) || !f.read(row, b))
        return {};
    return trimField(SubjectListRecord::decode(b).Name);
}

constexpr NoticeItem kNoticeItems[] = {
    {"&Audio", 48, "C:\\quenbar\\1Audios\\NoticeBoard\\", "noticeboard1.wma"},
    {"&Doc", 49, "C:\\quenbar\\2Docs\\NoticeBoard\\", "noticeboard2.rtf"},
    {"&Message", kMessageKind, "", "  TODAY IS HOLY DAY"},
    {"&Picture", 50, "C:\\quenbar\\3Pictures\\NoticeBoard\\", "noticeboard1.bmp"},
    {"&Video", 52, "C:\\quenbar\\5Videos\\NoticeBoard\\", "noticeboard1.wmv"},
};
} // namespace

QString CountdownMinutes(double minutes) {
    const double thousandths = std::floor(minutes * 1000 + 1e-6);
    if (std::fmod(thousandths, 1000) == 0) return numberText(int(thousandths / 1000));
    QString text = QString::number(thousandths / 1000, 'f', 3);
    while (text.endsWith(u'0')) text.chop(1);
    return text;
}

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

int16_t OpenClassTimeTable(FileList& opened, const QString& classItem, DayRecord& d, QString* why) {
    FileInfo fi;
    TimeTableFile(classItem, fi);
    const QString path = trimBlanks(fi.FullPath);
    if (FileMissing(fi.FullPath)) {
        refuse(why, QStringLiteral("Tavrin Table Not Found.( ") + path + QStringLiteral(" )"));
        MessageRecord m;
        m.LocationCode = QStringLiteral("1304:05");
        m.MessageText = QStringLiteral("Tavrin Table Not Found.");
        ShowMessage(m);
        return 1;
    }
    if (ReadDayPage(opened, fi, d) == 0) return 0;
    // The read's own trap keeps its cause: asked again, for the teacher, whose day shows nothing.
    RecordFile f;
    QByteArray b;
    const QString cause = !f.open(path, int(fi.RecordLength), RecordFile::NoCreate) || !f.read(d.DayNo, b)
                              ? f.error()
                              : QStringLiteral("day %1 can't be read").arg(d.DayNo);
    return refuse(why, cannotBeRead("Tavrin Table Cannot Be Read", path, cause));
}

QString PeriodNote(int k, const DayRecord& d, const QString& classItem) {
    const TimeTableSlot& s = d.slot(k);
    QString cls = classItem;
    DropLastTwo(cls);
    const SelectionRecord sel = SlotSelection(classItem, s);
    std::optional<FileInfo> lessons;
    if (const std::optional<FileInfo> subjects = SubjectListOf(ReadClassPlace(BookPath::from(sel).Class)))
        lessons = LessonListOf(BookPath::from(sel).Subject, *subjects);
    const QString name = quietName(lessons, s.LessonRow);
    const QString lesson = name.isEmpty() ? QStringLiteral("row %1 of set %2").arg(s.LessonRow).arg(s.LessonSet)
                                          : numberText(s.LessonSet) + QStringLiteral(". ") + name;
    return QStringLiteral("period %1 at %2, class %3, lesson %4")
        .arg(k)
        .arg(trimBlanks(s.StartTime), trimBlanks(cls), lesson);
}

QString PeriodNamesNothing(int k, const TimeTableSlot& s, const QString& tablePath) {
    const struct {
        const char* what;
        int16_t set, row;
    } named[] = {{"subject", s.SubjectSet, s.SubjectRow}, {"lesson", s.LessonSet, s.LessonRow}, {"menu", s.MenuSet, s.MenuRow}};
    for (const auto& n : named)
        if (n.set < 1 || n.row < 1 || n.row > 52)
            return QStringLiteral("the time table %1, period %2 names no %3 (set %4, row %5)")
                .arg(trimBlanks(tablePath))
                .arg(k)
                .arg(QLatin1String(n.what))
                .arg(n.set)
                .arg(n.row);
    return {};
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

int16_t FindSlotQuestion(AppContext& ctx, plat::Opener opener, const SelectionRecord& s, QuestionIndexRecord& q, int16_t kind,
                         double minutes, const std::function<QString()>& about, QString* why) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Question Index Not Found");
    return sayingTrap(m, "sqd:01", why, [&]() -> int16_t {
        const int wanted = q.QNo;
        QString lookedFor;
        const std::optional<FileInfo> index = indexOf(s, lookedFor);
        const QString indexPath = index ? trimBlanks(index->FullPath) : QString();
        if (indexPath.isEmpty() || nothingAt(indexPath)) {
            return refuse(why, QStringLiteral("Question Index Not Found( ") + lookedFor + QStringLiteral(" )") +
                                   (about ? QStringLiteral(": ") + about() : QString()));
        }
        AddToFileList(ctx.fileList(), indexPath);
        m.MessageText = QStringLiteral("Question Index Cannot Be Read( ") + indexPath + QStringLiteral(" )");
        RecordFile f;
        QByteArray b;
        if (!f.open(indexPath, QuestionIndexRecord::kLength, RecordFile::NoCreate))
            return refuse(why, cannotBeRead("Question Index Cannot Be Read", indexPath, f.error()));
        const HeaderRead head = readHeader(f, kQuestionIndexHeader);
        // No question is looked for in a damaged index; said by name, as E-BOOKS says it.
        if (!head.ok()) return refuse(why, head.damage());
        const int64_t count = head.header()->count();
        bool found = false;
        for (int64_t r = 1; r <= count && !found; ++r) {
            if (!f.read(r, b)) return refuse(why, cannotBeRead("Question Index Cannot Be Read", indexPath, f.error()));
            q = QuestionIndexRecord::decode(b);
            found = q.QNo == wanted;
        }
        f.close();
        if (!found) return notFound(ctx.fileList(), wanted, {}, indexPath, why);
        if (wanted > 999) {
            return refuse(why, QStringLiteral("999 Questions Only"),
                          QStringLiteral("999 Questions Only: question %1 of %2").arg(wanted).arg(indexPath));
        }
        const QString textPath = QuestionTextPath(*index, int16_t(wanted));
        if (nothingAt(textPath)) return notFound(ctx.fileList(), wanted, textPath, indexPath, why);
        // A length no text record can have is the index's damage: no file is opened with it.
        if (q.TotalLen < QuestionTextRecord::kOverhead || q.TotalLen > RecordFile::kMaxRecordLength) {
            return refuse(why, QStringLiteral("Damaged: %1 gives question %2 a text length of %3 bytes")
                                   .arg(indexPath)
                                   .arg(wanted)
                                   .arg(q.TotalLen));
        }
        m.MessageText = QStringLiteral("Question Text Cannot Be Read( ") + textPath + QStringLiteral(" )");
        RecordFile t;
        if (!t.open(textPath, q.TotalLen, RecordFile::NoCreate))
            return refuse(why, cannotBeRead("Question Text Cannot Be Read", textPath, t.error()));
        // A text cut, zeroed or another question's is said by name, never shown as "Q.0".
        const QByteArray text = HeldListBytes(t);
        if (const QString bad = QuestionTextRecord::damage(textPath, text, int16_t(wanted), q.TotalLen); !bad.isEmpty())
            return refuse(why, bad);
        return ShowSlotItem(ctx, opener, s, q, QuestionTextRecord::decode(text.left(q.TotalLen)), kind, minutes, why);
    });
}

int16_t ShowSlotItem(AppContext& ctx, plat::Opener opener, SelectionRecord s, const QuestionIndexRecord& q, const QuestionTextRecord& t,
                     int16_t kind, double minutes, QString* why) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Question No.:") + numberText(q.QNo) + QStringLiteral(" Cannot Be Shown");
    return sayingTrap(m, "123123", why, [&]() -> int16_t {
        if (isMediaKind(kind)) {
            const QString name = trimField(q.MediaFile);
            if (name.isEmpty()) {
                // Nothing to open: the index that names no file is named, where the teacher can look.
                QString index;
                indexOf(s, index);
                return refuse(why, QStringLiteral("Question No.:") + numberText(q.QNo) + QStringLiteral(" Names No Media File( ") +
                                       index + QStringLiteral(" )"));
            }
            QString folder, damage;
            if (MediaFolderPath(ctx.fileList(), kind, s.Class, s.Subject, s.Lesson, folder, &damage) != 0) {
                // The lesson's list is damaged (said): the period's reason is the damage, no folder missing.
                if (!damage.isEmpty()) {
                    if (why) *why = damage;
                    return 1;
                }
                // A class, subject or lesson name that can't be a folder's (its texts are now the
                // folders' names): the folders are named, and the name that can't be one.
                const QStringList names{trimBlanks(s.Class), trimBlanks(s.Subject), trimBlanks(s.Lesson)};
                QString cause;
                for (const QString& n : names)
                    if (cause.isEmpty() && !isSafeName(n)) cause = QStringLiteral(": ") + unsafeNameMessage(n);
                return refuse(why, QStringLiteral("Media Folder Not Found( ") + names.join(u'\\') + QStringLiteral(" )") + cause);
            }
            const QString path = trimBlanks(folder) + name;
            m.MessageText = QStringLiteral("Media File Cannot Be Read( ") + path + QStringLiteral(" )");
            // The lesson's folder of the kind gone: the folder is named, where the teacher can look.
            QString inFolder = trimBlanks(folder);
            if (inFolder.endsWith(u'\\')) inFolder.chop(1);
            if (const QString host = hostPath(inFolder); host.isEmpty() || !QFileInfo(host).isDir())
                return refuse(why, QStringLiteral("Media Folder Not Found( ") + inFolder + QStringLiteral(" )"));
            if (!isSafeName(name)) return refuse(why, QStringLiteral("Media File Not Found( ") + path + QStringLiteral(" )"));
            return presentMedia(ctx, opener, kind, path, minutes, why);
        }
        ReaderModel& r = ctx.reader();
        const QString n = numberText(t.QNo);
        r.showTimed(rtrimBlanks(t.Heading), QStringLiteral("Q.") + n + QStringLiteral(" : ") + rtrimBlanks(t.Question) + QStringLiteral("\r\n"),
                    {12, 24, 39, false}, QStringLiteral("A.") + n + QStringLiteral(" : ") + rtrimBlanks(t.Answer));
        ctx.requestByTimer(opener, AppContext::Application::Reader);
        r.startCountdown(CountdownMinutes(minutes));
        return 0;
    });
}

int16_t ShowNoticeItem(AppContext& ctx, plat::Opener opener, const QString& text, int16_t kind, int16_t minutes) {
    MessageRecord m;
    m.MessageText = isMediaKind(kind) ? QStringLiteral("Notice Board File Cannot Be Read( ") + trimBlanks(text) + QStringLiteral(" )")
                                      : QStringLiteral("Notice Board Message Cannot Be Shown");
    return sayingTrap(m, "1304:08", nullptr, [&]() -> int16_t {
        if (isMediaKind(kind)) return presentMedia(ctx, opener, kind, trimBlanks(text), minutes);
        // The notice alone: a period's question and answer shown before it go, and so does its
        // count-down; the notice's minutes are shown, not counted down.
        ReaderModel& r = ctx.reader();
        r.showTimed(QStringLiteral("NOTICE BOARD"), rtrimBlanks(text), {12, 50, 0, true});
        ctx.request(opener, AppContext::Application::Reader);
        r.setCountdownMinutes(numberText(minutes));
        return 0;
    });
}

const NoticeItem& NoticeBoardItem(int index) { return kNoticeItems[qBound(1, index, 5) - 1]; }

int16_t NoticeBoardClick(AppContext& ctx, plat::Opener opener, int index) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Notice Board File Cannot Be Read");
    return sayingTrap(m, "1304:08", nullptr, [&]() -> int16_t {
        if (index < 1 || index > 5) return 1;  // the menu has items 1 to 5 only
        const NoticeItem& item = NoticeBoardItem(index);
        const std::optional<QString> typed = dialogs().inputBox(
            QStringLiteral("Enter Notice Board File:"), QStringLiteral("Notice Board"),
            trimBlanks(QLatin1String(item.proposed)));
        const QString answer = typed ? trimBlanks(*typed) : QString();
        if (answer.isEmpty()) return 0;
        if (item.kind == kMessageKind) return ShowNoticeItem(ctx, opener, answer, item.kind, kNoticeMinutes);
        const QString path = QLatin1String(item.folder) + answer;
        m.MessageText = QStringLiteral("Notice Board File Cannot Be Read( ") + path + QStringLiteral(" )");
        // Only a file of the folder may be shown: a name that would reach elsewhere is not there.
        if (!isSafeName(answer) || FileMissing(path)) {
            say(QStringLiteral("Notice Board File Not Found( ") + path + QStringLiteral(" )"));
            return 1;
        }
        return ShowNoticeItem(ctx, opener, path, item.kind, kNoticeMinutes);
    });
}

int16_t ReadTeachPicture(const FileAidTable& aid, TeachPicture& p, ShownRecord* shown) {
    FormatRecord r;
    r.RecNo = TeachPicture::kRecord;
    if (ReadFormatRecord(aid, r) != 0) return 1;
    if (shown) *shown = ShownFormatRecord(aid, TeachPicture::kRecord, r.raw);
    p.name = trimBlanks(r.Text);
    p.height = getI16(r.raw, TeachPicture::oHeight);
    p.width = getI16(r.raw, TeachPicture::oWidth);
    return 0;
}

ShownSave WriteTeachPicture(const FileAidTable& aid, const TeachPicture& p, ShownRecord* shown, bool overAnother) {
    FormatRecord r;
    r.RecNo = TeachPicture::kRecord;
    r.Text = fixedWidth(rtrimBlanks(p.name), FormatRecord::kTextWidth);
    putI16(r.raw, TeachPicture::oHeight, p.height);
    putI16(r.raw, TeachPicture::oWidth, p.width);
    QByteArray written;
    const GuardedWrite w = WriteShownFormatRecord(aid, r, shown ? *shown : ShownRecord::neverShown(r.RecNo), overAnother, &written);
    if (w.result == GuardedWrite::Result::ChangedByAnother) return ShownSave::ChangedByAnother;
    if (!w.written()) {
        // Said as the settings file's write says its failures, with the lock let go.
        MessageRecord m;
        m.LocationCode = QStringLiteral("com1:12");
        trap::report(m, trap::message(), w.message);
        return ShownSave::Failed;
    }
    if (shown) *shown = ShownFormatRecord(aid, r.RecNo, written);
    return ShownSave::Saved;
}

QString TeachPicturePath(const TeachPicture& p, const FoldersTable& folders, const FileAidTable& fileAid) {
    const QString name = trimBlanks(p.name);
    if (isSafeName(name)) {
        const QString stored = trimBlanks(folders.txt(9)) + name;
        if (!FileMissing(stored)) return stored;
    }
    return trimBlanks(fileAid.txt(26));
}
