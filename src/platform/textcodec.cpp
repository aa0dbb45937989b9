/*
 * Converts between Windows-1252 bytes and QString text one UTF-16 unit at a time, so both sides
 * have the same length. Reading indexes kHigh by byte, and writing searches the same table for the
 * character. A character without a byte becomes '?', so the two checks accept a real question mark
 * before they take '?' as a failure.
 */
#include "textcodec.h"

#include <array>

namespace plat {
namespace {
// 0x80..0x9F; the five bytes Windows leaves undefined keep their C1 code points.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // The byte is the entry's place plus 0x80: U+20AC is entry 0 and gives 0x80, U+0178 is entry
    // 31 and gives 0x9F.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}
} // namespace

QChar ansiChar(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return QChar(kHigh[b - 0x80]);
    return QChar(static_cast<char16_t>(b));
}

QString fromAnsi(const QByteArray& bytes) {
    QString s;
    s.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) s[i] = ansiChar(static_cast<unsigned char>(bytes[i]));
    return s;
}

bool fitsAnsi(const QString& text) {
    // A character comes back from its byte unless it has none ('?' stands for it then).
    for (const QChar c : text)
        if (encodeOne(c.unicode()) == '?' && c != u'?') return false;
    return true;
}

QString firstUnstorable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (encodeOne(c.unicode()) != '?' || c == u'?') continue;
        // Neither half of a surrogate pair has a byte, so the search stops at the first half and
        // takes both; a lone half comes back alone.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return {};
}

QByteArray toAnsi(const QString& text) {
    QByteArray b;
    b.resize(text.size());
    toAnsi(QStringView(text), b.data());
    return b;
}

// out needs room for text.size() bytes: no terminator is written, and a surrogate pair takes two
// '?'.
void toAnsi(QStringView text, char* out) {
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = encodeOne(text[i].unicode());
}
} // namespace plat
