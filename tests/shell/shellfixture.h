#pragma once
// Shared set-up for the start, password and home screens: the patterned settings file, with
// the access password and flag in record 78.
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "settingsfile.h"
#include "shell/f10011sta.h"
#include "shell/f10012log.h"
#include "shell/f10013hom.h"
#include "shell/f10014sav.h"
#include "shell/startup.h"
#include "suite/mconfig.h"
#include "widgettools.h"

#include <QTest>

class ShellUiTest : public SettingsFileTest {
protected:
    static constexpr const char* kSettings = kSettingsFile;
    static constexpr const char* kReport = "C:\\quenbar\\dba\\fat\\errrepv0.dat";

    void writeSettings(const QByteArray& password, char flag) {
        QByteArray all = patternedSettings();
        const int r78 = 77 * kRecordLength;
        all.replace(r78 + 172, 24, password.leftJustified(24, ' ', true));
        all[r78 + 274] = flag;
        writeSettingsFile(all);
    }

    f10011sta* start() {
        StartKolvatra(*context);
        processEvents();
        return plat::Forms::find<f10011sta>();
    }
    f10014sav* splash() const { return plat::Forms::find<f10014sav>(); }
    f10012log* log() const { return plat::Forms::find<f10012log>(); }
    f10013hom* home() const { return plat::Forms::find<f10013hom>(); }
    // The splash's two seconds are over.
    void fireSplash() {
        ASSERT_NE(splash(), nullptr);
        fireTimer(splash()->Timer1);
        processEvents();
    }
    // Start, then the splash's hand-over.
    void startAndHandOver(f10011sta* s) {
        s->mnustart->trigger();
        fireSplash();
    }
    // The password window in the given mode, as the start screen's menus open it.
    f10012log* openLog(f10011sta* s, PasswordMode mode) {
        if (mode == PasswordMode::LogIn) s->mnustart->trigger();
        else s->mnupp[mode == PasswordMode::ProtectionOn ? 1 : 2]->trigger();
        fireSplash();
        return log();
    }
    static void type(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
    }
};
