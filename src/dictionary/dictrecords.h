#pragma once
// One dictionary word, 7200 bytes, as the letter files hold it. Offsets and widths live here only.
// Fields no routine writes (the reserved bytes, slot 21) keep the bytes they were read with.
#include "platform/writtencount.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

struct DictWordRecord {
    static constexpr int kLength = 7200;
    static constexpr int kRows = 24, kSlots = 21, kMediaRows = 4, kFlagRows = 20;
    static constexpr int oRecordNo = 0, oRows = 4, oCaptions = 4804, oRegionalChecked = 5284, oRegionalCaption = 5305,
                         oSlotSize = 5830, oSlotFlag1 = 5914, oSlotFlag2 = 5956, oSlotFlag3 = 5998,
                         oRegionalVisible = 6040, oSlotForeColor = 6082, oSlotBackColor = 6166,
                         oEnglishMinutes = 6250, oMediaLanguage = 6266, oReservedInt = 6346, oReservedText = 6348,
                         oFirstLetter = 6350, oSaveFlag = 6356, oWordCount = 6357, oSearchFlag = 6361,
                         oKeyLength = 6362, oKeyRow = 6364, oYesNo = 6366, oYesNoBackColor = 6367,
                         oYesNoForeColor = 6371, oSearchMode = 6375, oRowFlag = 6377, oAbbrCode = 6417,
                         oRowLabel = 6457, oRegionalMinutes = 7057, oReservedTail = 7073;
    static constexpr int wRow = 200, wCaption = 20, wRegionalCaption = 25, wMediaLanguage = 20, wReservedText = 2,
                         wFirstLetter = 6, wRowLabel = 30, wReservedTail = 127;

    int32_t RecordNo = 0;
    std::array<QString, kRows> Rows;          // row i at Rows[i - 1]
    std::array<QString, kRows> Captions;
    std::array<uint8_t, kSlots> RegionalChecked{};
    std::array<QString, kSlots> RegionalCaption;
    std::array<float, kSlots> SlotSize{};
    std::array<int16_t, kSlots> SlotFlag1{}, SlotFlag2{}, SlotFlag3{};
    std::array<int16_t, kSlots> RegionalVisible{};
    std::array<int32_t, kSlots> SlotForeColor{}, SlotBackColor{};
    std::array<float, kMediaRows> EnglishMinutes{};
    std::array<QString, kMediaRows> MediaLanguage;
    int16_t ReservedInt = 0;
    QString ReservedText = QString(wReservedText, QChar(0));
    QString FirstLetter = QString(wFirstLetter, QChar(0));
    QString SaveFlag = QString(1, QChar(0));
    // Record 1's count of words (in a later word, a copy of its own number): set and written
    // here, read back only through the checked header (kLetterFileHeader).
    plat::WrittenCount<int32_t, DictWordRecord> WordCount;
    QString SearchFlag = QString(1, QChar(0));
    int16_t KeyLength = 0;
    int16_t KeyRow = 0;
    QString YesNo = QString(1, QChar(0));
    int32_t YesNoBackColor = 0;
    int32_t YesNoForeColor = 0;
    int16_t SearchMode = 0;
    std::array<int16_t, kFlagRows> RowFlag{}, AbbrCode{};
    std::array<QString, kFlagRows> RowLabel;
    std::array<float, kMediaRows> RegionalMinutes{};
    QByteArray ReservedTail = QByteArray(wReservedTail, '\0');

    DictWordRecord();
    static DictWordRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
    // The text fields (offset, width), which encode pads with blanks and a writer elsewhere may
    // leave padded with zero bytes.
    static QList<std::pair<int, int>> textFields();

    // Row i (1 to 24) and the per-row arrays of rows 1 to 20, numbered as the screen numbers them.
    QString& row(int i) { return Rows[i - 1]; }
    const QString& row(int i) const { return Rows[i - 1]; }
    QString& caption(int i) { return Captions[i - 1]; }
    const QString& caption(int i) const { return Captions[i - 1]; }
};

// The bytes of row 1, read off a record without decoding the rest: the scans of a letter file
// look at nothing else (its count comes from the checked header, kLetterFileHeader).
inline const char* headwordBytes(const char* record) { return record + DictWordRecord::oRows; }
