/*
 * Converts question numbers between the comma list shown in a cell and the
 * one-character-per-number code string kept in the record. ItemListToCodes and CodesToItemList are
 * the two directions, both built on positions in the item alphabet counted from 1. ReadCellList is
 * the strict check: it builds the same codes but reports the first reason a list cannot be stored,
 * without a pop-up. The text "AV" marks a free cell and is not converted.
 */
#include "papercodes.h"

#include "papergrid.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;

QString ItemAlphabet() { return QString::fromLatin1(kItemAlphabet); }

int16_t ItemCode(int32_t number, QString& codes) {
    Trapped("com1:..", trap::message(0), [&]() -> int16_t {
        if (number <= 0) fail();
        const QString alphabet = ItemAlphabet();
        codes = trimBlanks(codes) + (number <= alphabet.size() ? alphabet[number - 1] : QChar(u' '));
        return 0;
    });
    return 0;
}

int16_t ItemListToCodes(QString& listText, int16_t& count, QString& codes) {
    return Trapped("com1:", trap::message(), [&]() -> int16_t {
        listText = trimBlanks(listText);
        if (listText == QLatin1String(kAvailable)) return 0;
        count = 0;
        codes.clear();
        const auto entry = [&](int from, int to) {
            const double n = Val(listText.mid(from, to - from));
            // The range is tested while the value is still a double, before the cast to int32_t.
            if (n > 32767) fail(QStringLiteral("Entry out of range"));
            ItemCode(int32_t(n), codes);
            ++count;
        };
        int p = 0;  // just after the last comma
        for (int i = 0; i < listText.size(); ++i) {
            const QChar ch = listText[i];
            if (ch == u',') {
                entry(p, i);
                p = i + 1;
            } else if (ch < u'0' || ch > u'9') {
                say(QString(ch) + QStringLiteral(" is Not Numeric"));
                return 0;
            }
        }
        // The last number has no comma after it, so it is taken here: "1,12" gives entry(0, 1) in
        // the loop and entry(2, 4) now.
        entry(p, int(listText.size()));
        return 0;
    });
}

int16_t CodesToItemList(const QString& codes, int16_t& count, QString& listText, ItemListRecord& items) {
    return Trapped("com1:", trap::message(), [&]() -> int16_t {
        items.ItemNumbers.fill(0);
        listText.clear();
        if (codes == QLatin1String(kAvailable)) return 0;
        if (codes.size() > ItemListRecord::kItems) fail(QStringLiteral("More codes than numbers"));
        count = items.ItemCount = int16_t(codes.size());
        const QString alphabet = ItemAlphabet();
        // Numbers are stored from slot 1 on; slot 0 stays 0.
        size_t next = 1;
        for (int j = 0; j < codes.size(); ++j) {
            const int k = int(alphabet.indexOf(codes[j])) + 1;
            if (k == 0) continue;
            // "1A" becomes "1,11", as A is the 11th character of the alphabet.
            listText = j == 0 ? QString::number(k) : trimBlanks(listText) + u',' + QString::number(k);
            items.ItemNumbers[next++] = int16_t(k);
        }
        return 0;
    });
}

uint8_t AddColumnTotal(PaperGrid& grid, int16_t column, int32_t& total, int16_t count) {
    return uint8_t(Trapped("mod1", trap::message(), [&]() -> int16_t {
        total += count;
        // The caller's total grows even when the column is outside the range and nothing is shown.
        if (column >= 1 && column <= PaperGrid::kGridColumns - 1) grid.setText(PaperGrid::cell(column, 0), QString::number(total));
        return 0;
    }));
}

CellList ReadCellList(const QString& text) {
    const QString list = trimBlanks(text);
    if (list.isEmpty()) return {};
    QStringList numbers;
    QString codes;
    for (const QString& raw : list.split(u',')) {
        const QString entry = trimBlanks(raw);
        if (entry.isEmpty()) return {{}, QStringLiteral("an entry between commas is empty")};
        for (const QChar ch : entry) {
            if (ch == u' ') return {{}, QStringLiteral("\"%1\" has a blank inside a number").arg(entry)};
            if (ch < u'0' || ch > u'9') return {{}, QStringLiteral("\"%1\" is not a digit, a comma or a blank").arg(ch)};
        }
        // Entries over three characters become 1000 and fail the range test, so toInt never meets
        // a number too long for it; "007" passes as 7.
        const int n = entry.size() > 3 ? 1000 : entry.toInt();
        if (n < 1 || n > ItemListRecord::kItems) return {{}, QStringLiteral("%1 is not a question number from 1 to 90").arg(entry)};
        numbers << QString::number(n);
        codes += ItemAlphabet()[n - 1];
    }
    if (numbers.size() > kCellItems) return {{}, QStringLiteral("a cell keeps at most %1 numbers").arg(kCellItems)};
    // The 11th and 32nd characters are A and V, so exactly these two numbers in this order spell
    // the mark of a free cell.
    if (codes == QLatin1String(kAvailable))
        return {{}, QStringLiteral("11 then 32 would read back as an empty cell; enter them the other way round")};
    return {numbers.join(u','), {}};
}
