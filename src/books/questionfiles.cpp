#include "questionfiles.h"

#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/listdamage.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/quietboxes.h"
#include "platform/saidonce.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"
#include "suite/readermodel.h"
#include "suite/questionindex.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <array>

using namespace plat;

namespace {
constexpr int kIndexLength = QuestionIndexRecord::kLength;

void menuNotFound(FileList& opened, const QString& indexPath) {
    AddToFileList(opened, QStringLiteral("Menu Not Found(") + trimBlanks(indexPath) + u')');
}

// A question whose text file is missing names the file, as the list of opened files does.
void questionNotFound(FileList& opened, int16_t number, const QString& textPath) {
    const QString missing = QStringLiteral("Question No.:%1 Not Found").arg(number);
    say(textPath.isEmpty() ? missing : missing + QStringLiteral("( %1 )").arg(textPath));
    AddToFileList(opened, QStringLiteral("Question No:%1Not Found(").arg(number) + textPath + u')');
}

// Looks through records 1 to the count for question `wanted`; r holds the last record read.
// A damaged index finds nothing and gives its damage.
bool findQuestion(const QString& path, int16_t wanted, QuestionIndexRecord& r, QString& damage,
                  QByteArray* raw = nullptr) {
    RecordFile f;
    QByteArray b;
    if (!f.open(path, kIndexLength, RecordFile::NoCreate)) fail(f.error());
    const HeaderRead head = readHeader(f, kQuestionIndexHeader);
    damage = head.damage();
    if (!head.ok()) return false;
    const int64_t count = head.header()->count();
    for (int64_t i = 1; i <= count; ++i) {
        if (!f.read(i, b)) fail(f.error());
        r = QuestionIndexRecord::decode(b);
        if (r.QNo == wanted) {
            if (raw) *raw = b;
            return true;
        }
    }
    return false;
}

// A question's text file as it stands (empty when missing or unreadable), to compare whole.
QByteArray textFileBytes(const QString& path) {
    QFile f;
    if (!openRegularFile(f, hostPath(path), QIODevice::ReadOnly, nullptr)) return {};
    return f.readAll();
}

// Record 1's count changes with every question added: not part of what another question shows.
ShownQuestion shownQuestion(int16_t n, const QByteArray& record, const QByteArray& text) {
    return {ShownRecord::asRead(n, fitted(record, kIndexLength), {{QuestionIndexRecord::oCount, 2}}), text};
}

using Range = std::pair<qsizetype, int>;
QString questionBlock(int16_t n) { return QStringLiteral("question %1").arg(n); }

// A question's index fields that two copies may change apart, each compared on its own; the
// texts' lengths follow the texts (compared beside, in the text file), and the rest (its number,
// code and whether it is in use) is one more.
Entries questionIndexParts(int16_t n) {
    using Q = QuestionIndexRecord;
    Entries e;
    e.block = [n](int) { return questionBlock(n); };
    e.rest = QStringLiteral("the rest of the question's record");
    e.of = [](int, const QByteArray&) {
        return QList<BlockEntry>{{{{Q::oStatus, Q::wStatus}}, {}, QStringLiteral("the status")},
                                 {{{Q::oMediaFile, Q::wMediaFile}}, {}, QStringLiteral("the media file name")},
                                 {{{Q::oTextBookPage, Q::wTextBookPage}}, {}, QStringLiteral("the text book page")},
                                 {{{Q::oCreatedAt, Q::wCreatedAt}}, {}, QStringLiteral("the date")},
                                 {{{Q::oTimedTeachingMark, 1}}, {}, QStringLiteral("the Tavrin mark")},
                                 {{{Q::oPaperMark, 1}}, {}, QStringLiteral("the QuestionPaper mark")},
                                 {{{Q::oImpMark, Q::wImpMark}}, {}, QStringLiteral("the IMP Q mark")},
                                 {{{Q::oWeeklySlots, Q::wWeeklySlots}}, {}, QStringLiteral("the weekly tests")},
                                 {{{Q::oMonthlySlots, Q::wMonthlySlots}}, {}, QStringLiteral("the monthly tests")},
                                 {{{Q::oExamSlots, Q::wExamSlots}}, {}, QStringLiteral("the examinations")}};
    };
    // Each as the editor shows it: its texts without the blanks or zero bytes that pad them, its
    // marks and tests ticked or not (a byte of 1, a "1": anything else gives an unticked box back).
    // Derived by the save: the number's copies from the number, the list place from the menu on show.
    e.derived = {{Q::oQNoCopy1, 2, true}, {Q::oQNoCopy2, 2, true}, {Q::oListIndex, 2}};
    e.texts = {{Q::oCodeText, Q::wCodeText}, {Q::oMediaFile, Q::wMediaFile}, {Q::oStatus, Q::wStatus},
               {Q::oCreatedAt, Q::wCreatedAt}, {Q::oTextBookPage, Q::wTextBookPage}, {Q::oImpMark, Q::wImpMark}};
    e.shows = [texts = showsTexts(kIndexLength, e.texts)](const BlockEntry& entry, const QByteArray& record) {
        const auto [at, width] = entry.ranges.first();
        if (at == Q::oImpMark) return QByteArray(Val(trimField(fromAnsi(record.mid(at, width)))) == 1 ? "1" : "0");
        if (at != Q::oTimedTeachingMark && at != Q::oPaperMark && at != Q::oWeeklySlots && at != Q::oMonthlySlots && at != Q::oExamSlots)
            return texts(entry, record);
        QByteArray ticks = record.mid(at, width);
        for (char& c : ticks) c = c == 1 ? '1' : '0';
        return ticks;
    };
    return e;
}
// The texts' lengths are what the texts written make them: never compared.
const QList<std::pair<int, int>> kTextLengths = {{QuestionIndexRecord::oTotalLen, 4},
                                   {QuestionIndexRecord::oHeadingLen, 4},
                                   {QuestionIndexRecord::oQuestionLen, 4},
                                   {QuestionIndexRecord::oAnswerLen, 4}};

// A stored text as the editor gives it back when left as shown: its box shows it without
// trailing blanks and with plain line feeds, takes a lone CR for a line end too, and gives CR LF
// line ends back, and a no-break space as a blank.
QByteArray asGivenBack(const QByteArray& stored) {
    QString t = rtrimBlanks(fromAnsi(stored));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(QChar::Nbsp, u' ');
    return toAnsi(rtrimBlanks(ReaderModel::withCrLf(t)));
}

// The three texts of a question's text file compared part by part as the index's fields are: each
// laid at one place in every version (its length, then its bytes, in a slot as wide as its longest
// version), so that the entries' compare sees them side by side. Each is compared as the editor
// gives it back (asGivenBack): one it left as shown keeps the file's bytes, and one only the other
// copy changed goes into `mine`.
MergedEntries mergeQuestionTexts(int16_t n, const QByteArray& shownText, const QByteArray& nowText, QuestionTextRecord& mine,
                                 const QList<BothChanged>& chosen) {
    const auto texts = [](const QuestionTextRecord& x) {
        return std::array<QByteArray, 3>{toAnsi(x.Heading), toAnsi(x.Question), toAnsi(x.Answer)};
    };
    const std::array<QByteArray, 3> was = texts(QuestionTextRecord::decode(shownText)), now = texts(QuestionTextRecord::decode(nowText));
    const std::array<QByteArray, 3> ours = texts(mine);
    const char* const names[] = {"the menu title", "the question text", "the answer"};
    QList<BlockEntry> entries;
    std::array<qsizetype, 3> at{};
    qsizetype width = 0;
    for (size_t k = 0; k < 3; ++k) {
        at[k] = width;
        const qsizetype slot = 4 + std::max({was[k].size(), now[k].size(), ours[k].size()});
        entries << BlockEntry{{{width, int(slot)}}, {}, QLatin1String(names[k])};
        width += slot;
    }
    const auto laid = [&](const std::array<QByteArray, 3>& t) {
        QByteArray out(width, '\0');
        for (size_t k = 0; k < 3; ++k) {
            putI32(out, int(at[k]), int32_t(t[k].size()));
            out.replace(at[k] + 4, t[k].size(), t[k]);
        }
        return out;
    };
    QByteArray merged = laid(ours);
    Entries e;
    e.of = [entries](int, const QByteArray&) { return entries; };
    e.block = [n](int) { return questionBlock(n); };
    e.shows = [](const BlockEntry& entry, const QByteArray& run) {
        const qsizetype at = entry.ranges.first().first;
        return asGivenBack(run.mid(at + 4, getI32(run, int(at))));
    };
    e.chosen = chosen;
    const MergedEntries out = mergeEntries(1, ShownRecord::asRead(n, laid(was)), laid(now), merged, int(width), e);
    QString* fields[] = {&mine.Heading, &mine.Question, &mine.Answer};
    for (size_t k = 0; k < 3; ++k) {
        const QByteArray text = merged.mid(at[k] + 4, getI32(merged, int(at[k])));
        if (text != texts(mine)[k]) *fields[k] = fromAnsi(text);
    }
    return out;
}
} // namespace

