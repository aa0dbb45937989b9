#include "headingfiles.h"

#include "lists/listdamage.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <functional>
#include <optional>

using namespace plat;

namespace {
const char* const kHeadingFiles[] = {"enghdgs1.dat", "hinhdgs1.dat", "reghdgs1.dat", "mathdgs1.dat", "scihdgs1.dat",
                                     "sochdgs1.dat", "othhdgs1.dat", "wtehdgs1.dat", "mtehdgs1.dat", "exmhdgs1.dat"};
constexpr int16_t kLastTitledList = 7;
const QString kClassesFolder = QStringLiteral("C:\\quenbar\\dba\\cls\\");

QString headingsFolder(const HeadingsView& form) {
    const QString code = trimBlanks(form.classFolder());
    if (!isSafeName(code)) fail(unsafeNameMessage(code));
    return kClassesFolder + code;
}

// Reads every heading of the list's file in record order, up to the count its header holds
// (checked). Nothing at all when the file holds none. A damaged header gives its damage, and the
// headings its whole records still hold (each its own number) are read all the same.
QString eachHeading(const QString& path, const std::function<void(const HeadingRecord&)>& take, bool& any) {
    RecordFile f;
    QByteArray b;
    if (!f.open(path, HeadingRecord::kLength, RecordFile::NoCreate)) fail(f.error());
    const HeaderRead head = readHeader(f, kHeadingsHeader);
    if (!head.ok()) {
        for (int64_t n = 1; n <= f.wholeRecords(); ++n) {
            if (!f.read(n, b)) fail(f.error());
            const HeadingRecord r = HeadingRecord::decode(b);
            if (r.HeadingNo != n) continue;  // bytes that are no heading of this place are never listed
            any = true;
            take(r);
        }
        return head.damage();
    }
    const int64_t count = head.header()->count();
    any = count != 0;
    for (int64_t i = 1; i <= count; ++i) {
        if (!f.read(i, b)) fail(f.error());
        take(HeadingRecord::decode(b));
    }
    return {};
}

// A damaged list shows what can be read and says so, with the way on: a heading saved into it
// writes it anew. Said once while the damage stays the same (`told`); the other lists are listed
// all the same.
int16_t listInto(HeadingsView& form, int16_t list, const QString& path, bool byName, QString* told) {
    bool any = false;
    const QString damage = eachHeading(
        path, [&](const HeadingRecord& r) { form.addHeading(list, byName ? HeadingItemByName(r) : HeadingItemByNumber(r)); },
        any);
    if (!damage.isEmpty()) {
        if (!told || *told != damage)
            say(QStringLiteral("%1.\r\nThe headings that can be read are listed. Saving a heading into the list writes it "
                               "anew and keeps the damaged file as %2.")
                    .arg(damage, DamagedListCopy(path)));
        if (told) *told = damage;
        form.addHeading(list, QString::fromLatin1(kNewHeadingItem));
        return 0;
    }
    if (told) told->clear();
    if (any) form.addHeading(list, QString::fromLatin1(kNewHeadingItem));
    return 0;
}

// Heading i (1 to 52) of a new list: lists 1 to 7 the question-heading table's, lists 8 to 10 empty.
QByteArray defaultHeading(int16_t list, int32_t i) {
    HeadingRecord r;
    ClearHeadingRecord(r);
    QString heading, instruction;
    if (list >= 1 && list <= kLastTitledList) GetQuestionHeading(i, heading, instruction);
    r.HeadingText = trimBlanks(instruction);
    r.HeadingNo = i;
    r.ListNo = list;
    r.HeadingCode = trimBlanks(heading);
    r.Count = kDefaultHeadings;
    return r.encode();
}

void headingsNotFound(const QString& path) { say(QStringLiteral("Headings Not Found:") + trimBlanks(path)); }
} // namespace

QString HeadingsFileName(int16_t list) {
    if (list < 1 || list > 10) return {};
    return QString::fromLatin1(kHeadingFiles[list - 1]);
}

