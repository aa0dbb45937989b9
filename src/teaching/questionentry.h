#pragma once
// What the time table reads of a menu set's question index (300-byte records, record n is
// question n): the question number, the in-use flag, and in record 1 the count of records.
#include <QByteArray>
#include <cstdint>

struct QuestionIndexEntry {
    static constexpr int kLength = 300;
    static constexpr int oQNo = 0, oCount = 82, oInUse = 268;

    int16_t QNo = 0;
    int16_t Count = 0;
    int16_t InUse = 0;  // 1: in use, 0: deleted

    static QuestionIndexEntry decode(const QByteArray& bytes);
};
