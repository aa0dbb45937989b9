/*
 * Gives each test a settings file with known contents and reports what a routine changed in it.
 * SetUp writes a byte pattern to the file and keeps the same bytes in `before`; putRecord alters
 * both together, so a record planted by a test doesn't count as a change. changedOffsets then
 * compares the file with `before`, byte by byte.
 */
#include "formatfixture.h"

#include "platform/recordfile.h"
#include "suite/mconfig.h"

void FormatsTest::SetUp() {
    SuiteTest::SetUp();
    ResetConfigTables();
    QByteArray all(130 * 300, '\0');
    // Neighbouring bytes differ by 7: offsets 0, 1 and 2 hold 3, 10 and 17, and the pattern
    // repeats after 256 bytes. Since a record is 300 long, record 2 starts with 55, not 3.
    for (int i = 0; i < all.size(); ++i) all[i] = char((i * 7 + 3) & 0xFF);
    writeFile(kSettingsFile, all);
    before = all;
}

void FormatsTest::TearDown() {
    SuiteTest::TearDown();
    ResetConfigTables();
}

void FormatsTest::putRecord(int n, const FormatRecord& r) {
    const QByteArray bytes = r.encode();
    // Records count from 1, so record 84 starts at byte 83 * 300 = 24900. The encoded record must
    // be exactly 300 bytes, or the records after it would shift.
    before.replace((n - 1) * 300, 300, bytes);
    writeFile(kSettingsFile, before);
}

QByteArray FormatsTest::storedBytes(int n) const { return record(kSettingsFile, 300, n); }

FormatRecord FormatsTest::stored(int n) const { return FormatRecord::decode(storedBytes(n)); }

QList<int> FormatsTest::changedOffsets(int n) const {
    const QByteArray now = fileBytes(kSettingsFile);
    EXPECT_EQ(now.size(), before.size());
    QList<int> out;
    // Byte 24922 is offset 22 of record 84. Bytes past the end of `before` count as changed, which
    // also keeps the index in range when the file has grown.
    for (int i = 0; i < now.size(); ++i)
        if (i >= before.size() || now[i] != before[i]) {
            EXPECT_EQ(i / 300 + 1, n) << "byte " << i << " outside record " << n;
            out << i % 300;
        }
    return out;
}

FormatRecord FormatsTest::sampleRecord(int16_t recNo, const QString& text) {
    FormatRecord r = FormatRecord::decode(QByteArray(300, '\0'));
    r.raw = QByteArray(300, '\x5A');  // the fields without a role hold bytes of their own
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

QList<int> FormatsTest::range(int from, int width) {
    QList<int> r;
    for (int i = 0; i < width; ++i) r << from + i;
    return r;
}
