#include "drivepaths.h"

#include "vbtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

namespace plat {
namespace {
QString g_root;
QString g_drive = QStringLiteral("C:");
QString g_folder = QStringLiteral("C:\\");

// Existing entry of dir whose name equals name without regard to case; exact match first.
QString matchEntry(const QString& dir, const QString& name) {
    QDir d(dir);
    if (!d.exists()) return name;
    if (QFileInfo::exists(d.filePath(name))) return name;
    const auto entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return name;
}

// Only * and ? are wildcards in a Windows file name ("[" is an ordinary character), and a
// trailing ".*" also matches a name without an extension, as "*.*" matches every file.
QString windowsWildcard(const QString& pattern) {
    QString body = pattern;
    const bool anyExtension = body.endsWith(QLatin1String(".*"));
    if (anyExtension) body.chop(2);
    QString re;
    for (const QChar c : body) {
        if (c == u'*') re += QLatin1String(".*");
        else if (c == u'?') re += u'.';
        else re += QRegularExpression::escape(QString(c));
    }
    if (anyExtension) re += QLatin1String("(\\..*)?");
    return QRegularExpression::anchoredPattern(re);
}

namespace fs = std::filesystem;

// Where a path really lands, links resolved, including a link that names a file not made yet
// (opening it would make that file); the parts that do not exist are taken as written.
fs::path realLocation(const fs::path& p, int depth = 0) {
    std::error_code ec;
    fs::path real = fs::canonical(p, ec);
    if (!ec) return real;
    const fs::path parent = p.parent_path(), name = p.filename();
    if (parent == p || name.empty()) return p.lexically_normal();
    const fs::path at = realLocation(parent, depth);
    if (name == "..") return at.parent_path();
    if (name == ".") return at;
    const fs::path candidate = at / name;
    if (depth < 40 && fs::is_symlink(fs::symlink_status(candidate, ec))) {
        const fs::path target = fs::read_symlink(candidate, ec);
        if (!ec) return realLocation(target.is_absolute() ? target : at / target, depth + 1);
    }
    return candidate;
}

// The host path stays inside its drive's folder once every link on the way is followed (the
// drive's folder may itself be a link to another disk).
bool staysInDrive(const QString& driveFolder, const QString& hostPath) {
    const fs::path drive = realLocation(fs::path(QFile::encodeName(driveFolder).toStdString()));
    const fs::path real = realLocation(fs::path(QFile::encodeName(hostPath).toStdString()));
    auto d = drive.begin(), r = real.begin();
    for (; d != drive.end(); ++d, ++r)
        if (r == real.end() || *r != *d) return false;
    return true;
}
} // namespace

QString defaultDrivesRoot(const QProcessEnvironment& env) {
    if (!env.value(QStringLiteral("KOLVATRA_DRIVES")).isEmpty())
        return QDir(env.value(QStringLiteral("KOLVATRA_DRIVES"))).absolutePath();
    QString xdg = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (xdg.isEmpty()) {
        // QDir::homePath(), but from the given environment.
        const QString home = env.value(QStringLiteral("HOME"));
        xdg = (home.isEmpty() ? QDir::rootPath() : QDir::cleanPath(home)) + QStringLiteral("/.local/share");
    }
    return QDir(xdg).absoluteFilePath(QStringLiteral("kolvatra/drives"));
}

void setDrivesRoot(const QString& hostDir) { g_root = QDir(hostDir).absolutePath(); }
QString drivesRoot() {
    if (g_root.isEmpty()) g_root = defaultDrivesRoot();
    return g_root;
}

QString normalDrive(const QString& text) {
    QString t = trimBlanks(text);
    if (t.endsWith(u'\\') || t.endsWith(u'/')) t.chop(1);
    if (t.endsWith(u':')) t.chop(1);
    if (t.size() != 1 || !t[0].isLetter() || t[0].unicode() > 127) return {};
    return t.toUpper() + u':';
}

void setCurrentDrive(const QString& drive) {
    const QString d = normalDrive(drive);
    if (!d.isEmpty()) g_drive = d;
}
QString currentDrive() { return g_drive; }
void setCurrentFolder(const QString& f) { g_folder = f; }
QString currentFolder() { return g_folder; }

bool hasWildcards(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }

bool hasControlCharacters(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 32; });
}

bool isSafeName(const QString& name) {
    const QString t = trimBlanks(name);
    if (t.isEmpty() || t == u"." || t == u"..") return false;
    return !(t.contains(u'\\') || t.contains(u'/') || t.contains(u':') || hasControlCharacters(t));
}

bool isFolderName(const QString& name) { return isSafeName(name) && !hasWildcards(name); }

QString unsafeNameMessage(const QString& name) {
    return QStringLiteral("The name \"%1\" cannot be used as a folder or file name.").arg(trimBlanks(name));
}

