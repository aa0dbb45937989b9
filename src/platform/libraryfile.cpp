/*
 * Resolves a Windows path once, at construction, and sorts what stands there into a file, nothing
 * or a refusal; the getters then report that finding without looking again.
 */
#include "libraryfile.h"

#include "drivepaths.h"
#include "recordfile.h"
#include "vbtext.h"

#include <QFile>
#include <sys/stat.h>

namespace plat {
LibraryFile::LibraryFile(const QString& windowsPath) : m_windowsPath(trimBlanks(windowsPath)) {
    // A blank path stays Missing, with no host path and no refusal.
    if (m_windowsPath.isEmpty()) return;
    const HostPath hp = resolve(m_windowsPath);
    if (!hp.ok) {
        m_place = Place::Refused;
        m_refusal = hp.error;
        return;
    }
    m_host = hp.path;
    struct stat st {};
    // Followed through links: what a library would open.
    if (::stat(QFile::encodeName(hp.path).constData(), &st) != 0) return;
    if (S_ISREG(st.st_mode)) {
        m_place = Place::File;
        return;
    }
    m_place = Place::Refused;
    m_refusal = windowsNames(notAFileReason(hp.path));
}
} // namespace plat
