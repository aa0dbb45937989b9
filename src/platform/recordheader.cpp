#include "recordheader.h"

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
    case HeaderKind::Count_: break;
    }
    return {};
}

namespace {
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

HeaderRead checkHeader(const QString& name, int64_t size, const QByteArray& first, const HeaderLayout& layout) {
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
    else
        checkedCount(name, stated, held, &out.m_damage);
    if (!out.m_damage.isEmpty()) return out;
    out.m_header.m_count = stated;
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

HeaderRead checkHeaderBytes(const QString& name, const QByteArray& bytes, const HeaderLayout& layout) {
    return checkHeader(name, bytes.size(), bytes.left(layout.recordLength), layout);
}

} // namespace plat