int16_t QuestionNoText(int16_t number, QString& text) {
    if (number > kMaxQuestions) {
        say(QStringLiteral("999 Questions Only"));
        return 1;
    }
    text = QuestionNoDigits(number);
    return 0;
}

std::optional<FileInfo> QuestionIndexPath(const SelectionRecord& s) {
    // The typed builders never fall back to the list above: a broken chain names no file, so
    // nothing is ever written into a menu list taken for an index.
    const BookPath p = BookPath::from(s);
    const std::optional<FileInfo> subjects = SubjectListOf(ReadClassPlace(p.Class));
    if (!subjects) return std::nullopt;
    const std::optional<FileInfo> lessons = LessonListOf(p.Subject, *subjects);
    if (!lessons) return std::nullopt;
    const std::optional<FileInfo> menus = MenuListOf(p.Lesson, *lessons);
    if (!menus) return std::nullopt;
    std::optional<FileInfo> index = QuestionIndexOf(p.Menu, *menus);
    if (index) index->RecordLength = kIndexLength;
    return index;
}

int16_t QuestionListFile(const SelectionRecord& s, FileInfo& fi) {
    return Trapped("1204:40", trap::silent(), [&]() -> int16_t {
        const std::optional<FileInfo> index = QuestionIndexPath(s);
        if (!index) return 1;
        fi = *index;
        return 0;
    });
}