QString windowsNames(const QString& text) {
    const QString root = drivesRoot() + u'/';
    QString out = text;
    for (qsizetype at = out.indexOf(root); at >= 0; at = out.indexOf(root, at)) {
        const qsizetype drive = at + root.size();
        const bool letter = drive < out.size() && out[drive].isLetter() && out[drive].unicode() < 128 &&
                            (drive + 1 == out.size() || out[drive + 1] == u'/');
        if (!letter) {
            at = drive;
            continue;
        }
        // The path runs to the next colon (no Windows path holds one past its drive) or line end.
        qsizetype end = drive + 1;
        while (end < out.size() && out[end] != u':' && out[end] != u'\n') ++end;
        QString path = out.mid(drive + 1, end - drive - 1);
        path.replace(u'/', u'\\');
        const QString shown = out[drive].toUpper() + QStringLiteral(":") + (path.isEmpty() ? QStringLiteral("\\") : path);
        out.replace(at, end - at, shown);
        at += shown.size();
    }
    return out;
}

HostPath resolve(const QString& windowsPath) {
    HostPath r;
    QString p = trimBlanks(windowsPath);
    p.replace(u'/', u'\\');
    if (p.isEmpty()) { r.error = QStringLiteral("Empty path"); return r; }
    // The host would end the name at a NUL, and a line break or other code makes a name no one can type.
    if (hasControlCharacters(p)) {
        QString shown = trimBlanks(windowsPath);
        for (QChar& c : shown)
            if (c.unicode() < 32) c = u'?';
        r.error = QStringLiteral("The path holds a control character: %1").arg(shown);
        return r;
    }
    QString drive;
    if (p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128) {
        drive = p.left(2).toUpper();
        p = p.mid(2);
        if (!p.startsWith(u'\\')) {  // "C:name" is relative to the current folder of that drive
            QString base = g_folder;
            if (normalDrive(base.left(2)) == drive) base = base.mid(2);
            else base = QStringLiteral("\\");
            if (!base.endsWith(u'\\')) base += u'\\';
            p = base + p;
        }
    } else if (p.startsWith(u'\\')) {
        drive = g_drive;
    } else {
        QString base = g_folder;
        drive = normalDrive(base.left(2));
        if (drive.isEmpty()) { drive = g_drive; }
        else base = base.mid(2);
        if (!base.endsWith(u'\\')) base += u'\\';
        p = base + p;
    }
    if (p.contains(u':')) { r.error = QStringLiteral("Invalid path: %1").arg(windowsPath); return r; }
    QStringList parts = p.split(u'\\', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == u".." || trimBlanks(part) == u"..") {
            r.error = QStringLiteral("The path leaves its drive: %1").arg(windowsPath);
            return r;
        }
    }
    const bool wildLast = !parts.isEmpty() && hasWildcards(parts.last());
    const QString wild = wildLast ? parts.takeLast() : QString();
    parts.removeAll(QStringLiteral("."));
    // A path that exists as written is its own match: one test instead of one per part.
    const QString root = drivesRoot() + u'/' + drive.left(1).toLower();
    const QString exact = parts.isEmpty() ? root : root + u'/' + parts.join(u'/');
    QString driveFolder = root, host = exact;
    if (!QFileInfo::exists(exact)) {
        driveFolder = host = drivesRoot() + u'/' + matchEntry(drivesRoot(), drive.left(1).toLower());
        for (const QString& part : parts) host += u'/' + matchEntry(host, part);
    }
    // A link inside the drive that leads out of it would let a read or a save reach any file.
    if (!staysInDrive(driveFolder, host)) {
        r.error = QLatin1String(kOutsideDrive) + windowsPath;
        return r;
    }
    r.ok = true;
    r.path = wildLast ? host + u'/' + wild : host;
    return r;
}

QString hostPath(const QString& windowsPath) {
    HostPath r = resolve(windowsPath);
    return r.ok ? r.path : QString();
}

QStringList matchingFiles(const QString& windowsPath) {
    QStringList out;
    const HostPath r = resolve(windowsPath);
    if (!r.ok) return out;
    const QFileInfo fi(r.path);
    const QString pattern = fi.fileName();
    if (pattern.isEmpty()) return out;
    QDir dir = fi.dir();
    if (!dir.exists()) return out;
    if (!hasWildcards(pattern)) {
        if (fi.isFile() && !fi.isHidden()) out << fi.absoluteFilePath();
        return out;
    }
    const QRegularExpression re(windowsWildcard(pattern), QRegularExpression::CaseInsensitiveOption);
    const auto entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& e : entries)
        if (re.match(e.fileName()).hasMatch()) out << e.absoluteFilePath();
    return out;
}
} // namespace plat