int16_t HeadingsFilePath(const HeadingsView& form, int16_t list, QString& path) {
    return Trapped("sqd:01", trap::message(QStringLiteral("PathHeadingsNotResponding")), [&]() -> int16_t {
        const QString name = HeadingsFileName(list);
        if (name.isEmpty()) fail(QStringLiteral("No headings list %1").arg(list));
        const QString folder = headingsFolder(form);
        MakeFolder(folder);
        MakeFolder(folder + QStringLiteral("\\qahdgs"));
        path = folder + QStringLiteral("\\qahdgs\\") + name;
        return 0;
    });
}

int16_t MakeDefaultHeadings(int16_t list, const QString& path, QString* why) {
    MessageRecord m;
    const int16_t made = Trapped(m, "sqd:02", trap::silent(), [&]() -> int16_t {
        QList<QByteArray> headings;
        for (int32_t i = 1; i <= kDefaultHeadings; ++i) headings.append(defaultHeading(list, i));
        QString error;
        if (!writeLeadingRecords(Unshown::NewFile, trimBlanks(path), HeadingRecord::kLength, headings, &error)) fail(error);
        return 0;
    });
    if (made != 0 && why) *why = m.MessageText;
    return made;
}

int16_t ListHeadings(HeadingsView& form, int16_t list, QString* toldDamage) {
    QString path;
    if (HeadingsFilePath(form, list, path) != 0) return 1;
    return Trapped("sqd:01", trap::message(QStringLiteral("HeadingNotResponding")), [&]() -> int16_t {
        // A list that can't be made (a folder at its place, a full disk) is no empty list: said with its cause.
        QString why;
        if (FileMissing(path) && MakeDefaultHeadings(list, path, &why) != 0)
            fail(QStringLiteral("%1 could not be made: %2").arg(trimBlanks(path), why));
        return listInto(form, list, path, true, toldDamage);
    });
}

int16_t ListHeadingsSorted(HeadingsView& form, int16_t list, int16_t order, QString* toldDamage) {
    QString path;
    if (HeadingsFilePath(form, list, path) != 0) return 1;
    return Trapped("sqd:01", trap::silent(), [&]() -> int16_t {
        if (FileMissing(path)) {
            say(QStringLiteral("Question Headings Not Found"));
            return 1;
        }
        return listInto(form, list, path, order == 1, toldDamage);
    });
}