ShownSave SaveQuestionRecord(const SelectionRecord& s, FileInfo& fi, int16_t& number, uint8_t isNew,
                             QuestionEditorView& editor, ShownQuestion* shown, bool overAnother, QString* why,
                             DamagedTextFile* damagedText, ComparedParts* parts) {
    ComparedParts none;
    if (!parts) parts = &none;
    parts->found.clear();
    parts->theirsTaken = false;
    ShownSave out = ShownSave::Failed;
    MessageRecord m;
    Trapped(m, "1204:41", trap::silent(), [&]() -> int16_t {
        const std::optional<FileInfo> index = QuestionIndexPath(s);
        if (!index) fail(QStringLiteral("the class, subject, lesson and menu lists lead to no question list"));
        fi = *index;
        const QString path = trimBlanks(fi.FullPath);
        // A menu's index is made by its first question only once the editor has given it: a
        // refusal, or a number on a menu with no questions, leaves no empty index behind.
        if (FileMissing(path)) {
            if (isNew != 1) fail(QStringLiteral("No such question"));
            QuestionIndexRecord first;
            QuestionTextRecord text;
            first.QNo = 1;
            if (editor.QuestionFormToRecord(first, text) != 0) fail();
        }
        // Held from reading the count to raising it: another copy adding a question waits.
        RecordFile f;
        QByteArray b;
        if (!f.open(path, kIndexLength) || !f.lock()) fail(f.error());
        // A header the index cannot hold (a zeroed or damaged record 1) would put the question over
        // question 1 or far past the end. Said with the index let go: another copy's save must not
        // wait on a box.
        const HeaderRead head = readHeader(f, kQuestionIndexHeader);
        if (!head.ok()) {
            f.close();
            say(head.damage() + QStringLiteral(": nothing was written"));
            return 1;
        }
        // Read under the lock every add holds: a question past the count is one whose add was cut
        // off after its record went in (or a count set back), never another copy's add. Neither it
        // nor its text is written over: the user is offered to count it, and saves again.
        if (isNew == 1 && head.header()->uncountedRecord()) {
            const QString past = QStringLiteral("Question Not Saved: ") + QuestionPastCount(path, *head.header());
            f.unlock();
            offerUnfinishedAddMend(f, head, kQuestionIndexHeader, past);
            f.close();
            return 1;
        }
        QuestionIndexRecord first = QuestionIndexRecord::decode(head.header()->first());
        const int count = int(head.header()->count());
        QuestionIndexRecord r;
        int16_t n = number;
        // A full index says so first, whatever else it holds.
        QString digits;
        if (isNew == 1 && count + 1 > kMaxQuestions) {
            f.close();
            QuestionNoText(int16_t(qBound(1, count + 1, int(INT16_MAX))), digits);
            return 1;
        }
        if (isNew == 1) {
            const int next = count + 1;
            n = int16_t(next);
            // A new record starts as a copy of record 1, with the count it is created at.
            r = first;
            r.Count = n;
        } else {
            // Only a question the index holds is rewritten; nothing is added past its count.
            if (n < 1 || n > count) fail(QStringLiteral("No such question"));
            if (!f.read(n, b)) fail(f.error());
            r = QuestionIndexRecord::decode(b);
        }
        const int32_t heldLength = r.TotalLen;  // the text file's length by the index, before the form fills r
        // The text file as it stands, read once under this lock. Damaged, it is damage, never
        // another copy's save (which writes whole texts): told as such, and the typing stays.
        QString error;
        const QString textPath = QuestionTextPath(fi, n);
        QByteArray bytes;
        QString bad;
        if (isNew != 1 && !FileMissing(textPath)) {
            QFile held;
            if (!openRegularFile(held, hostPath(textPath), QIODevice::ReadOnly, &error)) fail(error);
            bytes = held.readAll();
            held.close();
            bad = QuestionTextRecord::damage(textPath, bytes, n, heldLength);
        }
        // The question as shown: its record is compared under this lock part by part, its text
        // file (no record file) here, text by text, so another copy's save is never written over
        // unasked. Deleted meanwhile, it is changed as a whole.
        const bool asShown = shown && isNew != 1 && shown->index.isShown() && shown->index.recordNo == n;
        if (asShown && !overAnother && r.InUse != QuestionIndexRecord::decode(shown->index.bytes).InUse) {
            out = ShownSave::ChangedByAnother;
            return 1;
        }
        r.QNo = n;
        QuestionTextRecord x;
        if (editor.QuestionFormToRecord(r, x) != 0) fail();
        MergedEntries texts;
        if (asShown && !overAnother && bad.isEmpty()) {
            texts = mergeQuestionTexts(n, shown->text, bytes, x, parts->chosen);
            const QuestionTextRecord merged = x;
            r.HeadingLen = int32_t(toAnsi(merged.Heading).size());
            r.QuestionLen = int32_t(toAnsi(merged.Question).size());
            r.AnswerLen = int32_t(toAnsi(merged.Answer).size());
            r.TotalLen = merged.totalLength();
        }
        // The text file is written beside its place, then the record, then the text swapped in,
        // and last the count: a record that cannot be written leaves the old text in place.
        PendingFile text;
        // A damaged text file is kept whole before it is written over, or left as it is. Named
        // under the index's lock, so no other copy's save keeps its copy under the same name.
        QString kept;
        if (!bad.isEmpty()) {
            if (damagedText) damagedText->damage = bad;
            if (!damagedText || !damagedText->keep) fail(bad);
            kept = DamagedListCopy(textPath);
            if (!writeWholeFile(Unshown::NewFile, kept, bytes, &error))
                fail(QStringLiteral("The damaged text file could not be kept as %1: %2: nothing was written").arg(kept, error));
        }
        // Until the new text is in, the damaged file is still there: its copy goes with a failure.
        auto keptUnneeded = qScopeGuard([&] {
            if (!kept.isEmpty()) QFile::remove(hostPath(kept));
        });
        if (!text.write(Unshown::Compared, textPath, x.encode(), &error)) fail(error);
        const int64_t length = f.size();
        QByteArray old;
        if (!f.readHeld(n, old)) fail(f.error());
        ShownRecord against = !shown || isNew == 1 ? ShownRecord::neverShown(n) : shownOf(shown->index, n);
        against.passing += kTextLengths;
        RunsHow how;
        how.entries = questionIndexParts(n);
        how.entries.chosen = parts->chosen;
        // The text file beside the record: its texts were compared above.
        how.beside.asShown = [&texts] { return texts.both.isEmpty(); };
        const GuardedRuns w = writeRunsIfAsShown(f, {{against, r.encode()}}, overwriteIf(overAnother), how);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            parts->found = w.both + texts.both;
            out = ShownSave::ChangedByAnother;
            return 1;
        }
        if (!w.written()) fail(w.message);
        parts->theirsTaken = w.theirsTaken || texts.theirsTaken;
        r = QuestionIndexRecord::decode(w.records.value(0));
        if (!text.commit(&error)) {
            f.restore(Unshown::Undo, length, n, old);  // the old record goes with the old text
            fail(error);
        }
        keptUnneeded.dismiss();
        if (damagedText) damagedText->keptAs = kept;
        if (isNew == 1 && n > 1) {
            first.Count = n;
            if (!f.write(Unshown::Append, 1, first.encode())) {
                // Not counted: the question and its text are taken back.
                error = f.error();
                f.restore(Unshown::Undo, length, n, old);
                QFile::remove(hostPath(textPath));
                f.close();
                say(QStringLiteral("Question Not Saved: %1").arg(error));
                return 1;
            }
        }
        number = n;
        if (shown) *shown = shownQuestion(n, r.encode(), x.encode());
        out = ShownSave::Saved;
        return 0;
    });
    if (why) *why = out == ShownSave::Failed ? trimBlanks(m.MessageText) : QString();
    return out;
}

