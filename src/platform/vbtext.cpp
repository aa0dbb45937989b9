/*
 * Reads and writes numbers, blank-padded fields, dates and times by one set of rules. Val takes
 * the leading number of a text and ignores the rest, while numberIn accepts only a text that is a
 * number throughout, and integerIn builds on it. The conversions to integers all round through
 * roundHalfEven first and differ in what they do out of range. Text pieces come in two forms, one
 * returning strings and one returning views into the caller's text.
 */
#include "vbtext.h"
#include "vbtextview.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

namespace {
bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Only what Val reads to its end: a sign, digits with at most one point, an exponent with digits.
bool isPlainNumber(QStringView t) {
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < t.size() && isAsciiDigit(t[i])) ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass and a lone "."
    // does not.
    qsizetype mantissa = digits();
    if (i < t.size() && t[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
        // An exponent sign without digits refuses the whole text here, where Val would drop the
        // "e" and keep the number before it.
        if (digits() == 0) return false;
    }
    // Anything left over refuses the text: "1,000" stops at the comma.
    return i == t.size();
}
} // namespace

std::optional<double> numberIn(const QString& text) {
    QStringView t(text);
    while (!t.isEmpty() && isValBlank(t.front())) t = t.mid(1);
    while (!t.isEmpty() && isValBlank(t.back())) t.chop(1);
    if (!isPlainNumber(t)) return std::nullopt;
    // Past a double's range either way ("1e400", "1e-400") is refused rather than read as infinity or 0.
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool isNumeric(const QString& text) { return numberIn(text).has_value(); }

std::optional<int32_t> integerIn(const QString& text, int32_t lo, int32_t hi) {
    const std::optional<double> n = numberIn(text);
    // Rounding comes before the range test, so "10.4" is accepted with a hi of 10 and gives 10,
    // and "2.5" gives 2.
    const std::optional<int32_t> i = n ? toInt32(*n) : std::nullopt;
    if (!i || *i < lo || *i > hi) return std::nullopt;
    return i;
}

double Val(const QString& text) {
    // Blanks go first, wherever they stand, so "1 234" reads as 1234.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isValBlank(c)) s.append(c);
    if (s.startsWith(u'&') && s.size() > 1) {
        const QChar k = s[1].toUpper();
        // Any other letter after the & leaves base 0 and falls through to the decimal scan, which
        // finds no digit and gives 0.
        int base = k == u'H' ? 16 : (k == u'O' ? 8 : 0);
        if (base) {
            qint64 v = 0;
            int i = 2;
            for (; i < s.size(); ++i) {
                const int d = QStringView(s).mid(i, 1).toInt(nullptr, base);
                // toInt gives 0 both for a zero and for a character that is no digit in this base,
                // so the zero is told by its character. "&O18" stops at the 8 and gives 1.
                const bool digit = d != 0 || s[i] == u'0';
                if (!digit) break;
                // Past the widest integer the number is only "too big", which every field refuses.
                constexpr qint64 widest = std::numeric_limits<qint64>::max();
                // Tested before the multiplication, since a signed overflow would be undefined.
                // For "&H1F" v goes from 1 to 1 * 16 + 15 = 31.
                if (v > (widest - d) / base) return static_cast<double>(widest);
                v = v * base + d;
            }
            return static_cast<double>(v);
        }
    }
    int i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    int digits = 0;
    // isDigit also accepts digits of other scripts; the test below 128 keeps to ASCII.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
    }
    if (digits == 0) return 0.0;
    int end = i;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) ++j;
        int e = 0;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) { ++j; ++e; }
        // The exponent counts only when it has digits: "12e+" ends after the 12.
        if (e) end = j;
    }
    QString num = s.left(end);
    num.replace(u'D', u'E').replace(u'd', u'e');
    return num.toDouble();
}

// nearbyint follows the current rounding mode, whose default sends halves to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double v) { return std::nearbyint(v); }

