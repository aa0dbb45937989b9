#include "recordheader.h"

#include "platform/headerwatch.h"
#include "platform/quietboxes.h"
#include "platform/saidonce.h"
#include "platform/seams.h"

#include <functional>
#include <optional>

namespace plat {

QString headerKindName(HeaderKind kind) {
    switch (kind) {
    case HeaderKind::LetterFile: return QStringLiteral("dictionary letter file");
    case HeaderKind::FormatList: return QStringLiteral("format list");
    case HeaderKind::QuestionIndex: return QStringLiteral("question index");
    case HeaderKind::Headings: return QStringLiteral("headings list");
    case HeaderKind::MediaIndex: return QStringLiteral("clips or symbols list");
    case HeaderKind::Book: return QStringLiteral("book");
    case HeaderKind::CountedList: return QStringLiteral("counted list");
    case HeaderKind::ActivityCodes: return QStringLiteral("activity codes");
    case HeaderKind::Count_: break;
    }
    return {};
}

namespace {
std::function<void(const QString&)>& headerReadWatch() {
    static std::function<void(const QString&)> watch;
    return watch;
}

int64_t field(const QByteArray& rec, int offset, int width) {
    return width == 2 ? int64_t(getI16(rec, offset)) : int64_t(getI32(rec, offset));
}

// Kept here, behind the header reader: a count checked alone would skip record 1's own number
// and the file's cut.
std::optional<int64_t> checkedCount(const QString& file, int64_t stated, int64_t held, QString* why) {
    if (stated >= 0 && stated <= held) return stated;
    // The count word agrees with its number: "holds 1 record".
    *why = QStringLiteral("Damaged: %1 holds %2 %3, its header says %4")
               .arg(file)
               .arg(held)
               .arg(held == 1 ? QStringLiteral("record") : QStringLiteral("records"))
               .arg(stated);
    return std::nullopt;
}
} // namespace

void setHeaderReadWatch(std::function<void(const QString& name)> watch) { headerReadWatch() = std::move(watch); }

HeaderRead checkHeader(const QString& name, int64_t size, const QByteArray& first, const HeaderLayout& layout) {
    if (headerReadWatch()) headerReadWatch()(name);
    HeaderRead out;
    const int64_t len = layout.recordLength;
    const int64_t held = len > 0 ? size / len : 0;
    out.m_header.m_held = held;
    out.m_header.m_first = fitted(first, layout.recordLength);
    if (len <= 0) {
        out.m_damage = QStringLiteral("Damaged: %1 has no record length").arg(name);
        return out;
    }
    const bool partEnd = size % len != 0;
    const QString cut = QStringLiteral("Damaged: %1 ends inside record %2").arg(name).arg(held + 1);
    if (partEnd && held == 0) {
        out.m_damage = cut;  // record 1 itself is cut: there is no header to read
        return out;
    }
    if (held == 0) return out;  // a file that holds no records: nothing counted
    const QByteArray& rec = out.m_header.m_first;
    if (layout.ownNumberOffset >= 0 && field(rec, layout.ownNumberOffset, layout.ownNumberWidth) != 1) {
        out.m_damage = QStringLiteral("Damaged: %1 does not hold its own number in record 1").arg(name);
        return out;
    }
    const int64_t stated = field(rec, layout.countOffset, layout.countWidth);
    out.m_name = name;
    if (layout.countBeforeRecord && stated == held + 1) {
        // Cut off between raising the count and writing the record (a part of it may be there):
        // the records held are the file.
        out.m_header.m_unfinished = true;
        out.m_header.m_count = held;
        return out;
    }
    // A part of a record past the counted ones is another copy's add under way (its record goes
    // in before the count) or what an interrupted add left: no entry, and no damage. A count that
    // reaches into it is.
    if (partEnd && stated > held) {
        out.m_damage = cut;
        return out;
    }
    // A count of 0 over records held is a header lost, not an empty file.
    if (stated == 0)
        out.m_damage = QStringLiteral("Damaged: %1 holds %2 %3, its header says 0")
                           .arg(name)
                           .arg(held)
                           .arg(held == 1 ? QStringLiteral("record") : QStringLiteral("records"));
    else if (layout.countOnlyGrows && stated > 0 && stated < held - 1)
        out.m_damage = QStringLiteral("Damaged: %1 holds %2 records, its header says %3, and nothing is ever taken out of it")
                           .arg(name)
                           .arg(held)
                           .arg(stated);
    else
        checkedCount(name, stated, held, &out.m_damage);
    if (!out.m_damage.isEmpty()) return out;
    out.m_header.m_count = stated;
    out.m_header.m_uncounted = layout.countOnlyGrows && stated == held - 1;
    return out;
}

HeaderRead readHeader(RecordFile& f, const HeaderLayout& layout) {
    QByteArray first;
    if (f.size() >= layout.recordLength && !f.read(1, first)) {
        HeaderRead out;
        out.m_damage = f.error();
        return out;
    }
    return checkHeader(f.name(), f.size(), first, layout);
}

QString HeaderRead::unfinished() const {
    if (!ok() || !m_header.unfinishedAdd()) return {};
    const int64_t held = m_header.held();
    return QStringLiteral("%1: one add did not finish: the file holds %2 %3, its header says %4. The %2 %3 held %5 used; "
                          "the next add sets the count right")
        .arg(m_name)
        .arg(held)
        .arg(held == 1 ? QStringLiteral("record") : QStringLiteral("records"))
        .arg(held + 1)
        .arg(held == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

void putHeaderCount(QByteArray& record, const HeaderLayout& layout, int64_t count) {
    if (layout.countWidth == 2) putI16(record, layout.countOffset, int16_t(count));
    else putI32(record, layout.countOffset, int32_t(count));
}

namespace {
// The header as it was read, still: the same records held and the same state.
bool readsAsBefore(const HeaderRead& now, const HeaderRead& before) {
    if (!now.ok()) return false;
    const CheckedHeader& a = *now.header();
    const CheckedHeader& b = *before.header();
    return a.held() == b.held() && a.count() == b.count() && a.unfinishedAdd() == b.unfinishedAdd() &&
           a.uncountedRecord() == b.uncountedRecord();
}
} // namespace

bool offerUnfinishedAddMend(RecordFile& f, const HeaderRead& read, const HeaderLayout& layout, const QString& uncounted) {
    if (!read.ok()) return false;
    const bool past = read.header()->uncountedRecord() && !uncounted.isEmpty();
    const QString what = past ? uncounted : read.unfinished();
    if (what.isEmpty()) return false;
    const int64_t held = read.header()->held();
    const bool wasLocked = f.isLocked();
    if (past && !wasLocked) {
        // Every add holds the lock from its record to its count: read under it, a record past the
        // count is no add under way. Let go again before the box: nobody waits on the user.
        if (!f.lock()) return false;
        const bool still = readsAsBefore(readHeader(f, layout), read);
        f.unlock();
        if (!still) return false;
    }
    // Where nothing may be asked (a timer's work, a window looking again as the user comes back
    // to it) it is only said, as a box with OK alone is there; the next listing by the user asks.
    if (QuietBoxes::keep(what)) return false;
    const QString question = QStringLiteral("%1.\r\nSet its count to %2 now?").arg(what).arg(held);
    // Offered once for the file as it stands while a window's opening or filling lists it again.
    if (!SaidOnce::firstOffer(question) || !askYesNo(question)) return false;
    if (!wasLocked && !f.lock()) {
        say(QStringLiteral("%1 was not changed: %2").arg(f.name(), f.error()));
        return false;
    }
    // Asked with the file free: written only while it still reads as it did.
    const HeaderRead now = readHeader(f, layout);
    bool written = false;
    if (readsAsBefore(now, read) && (now.header()->unfinishedAdd() || now.header()->uncountedRecord())) {
        QByteArray first = now.header()->first();
        putHeaderCount(first, layout, held);
        written = f.write(Unshown::Afresh, 1, first);
        if (!written) say(QStringLiteral("%1 was not changed: %2").arg(f.name(), f.error()));
    } else {
        say(QStringLiteral("%1 was changed by another copy of the suite meanwhile: its count was not set").arg(f.name()));
    }
    if (!wasLocked) f.unlock();
    return written;
}

HeaderRead checkHeaderBytes(const QString& name, const QByteArray& bytes, const HeaderLayout& layout) {
    return checkHeader(name, bytes.size(), bytes.left(layout.recordLength), layout);
}

} // namespace plat
