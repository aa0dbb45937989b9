#include "shownrecord.h"

#include <algorithm>

namespace plat {

bool stillAsShown(const ShownRecord& shown, const QByteArray& now, int recordLength) {
    if (recordLength <= 0) return false;
    QByteArray a = fitted(shown.bytes, int(shown.bytes.size())), b = fitted(now, int(shown.bytes.size()));
    for (qsizetype start = 0; start < a.size(); start += recordLength) {
        for (const auto& [offset, length] : shown.passing) {
            const qsizetype from = start + offset, to = qMin(start + offset + length, qMin(start + recordLength, a.size()));
            for (qsizetype i = from; i < to; ++i) a[i] = b[i] = 0;
        }
    }
    return a == b;
}

namespace {
int64_t recordsIn(qsizetype bytes, int len) { return int64_t((bytes + len - 1) / len); }

// The file as it holds its records, the last as far as it goes.
bool readWhole(RecordFile& f, QByteArray& all) {
    for (int64_t n = 1; n <= f.recordCount(); ++n) {
        QByteArray rec;
        if (!f.readHeld(n, rec)) return false;
        all += rec;
    }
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
        if (!shown && (!how.make || whole)) continue;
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
            out.now[i] = fitted(all.mid(qsizetype(run.shown.recordNo - 1) * len, qsizetype(count) * len), int(count * len));
        }
    }
    if (how.make) {
        const QString refused = how.make(out.now, out.records);
        if (!refused.isEmpty()) {
            out.message = refused;
            return out;
        }
    } else {
        for (const RunToWrite& run : runs) out.records << run.records;
    }
    out.records.resize(runs.size());
    if (!overwrite) {
        for (qsizetype i = 0; i < runs.size(); ++i)
            if (runs.at(i).shown.isShown() && !stillAsShown(runs.at(i).shown, out.now.at(i), len)) out.changed << int(i);
        if (!out.changed.isEmpty() || (anyShown && how.beside.asShown && !how.beside.asShown())) {
            out.result = GuardedWrite::Result::ChangedByAnother;
            return out;
        }
    }
    for (const RunToWrite& run : runs)
        if (run.shown.recordNo < 1) {
            out.message = QStringLiteral("No record to write in %1").arg(f.name());
            return out;
        }
    if (how.beside.write) {
        out.message = how.beside.write();
        if (!out.message.isEmpty()) return out;
    }
    if (!whole) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QByteArray& records = out.records.at(i);
            const int64_t n = runs.at(i).shown.recordNo;
            if (records.size() <= len ? f.write(Unshown::Compared, n, records) : f.writeRun(Unshown::Compared, n, records)) continue;
            out.unwritten << std::pair{int(i), f.error()};
            if (out.message.isEmpty()) out.message = f.error();
        }
        if (out.unwritten.isEmpty()) out.result = GuardedWrite::Result::Written;
        return out;
    }
    int64_t reach = 0;
    for (qsizetype i = 0; i < runs.size(); ++i)
        reach = std::max(reach, runs.at(i).shown.recordNo - 1 + recordsIn(out.records.at(i).size(), len));
    const int64_t keep = how.keep ? how.keep(all) : -1;
    if (keep >= 0 && keep * len < all.size()) all.truncate(qsizetype(std::max(keep, reach) * len));
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // As writeRun writes them: the last record padded to a whole one, a gap before them zeros.
        const QByteArray& records = out.records.at(i);
        const QByteArray run = fitted(records, int(recordsIn(records.size(), len) * len));
        const qsizetype at = qsizetype(runs.at(i).shown.recordNo - 1) * len;
        if (all.size() < at + run.size()) all.append(QByteArray(at + run.size() - all.size(), '\0'));
        all.replace(at, run.size(), run);
    }
    if (!f.replaceWhole(Unshown::Compared, all)) return failed();
    out.result = GuardedWrite::Result::Written;
    return out;
}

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
