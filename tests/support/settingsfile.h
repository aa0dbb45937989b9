#pragma once
// The settings file with a picture of its bytes: 130 records of 300 bytes, every byte different
// from its neighbours, so that a test can tell exactly which bytes a routine wrote. Records a
// test needs are put in as real formats.
#include "fixture.h"
#include "suite/msettings.h"

#include <QList>

class SettingsFileTest : public SuiteTest {
protected:
    static constexpr const char* kSettingsFile = "C:\\quenbar\\dba\\fat\\lumq1620.dat";
    static constexpr int kRecords = 130, kRecordLength = 300;

    // The data folder is made; the file itself is not there until a test writes it.
    void SetUp() override;

    static QByteArray patternedSettings();
    // Writes the whole file and takes it as the picture to compare with.
    void writeSettingsFile(const QByteArray& all);
    // Takes the file as it is now as the picture to compare with.
    void snapshot() { before = fileBytes(kSettingsFile); }
    bool settingsExist() const;

    // Writes a record straight into the file and into the picture.
    void putRecord(int n, const FormatRecord& r);
    FormatRecord stored(int n) const;
    QByteArray storedBytes(int n) const;
    // File offsets that differ from the picture, a longer or shorter file included.
    QList<int> changedOffsets() const;
    // Offsets inside record n that differ from the picture; a change outside record n fails.
    QList<int> changedOffsets(int n) const;

    // A record with a look of its own in every field.
    static FormatRecord sampleRecord(int16_t recNo, const QString& text);
    static QList<int> range(int from, int width);

    QByteArray before;
};

// The patterned file in place from the start, for the format records and their dialogs.
class FormatsTest : public SettingsFileTest {
protected:
    void SetUp() override {
        SettingsFileTest::SetUp();
        writeSettingsFile(patternedSettings());
    }
};
