#pragma once
// The patterned settings file with a given access password in record 78.
#include "settingsfile.h"

class PwdSettingsTest : public SettingsFileTest {
protected:
    static constexpr int kRec78 = 77 * kRecordLength;
    static constexpr int kPasswordAt = kRec78 + 172;

    static constexpr int kFlagAt = kRec78 + 274;

    // The flag "1" or "0" is sound; any other byte is damage.
    void writeSettings(const QByteArray& password, char flag = '1') {
        QByteArray all = patternedSettings();
        all.replace(kPasswordAt, 24, password.leftJustified(24, ' ', true));
        all[kFlagAt] = flag;
        writeSettingsFile(all);
    }
    QByteArray storedPassword() const { return fileBytes(kSettingsFile).mid(kPasswordAt, 24); }
};
