#pragma once
// Windows paths of the data files ("C:\quenbar\dba\fat\classv1.dat", "\quenbar\dba\cls", a
// drive letter from a list record) mapped to host paths: drive X is the folder "x" under the
// drives root. A path never leaves its drive.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace plat {

// The drives root when the command line names none (see commandline.h): $KOLVATRA_DRIVES,
// else $XDG_DATA_HOME/kolvatra/drives.
QString defaultDrivesRoot(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
void setDrivesRoot(const QString& hostDir);
QString drivesRoot();

// The program's current drive ("C:") and folder ("C:\"); values of ours, never the process's.
void setCurrentDrive(const QString& drive);
QString currentDrive();
void setCurrentFolder(const QString& windowsFolder);
QString currentFolder();

struct HostPath {
    bool ok = false;
    QString path;   // host path; existing parts matched without regard to case
    QString error;  // why the path was refused
};

// The words a path refused for leading out of its drive (through a link) begins with.
inline constexpr char kOutsideDrive[] = "The path leads outside its drive: ";

// Resolves a Windows path. A drive-less path uses the current drive, a relative one the
// current folder. ".." and control characters are refused. Wildcards are kept as given in the last part.
HostPath resolve(const QString& windowsPath);
// The resolved host path, or an empty text when the path was refused.
QString hostPath(const QString& windowsPath);
// A text for the user with every host path under the drives root named as the Windows path
// the user knows ("<root>/c/quenbar/x.dat" becomes "C:\quenbar\x.dat"); the rest unchanged.
QString windowsNames(const QString& text);

// A text holding a character below 32 (NUL, tab, line breaks): no part of a path.
bool hasControlCharacters(const QString& text);
// A name typed by a user or read from upload text that becomes one folder or file name:
// no separators, no "." or "..", no drive colon, no control characters, not blank.
bool isSafeName(const QString& name);
QString unsafeNameMessage(const QString& name);
// A name that becomes a folder of the data tree (a class's, subject's or lesson's): a safe name
// with no * or ? either, which the file look-ups would take as wildcards. The list forms, UPLOAD
// DATA's subject names and the subject folders' look-up keep to this one rule.
bool isFolderName(const QString& name);

// "C" or "c:" or "C:\" -> "C:"; empty when it is not a drive letter.
QString normalDrive(const QString& text);

bool hasWildcards(const QString& s);
// Host files (normal files only) matching the resolved path, whose last part may hold * and ?.
QStringList matchingFiles(const QString& windowsPath);
} // namespace plat
