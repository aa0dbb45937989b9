/*
 * Prepares a drives root for first use and words the message shown when the settings file is
 * missing. InstallData first walks the folder list, then builds the starting settings records in
 * memory and writes them to disk in one step. A folder that fails doesn't stop the run: the
 * problem goes into the report, and the remaining folders and the settings file are still tried.
 * Windows paths are turned into host paths by resolve before the disk is touched, while the report
 * lists what was made or kept under its Windows path.
 */
#include "minstall.h"

#include "mcomdba.h"
#include "mdatafile.h"
#include "msettings.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace plat;

namespace {
// Colours are laid out as 0x00BBGGRR, with red in the lowest byte: 0x000000FF is red and
// 0x00FF0000 is blue.
constexpr int32_t kWhite = 0x00FFFFFF, kBlack = 0, kRed = 0x000000FF, kGreen = 0x00008000,
                  kBlue = 0x00FF0000, kCyan = 0x00FFFF00;

// Only font and size have a value that leaves the default alone. Text, bold, colours and border
// are applied as given, so an empty text blanks the record's text.
struct Look {
    int recNo;
    const char* text;
    const char* font;  // nullptr: the default font
    float size;        // 0: the default size
    bool bold;
    int32_t fore, back;
    int16_t border;
};
// The texts and looks the screens are designed with; every other record starts at the
// defaults of InitFormatRecord.
constexpr Look kLooks[] = {
    {79, "STUDENTS", "Times New Roman", 18.0f, true, kGreen, kWhite, 1},  // home screen's user name
    {81, "", nullptr, 0, false, kBlack, kCyan, 0},                        // the dictionary form
    {82, "?", nullptr, 0, false, kRed, kWhite, 0},                        // its letter box
    {121, "NAME OF THE EXAM", "Times New Roman", 15.75f, false, kBlack, kWhite, 0},
    {122, "", "Times New Roman", 14.25f, false, kBlue, kWhite, 0},        // question paper title
    {123, "", "Times New Roman", 14.25f, true, kWhite, kBlue, 0},         // answer paper title
};

QString settingsPath() { return QString::fromLatin1(FileCatalog(1).path); }

// Makes a host folder with its missing parents. On failure, the first folder that could not be
// made and the system's reason: a drives root that can't be written is one line, not one for
// each folder below it.
bool makeHostFolder(const QString& path, QString* firstMissing, QString* why) {
    if (QDir().mkpath(path)) return true;
    // Rebuilds the path one part at a time. For "/srv/drives" the parts are "", "srv" and
    // "drives": the empty one gives "/", then come "/srv" and "/srv/drives".
    QString walk;
    for (const QString& part : QDir::cleanPath(path).split(u'/')) {
        walk = walk.isEmpty() && part.isEmpty() ? QStringLiteral("/") : walk.endsWith(u'/') ? walk + part : walk + u'/' + part;
        if (part.isEmpty() || QFileInfo(walk).isDir()) continue;
        *firstMissing = walk;
        if (QFileInfo::exists(walk)) {
            *why = QStringLiteral("a file stands there");
        } else {
            // mkpath answers only true or false, so this one folder is tried again with mkdir to
            // get the system's errno. If it succeeds this time, the folder stays but the call
            // still reports failure.
            errno = 0;
            const QByteArray local = QFile::encodeName(walk);
            *why = ::mkdir(local.constData(), 0777) == 0 ? QStringLiteral("it went away while being made")
                                                          : QString::fromLocal8Bit(strerror(errno));
        }
        return false;
    }
    *firstMissing = path;
    *why = QStringLiteral("unknown reason");
    // Reached when the walk finds each part to be a folder although mkpath had just failed.
    return false;
}
} // namespace

// The number, dot and blank take 4 of the 15 characters, leaving 11 for the name: "04.
// Mathematics" fills its slot exactly. Slot n starts at offset 15 * (n - 1), so "13. Messages"
// starts at 180, and reordering the names renumbers them.
QString DefaultSubjectNames() {
    static const char* const names[] = {"English", "Telugu",  "Hindi",   "Mathematics", "Science", "Social",  "Subjec0",
                                        "Subjec1", "Subjec2", "Subjec3", "Subjec4",     "Subjec5", "Messages"};
    QString text;
    int n = 0;
    for (const char* name : names)
        text += fixedWidth(twoDigits(++n) + QStringLiteral(". ") + QString::fromLatin1(name), kSubjectNameWidth);
    return fixedWidth(text, FormatRecord::kTextWidth);
}

// A child listed before its parent would still be made, since missing parents are made with it,
// but the parent would then be found in place and left out of the report's made list.
QStringList InstalledFolders() {
    return {
        QStringLiteral("C:\\quenbar"),
        QStringLiteral("C:\\quenbar\\dba"),
        QStringLiteral("C:\\quenbar\\dba\\fat"),
        QStringLiteral("C:\\quenbar\\dba\\fat\\master"),
        QStringLiteral("C:\\quenbar\\dba\\cls"),
        QStringLiteral("C:\\quenbar\\dba\\dic"),
        QStringLiteral("C:\\quenbar\\dba\\dic\\tdic"),
        QStringLiteral("C:\\quenbar\\dba\\dic\\zzz"),
        QStringLiteral("C:\\quenbar\\dba\\dic\\pdic"),
        QStringLiteral("C:\\quenbar\\dba\\dic\\pdic\\pron"),
        QStringLiteral("C:\\quenbar\\e-dba"),
        QStringLiteral("C:\\quenbar\\e-dba\\fat"),
        QStringLiteral("C:\\quenbar\\e-dba\\live"),
        QStringLiteral("C:\\quenbar\\e-dba\\live\\cls"),
        QStringLiteral("C:\\quenbar\\e-dba\\live\\dic"),
        QStringLiteral("C:\\quenbar\\e-dba\\backup"),
        QStringLiteral("C:\\quenbar\\e-dba\\demo"),
        QStringLiteral("C:\\quenbar\\books"),
        QStringLiteral("C:\\quenbar\\books\\pic"),
        QStringLiteral("C:\\quenbar\\2Docs"),
        QStringLiteral("C:\\quenbar\\2Docs\\Dictionary"),
        QStringLiteral("C:\\quenbar\\3Pictures"),
        // The one folder the DOCUMENTS window saves into.
        QStringLiteral("C:\\e-folder"),
        QStringLiteral("C:\\e-folder\\Formats"),
    };
}

