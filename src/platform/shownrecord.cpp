/*
 * Saves records over a file only while it still holds what the user was shown, and otherwise
 * merges or reports what another copy saved. writeRunsIfAsShown does the work: under the file's
 * lock it reads the runs again, lets the caller make records from them, compares, and only then
 * writes. The comparison is of whole runs (stillAsShown) or entry by entry (mergeEntries), and the
 * single-record saves are that same call with one run. saveEntriesOverAnother stands outside the
 * lock: it repeats a caller's save, asking the user about the entries both copies changed and
 * handing the choices to the next try.
 */
#include "shownrecord.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace plat {

// Both sides are brought to the shown length, then the passing ranges are zeroed in both, so that
// they can't differ there.
bool stillAsShown(const ShownRecord& shown, const QByteArray& now, int recordLength) {
    if (recordLength <= 0) return false;
    QByteArray a = fitted(shown.bytes, int(shown.bytes.size())), b = fitted(now, int(shown.bytes.size()));
    for (qsizetype start = 0; start < a.size(); start += recordLength) {
        for (const auto& [offset, length] : shown.passing) {
            // A range stops at the end of its record and of the run. With records of 10 bytes, 25
            // bytes shown and a passing range (8, 4), bytes 8 to 9 and 18 to 19 are blanked, and
            // nothing in the short last record.
            const qsizetype from = start + offset, to = qMin(start + offset + length, qMin(start + recordLength, a.size()));
            for (qsizetype i = from; i < to; ++i) a[i] = b[i] = 0;
        }
    }
    return a == b;
}

namespace {
// An entry as it is compared: its ranges without the bytes a save derives.
BlockEntry withoutDerived(const BlockEntry& entry, const std::vector<char>& derived) {
    BlockEntry out = entry;
    out.ranges.clear();
    const qsizetype size = qsizetype(derived.size());
    for (const auto& [at, length] : entry.ranges) {
        // Goes byte by byte and joins neighbours again: range (10, 6) with bytes 12 and 13 derived
        // becomes (10, 2) and (14, 2).
        for (qsizetype b = at; b < at + length; ++b) {
            if (b >= 0 && b < size && derived[size_t(b)]) continue;
            if (!out.ranges.isEmpty() && out.ranges.last().first + out.ranges.last().second == b) ++out.ranges.last().second;
            else out.ranges.append({b, 1});
        }
    }
    return out;
}
} // namespace