std::optional<int16_t> toInt16(double v) {
    double r = roundHalfEven(v);
    // The limits apply to the rounded value: 32767.4 fits, 32767.5 becomes 32768 and is refused.
    // NaN needs its own test because it compares false with both limits.
    if (std::isnan(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> toInt32(double v) {
    double r = roundHalfEven(v);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

int32_t roundToInt32(double v) {
    if (std::isnan(v)) return 0;
    double r = roundHalfEven(v);
    // Clamped before the cast, as converting a double outside the integer's range is undefined.
    // NaN has no nearest limit and has already become 0.
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

QString ltrimBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

QString rtrimBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

QString trimBlanks(const QString& s) { return ltrimBlanks(rtrimBlanks(s)); }

QStringView ltrimBlanks(QStringView s) {
    while (!s.isEmpty() && s.front() == u' ') s = s.mid(1);
    return s;
}
QStringView rtrimBlanks(QStringView s) {
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return s;
}
QStringView trimBlanks(QStringView s) { return ltrimBlanks(rtrimBlanks(s)); }

// Blanks and zero characters may be mixed at either end; those between other characters stay. A
// field of nothing else comes out empty.
QString trimField(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == QChar(0))) ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == QChar(0))) --e;
    return s.mid(b, e - b);
}

QString blanks(int n) { return n > 0 ? QString(n, u' ') : QString(); }

QString fixedWidth(const QString& s, int width) {
    if (width <= 0) return {};
    // Width counts UTF-16 units: "abc" becomes "ab" at width 2 and gains two blanks at width 5.
    if (s.size() >= width) return s.left(width);
    return s + blanks(width - static_cast<int>(s.size()));
}

QString leftStr(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString rightStr(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
// A start of 0 or past the end gives an empty text, and a negative len takes all the rest.
// midStr("abcdef", 3, 2) is "cd".
QString midStr(const QString& s, int start, int len) {
    if (start < 1 || start > s.size()) return {};
    return len < 0 ? s.mid(start - 1) : s.mid(start - 1, len);
}
// QStringView::first demands a count within the view, where QString::left takes a larger one,
// hence the min.
QStringView leftStr(QStringView s, int n) { return n <= 0 ? QStringView() : s.first(std::min<qsizetype>(s.size(), n)); }
QStringView midStr(QStringView s, int start, int len) {
    if (start < 1 || start > s.size()) return {};
    const qsizetype rest = s.size() - (start - 1);
    return s.mid(start - 1, len < 0 ? rest : std::min<qsizetype>(len, rest));
}

// 0 becomes "00"; negative numbers and those from 10 up are left as they are.
QString twoDigits(int n) { return (n >= 0 && n <= 9) ? QStringLiteral("0%1").arg(n) : QString::number(n); }

QString controlName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QString formatDate(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
// A text that does not match the pattern gives an invalid QDate, which the caller can test with
// isValid().
QDate parseDate(const QString& s) { return QDate::fromString(trimBlanks(s), QStringLiteral("dd-MM-yyyy")); }

// The C locale, so that the period reads AM/PM whatever the system's language.
QString formatTime(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("hh:mmAP")); }

QTime parseTime(const QString& s) {
    const QString t = trimBlanks(s);
    // The last two characters choose the clock: "14:30" is read on 24 hours, while "02:30 pm" is
    // split into "02:30" and "PM" and gives 14:30.
    const QString period = t.right(2).toUpper();
    if (period != u"AM" && period != u"PM") return QTime::fromString(t, QStringLiteral("HH:mm"));
    // Blanks may stand before the period; a 12-hour clock has no hour 0.
    const QString clock = trimBlanks(t.chopped(2));
    const QTime r = QLocale::c().toTime(clock + period, QStringLiteral("h:mAP"));
    // 12:15AM is hour 0 and 12:15PM hour 12, so a result in either hour stands only when the typed
    // clock starts with 12; "00:15AM" gives an invalid time.
    if (r.isValid() && r.hour() % 12 == 0 && !clock.startsWith(QLatin1String("12"))) return {};
    return r;
}
} // namespace plat