QuestionOnFile CompareShownQuestion(const SelectionRecord& s, const ShownQuestion& shown) {
    using Now = QuestionOnFile::Now;
    QuestionOnFile out;
    const int64_t n = shown.index.recordNo;
    if (!shown.index.isShown() || n < 1 || n > kMaxQuestions) return out;
    const std::optional<FileInfo> index = QuestionIndexPath(s);
    if (!index) return out;
    const QString path = trimBlanks(index->FullPath), textPath = QuestionTextPath(*index, int16_t(n));
    Trapped("1204:47", trap::silent(), [&]() -> int16_t {
        RecordFile f;
        if (!f.open(path, kIndexLength, RecordFile::NoCreate)) return 1;
        QByteArray record;
        const auto read = [&] {
            const HeaderRead head = readHeader(f, kQuestionIndexHeader);
            return head.ok() && n <= head.header()->count() && f.read(n, record);
        };
        if (!read()) return 1;
        if (stillAsShown(shown.index, record, kIndexLength) && textFileBytes(textPath) == shown.text) {
            out.now = Now::AsShown;
            return 0;
        }
        // Changed: read again under the lock, where a save of another copy is whole (its text is
        // swapped in after its record). A lock in use is left for the next look.
        if (!f.lock() || !read()) return 1;
        const QByteArray text = textFileBytes(textPath);
        if (stillAsShown(shown.index, record, kIndexLength) && text == shown.text) {
            out.now = Now::AsShown;
            return 0;
        }
        const QuestionIndexRecord r = QuestionIndexRecord::decode(record);
        if (r.QNo != n || r.InUse != 1 || FileMissing(textPath)) return 1;
        out.damage = QuestionTextRecord::damage(textPath, text, int16_t(n), r.TotalLen);
        out.now = out.damage.isEmpty() ? Now::SavedByAnother : Now::Damaged;
        return 0;
    });
    return out;
}