// A three-way comparison: `shown` is the common start, `nowRead` the other copy's side and `mine`
// ours. `mine` is changed in place even when entries for the user to settle are found, so it is
// fit to write only when `both` comes back empty.
MergedEntries mergeEntries(int run, const ShownRecord& shown, const QByteArray& nowRead, QByteArray& mine, int recordLength,
                           const Entries& entries) {
    MergedEntries out;
    const qsizetype size = shown.bytes.size();
    if (size == 0 || recordLength <= 0 || !entries.of) return out;
    const QByteArray now = fitted(nowRead, int(size));
    // Entries are always cut from the shown bytes, not from the file's, so an entry keeps its
    // index between tries and an earlier choice can be matched to it.
    const QList<BlockEntry> list = entries.of(run, shown.bytes);
    // Each byte's entry: -1 passing (never compared), list.size() the rest.
    std::vector<int> owner(size_t(size), int(list.size()));
    for (qsizetype start = 0; start < size; start += recordLength)
        for (const auto& [offset, length] : shown.passing)
            for (qsizetype b = start + offset; b < std::min(start + offset + length, std::min(start + recordLength, size)); ++b)
                owner[size_t(b)] = -1;
    // Where entries overlap, the later one owns the byte. Passing bytes stay at -1 whoever covers
    // them, so they are never copied from the file into `mine`.
    for (qsizetype k = 0; k < list.size(); ++k)
        for (const auto& [at, length] : list.at(k).ranges)
            for (qsizetype b = std::max<qsizetype>(0, at); b < std::min(at + length, size); ++b)
                if (owner[size_t(b)] >= 0) owner[size_t(b)] = int(k);
    // One slot more than there are entries: the last gathers the bytes that none covers, and is
    // handled below as the entry called the rest.
    std::vector<std::vector<qsizetype>> bytesOf(size_t(list.size() + 1));
    for (qsizetype b = 0; b < size; ++b)
        if (owner[size_t(b)] >= 0) bytesOf[size_t(owner[size_t(b)])].push_back(b);
    // Each byte a save derives: 1, or 2 where it fills a field the file never held (zero bytes).
    std::vector<char> derived(size_t(size), 0);
    for (qsizetype start = 0; start < size; start += recordLength)
        for (const DerivedBytes& d : entries.derived) {
            const qsizetype from = start + std::max(0, d.offset), to = std::min(start + d.offset + d.width, std::min(start + recordLength, size));
            // A field counts as unwritten only if all its bytes in the file are zero: with
            // `fills`, a stored 00 00 marks both bytes 2, while 00 41 marks both 1.
            bool unwritten = d.fills;
            for (qsizetype b = from; b < to && unwritten; ++b) unwritten = now.at(b) == '\0';
            for (qsizetype b = from; b < to; ++b) derived[size_t(b)] = unwritten ? 2 : 1;
        }
    // Past what we write: ours as shown, never written.
    const QByteArray oursRun = mine.size() < size ? mine + shown.bytes.mid(mine.size()) : mine;
    const auto byTexts = showsTexts(recordLength, entries.texts, entries.textsShow);
    for (int k = 0; k <= int(list.size()); ++k) {
        const std::vector<qsizetype>& at = bytesOf[size_t(k)];
        // Happens to an entry whose bytes all belong to later entries or are passing, and to the
        // rest when entries cover everything.
        if (at.empty()) continue;
        // The rest is its bytes that no entry covers, in runs.
        BlockEntry entry;
        if (k < list.size()) {
            entry = list.at(k);
        } else {
            for (const qsizetype b : at) {
                if (!entry.ranges.isEmpty() && entry.ranges.last().first + entry.ranges.last().second == b) ++entry.ranges.last().second;
                else entry.ranges.append({b, 1});
            }
        }
        // The caller's own `shows` is asked only about the entries it listed; the rest has no such
        // meaning and is read by its text fields.
        const auto& shows = entries.shows && k < list.size() ? entries.shows : byTexts;
        const BlockEntry compared = entries.derived.isEmpty() ? entry : withoutDerived(entry, derived);
        // An entry wholly derived shows nothing: it is never changed.
        const auto showing = [&](const QByteArray& run) { return compared.ranges.isEmpty() ? QByteArray() : shows(compared, run); };
        // What is compared is what each version shows, not its raw bytes, so a name padded with
        // zero bytes equals the same name padded with blanks.
        const QByteArray showsWas = showing(shown.bytes), showsTheirs = showing(now), showsOurs = showing(oursRun);
        if (showsOurs == showsWas) {
            // Untouched here: the file's bytes stay, as stored or as another copy saved them; only
            // derived bytes the file never held are filled.
            for (const qsizetype b : at)
                if (b < mine.size() && derived[size_t(b)] != 2) mine[b] = now.at(b);
            // Taken bytes that show the same as before don't count, so the window isn't told to
            // refresh over mere padding.
            out.theirsTaken = out.theirsTaken || showsTheirs != showsWas;
            continue;
        }
        // Only ours changed it, or both copies came to the same thing: `mine` already holds what
        // is to be written, and there is nothing to ask.
        if (showsTheirs == showsWas || showsTheirs == showsOurs) continue;
        // Both changed it, each its own way: the user's choice, else asked.
        QByteArray theirs;
        for (const qsizetype b : at) theirs += now.at(b);
        BothKept kept = BothKept::Ask;
        // A choice holds only for the very bytes the user was asked about. If the other copy has
        // saved the entry again since, `theirs` differs, no choice matches and the entry is asked
        // about once more.
        for (const BothChanged& c : entries.chosen)
            if (c.run == run && c.entry == k && c.theirs == theirs) kept = c.kept;
        if (kept == BothKept::Ours) continue;
        if (kept == BothKept::Ask) {
            BothChanged both;
            both.run = run;
            both.entry = k;
            if (k < list.size()) {
                both.noun = list.at(k).noun;
                both.label = list.at(k).label;
            } else {
                both.label = entries.rest.isEmpty() ? QStringLiteral("the rest") : entries.rest;
            }
            both.block = entries.block ? entries.block(run) : QString();
            both.theirs = theirs;
            out.both << both;
            continue;
        }
        // The user kept theirs, so the whole entry comes from the file, derived bytes included:
        // they must go with the part they were derived from.
        for (const qsizetype b : at)
            if (b < mine.size()) mine[b] = now.at(b);
        out.theirsTaken = true;
    }
    return out;
}