namespace {
// Record 1's count changes with every heading added: not part of what another heading shows.
ShownRecord shownHeading(int32_t number, const QByteArray& record) {
    return ShownRecord::asRead(number, fitted(record, HeadingRecord::kLength), {{HeadingRecord::oCount, 4}});
}

// The fields the window shows and edits, each compared on its own; the rest (list and heading
// numbers) is one more.
Entries headingFields(int32_t number) {
    Entries e;
    e.of = [](int, const QByteArray&) {
        using H = HeadingRecord;
        return QList<BlockEntry>{{{{H::oHeadingCode, H::wHeadingCode}}, {}, QStringLiteral("the code")},
                                 {{{H::oHeadingText, H::wHeadingText}}, {}, QStringLiteral("the text")},
                                 {{{H::oFontName, H::wFontName}, {H::oFontSize, 2}}, {}, QStringLiteral("the font")}};
    };
    e.block = [number](int) { return QStringLiteral("heading %1").arg(number); };
    // Compared as the window shows them: a text padded with zero bytes by a writer elsewhere is
    // the same text padded with blanks; the code keeps its leading blanks, the size its bytes.
    e.shows = [](const BlockEntry& entry, const QByteArray& record) {
        using H = HeadingRecord;
        QByteArray out;
        for (const auto& [at, length] : entry.ranges) {
            const QByteArray field = record.mid(at, length);
            out += at == H::oFontSize ? field : shownText(field, at == H::oHeadingCode) + '\n';
        }
        return out;
    };
    return e;
}

// A damaged list written anew, as a save into it finds it: its readable headings as they are,
// each under its own number, up to the last of them or the first 52; one of the first 52 that
// can't be read as made at first, any later one a blank heading; record 1 counting them.
QList<QByteArray> headingsAnew(RecordFile& held, int16_t list) {
    const int len = HeadingRecord::kLength;
    const int64_t records = (held.size() + len - 1) / len;  // the one cut short too
    QList<std::optional<QByteArray>> readable;
    int64_t last = std::min<int64_t>(records, kDefaultHeadings);
    for (int64_t n = 1; n <= held.wholeRecords(); ++n) {
        QByteArray b;
        const bool own = held.read(n, b) && HeadingRecord::decode(b).HeadingNo == n;
        readable << (own ? std::optional<QByteArray>(b) : std::nullopt);
        if (own) last = std::max(last, n);
    }
    QList<QByteArray> out;
    for (int64_t n = 1; n <= last; ++n) {
        if (n <= readable.size() && readable.at(qsizetype(n - 1))) {
            out << *readable.at(qsizetype(n - 1));
        } else if (n <= kDefaultHeadings) {
            out << defaultHeading(list, int32_t(n));
        } else {
            HeadingRecord r;
            ClearHeadingRecord(r);
            r.HeadingNo = int32_t(n);
            r.ListNo = list;
            r.Count = int32_t(n);
            out << r.encode();
        }
    }
    if (!out.isEmpty()) putHeaderCount(out.first(), kHeadingsHeader, out.size());
    return out;
}

// The save's question about a damaged list, asked with the file let go (`asked`: its bytes as
// read under the lock); after a Yes the list is written anew and where the damaged file was kept
// is said. False: nothing written, said why.
bool writtenAnew(const QString& path, int16_t list, const QString& damage, const QByteArray& asked) {
    const QString file = trimBlanks(path);
    const QString notSaved = QStringLiteral("Heading Not Saved");
    if (!askYesNo(QStringLiteral("%1.\r\nWrite the whole list anew from the headings that can be read (one of the first "
                                 "52 that can't, as it was made at first), with this heading saved? The damaged file is "
                                 "kept as %2.")
                      .arg(damage, DamagedListCopy(file)))) {
        say(trap::withCause(notSaved, damage + QStringLiteral(": nothing was written")));
        return false;
    }
    QString why, kept;
    const ShownSave mended = MendDamagedList(
        file, HeadingRecord::kLength, asked, false, [&](RecordFile& held, QString&) { return headingsAnew(held, list); }, why,
        &kept);
    if (mended == ShownSave::Saved) {
        say(QStringLiteral("%1 was written anew; the damaged file is kept as %2.").arg(file, kept));
        return true;
    }
    if (mended == ShownSave::ChangedByAnother)
        why = QStringLiteral("%1 was changed by another copy of the suite meanwhile: nothing was written; try again").arg(file);
    say(trap::withCause(notSaved, why));
    return false;
}
} // namespace