int16_t LoadQuestionRecord(FileList& opened, const FileAidTable& /*aid*/, const SelectionRecord& s, QuestionIndexRecord& r,
                           uint8_t& isNew, QuestionEditorView& editor, ShownQuestion* shown) {
    return Trapped("1204:42", trap::silent(), [&]() -> int16_t {
        std::optional<FileInfo> index = QuestionIndexPath(s);
        if (!index) fail();
        const QString path = trimBlanks(index->FullPath);
        // A folder, pipe or link out of the drive at the index's place is no menu without
        // questions: no number is given (said when the menu was listed).
        if (const QString refused = placeRefusal(path); !refused.isEmpty()) {
            if (isNew != 1) say(refused);
            return 1;
        }
        if (isNew == 1) {
            int16_t next = 1;
            if (FileMissing(path)) {
                AddToFileList(opened, *index);
            } else {
                // The number after the count, from a header checked: never "Q.0" over question 1.
                RecordFile f;
                if (!f.open(path, kIndexLength, RecordFile::NoCreate)) fail(f.error());
                const HeaderRead head = readHeader(f, kQuestionIndexHeader);
                f.close();
                if (!head.ok()) return 1;  // said when the menu was listed; its save says it again
                next = int16_t(head.header()->count() + 1);
            }
            r.QNo = next;
            return 0;
        }
        isNew = 0;
        if (FileMissing(path)) return 0;
        AddToFileList(opened, *index);
        const int16_t wanted = r.QNo;
        QByteArray raw;
        QString damage;
        if (!findQuestion(path, wanted, r, damage, &raw)) {
            if (!damage.isEmpty()) say(damage);  // there, but damaged: never "Not Found"
            else questionNotFound(opened, wanted, {});
            return 1;
        }
        const QString textPath = QuestionTextPath(*index, wanted);
        if (const QString refused = placeRefusal(textPath); !refused.isEmpty()) {
            say(refused);
            return 1;
        }
        if (FileMissing(textPath)) {
            questionNotFound(opened, wanted, textPath);
            return 1;
        }
        const QByteArray text = textFileBytes(textPath);
        if (const QString bad = QuestionTextRecord::damage(textPath, text, wanted, r.TotalLen); !bad.isEmpty()) {
            // Its bytes as found are what a save of the question anew may write over (kept aside).
            if (shown) *shown = shownQuestion(wanted, raw, text);
            say(bad);
            return 1;
        }
        if (shown) *shown = shownQuestion(wanted, raw, text);
        return editor.QuestionRecordToForm(r, QuestionTextRecord::decode(text.left(r.TotalLen))) == 0 ? 0 : 1;
    });
}

