/*
 * Builds a settings file of known bytes and finds which of them changed since. writeSettingsFile
 * and putRecord leave the file and `before` alike, and changedOffsets compares the file with
 * `before`, so the picture has to be taken ahead of the routine being tested. Record numbers count
 * from 1, byte offsets from 0.
 */
#include "settingsfile.h"

#include "suite/mcomdba.h"

#include <QFileInfo>

void SettingsFileTest::SetUp() {
    SuiteTest::SetUp();
    makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));
}

QByteArray SettingsFileTest::patternedSettings() {
    QByteArray all(kRecords * kRecordLength, '\0');
    // The pattern repeats every 256 bytes, not every 300, so neighbouring records differ at the
    // same offset too: record 1 starts with 3, record 2 with (300 * 7 + 3) & 0xFF = 55.
    for (int i = 0; i < all.size(); ++i) all[i] = char((i * 7 + 3) & 0xFF);
    // A sound password record starts with its own number.
    all[77 * kRecordLength] = char(78);
    all[77 * kRecordLength + 1] = 0;
    // ...and a protection flag that is one: off, so the suite opens as it always has.
    all[77 * kRecordLength + MasterRecord::kFlagOffset] = '0';
    return all;
}

void SettingsFileTest::writeSettingsFile(const QByteArray& all) {
    writeFile(kSettingsFile, all);
    before = all;
}

bool SettingsFileTest::settingsExist() const { return QFileInfo::exists(host(kSettingsFile)); }

void SettingsFileTest::putRecord(int n, const FormatRecord& r) {
    // encode() has to give exactly 300 bytes, or every later record shifts. The whole picture is
    // then written, which undoes changes made to the file since it was taken.
    before.replace((n - 1) * kRecordLength, kRecordLength, r.encode());
    writeFile(kSettingsFile, before);
}

QByteArray SettingsFileTest::storedBytes(int n) const { return record(kSettingsFile, kRecordLength, n); }

FormatRecord SettingsFileTest::stored(int n) const { return FormatRecord::decode(storedBytes(n)); }

QList<int> SettingsFileTest::changedOffsets() const {
    const QByteArray now = fileBytes(kSettingsFile);
    QList<int> out;
    for (int i = 0; i < qMax(now.size(), before.size()); ++i)
        if (i >= now.size() || i >= before.size() || now[i] != before[i]) out << i;
    return out;
}

QList<int> SettingsFileTest::changedOffsets(int n) const {
    EXPECT_EQ(fileBytes(kSettingsFile).size(), before.size());
    QList<int> out;
    for (int i : changedOffsets()) {
        // Offset 23105 gives 23105 / 300 + 1 = record 78, and 5 as the offset inside it.
        EXPECT_EQ(i / kRecordLength + 1, n) << "byte " << i << " outside record " << n;
        out << i % kRecordLength;
    }
    return out;
}

FormatRecord SettingsFileTest::sampleRecord(int16_t recNo, const QString& text) {
    FormatRecord r = FormatRecord::decode(QByteArray(kRecordLength, '\0'));
    r.raw = QByteArray(kRecordLength, '\x5A');  // the fields without a role hold bytes of their own
    r.RecNo = recNo;
    r.Text = text;
    r.FontName = QStringLiteral("Times New Roman");
    r.FontSize = 18;
    r.Bold = -1;
    r.Italic = 0;
    r.Underline = 0;
    r.ForeColor = 0x00008000;
    r.BackColor = 0x00FFFFFF;
    r.ColorKind = 1;
    r.ChangeKind = recNo;
    r.Visible = -1;
    r.Border = 1;
    return r;
}

QList<int> SettingsFileTest::range(int from, int width) {
    QList<int> r;
    for (int i = 0; i < width; ++i) r << from + i;
    return r;
}
