/*
 * Looks up a catalog slot with its errors shown in the utility's message box, and copies a new
 * password into the settings file's master record through status-returning steps.
 */
#include "mpwdlog.h"

#include "platform/seams.h"
#include "suite/mtrap.h"

using namespace plat;

int16_t SayPwd(const QString& text) {
    return dialogs().messageBox(text, Buttons::OK, QString::fromLatin1(kPwdProgramTitle));
}

int16_t PasswordCatalog(FileInfo& fi) { return FillFromCatalog(fi, SayPwd) ? 0 : 1; }

uint8_t SyncLoginPassword(const QString& password) {
    MessageRecord m;
    m.SubCode = QStringLiteral("01");
    return static_cast<uint8_t>(Trapped(m, "601:24", trap::silent(), [&]() -> int16_t {
        FileInfo fi;
        fi.CatalogIndex = 1;
        // A failed lookup returns 1 here, before anything is written.
        if (PasswordCatalog(fi) != 0) return 1;
        MasterRecord source;
        source.setAccessPassword(password);
        // Reads record 78, puts only the password field in and writes it back.
        return WriteMasterField(fi, source, 0);
    }));
}