QByteArray shownText(const QByteArray& stored, bool leading, TextShows how) {
    QByteArray field = stored;
    // Done before the trimming, so that a no-break space or line break at the end counts as
    // padding too: "a", A0, "b", CR comes out as "a b".
    if (how == TextShows::InPlainText)
        for (char& c : field)
            if (c == '\0' || c == '\xA0' || c == '\r' || c == '\n') c = ' ';
    // `e` never passes below `b`, so a field of nothing but padding gives an empty text.
    qsizetype b = 0, e = field.size();
    while (!leading && b < e && (field.at(b) == ' ' || field.at(b) == '\0')) ++b;
    while (e > b && (field.at(e - 1) == ' ' || field.at(e - 1) == '\0')) --e;
    return field.mid(b, e - b);
}

std::function<QByteArray(const BlockEntry&, const QByteArray&)> showsTexts(int recordLength, QList<std::pair<int, int>> texts,
                                                                          TextShows how) {
    // Each byte of a record: the text field it is in, or -1. A run of days is long: looked up, never searched.
    auto fieldAt = std::make_shared<std::vector<int>>(size_t(std::max(0, recordLength)), -1);
    // Fields are cut to the record; where two overlap, the later one in the list has the byte.
    for (int i = 0; i < texts.size(); ++i)
        for (int b = std::max(0, texts.at(i).first); b < std::min(recordLength, texts.at(i).first + texts.at(i).second); ++b)
            (*fieldAt)[size_t(b)] = i;
    // The table is shared by copies of the returned function and lives as long as any of them, so
    // the function may outlive this call.
    return [recordLength, texts, fieldAt, how](const BlockEntry& entry, const QByteArray& run) {
        QByteArray out;
        if (recordLength <= 0) return out;
        for (const auto& [at, length] : entry.ranges) {
            const qsizetype end = std::min<qsizetype>(at + length, run.size());
            for (qsizetype b = std::max<qsizetype>(0, at); b < end;) {
                // With records of 100 bytes, byte 230 is column 30 of the record at 200. If a text
                // field (20, 20) holds that column, bytes 220 to 239 are read as a whole, though
                // the range came in halfway.
                const qsizetype record = b - b % recordLength;
                const int field = (*fieldAt)[size_t(b % recordLength)];
                if (field < 0) {
                    out += run.at(b++);
                    continue;
                }
                // The whole field once, as it shows, wherever the range enters it.
                const qsizetype from = record + texts.at(field).first, to = std::min<qsizetype>(from + texts.at(field).second, run.size());
                // The zero byte closes each field, so that neighbours "ab", "c" and "a", "bc"
                // don't come out equal. Leading blanks are kept, so moving a text within its field
                // is a change.
                out += shownText(run.mid(from, to - from), true, how) + '\0';
                b = std::max(b + 1, std::min(to, end));
            }
        }
        return out;
    };
}