int16_t ReadHeading(const QString& path, int32_t number, HeadingRecord& r, ShownRecord* shown) {
    return Trapped("sqd:01", trap::message(QStringLiteral("OpenHeadingsNotResponding")), [&]() -> int16_t {
        if (FileMissing(path)) {
            headingsNotFound(path);
            return 1;
        }
        RecordFile f;
        QByteArray b;
        if (!f.open(trimBlanks(path), HeadingRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        if (number < 1 || number > f.recordCount() || !f.read(number, b)) fail(QStringLiteral("No heading %1").arg(number));
        r = HeadingRecord::decode(b);
        if (shown) *shown = shownHeading(number, b);
        return 0;
    });
}

ShownSave SaveHeading(HeadingsView& form, int16_t list, int32_t& number, HeadingRecord& work, ShownRecord* shown,
                      bool overAnother, HeadingFields* fields) {
    HeadingFields none;
    if (!fields) fields = &none;
    fields->found.clear();
    fields->theirsTaken = false;
    QString path;
    if (HeadingsFilePath(form, list, path) != 0) return ShownSave::Failed;
    ShownSave out = ShownSave::Failed;
    QString damaged;
    QByteArray asked;  // a damaged file's bytes, as its question is about them
    // A heading not saved is said in a box with its cause (another copy's lock, a full disk), once
    // the lock is let go: the edit stays on show to be saved again.
    Trapped("sqd:01", trap::box(QStringLiteral("Heading Not Saved")), [&]() -> int16_t {
        if (FileMissing(path)) {
            headingsNotFound(path);
            return 1;
        }
        const QString code = leftStr(form.headingCode(), HeadingRecord::wHeadingCode);
        const QString text = leftStr(rtrimBlanks(form.headingText()), HeadingRecord::wHeadingText);
        if (RefuseUnstorableText(QStringLiteral("txtacode"), code) || RefuseUnstorableText(QStringLiteral("txthdg"), text))
            return 1;
        RecordFile f;
        QByteArray b;
        // Held from reading the count to raising it: another copy adding a heading waits.
        if (!f.open(path, HeadingRecord::kLength, RecordFile::NoCreate) || !f.lock()) fail(f.error());
        // A header the file cannot hold (a zeroed or damaged record 1) would put the heading over
        // heading 1 or far past its end.
        const HeaderRead checked = readHeader(f, kHeadingsHeader);
        if (!checked.ok()) {
            asked = HeldListBytes(f);
            if (asked.isEmpty() && f.size() > 0) fail(f.error());
            damaged = checked.damage();  // asked about once the lock is let go
            return 1;
        }
        HeadingRecord r = HeadingRecord::decode(checked.header()->first());
        HeadingRecord head = r;
        int32_t k = number;
        // What the heading was shown as, compared under the lock; a new heading shows nothing.
        ShownRecord against = ShownRecord::neverShown(k);
        if (k == 0) {
            k = int32_t(checked.header()->count() + 1);
            r.Count = head.Count = k;
            against.recordNo = k;
        } else {
            // Only a heading the file holds is rewritten: headings are never made by number.
            if (k < 1 || k > checked.header()->count() || !f.read(k, b)) fail(QStringLiteral("No heading %1").arg(k));
            if (shown) against = shownOf(*shown, k);
            r = HeadingRecord::decode(b);
        }
        r.ListNo = list;
        r.FontName = form.headingFontName();
        r.FontSize = toInt16(form.headingFontSize()).value_or(0);
        r.HeadingCode = code;
        r.HeadingNo = k;
        r.HeadingText = text;
        // The heading goes in before record 1 counts it; a count that can't follow takes it back.
        const int64_t length = f.size();
        QByteArray old;
        if (!f.readHeld(k, old)) fail(f.error());
        // Another copy's save of this heading since it was shown is never written over unasked;
        // a field only it changed is kept.
        RunsHow how;
        how.entries = headingFields(k);
        how.entries.chosen = fields->chosen;
        const GuardedRuns w = writeRunsIfAsShown(f, {{against, r.encode()}}, overwriteIf(overAnother), how);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            fields->found = w.both;
            out = ShownSave::ChangedByAnother;
            return 1;
        }
        if (!w.written()) fail(w.message);
        fields->theirsTaken = w.theirsTaken;
        r = HeadingRecord::decode(w.records.value(0));
        if (number == 0 && k != 1 && !f.write(Unshown::Append, 1, head.encode())) {
            const QString why = f.error();
            f.restore(Unshown::Undo, length, k, old);
            fail(why);
        }
        work = r;
        number = k;
        if (shown) *shown = shownHeading(k, r.encode());
        out = ShownSave::Saved;
        return 0;
    });
    if (damaged.isEmpty()) return out;
    if (!writtenAnew(path, list, damaged, asked)) return ShownSave::Failed;
    return SaveHeading(form, list, number, work, shown, overAnother, fields);
}

QString HeadingItemByName(const HeadingRecord& r) {
    return trimField(r.HeadingCode) + QStringLiteral("    ") + QString::number(r.HeadingNo);
}

QString HeadingItemByNumber(const HeadingRecord& r) {
    return QString::number(r.HeadingNo) + QStringLiteral(". ") + trimField(r.HeadingCode);
}
