#pragma once
// A settings file of 130 records whose bytes differ from their neighbours, so a test can tell
// exactly which bytes a routine wrote; records a test needs are put in as real formats.
#include "fixture.h"
#include "suite/msettings.h"

#include <QList>

inline const char* kSettingsFile = "C:\\quenbar\\dba\\fat\\lumq1620.dat";

class FormatsTest : public SuiteTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a record straight into the file and into the "before" picture.
    void putRecord(int n, const FormatRecord& r);
    FormatRecord stored(int n) const;
    QByteArray storedBytes(int n) const;
    // Offsets inside record n that differ from the file as it was; a change outside record n fails.
    QList<int> changedOffsets(int n) const;
    // Takes the file as it is now as the picture to compare with.
    void snapshot() { before = fileBytes(kSettingsFile); }
    // A record with a look of its own in every field.
    static FormatRecord sampleRecord(int16_t recNo, const QString& text);
    static QList<int> range(int from, int width);

    QByteArray before;
};
