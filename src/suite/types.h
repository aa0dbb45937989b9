#pragma once
// The small records that every routine carries: its message record, the data file it works
// on, and the screen measures its window lays out from.
#include <QString>
#include <cstdint>

struct MessageRecord {
    QString SubCode;
    QString LocationCode;  // where a failure happened; never shown or logged
    QString MessageText;
    int16_t Result = 0;
    // Working space for single procedures.
    QString Work1, Work2, Work3;
    int16_t WorkInt = 0;
    int32_t WorkLong = 0;
};

struct FileInfo {
    QString FileName;
    QString FullPath;
    QString SecondPath;
    int32_t RecordLength = 0;
    int32_t FileNumber = 0;
    int16_t ItemIndex = 0;
    int16_t SubjectIndex = 0;
    int16_t DictFileIndex = 0;
    QString FolderCode;
    QString FileKind;
    int16_t CatalogIndex = 0;
    QString SetName;
    QString Folder;
    // Working space for single procedures.
    int32_t WorkLong = 0;
    int16_t WorkInt1 = 0, WorkInt2 = 0, WorkInt3 = 0;
    QString Work1, Work2, Work3;
};

struct ScreenMetrics {
    int32_t Height = 0;
    int32_t Width = 0;
    int32_t HeightUnit = 0;
    int32_t WidthUnit = 0;
    int32_t ScrollBarHeight = 0;
    int32_t ScrollBarWidth = 0;
    int32_t HScrollBarHeight = 0;
    int32_t HScrollBarWidth = 0;
    uint8_t ScaleMode = 0;
};