int16_t FetchQuestionRecord(FileList& opened, int16_t number, QuestionTextRecord& x, const FileInfo& fi, QString* damageOut) {
    return Trapped("1204:43", trap::silent(), [&]() -> int16_t {
        const QString path = trimBlanks(fi.FullPath);
        // No file at the index's or the text's place keeps the question out as a damage does.
        const auto refused = [&](const QString& why) {
            AddToFileList(opened, why);
            if (damageOut) *damageOut = why;
            return int16_t(1);
        };
        if (const QString why = path.isEmpty() ? QString() : placeRefusal(path); !why.isEmpty()) return refused(why);
        if (path.isEmpty() || FileMissing(path)) return 0;
        QuestionIndexRecord r;
        QString damage;
        if (!findQuestion(path, number, r, damage)) {
            if (!damage.isEmpty()) AddToFileList(opened, damage);
            else questionNotFound(opened, number, {});
            if (damageOut) *damageOut = damage;
            return 1;
        }
        const QString textPath = QuestionTextPath(fi, number);
        if (const QString why = placeRefusal(textPath); !why.isEmpty()) return refused(why);
        if (FileMissing(textPath)) {
            questionNotFound(opened, number, textPath);
            return 1;
        }
        const QByteArray text = textFileBytes(textPath);
        if (const QString bad = QuestionTextRecord::damage(textPath, text, number, r.TotalLen); !bad.isEmpty()) {
            AddToFileList(opened, bad);
            if (damageOut) *damageOut = bad;
            return 1;
        }
        x = QuestionTextRecord::decode(text.left(r.TotalLen));
        return 0;
    });
}