QString bothChangedName(const QList<BothChanged>& both) {
    QStringList parts;
    // Neighbours with the same noun and block are named together; one without a noun stands alone
    // under its label. Rows 2 and 6 and mark 3, all of page 5, give "Each of rows 2, 6, mark 3 of
    // page 5".
    for (qsizetype i = 0; i < both.size();) {
        const BothChanged& first = both.at(i);
        qsizetype j = i + 1;
        if (!first.noun.isEmpty())
            while (j < both.size() && both.at(j).noun == first.noun && both.at(j).block == first.block) ++j;
        QStringList labels;
        for (qsizetype k = i; k < j; ++k) labels << both.at(k).label;
        QString noun = first.noun;
        if (j - i > 1) noun = noun.endsWith(u'y') ? noun.chopped(1) + QStringLiteral("ies") : noun + u's';
        QString part = noun.isEmpty() ? first.label : noun + u' ' + labels.join(QStringLiteral(", "));
        // The block is said once, after the last of the neighbouring parts that share it.
        if (!first.block.isEmpty() && (j == both.size() || both.at(j).block != first.block)) part += QStringLiteral(" of ") + first.block;
        parts << part;
        i = j;
    }
    QString name = parts.join(QStringLiteral(", "));
    if (both.size() > 1) return QStringLiteral("Each of ") + name;
    if (!name.isEmpty()) name[0] = name.at(0).toUpper();
    return name;
}

// Each round saves with all choices so far. It ends when a save finds nothing more to ask about or
// the user cancels, so the question may come several times if the other copy goes on saving.
ShownSave saveEntriesOverAnother(const std::function<ShownSave(const QList<BothChanged>&, QList<BothChanged>&)>& writeMine,
                                 const std::function<void()>& showTheirs) {
    QList<BothChanged> chosen;
    bool theirsKept = false;
    for (;;) {
        QList<BothChanged> found;
        const ShownSave saved = writeMine(chosen, found);
        // ChangedByAnother with nothing found goes back to the caller as it is, as when only the
        // file beside the records changed: there is no entry to name in a question.
        if (saved != ShownSave::ChangedByAnother || found.isEmpty()) {
            // Theirs are shown only after the write went through, and also when they were kept in
            // an earlier round. A failed save returns above all as failed, leaving the edit on
            // screen.
            if (saved == ShownSave::Saved && theirsKept) {
                showTheirs();
                return ShownSave::TheirsShown;
            }
            return saved;
        }
        BothKept kept = BothKept::Ask;
        // One answer covers all the entries found in this round. The name starts with "Each of"
        // when there are several, so the singular question fits both cases.
        switch (askChanged(bothChangedName(found))) {
        case ChangedChoice::KeepTheirs: kept = BothKept::Theirs; break;
        case ChangedChoice::WriteMine: kept = BothKept::Ours; break;
        case ChangedChoice::Cancel: return ShownSave::Cancelled;
        }
        theirsKept = theirsKept || kept == BothKept::Theirs;
        // The entry goes back with the other copy's bytes as they were found, which is what
        // mergeEntries matches the choice by.
        for (BothChanged& c : found) {
            c.kept = kept;
            chosen << c;
        }
    }
}

namespace {
// Rounds up: 25 bytes in records of 10 are 3 records, and no bytes are none.
int64_t recordsIn(qsizetype bytes, int len) { return int64_t((bytes + len - 1) / len); }

// The file as it holds its records, the last as far as it goes.
bool readWhole(RecordFile& f, QByteArray& all) {
    for (int64_t n = 1; n <= f.recordCount(); ++n) {
        QByteArray rec;
        if (!f.readHeld(n, rec)) return false;
        all += rec;
    }
    // Drops whatever was read past the file's true end, so that a short last record keeps its
    // length.
    all.truncate(qsizetype(f.size()));
    return true;
}

GuardedWrite asOne(const GuardedRuns& runs) {
    GuardedWrite out;
    out.result = runs.result;
    out.message = runs.message;
    if (runs.result == GuardedWrite::Result::ChangedByAnother) out.theirs = runs.now.value(0);
    return out;
}
} // namespace

