#include "passwords.h"

#include "mcomdba.h"
#include "platform/drivepaths.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

using namespace plat;

namespace {
// Nothing at all stands at the settings file's path, as far as the system can tell.
bool settingsSurelyAbsent(const QString& windowsPath) {
    const HostPath hp = resolve(windowsPath);
    if (!hp.ok) return false;
    struct stat st {};
    if (::stat(QFile::encodeName(hp.path).constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    return false;
}
} // namespace

ProtectionState ReadProtectionState() {
    ProtectionState s;
    FileInfo fi;
    fi.CatalogIndex = 1;
    if (PopFileData(fi) != 0) {
        // Something the path rule refuses (a link out of its drive), something there that is no
        // file (a folder, a pipe) or a folder that can't be searched: there, or maybe there, yet
        // not readable.
        if (!fi.FullPath.isEmpty() && !settingsSurelyAbsent(fi.FullPath)) {
            s.fileFound = s.unreadable = true;
            s.error = QStringLiteral("The settings file %1 can't be read.").arg(fi.FullPath);
        }
        return s;
    }
    s.fileFound = true;
    MasterRecord mr;
    const bool read = ReadMasterRecord(fi, mr) == 0;
    if (!read || !mr.flagHeld()) {
        // Cut before the flag or the password, or a record 78 that is not its own (zeros, stray
        // bytes): damage, and taken as on, never as off.
        s.unreadable = true;
        s.error = mr.fromFile ? MasterDamageMessage(fi.FullPath, mr) : QString();
        if (s.error.isEmpty()) s.error = QStringLiteral("The settings file %1 can't be read.").arg(fi.FullPath);
        return s;
    }
    s.recordRead = true;
    s.on = mr.protectionOn();
    if (!mr.flagSound()) {
        // A flag byte that is neither on nor off: taken as on, and said, so damage never opens
        // the suite unprotected.
        s.on = s.unreadable = true;
        s.error = MasterDamageMessage(fi.FullPath, mr);
    }
    return s;
}

bool PasswordMatches(const QString& stored, const QString& typed) {
    QString field = stored;
    field.replace(QChar(0), u' ');
    return trimBlanks(field) == trimBlanks(typed);
}

QString NewPasswordProblem(const QString& typed) {
    const QString pw = trimBlanks(typed);
    if (pw.isEmpty()) return QStringLiteral("The New Password can't be blank.");
    if (pw.size() > MasterRecord::kPasswordWidth)
        return QStringLiteral("The New Password can't be longer than %1 characters.").arg(MasterRecord::kPasswordWidth);
    // The field keeps one byte a character; anything else would come back as another character.
    if (!fitsAnsi(pw))
        return QStringLiteral("The New Password holds a character that can't be stored; use letters, digits and keyboard signs.");
    return {};
}