namespace {
// The menu's index opened with record 1's count read and checked; false, after the "Menu Not
// Found(…)" note, when the menu has no index, or after the box that names its damage.
// `locked`: the lock is taken before the count is read, and held until f closes. `tell`: the
// damage is said (by the listing of the menu and a user's Delete; what follows the listing is
// refused without saying it again).
bool openMenuIndex(FileList& opened, const SelectionRecord& s, RecordFile& f, int16_t& count, bool locked = false,
                   bool tell = true) {
    const std::optional<FileInfo> index = QuestionIndexPath(s);
    const QString path = index ? trimBlanks(index->FullPath) : QString();
    // Something else at its place is said as such, never as a menu without questions.
    if (const QString refused = path.isEmpty() ? QString() : placeRefusal(path); !refused.isEmpty()) {
        if (tell) say(refused);
        return false;
    }
    if (path.isEmpty() || FileMissing(path)) {
        menuNotFound(opened, path);
        return false;
    }
    if (!f.open(path, kIndexLength, RecordFile::NoCreate) || (locked && !f.lock())) fail(f.error());
    HeaderRead head = readHeader(f, kQuestionIndexHeader);
    if (!head.ok()) {
        f.close();  // the box waits with the index let go
        if (!tell) return false;
        if (locked) {
            say(head.damage());
            return false;
        }
        // Where the index is opened for listing, its way on: counted anew after a Yes.
        if (!OfferQuestionIndexMend(path, head.damage())) return false;
        if (!f.open(path, kIndexLength, RecordFile::NoCreate)) fail(f.error());
        head = readHeader(f, kQuestionIndexHeader);
        if (!head.ok()) {
            f.close();
            say(head.damage());
            return false;
        }
    }
    // An add cut off after raising the count, or a question past it: said, and the count set
    // right after a Yes (an add cut off is also counted by the next question added).
    if (tell && !locked) head = OfferQuestionCount(f, head);
    if (!head.ok()) {  // changed by another copy since the Yes
        f.close();
        say(head.damage());
        return false;
    }
    count = int16_t(head.header()->count());
    return true;
}
} // namespace

int16_t ListQuestionNos(FileList& opened, const SelectionRecord& s, BookBox& cmbpno, int16_t& first) {
    first = 0;
    return Trapped("1204:44", trap::silent(), [&]() -> int16_t {
        RecordFile f;
        QByteArray b;
        int16_t held = 0;
        if (!openMenuIndex(opened, s, f, held)) return 0;
        const int64_t count = held;
        for (int64_t i = 1; i <= count; ++i) {
            if (!f.read(i, b)) fail(f.error());
            const QuestionIndexRecord r = QuestionIndexRecord::decode(b);
            if (r.InUse != 1) continue;
            cmbpno.addItem(QString::number(r.QNo));
            if (first == 0) first = r.QNo;
        }
        return 0;
    });
}

int16_t DeleteMenuQuestion(FileList& opened, const SelectionRecord& s, int16_t number) {
    return Trapped("1204:45", trap::silent(), [&]() -> int16_t {
        if (trimBlanks(s.Class).isEmpty()) return 0;
        RecordFile f;
        QByteArray b;
        int16_t count = 0;
        // Held from the read to the write: another copy's save of the record is not undone.
        if (!openMenuIndex(opened, s, f, count, true)) return 0;
        // Only records the index holds; a number past the count is no question.
        if (count == 0 || number < 1 || number > count) return 0;
        if (!f.read(number, b)) fail(f.error());
        QuestionIndexRecord r = QuestionIndexRecord::decode(b);
        if (r.InUse != 1) return 3;  // deleted meanwhile, by another copy
        r.InUse = 0;
        if (!f.write(Unshown::Afresh, number, r.encode())) fail(f.error());
        return 2;
    });
}