QList<QByteArray> InitialSettingsRecords() {
    QList<QByteArray> out;
    for (int n = 1; n <= kSettingsRecords; ++n) {
        FormatRecord r;
        InitFormatRecord(r);
        r.RecNo = static_cast<int16_t>(n);
        r.ChangeKind = r.RecNo;  // on disk the change kind holds the record's number
        // The prefix takes 14 characters, so it lies within the 28 that DataPathPrefix reads, and
        // the padding after it is trimmed off there.
        if (n == 1) r.Text = fixedWidth(QString::fromLatin1(kDefaultDataPrefix), FormatRecord::kTextWidth);
        if (n == kSubjectNamesRecord) r.Text = DefaultSubjectNames();
        for (const Look& l : kLooks) {
            if (l.recNo != n) continue;
            r.Text = fixedWidth(QString::fromLatin1(l.text), FormatRecord::kTextWidth);
            if (l.font) r.FontName = fixedWidth(QString::fromLatin1(l.font), FormatRecord::kFontNameWidth);
            if (l.size > 0) r.FontSize = l.size;
            // True is stored as -1, as in a Visual Basic Boolean.
            r.Bold = l.bold ? -1 : 0;
            r.ForeColor = l.fore;
            r.BackColor = l.back;
            r.Border = l.border;
        }
        QByteArray bytes = r.encode();
        // The password and protection flag are set on the encoded bytes, not on r, so this must
        // follow encode: encoding r again would lose them.
        if (n == MasterRecord::kRecordNumber) {
            MasterRecord mr;
            mr.bytes = bytes;
            mr.setAccessPassword(QString());
            mr.setProtectionFlag(QStringLiteral("0"));
            bytes = mr.bytes;
        }
        out << bytes;
    }
    return out;
}

InstallReport InstallData() {
    InstallReport rep;
    for (const QString& folder : InstalledFolders()) {
        const HostPath hp = resolve(folder);
        if (!hp.ok) { rep.ok = false; rep.problems << hp.error; continue; }
        // A folder already there is passed over without an entry in the report.
        if (QFileInfo(hp.path).isDir()) continue;
        QString failed, why;
        if (makeHostFolder(hp.path, &failed, &why)) {
            rep.made << folder;
            continue;
        }
        rep.ok = false;
        // Both values go in through one arg call, so a folder name that itself holds "%2" is not
        // filled in by the second.
        const QString problem = QStringLiteral("Cannot make the folder %1: %2").arg(failed, why);
        // Folders that fail at the same missing parent give the same text, since makeHostFolder
        // names the first folder it couldn't make; comparing the texts keeps one line for them
        // all.
        if (!rep.problems.contains(problem)) rep.problems << problem;
    }

    const QString path = settingsPath();
    const HostPath hp = resolve(path);
    if (!hp.ok) { rep.ok = false; rep.problems << hp.error; return rep; }
    const QFileInfo existing(hp.path);
    // Tested before exists(), which is true for a folder as well and would report it as a kept
    // settings file.
    if (existing.isDir()) {
        rep.ok = false;
        rep.problems << QStringLiteral("A folder stands where the settings file belongs: %1").arg(hp.path);
        return rep;
    }
    // exists() follows a link and is false when the target is gone, so a link is also tested for
    // by itself: a dangling one counts as kept and nothing is written in its place.
    if (existing.exists() || existing.isSymLink()) {
        rep.kept << path;
        return rep;
    }
    // Written whole or not at all, so that an interrupted run leaves no half file that a later
    // run would keep.
    QByteArray bytes;
    // Each record is brought to exactly kLength bytes, so record n starts at (n - 1) * kLength;
    // one of another length would shift all those after it.
    for (const QByteArray& r : InitialSettingsRecords()) bytes += fitted(r, FormatRecord::kLength);
    QString why;
    if (!writeWholeHostFile(Unshown::WholeFile, hp.path, bytes, &why, RecordFile::OwnerOnly)) {
        rep.ok = false;
        rep.problems << QStringLiteral("Cannot write %1: %2").arg(hp.path, why);
        return rep;
    }
    rep.made << path;
    return rep;
}

// The headline stands alone when the data folder exists without its settings file, or when its
// path can't be resolved.
QString MissingSettingsMessage(const QString& headline) {
    QString text = headline;
    const HostPath data = resolve(QStringLiteral("C:\\quenbar"));
    if (data.ok && !QFileInfo(data.path).isDir())
        text += QStringLiteral("\n\nThe suite's data was looked for in %1, which has not been prepared. "
                               "kolvatra-setup prepares it: kolvatra-setup --drives %2")
                    .arg(QDir::toNativeSeparators(data.path), drivesRoot());
    return text;
}
