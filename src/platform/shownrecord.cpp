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

GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, bool overwrite) {
    return writeIfAsShown(f, shown, records, overwrite, {});
}

GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, bool overwrite,
                            const WrittenBeside& beside) {
    GuardedWrite out;
    if (!f.isOpen() || (!f.isLocked() && !f.lock())) {
        out.message = f.error();
        return out;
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
                return out;
            }
            now += rec;
        }
        if (!stillAsShown(shown, now, len) || (beside.asShown && !beside.asShown())) {
            out.result = GuardedWrite::Result::ChangedByAnother;
            out.theirs = now;
            return out;
        }
    }
    if (shown.recordNo < 1) {
        out.message = QStringLiteral("No record to write in %1").arg(f.name());
        return out;
    }
    if (beside.write) {
        out.message = beside.write();
        if (!out.message.isEmpty()) return out;
    }
    if (!(records.size() <= len ? f.write(shown.recordNo, records) : f.writeRun(shown.recordNo, records))) {
        out.message = f.error();
        return out;
    }
    out.result = GuardedWrite::Result::Written;
    return out;
}

} // namespace plat