int16_t ReuseDeletedQuestion(FileList& opened, const SelectionRecord& s, int16_t& number) {
    return Trapped("1204:46", trap::silent(), [&]() -> int16_t {
        RecordFile f;
        QByteArray b;
        int16_t held = 0;
        if (!openMenuIndex(opened, s, f, held, false, false)) return 0;
        const int64_t count = held;
        for (int64_t i = 1; i <= count; ++i) {
            if (!f.read(i, b)) fail(f.error());
            QuestionIndexRecord r = QuestionIndexRecord::decode(b);
            if (r.InUse != 0) continue;
            if (!askYesNo(QStringLiteral("Do You Want To Add The Deleted Q.No:%1?").arg(r.QNoCopy1))) continue;
            // Asked with the file free: another copy may have saved meanwhile (record 1 carries
            // the count), so the record is read afresh under the lock and only its mark changed.
            if (!f.lock() || !f.read(i, b)) fail(f.error());
            b = fitted(b, kIndexLength);
            b[QuestionIndexRecord::oInUse] = 1;  // 16-bit 1, little-endian
            b[QuestionIndexRecord::oInUse + 1] = 0;
            if (!f.write(Unshown::Afresh, i, b)) fail(f.error());
            f.unlock();
            number = QuestionIndexRecord::decode(b).QNo;
            return 2;
        }
        return 0;
    });
}

bool OfferQuestionIndexMend(const QString& path, const QString& damage) {
    QByteArray asked;
    int64_t held = 0;
    const auto trusted = [&] {
        RecordFile f;
        if (!f.open(path, kIndexLength, RecordFile::NoCreate)) return false;
        asked = HeldListBytes(f);
        held = f.wholeRecords();
        if (held < 1 || held > kMaxQuestions) return false;
        for (int64_t n = 1; n <= held; ++n)
            if (QuestionIndexRecord::decode(f.read(n)).QNo != n) return false;
        return true;
    };
    if (!trusted()) {
        say(damage);
        return false;
    }
    const QString kept = DamagedListCopy(path);
    const QString question = QStringLiteral("%1.\r\nCount the %2 %3 %4 holds? The damaged file is kept as %5.")
                                 .arg(damage)
                                 .arg(held)
                                 .arg(held == 1 ? QStringLiteral("question") : QStringLiteral("questions"), path, kept);
    // Only said where nothing may be asked (a window looking again as the user comes back to it),
    // and asked once for the file as it stands while the same opening lists it again.
    if (QuietBoxes::keep(damage)) return false;
    if (!SaidOnce::firstOffer(question)) return false;
    if (!askYesNo(question)) {
        say(damage + QStringLiteral(": nothing was written"));
        return false;
    }
    QString why, keptAs;
    const ShownSave mended = MendDamagedList(path, kIndexLength, asked, false, [&](RecordFile& f, QString&) {
        QList<QByteArray> records;
        for (int64_t n = 1; n <= f.wholeRecords(); ++n) records << f.read(n);
        if (!records.isEmpty()) putHeaderCount(records.first(), kQuestionIndexHeader, records.size());
        return records;
    }, why, &keptAs);
    if (mended == ShownSave::Saved) {
        say(QStringLiteral("%1 was written anew with its %2 questions counted; the damaged file is kept as %3.")
                .arg(path)
                .arg(held)
                .arg(keptAs));
        return true;
    }
    say(mended == ShownSave::ChangedByAnother
            ? QStringLiteral("%1 was changed by another copy of the suite meanwhile; open the menu again").arg(path)
            : why);
    return false;
}
