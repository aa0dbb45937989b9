/*
 * Exercises two functions: a catalogue lookup that fills a FileInfo from its index, and a password
 * sync that writes into record 78 of the settings file. Sync cases that need a file first write
 * one of known bytes, then call the function and compare the stored bytes with what was there. The
 * dialogs object records what the user would have been told, so silence is checked as well as
 * messages.
 */
#include "pwdfixture.h"
#include "pwdutil/mpwdlog.h"

#include <QFileInfo>

TEST_F(PwdSettingsTest, CatalogGivesEverySlotWithoutLookingAtTheDisk) {
    // No settings file exists: the lookup still names it, as the utility tests the file itself.
    for (int16_t i = 0; i <= 20; ++i) {
        FileInfo fi;
        fi.CatalogIndex = i;
        EXPECT_EQ(PasswordCatalog(fi), 0) << i;
        EXPECT_EQ(fi.FullPath, QString::fromLatin1(FileCatalog(i).path)) << i;
        EXPECT_EQ(fi.RecordLength, FileCatalog(i).recordLength) << i;
    }
    // The loop only proves agreement with FileCatalog, so slots 1 and 17 are also pinned to
    // literal values. Slot 17 is empty, with no path and length 0, yet its lookup still gives 0.
    FileInfo fi;
    fi.CatalogIndex = 1;
    PasswordCatalog(fi);
    EXPECT_EQ(fi.FullPath, "C:\\quenbar\\dba\\fat\\lumq1620.dat");
    EXPECT_EQ(fi.RecordLength, 300);
    fi.CatalogIndex = 17;
    PasswordCatalog(fi);
    EXPECT_EQ(fi.FullPath, "");
    EXPECT_EQ(fi.RecordLength, 0);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(PwdSettingsTest, CatalogRefusesAnIndexOutsideItsSlotsAndKeepsThePath) {
    // These lie one step either side of the valid 0 to 20. The path and length set beforehand
    // would reveal a write made before the index is refused.
    for (int16_t i : {int16_t(-1), int16_t(21)}) {
        dialogs->asked.clear();
        FileInfo fi;
        fi.CatalogIndex = i;
        fi.FullPath = QStringLiteral("kept");
        fi.RecordLength = 7;
        EXPECT_EQ(PasswordCatalog(fi), 1) << i;
        EXPECT_EQ(fi.FullPath, "kept");
        EXPECT_EQ(fi.RecordLength, 7);
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(dialogs->asked[0].text, "POP_FILE_DATA:ERROR");
        EXPECT_EQ(dialogs->asked[0].title, "tornquil");
    }
}

TEST_F(PwdSettingsTest, NewPasswordLandsInTheAccessPasswordFieldAndNowhereElse) {
    const struct {
        QString password;
        QByteArray field;
    } cases[] = {
        {"Class-Room9", "Class-Room9             "},
        {"12345678", "12345678                "},
        {QString(24, 'z'), QByteArray(24, 'z')},
    };
    for (const auto& c : cases) {
        writeSettings("teacher01");
        ASSERT_EQ(SyncLoginPassword(c.password), 0) << c.password.toStdString();
        EXPECT_EQ(storedPassword(), c.field);
        // The field's 24 bytes run from 172 to 195, so a write that is too long or shifted fails
        // here.
        for (int at : changedOffsets(78)) EXPECT_TRUE(at >= 172 && at < 196) << at;
    }
}

TEST_F(PwdSettingsTest, AShortSettingsFileGrowsToHoldRecord78) {
    // Ten records leave the file 68 short of record 78, so the sync has to extend it without
    // altering those ten.
    const QByteArray ten = patternedSettings().left(10 * kRecordLength);
    writeSettingsFile(ten);
    ASSERT_EQ(SyncLoginPassword(QStringLiteral("Class-Room9")), 0);
    const QByteArray now = fileBytes(kSettingsFile);
    ASSERT_EQ(now.size(), 78 * kRecordLength);
    EXPECT_EQ(now.left(ten.size()), ten);
    QByteArray rec78(kRecordLength, '\0');
    rec78.replace(172, 24, QByteArray("Class-Room9").leftJustified(24, ' '));
    rec78[274] = '1';  // a protection flag the file never held is written as on, never taken as off
    rec78[0] = char(78);  // and the record its number, so that it reads as sound
    EXPECT_EQ(now.mid(kRec78), rec78);
}

TEST_F(PwdSettingsTest, ASettingsFileThatCannotBeOpenedIsNeitherMadeNorWritten) {
    EXPECT_EQ(SyncLoginPassword(QStringLiteral("Class-Room9")), 1);
    EXPECT_FALSE(settingsExist());
    // A folder where the file should be: nothing can be written there.
    makeDirs(kSettingsFile);
    EXPECT_EQ(SyncLoginPassword(QStringLiteral("Class-Room9")), 1);
    EXPECT_TRUE(QFileInfo(host(kSettingsFile)).isDir());
    EXPECT_TRUE(dialogs->asked.empty());
}
