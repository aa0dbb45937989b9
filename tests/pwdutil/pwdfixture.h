#pragma once
// The patterned settings file with a given access password in record 78.
#include "settingsfile.h"

class PwdSettingsTest : public SettingsFileTest {
protected:
    static constexpr int kRec78 = 77 * kRecordLength;
    static constexpr int kPasswordAt = kRec78 + 172;

    void writeSettings(const QByteArray& password) {
        QByteArray all = patternedSettings();
        all.replace(kPasswordAt, 24, password.leftJustified(24, ' ', true));
        writeSettingsFile(all);
    }
    QByteArray storedPassword() const { return fileBytes(kSettingsFile).mid(kPasswordAt, 24); }
};
