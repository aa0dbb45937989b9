/*
 * Turns the 7200 bytes of a dictionary word into a DictWordRecord and back. decode and encode walk
 * the same fields with the same offsets and widths from the header, so a field changed in one must
 * be changed in the other. Repeated fields go through small helpers that step along the record by
 * a fixed width. textFields gives the places of the text fields alone, and must follow any change
 * to them too.
 */
#include "dictrecords.h"

#include "platform/recordfile.h"

#include <cstring>

using namespace plat;

namespace {
// An unset text is a run of zero characters as wide as its field, not an empty string, matching
// the single text members' own initial values.
QString zeroText(int width) { return QString(width, QChar(0)); }

// Element i is read at offset + width * i. The last caption is at 4804 + 20 * 23 = 5264 and ends
// at 5284, just where the next field begins, so a wrong width would run into its neighbour.
template <class T, std::size_t N, class Get>
void getArray(std::array<T, N>& a, int offset, int width, Get get) {
    for (std::size_t i = 0; i < N; ++i) a[i] = get(offset + width * int(i));
}
}

DictWordRecord::DictWordRecord() {
    Rows.fill(zeroText(wRow));
    Captions.fill(zeroText(wCaption));
    RegionalCaption.fill(zeroText(wRegionalCaption));
    MediaLanguage.fill(zeroText(wMediaLanguage));
    RowLabel.fill(zeroText(wRowLabel));
}

DictWordRecord DictWordRecord::decode(const QByteArray& bytes) {
    // Reads go to b, fitted to the record's length, not to the bytes passed in, since the fixed
    // offsets count on all 7200 being there.
    const QByteArray b = fitted(bytes, kLength);
    DictWordRecord r;
    // Makes a reader for one width that getArray can call with an offset alone. The width is
    // captured by value because the inner function outlives this parameter.
    auto text = [&](int width) { return [&b, width](int o) { return getText(b, o, width); }; };
    auto i16 = [&b](int o) { return getI16(b, o); };
    auto i32 = [&b](int o) { return getI32(b, o); };
    auto f32 = [&b](int o) { return getF32(b, o); };
    r.RecordNo = getI32(b, oRecordNo);
    getArray(r.Rows, oRows, wRow, text(wRow));
    getArray(r.Captions, oCaptions, wCaption, text(wCaption));
    getArray(r.RegionalChecked, oRegionalChecked, 1, [&b](int o) { return getU8(b, o); });
    getArray(r.RegionalCaption, oRegionalCaption, wRegionalCaption, text(wRegionalCaption));
    getArray(r.SlotSize, oSlotSize, 4, f32);
    getArray(r.SlotFlag1, oSlotFlag1, 2, i16);
    getArray(r.SlotFlag2, oSlotFlag2, 2, i16);
    getArray(r.SlotFlag3, oSlotFlag3, 2, i16);
    getArray(r.RegionalVisible, oRegionalVisible, 2, i16);
    getArray(r.SlotForeColor, oSlotForeColor, 4, i32);
    getArray(r.SlotBackColor, oSlotBackColor, 4, i32);
    getArray(r.EnglishMinutes, oEnglishMinutes, 4, f32);
    getArray(r.MediaLanguage, oMediaLanguage, wMediaLanguage, text(wMediaLanguage));
    r.ReservedInt = getI16(b, oReservedInt);
    r.ReservedText = getText(b, oReservedText, wReservedText);
    r.FirstLetter = getText(b, oFirstLetter, wFirstLetter);
    r.SaveFlag = getText(b, oSaveFlag, 1);
    // The raw count is carried over unchecked, so that encode can write the same number back.
    r.WordCount.m_value = getI32(b, oWordCount);
    r.SearchFlag = getText(b, oSearchFlag, 1);
    r.KeyLength = getI16(b, oKeyLength);
    r.KeyRow = getI16(b, oKeyRow);
    r.YesNo = getText(b, oYesNo, 1);
    r.YesNoBackColor = getI32(b, oYesNoBackColor);
    r.YesNoForeColor = getI32(b, oYesNoForeColor);
    r.SearchMode = getI16(b, oSearchMode);
    getArray(r.RowFlag, oRowFlag, 2, i16);
    getArray(r.AbbrCode, oAbbrCode, 2, i16);
    getArray(r.RowLabel, oRowLabel, wRowLabel, text(wRowLabel));
    getArray(r.RegionalMinutes, oRegionalMinutes, 4, f32);
    // The tail runs from 7073 to the end, 7073 + 127 = 7200. It is kept as bytes, not text, so
    // that whatever it holds survives a read and a write.
    r.ReservedTail = b.mid(oReservedTail, wReservedTail);
    return r;
}