// The result starts as Failed, so each early return reports a failure unless it sets another. The
// order is fixed: lock, read, make, compare, write. Nothing in this function lets the lock go
// again, so a caller that didn't hold it before must see to that.
GuardedRuns writeRunsIfAsShown(RecordFile& f, const QList<RunToWrite>& runs, Overwrite over, const RunsHow& how) {
    GuardedRuns out;
    const bool overwrite = over == Overwrite::Theirs;
    // A shown record forgotten (neither read for showing nor said to be new) would write over
    // whatever another copy saved: refused before the file is touched.
    for (const RunToWrite& run : runs)
        if (run.shown.isUnset()) {
            out.message = QStringLiteral("Nothing shown of record %1 of %2 to save over").arg(run.shown.recordNo).arg(f.name());
            return out;
        }
    // The lock comes before the first read: another copy saving between the comparison and the
    // write would otherwise be overwritten unnoticed.
    if (!f.isOpen() || (!f.isLocked() && !f.lock())) {
        out.message = f.error();
        return out;
    }
    const int len = f.recordLength();
    const bool whole = how.landing == Landing::Whole;
    const auto failed = [&] {
        out.message = f.error();
        return out;
    };
    out.now.resize(runs.size());
    bool anyShown = false;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const RunToWrite& run = runs.at(i);
        anyShown = anyShown || run.shown.isShown();
        // A run never shown is read only to make records from; as the whole file holds it there.
        const bool shown = run.shown.isShown() && (!overwrite || how.make);
        // Without `make`, a run never shown has nothing to be read for, nor has a shown one that
        // is to be overwritten anyway. With a Whole landing, runs never shown are cut from the
        // whole file further down.
        if (!shown && (!how.make || whole)) continue;
        // At least one record, so that `make` sees what the file holds even for a run that brings
        // no bytes of its own.
        const int64_t count = std::max<int64_t>(1, recordsIn(shown ? run.shown.bytes.size() : run.records.size(), len));
        for (int64_t k = 0; k < count; ++k) {
            QByteArray rec;
            // A record now cut short is another copy's damage, and never written over unasked.
            if (!f.read(run.shown.recordNo + k, rec)) return failed();
            out.now[i] += rec;
        }
    }
    QByteArray all;
    if (whole) {
        if (!readWhole(f, all)) return failed();
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const RunToWrite& run = runs.at(i);
            if (run.shown.isShown() || !how.make) continue;
            const int64_t count = std::max<int64_t>(1, recordsIn(run.records.size(), len));
            // Record numbers start at 1: record 3 of 100 bytes begins at byte 200. Beyond the end
            // of the file the run is filled up to its full length.
            out.now[i] = fitted(all.mid(qsizetype(run.shown.recordNo - 1) * len, qsizetype(count) * len), int(count * len));
        }
    }
    // Runs before the comparison, because the entry-by-entry merge needs the finished records to
    // put the other copy's entries into.
    if (how.make) {
        const QString refused = how.make(out.now, out.records);
        if (!refused.isEmpty()) {
            out.message = refused;
            return out;
        }
    } else {
        for (const RunToWrite& run : runs) out.records << run.records;
    }
    // `make` may have given fewer records than there are runs; the loops below index by run.
    out.records.resize(runs.size());
    if (!overwrite && how.entries.of) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (!runs.at(i).shown.isShown()) continue;
            // out.records[i] is changed here: entries only the other copy changed are in it when
            // it is written.
            const MergedEntries merged = mergeEntries(int(i), runs.at(i).shown, out.now.at(i), out.records[i], len, how.entries);
            out.theirsTaken = out.theirsTaken || merged.theirsTaken;
            if (!merged.both.isEmpty()) out.changed << int(i);
            out.both += merged.both;
        }
        // The file beside is looked at only when the records themselves raised no conflict and at
        // least one run was shown.
        if (!out.both.isEmpty() || (anyShown && how.beside.asShown && !how.beside.asShown())) {
            out.result = GuardedWrite::Result::ChangedByAnother;
            return out;
        }
    } else if (!overwrite) {
        for (qsizetype i = 0; i < runs.size(); ++i)
            if (runs.at(i).shown.isShown() && !stillAsShown(runs.at(i).shown, out.now.at(i), len)) out.changed << int(i);
        if (!out.changed.isEmpty() || (anyShown && how.beside.asShown && !how.beside.asShown())) {
            out.result = GuardedWrite::Result::ChangedByAnother;
            return out;
        }
    }
    // Checked ahead of the file beside, so that a bad record number stops everything before the
    // first write.
    for (const RunToWrite& run : runs)
        if (run.shown.recordNo < 1) {
            out.message = QStringLiteral("No record to write in %1").arg(f.name());
            return out;
        }
    // Written first: if it fails, the records stay untouched and don't refer to something that
    // isn't there.
    if (how.beside.write) {
        out.message = how.beside.write();
        if (!out.message.isEmpty()) return out;
    }
    if (!whole) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QByteArray& records = out.records.at(i);
            const int64_t n = runs.at(i).shown.recordNo;
            // A failed run doesn't stop the others. Each failure is listed with its error, and the
            // first also becomes the message.
            if (records.size() <= len ? f.write(Unshown::Compared, n, records) : f.writeRun(Unshown::Compared, n, records)) continue;
            out.unwritten << std::pair{int(i), f.error()};
            if (out.message.isEmpty()) out.message = f.error();
        }
        if (out.unwritten.isEmpty()) out.result = GuardedWrite::Result::Written;
        return out;
    }
    // The last record number any run gets to: 250 bytes from record 5 on, in records of 100, reach
    // record 7.
    int64_t reach = 0;
    for (qsizetype i = 0; i < runs.size(); ++i)
        reach = std::max(reach, runs.at(i).shown.recordNo - 1 + recordsIn(out.records.at(i).size(), len));
    const int64_t keep = how.keep ? how.keep(all) : -1;
    // What lies past `keep` is dropped, but never what the runs reach: with keep 3 and reach 7,
    // the cut falls after record 7.
    if (keep >= 0 && keep * len < all.size()) all.truncate(qsizetype(std::max(keep, reach) * len));
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // As writeRun writes them: the last record padded to a whole one, a gap before them zeros.
        const QByteArray& records = out.records.at(i);
        const QByteArray run = fitted(records, int(recordsIn(records.size(), len) * len));
        const qsizetype at = qsizetype(runs.at(i).shown.recordNo - 1) * len;
        // With records of 100 bytes and a file of 300, one record written at number 6 starts at
        // 500: 300 zeros are added, then bytes 500 to 599 replaced.
        if (all.size() < at + run.size()) all.append(QByteArray(at + run.size() - all.size(), '\0'));
        all.replace(at, run.size(), run);
    }
    if (!f.replaceWhole(Unshown::Compared, all)) return failed();
    out.result = GuardedWrite::Result::Written;
    return out;
}

// One run, no entries: the records are compared as a whole, and any difference outside the passing
// ranges stops the write.
GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, Overwrite overwrite) {
    return asOne(writeRunsIfAsShown(f, {{shown, records}}, overwrite));
}

GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, Overwrite overwrite,
                            const WrittenBeside& beside) {
    return asOne(writeRunsIfAsShown(f, {{shown, records}}, overwrite, {.beside = beside}));
}

GuardedWrite writeIfAsShownWhole(RecordFile& f, const ShownRecord& shown, const QByteArray& records, Overwrite overwrite) {
    return asOne(writeRunsIfAsShown(f, {{shown, records}}, overwrite, {.landing = Landing::Whole}));
}

} // namespace plat
