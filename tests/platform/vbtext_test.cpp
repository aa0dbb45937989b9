/*
 * Pins down the number, text, date, time and code-page helpers with tables of inputs and expected
 * results. Most tests walk a table in one loop and stream the input into the failure message, so a
 * failing row names itself. Several helpers are also held against each other: numberIn against
 * isNumeric and Val, the view overloads against the text ones, formatTime against parseTime,
 * toAnsi against fromAnsi. The tests share no variables, but one changes the process-wide default
 * locale and must put it back.
 */
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "platform/vbtextview.h"

#include <QLocale>
#include <limits>
#include <gtest/gtest.h>

using namespace plat;

TEST(Numbers, RoundingHalvesGoToTheEvenNeighbour) {
    // 2.5 lies midway between 2 and 3 and goes down to 2, while 1.5 goes up to 2; 2.4999 and
    // 2.5001 are no halves and go to the nearer number.
    const struct { double in; double out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {269.5, 270}, {270.5, 270}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    // The range is checked after rounding: 32767.5 goes to the even 32768, one past the largest
    // int16, so there is no value. By the same order -32768.4 on the next line is accepted, as it
    // rounds to -32768.
    EXPECT_FALSE(toInt16(32767.5).has_value());
    EXPECT_EQ(toInt16(-32768.4).value(), -32768);
    // Unlike toInt16, which gives no value, roundToInt32 stops at the largest int32.
    EXPECT_EQ(roundToInt32(1e12), 2147483647);
}

TEST(Numbers, ValReadsTheLeadingNumber) {
    // Blanks are skipped even between digits, so "1 2 3" is 123. Reading ends at the first
    // character that cannot continue the number, and an exponent without digits is dropped: "12e"
    // is 12. &H and &O are hexadecimal and octal: &O17 is 8 + 7 = 15.
    const struct { const char* in; double out; } cases[] = {
        {"", 0}, {"   ", 0}, {"abc", 0}, {"12", 12}, {"  12abc", 12}, {"1 2 3", 123}, {"-7.5x", -7.5},
        {"3.", 3}, {".5", 0.5}, {"&H1F", 31}, {"&O17", 15}, {"1e3", 1000}, {"12e", 12}, {"+4", 4}, {"6000 bytes", 6000},
        // Too many digits for any integer: the largest, not an overflow.
        {"&H7FFFFFFFFFFFFFFF", 9223372036854775807.0}, {"&H100000000000000000", 9223372036854775807.0},
        {"&O7777777777777777777777777", 9223372036854775807.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(Numbers, IsNumericTakesOnlyAWholeNumber) {
    struct Case { const char* in; bool numeric; };
    // Blanks may surround the number but not split it: "1 2" is refused here although Val joins
    // such digits.
    const Case cases[] = {{"42", true},   {" 3.5 ", true}, {"-1", true},   {"1e3", true},   {".5", true},
                          {"", false},    {"  ", false},   {"12a", false}, {"apple", false}, {"inf", false},
                          {"nan", false}, {"1 2", false}};
    for (const auto& c : cases) EXPECT_EQ(isNumeric(QString::fromLatin1(c.in)), c.numeric) << c.in;
}

// A text is read whole or refused, and a value read agrees with the leading number Val reads:
// a grouping comma makes no number, as "1,5" does not, where Val would stop at it.
TEST(Numbers, NumberInReadsTheWholeTextOrNothing) {
    struct Case { QString in; std::optional<double> value; };
    // Tabs and line breaks at the ends are dropped, but a no-break space is not. Numbers too large
    // or too small for a double, such as 1e400 and 1e-400, are refused rather than turned into
    // infinity or zero.
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"\t7\r\n", 7}, {"-3.5", -3.5}, {"+.5", 0.5}, {"3.", 3}, {"1e3", 1000}, {"1E+3", 1000},
        {"2e-2", 0.02}, {"0", 0}, {"-0", 0},
        {"1,000", {}}, {"1,000,000", {}}, {"1,000.5", {}}, {"1,5", {}}, {",100", {}}, {"100,", {}},
        {"", {}}, {"   ", {}}, {"1 000", {}}, {"12abc", {}}, {"1e", {}}, {".", {}}, {"+", {}}, {"-.", {}}, {"1.2.3", {}},
        {"&H10", {}}, {"1d3", {}}, {"0x10", {}}, {"inf", {}}, {"nan", {}}, {"1e400", {}}, {"-1e400", {}}, {"1e-400", {}},
        {QString(QChar(0xA0)) + "12", {}}, {QString::fromUtf8("\u0661\u0662"), {}}, {"12" + QString(QChar(0xA0)), {}}};
    for (const auto& c : cases) {
        const std::string in = c.in.toStdString();
        EXPECT_EQ(numberIn(c.in), c.value) << in;
        EXPECT_EQ(isNumeric(c.in), c.value.has_value()) << in;
        // Agreement is asked only where there is a value, since for "12abc" Val gives 12 and
        // numberIn nothing.
        if (c.value) { EXPECT_DOUBLE_EQ(Val(c.in), *c.value) << in; }
    }
}

// A typed integer comes whole and in range, or not at all: a double past an int's range is never cast.
TEST(Numbers, IntegerInTakesAWholeNumberInItsRange) {
    struct Case { const char* in; int32_t lo, hi; std::optional<int32_t> value; };
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    // Both bounds are inclusive: 1 and 50 pass for 1 to 50, 0 and 51 do not. A fraction is no
    // reason to refuse; it is rounded half to even, so 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {
        {"12", kMin, kMax, 12},      {" 2.5 ", kMin, kMax, 2},      {"3.5", kMin, kMax, 4},     {"-7", kMin, kMax, -7},
        {"2147483647", kMin, kMax, kMax}, {"-2147483648", kMin, kMax, kMin},
        {"2147483648", kMin, kMax, {}}, {"1e20", kMin, kMax, {}},   {"-1e20", kMin, kMax, {}},  {"1,000", kMin, kMax, {}},
        {"", kMin, kMax, {}},        {"12abc", kMin, kMax, {}},     {"0", 1, 50, {}},           {"1", 1, 50, 1},
        {"50", 1, 50, 50},           {"51", 1, 50, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(integerIn(QString::fromLatin1(c.in), c.lo, c.hi), c.value) << c.in;
}

TEST(Texts, TrimmingAndFixedWidth) {
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimBlanks("\ta\t"), "\ta\t");  // only blanks are trimmed
    // Zero characters and blanks at the end go together, in whatever mix they come.
    EXPECT_EQ(trimField(QString("ab") + QChar(0) + QChar(0) + " "), "ab");
    EXPECT_EQ(fixedWidth("abc", 5), "abc  ");
    EXPECT_EQ(fixedWidth("abcdef", 4), "abcd");
    EXPECT_EQ(twoDigits(7), "07");
    EXPECT_EQ(twoDigits(10), "10");
    EXPECT_EQ(controlName("chk1", 3), "chk1(3)");
    EXPECT_EQ(controlName("txt", 0), "txt(0)");
    // Positions count from 1, so 2 is the "e"; a start past the end, as on the next line, gives an
    // empty text.
    EXPECT_EQ(midStr("hello", 2, 3), "ell");
    EXPECT_EQ(midStr("hi", 5), "");
    EXPECT_EQ(rightStr("hello", 2), "lo");
}

// The view overloads give what the text forms give, on views into a longer text.
TEST(Texts, ViewPiecesMatchTextPieces) {
    const QString texts[] = {"", " ", "   ", "ab", "  a b  ", "hello", " x", "x ", "\ta "};
    for (const QString& t : texts) {
        const QString padded = "[" + t + "]";
        // The view leaves out both brackets, so an overload that reads beyond its view picks up a
        // "[" or "]" and the comparison fails.
        const QStringView v = QStringView(padded).mid(1, t.size());
        EXPECT_EQ(trimBlanks(v).toString(), trimBlanks(t)) << t.toStdString();
        EXPECT_EQ(ltrimBlanks(v).toString(), ltrimBlanks(t)) << t.toStdString();
        EXPECT_EQ(rtrimBlanks(v).toString(), rtrimBlanks(t)) << t.toStdString();
        for (int n : {-1, 0, 1, 3, 20}) EXPECT_EQ(leftStr(v, n).toString(), leftStr(t, n)) << t.toStdString() << n;
        // Starts of -1 and 0 lie before the first position, and 6 and 9 past the end of "hello".
        // Only agreement between the two overloads is required here, not a particular result.
        for (int start : {-1, 0, 1, 2, 5, 6, 9})
            for (int len : {-1, 0, 1, 3, 20})
                EXPECT_EQ(midStr(v, start, len).toString(), midStr(t, start, len)) << t.toStdString() << start << len;
    }
}

TEST(Texts, Dates) {
    EXPECT_EQ(formatDate(QDate(2024, 3, 9)), "09-03-2024");
    EXPECT_EQ(parseDate("29-02-2024"), QDate(2024, 2, 29));
    // A day the month lacks makes the date invalid; it does not roll over into March.
    EXPECT_FALSE(parseDate("31-02-2024").isValid());
}

TEST(Texts, PeriodTimesBothWays) {
    // Hours 0 and 12 are both written as 12, and only the period tells them apart; 13:45 becomes
    // 13 - 12 = 1, "01:45PM".
    const struct { QTime t; const char* s; } times[] = {
        {QTime(0, 0), "12:00AM"},  {QTime(0, 5), "12:05AM"},  {QTime(0, 59), "12:59AM"}, {QTime(1, 0), "01:00AM"},
        {QTime(9, 30), "09:30AM"}, {QTime(11, 59), "11:59AM"}, {QTime(12, 0), "12:00PM"}, {QTime(12, 30), "12:30PM"},
        {QTime(13, 45), "01:45PM"}, {QTime(23, 59), "11:59PM"}};
    for (const auto& c : times) {
        EXPECT_EQ(formatTime(c.t), c.s);
        EXPECT_EQ(parseTime(c.s), c.t) << c.s;
    }
}

TEST(Texts, PeriodTimesAsTyped) {
    const struct { const char* s; QTime t; } cases[] = {
        {"9:05AM", QTime(9, 5)}, {"09:5PM", QTime(21, 5)},  {"09:05am", QTime(9, 5)}, {"  09:05 PM ", QTime(21, 5)},
        {"12:00pm", QTime(12, 0)}, {"21:15", QTime(21, 15)},  // a 24-hour time without a period
        {"13:00PM", {}}, {"00:30AM", {}}, {"0:30PM", {}},     // a 12-hour clock has no hour 0 or 13
        {"09:60AM", {}}, {"0930AM", {}}, {"09:30XM", {}}, {"", {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(parseTime(c.s), c.t) << c.s;
        // An empty QTime is invalid, so these rows demand a refusal that cannot be mistaken for
        // midnight.
        EXPECT_EQ(parseTime(c.s).isValid(), c.t.isValid()) << c.s;
    }
}

TEST(Texts, PeriodTimesDoNotFollowTheSystemLanguage) {
    // A default-constructed QLocale holds the current default, kept here to be restored.
    const QLocale was;
    for (const QLocale& l : {QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::German), QLocale(QLocale::Arabic)}) {
        QLocale::setDefault(l);
        EXPECT_EQ(formatTime(QTime(21, 5)), "09:05PM") << l.name().toStdString();
        EXPECT_EQ(parseTime("09:05PM"), QTime(21, 5)) << l.name().toStdString();
    }
    // The checks in the loop are EXPECT, which does not leave the test on failure, so this line is
    // still reached and later tests get their locale back.
    QLocale::setDefault(was);
}

TEST(Ansi, EveryByteValueRoundTrips) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    const QString s = fromAnsi(all);
    // One character per byte, including the few bytes to which Windows-1252 assigns no character;
    // a size mismatch ends the test here.
    ASSERT_EQ(s.size(), 256);
    EXPECT_EQ(toAnsi(s), all);
    EXPECT_EQ(fromAnsi(QByteArray("\x80")), QString(QChar(0x20AC)));  // the euro sign of Windows-1252
    EXPECT_EQ(toAnsi(QString(QChar(0x4E2D))), QByteArray("?"));      // outside the code page
}

TEST(Ansi, OnlyTextsTheCodePageHoldsFit) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    EXPECT_TRUE(fitsAnsi(fromAnsi(all)));
    // "?" is in the list because toAnsi also writes it for characters it cannot hold: a "?" in the
    // converted bytes does not prove that a text fails to fit.
    for (const QString& t : {QStringLiteral("Premi\u00e8re \u20ac \u0153uvre"), QStringLiteral("?"), QString()})
        EXPECT_TRUE(fitsAnsi(t)) << t.toStdString();
    // One character outside the code page is enough to refuse the whole text, as in "Class"
    // followed by a single Telugu letter.
    for (const QString& t : {QStringLiteral("\u0939\u093f\u0928\u094d\u0926\u0940"), QStringLiteral("Class \u0c24"),
                             QString(QChar(0x4E2D)), QString(QChar(0x0100))})
        EXPECT_FALSE(fitsAnsi(t)) << t.toStdString();
}