// Gives 98 pairs: the 5 single fields, then 24 + 24 + 21 + 4 + 20 from the arrays. They are not in
// order of offset, and numbers and the reserved tail are absent.
QList<std::pair<int, int>> DictWordRecord::textFields() {
    QList<std::pair<int, int>> out{{oReservedText, wReservedText}, {oFirstLetter, wFirstLetter}, {oSaveFlag, 1}, {oSearchFlag, 1}, {oYesNo, 1}};
    const auto each = [&out](int offset, int width, int count) {
        for (int i = 0; i < count; ++i) out.append({offset + i * width, width});
    };
    each(oRows, wRow, kRows);
    each(oCaptions, wCaption, kRows);
    each(oRegionalCaption, wRegionalCaption, kSlots);
    each(oMediaLanguage, wMediaLanguage, kMediaRows);
    each(oRowLabel, wRowLabel, kFlagRows);
    return out;
}

// Starts from zero bytes and puts every field at its own offset, so the order of the writes does
// not matter.
QByteArray DictWordRecord::encode() const {
    QByteArray b(kLength, '\0');
    auto texts = [&b](const auto& a, int offset, int width) {
        for (std::size_t i = 0; i < a.size(); ++i) putText(b, offset + width * int(i), width, a[i]);
    };
    // put is the writer for the element's type; width must be that type's size in bytes, as it is
    // the step between elements.
    auto numbers = [&b](const auto& a, int offset, int width, auto put) {
        for (std::size_t i = 0; i < a.size(); ++i) put(b, offset + width * int(i), a[i]);
    };
    putI32(b, oRecordNo, RecordNo);
    texts(Rows, oRows, wRow);
    texts(Captions, oCaptions, wCaption);
    numbers(RegionalChecked, oRegionalChecked, 1, putU8);
    texts(RegionalCaption, oRegionalCaption, wRegionalCaption);
    numbers(SlotSize, oSlotSize, 4, putF32);
    numbers(SlotFlag1, oSlotFlag1, 2, putI16);
    numbers(SlotFlag2, oSlotFlag2, 2, putI16);
    numbers(SlotFlag3, oSlotFlag3, 2, putI16);
    numbers(RegionalVisible, oRegionalVisible, 2, putI16);
    numbers(SlotForeColor, oSlotForeColor, 4, putI32);
    numbers(SlotBackColor, oSlotBackColor, 4, putI32);
    numbers(EnglishMinutes, oEnglishMinutes, 4, putF32);
    texts(MediaLanguage, oMediaLanguage, wMediaLanguage);
    putI16(b, oReservedInt, ReservedInt);
    putText(b, oReservedText, wReservedText, ReservedText);
    putText(b, oFirstLetter, wFirstLetter, FirstLetter);
    putText(b, oSaveFlag, 1, SaveFlag);
    putI32(b, oWordCount, WordCount.m_value);
    putText(b, oSearchFlag, 1, SearchFlag);
    putI16(b, oKeyLength, KeyLength);
    putI16(b, oKeyRow, KeyRow);
    putText(b, oYesNo, 1, YesNo);
    putI32(b, oYesNoBackColor, YesNoBackColor);
    putI32(b, oYesNoForeColor, YesNoForeColor);
    putI16(b, oSearchMode, SearchMode);
    numbers(RowFlag, oRowFlag, 2, putI16);
    numbers(AbbrCode, oAbbrCode, 2, putI16);
    texts(RowLabel, oRowLabel, wRowLabel);
    numbers(RegionalMinutes, oRegionalMinutes, 4, putF32);
    // The tail is fitted to 127 bytes first: replacing with any other length would make the record
    // longer or shorter than 7200.
    b.replace(oReservedTail, wReservedTail, fitted(ReservedTail, wReservedTail));
    return b;
}

