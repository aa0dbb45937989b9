/*
 * Converts the list and heading records between their fixed-length bytes and structs. Each decode
 * first brings the bytes to the record's length, then reads fields by offset; each encode fills a
 * buffer of that length. The two 100-byte layouts hand bytes 0 to 53 to ListHead and handle only
 * what follows themselves. The clearing routines change the struct in memory and write no file.
 */
#include "listrecords.h"

#include "platform/recordfile.h"
#include "platform/vbtext.h"

using namespace plat;

ListHead ListHead::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    ListHead r;
    r.Row = getI16(b, oRow);
    r.Name = getText(b, oName, wName);
    r.ParentRow = getI16(b, oParentRow);
    r.SetNo = getI16(b, oSetNo);
    // Six 16-bit flags at offsets 36, 38 and so on to 46, ending just before Selected at 48.
    for (int i = 0; i < kFlagCount; ++i) r.Flags[i] = getI16(b, oFlags + 2 * i);
    r.Selected = getI16(b, oSelected);
    r.Drive = getText(b, oDrive, wDrive);
    // The raw number is taken unchecked, so a record with a damaged count still goes back as it
    // came; checking is left to readHeader.
    r.ListSize.m_value = getI16(b, oListSize);
    return r;
}

QByteArray ListHead::encode() const {
    QByteArray b(kLength, '\0');
    putI16(b, oRow, Row);
    putText(b, oName, wName, Name);
    putI16(b, oParentRow, ParentRow);
    putI16(b, oSetNo, SetNo);
    for (int i = 0; i < kFlagCount; ++i) putI16(b, oFlags + 2 * i, Flags[i]);
    putI16(b, oSelected, Selected);
    putText(b, oDrive, wDrive, Drive);
    putI16(b, oListSize, ListSize.m_value);
    return b;
}

QByteArray ListHead::encodeOver(const QByteArray& record) const {
    // A 100-byte record keeps its length and its bytes 54 to 99; one shorter than 54 is first
    // extended, so that the replacement covers a whole head.
    QByteArray b = fitted(record, qMax(int(record.size()), kLength));
    b.replace(0, kLength, encode());
    return b;
}

ListRecord ListRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    ListRecord r;
    // Assigns the head part only; the fields from byte 54 on still hold their defaults until the
    // lines below fill them.
    static_cast<ListHead&>(r) = ListHead::decode(b);
    r.Code = getText(b, oCode, wCode);
    r.NumSets = getI16(b, oNumSets);
    r.Tail = b.mid(oTail, wTail);
    return r;
}

QByteArray ListRecord::encode() const {
    // encode is not virtual, so encodeOver calls the head's 54-byte version here and not this
    // function again.
    QByteArray b = ListHead::encodeOver(QByteArray(kLength, '\0'));
    putText(b, oCode, wCode, Code);
    putI16(b, oNumSets, NumSets);
    // The tail is fitted to 24 bytes because replace would otherwise lengthen or shorten the
    // record, and the records after it would no longer fall on multiples of 100.
    b.replace(oTail, wTail, fitted(Tail, wTail));
    return b;
}

SubjectListRecord SubjectListRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    SubjectListRecord r;
    static_cast<ListHead&>(r) = ListHead::decode(b);
    r.Code = getText(b, oCode, wCode);
    r.NumSets = getI16(b, oNumSets);
    r.Flag7 = getI16(b, oFlag7);
    r.FolderCode = getText(b, oFolderCode, wFolderCode);
    r.SecondCode = getText(b, oSecondCode, wSecondCode);
    r.MenuCode = getText(b, oMenuCode, wMenuCode);
    r.Tail = b.mid(oTail, wTail);
    return r;
}

QByteArray SubjectListRecord::encode() const {
    QByteArray b = ListHead::encodeOver(QByteArray(kLength, '\0'));
    putText(b, oCode, wCode, Code);
    putI16(b, oNumSets, NumSets);
    putI16(b, oFlag7, Flag7);
    putText(b, oFolderCode, wFolderCode, FolderCode);
    putText(b, oSecondCode, wSecondCode, SecondCode);
    putText(b, oMenuCode, wMenuCode, MenuCode);
    b.replace(oTail, wTail, fitted(Tail, wTail));
    return b;
}

HeadingRecord HeadingRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    HeadingRecord r;
    // Count and heading number are 32-bit here, unlike the 16-bit numbers of the list layouts, so
    // HeadingCode starts at 8.
    r.Count.m_value = getI32(b, oCount);
    r.HeadingNo = getI32(b, oHeadingNo);
    r.HeadingCode = getText(b, oHeadingCode, wHeadingCode);
    r.HeadingText = getText(b, oHeadingText, wHeadingText);
    r.ListNo = getI16(b, oListNo);
    r.FontSize = getI16(b, oFontSize);
    r.FontName = getText(b, oFontName, wFontName);
    r.Reserved = b.mid(oReserved, wReserved);
    return r;
}

QByteArray HeadingRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI32(b, oCount, Count.m_value);
    putI32(b, oHeadingNo, HeadingNo);
    putText(b, oHeadingCode, wHeadingCode, HeadingCode);
    putText(b, oHeadingText, wHeadingText, HeadingText);
    putI16(b, oListNo, ListNo);
    putI16(b, oFontSize, FontSize);
    putText(b, oFontName, wFontName, FontName);
    b.replace(oReserved, wReserved, fitted(Reserved, wReserved));
    return b;
}

// Code, NumSets and Tail keep what they held, so a reused struct carries them over unless the
// caller sets them.
int16_t ClearListRecord(ListRecord& r) {
    r.Row = 0;
    r.Name = blanks(ListRecord::wName);
    r.ParentRow = 0;
    r.SetNo = 0;
    r.Flags.fill(0);
    r.Selected = 0;
    r.Drive = QStringLiteral("C:");
    r.ListSize = 52;
    return 0;
}

// Starts from row 1 and parent row 1 with flags 0, 2 and 4 on, where ClearListRecord sets all of
// these to 0. SecondCode, MenuCode and Tail are left as they were.
int16_t ClearSubjectListRecord(SubjectListRecord& r) {
    r.Row = 1;
    r.Name = blanks(SubjectListRecord::wName);
    r.ParentRow = 1;
    r.SetNo = 0;
    r.Flags = {1, 0, 1, 0, 1, 0};
    r.Selected = 0;
    r.Drive = QStringLiteral("C:");
    r.ListSize = 52;
    r.Code = blanks(SubjectListRecord::wCode);
    r.NumSets = 0;
    r.Flag7 = 1;
    r.FolderCode = blanks(SubjectListRecord::wFolderCode);
    return 0;
}

int16_t ClearHeadingRecord(HeadingRecord& r) {
    r.Count = 0;
    r.HeadingNo = 0;
    r.HeadingCode = blanks(HeadingRecord::wHeadingCode);
    r.HeadingText = blanks(HeadingRecord::wHeadingText);
    r.ListNo = 0;
    r.FontSize = 12;
    // The 15-character name is brought to the field's 30, as text fields are held at full width;
    // Reserved is not touched.
    r.FontName = fixedWidth(QStringLiteral("Times New Roman"), HeadingRecord::wFontName);
    return 0;
}
