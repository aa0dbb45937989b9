#include "shownrecord.h"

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
// Under the file's lock (taken here unless held): whether the shown records (and a file beside
// them) still hold what was shown; false with `out` said (ChangedByAnother or Failed) when
// nothing may be written.
bool mayWrite(RecordFile& f, const ShownRecord& shown, bool overwrite, GuardedWrite& out,
              const WrittenBeside& beside = {}) {
    if (!f.isOpen() || (!f.isLocked() && !f.lock())) {
        out.message = f.error();
        return false;
    }
    const int len = f.recordLength();
    if (shown.isShown() && !overwrite) {
        const int64_t count = (shown.bytes.size() + len - 1) / len;
        QByteArray now;
        for (int64_t i = 0; i < count; ++i) {
            QByteArray rec;
            // A record now cut short is another copy's damage, and never written over unasked.
            if (!f.read(shown.recordNo + i, rec)) {
                out.message = f.error();
                return false;
            }
            now += rec;
        }
        if (!stillAsShown(shown, now, len) || (beside.asShown && !beside.asShown())) {
            out.result = GuardedWrite::Result::ChangedByAnother;
            out.theirs = now;
            return false;
        }
    }
    if (shown.recordNo < 1) {
        out.message = QStringLiteral("No record to write in %1").arg(f.name());
        return false;
    }
    return true;
}
} // namespace

GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, bool overwrite) {
    return writeIfAsShown(f, shown, records, overwrite, {});
}

GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, bool overwrite,
                            const WrittenBeside& beside) {
    GuardedWrite out;
    if (!mayWrite(f, shown, overwrite, out, beside)) return out;
    if (beside.write) {
        out.message = beside.write();
        if (!out.message.isEmpty()) return out;
    }
    if (!(records.size() <= f.recordLength() ? f.write(shown.recordNo, records) : f.writeRun(shown.recordNo, records))) {
        out.message = f.error();
        return out;
    }
    out.result = GuardedWrite::Result::Written;
    return out;
}

GuardedWrite writeIfAsShownWhole(RecordFile& f, const ShownRecord& shown, const QByteArray& records, bool overwrite) {
    GuardedWrite out;
    if (!mayWrite(f, shown, overwrite, out)) return out;
    const int len = f.recordLength();
    QByteArray all;
    for (int64_t n = 1; n <= f.recordCount(); ++n) {
        QByteArray rec;
        if (!f.readHeld(n, rec)) {
            out.message = f.error();
            return out;
        }
        all += rec;
    }
    all.truncate(qsizetype(f.size()));
    // As writeRun writes them: the last record padded to a whole one, a gap before them zeros.
    const QByteArray run = fitted(records, int((records.size() + len - 1) / len) * len);
    const qsizetype at = qsizetype(shown.recordNo - 1) * len;
    if (all.size() < at + run.size()) all.append(QByteArray(at + run.size() - all.size(), '\0'));
    all.replace(at, run.size(), run);
    if (!f.replaceWhole(all)) {
        out.message = f.error();
        return out;
    }
    out.result = GuardedWrite::Result::Written;
    return out;
}

} // namespace plat
