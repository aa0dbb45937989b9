/*
 * Builds the paths of a class, subject, lesson or menu set from its list record and its shown item
 * text, and makes the folders that are not there. Codes and drives go through oneName and
 * dataRoot, which fail on unusable text; the Trapped bodies turn that into a result, while
 * MissingClassFolder catches it itself. Each level builds on its parent, so a class comes before
 * its subjects, and those before their lessons and menus. A folder that could not be made is
 * mostly noted in `opened` while the result stays 0; MakeClassFolders and MakeMenuFolder report it
 * in their result.
 */
#include "foldertrees.h"

#include "classtree.h"
#include "itemtext.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

using namespace plat;

namespace {
constexpr const char* kLoc = "com1:07";
constexpr int kMediaFolders = 12;

// A blank drive passes and gives "\quenbar" without a drive; any other text must be one
// normalDrive accepts, so "C:" gives "C:\quenbar".
QString dataRoot(const QString& drive) {
    const QString d = trimBlanks(drive);
    if (!d.isEmpty() && normalDrive(d).isEmpty()) fail(QStringLiteral("Unusable drive \"%1\"").arg(d));
    return d + QStringLiteral("\\quenbar");
}

// Fails instead of returning a bad code, so no path is ever put together from one.
QString oneName(const QString& raw) {
    const QString c = trimField(raw);
    if (!isSafeName(c)) fail(QStringLiteral("Unusable code \"%1\"").arg(c));
    return c;
}

// The shown part of an item text: set, ". " and name, without the blanks and the row.
QString shownPart(const QString& item) {
    // The five characters cut are the row and the blanks before it: with row "12" three blanks go
    // too, with row "3" four. The outer trim takes the remaining blanks, so this relies on the
    // wide gap IndexedItem leaves.
    const QString t = trimBlanks(item);
    return trimBlanks(leftStr(t, static_cast<int>(t.size()) - 5));
}

void note(FileList& opened, const QString& path) { AddToFileList(opened, path); }

// Makes the media folder at parent\names... when it is not there; a name that is not one
// folder name, or a folder that cannot be made, is noted instead.
void makeMediaTarget(FileList& opened, const QString& parent, const QStringList& names) {
    const QString target = parent + u'\\' + names.join(u'\\');
    // The names are checked one by one before use, since in the joined path a separator inside a
    // name would look like one more level.
    for (const QString& n : names)
        if (!isSafeName(n)) {
            note(opened, target);
            return;
        }
    if (FileMissing(target) && MakeFolder(target) != 0) note(opened, target);
}

QString classDrive(const QString& classItem) { return ReadClassPlace(BookItem::from(classItem)).Drive; }

// A class set's folders of the data tree, in the order they are made: from the data root down
// to the class, its headings and its set folder.
QStringList classFolders(const ListRecord& r) {
    // With code "AB", set 1 and drive "C:" the last folder is C:\quenbar\dba\cls\AB\01AB. The
    // order matters to MakeClassFolders, whose mkdir makes one level at a time and needs the
    // parent there.
    const QString code = oneName(r.Code);
    const QString root = dataRoot(trimField(r.Drive));
    const QString classFolder = root + QStringLiteral("\\dba\\cls\\") + code;
    return {root, root + QStringLiteral("\\dba"), root + QStringLiteral("\\dba\\cls"), classFolder,
            classFolder + QStringLiteral("\\qahdgs"), classFolder + u'\\' + TwoDigits(r.SetNo) + code};
}

// A data-tree folder is only built on a known parent: an empty one would land at the drive's root.
QString parentFolder(const FileInfo& fi) {
    const QString f = trimBlanks(fi.Folder);
    if (f.isEmpty()) fail(QStringLiteral("No parent folder"));
    return f;
}
} // namespace

// Each name carries its leading backslash, so callers append it straight to the data root.
// kMediaFolders must stay equal to the length of this table, as it is the only bound on the index.
QString MediaFolderName(int16_t n) {
    static const char* const names[] = {"\\1Audios", "\\2Docs",   "\\3Pictures", "\\4Tables",
                                        "\\5Videos", "\\6Tavrin", "\\7Grammar",  "\\8QVX",
                                        "\\9Mydata", "\\10Notes", "\\11Papers",  "\\12SGuest"};
    if (n < 1 || n > kMediaFolders) return {};
    return QString::fromLatin1(names[n - 1]);
}

int16_t MakeClassFolders(const ListRecord& r, QString* why, bool* madeAny) {
    // Set before the trapped part, so the caller has a value on failure too. It stays true when
    // one folder was made and a later one failed.
    if (madeAny) *madeAny = false;
    MessageRecord m;
    const int16_t result = Trapped(m, kLoc, trap::silent(), [&]() -> int16_t {
        // Each folder that is not there yet, so a class left without some of them (a full disk,
        // the program ended mid-way) is made whole by the next add.
        for (const QString& folder : classFolders(r)) {
            const HostPath hp = resolve(folder);
            if (!hp.ok) fail(QStringLiteral("%1: %2").arg(folder, hp.error));
            // A plain file of the same name is no folder: it goes on to mkdir, which refuses it,
            // and the reason reaches `why`.
            if (QFileInfo(hp.path).isDir()) continue;
            if (::mkdir(QFile::encodeName(hp.path).constData(), 0777) != 0)
                fail(QStringLiteral("%1: %2").arg(folder, systemErrorText(errno)));
            if (madeAny) *madeAny = true;
        }
        return 0;
    });
    if (result != 0 && why) *why = m.MessageText;
    return result;
}

QString MissingClassFolder(const ListRecord& r) {
    try {
        for (const QString& folder : classFolders(r)) {
            const HostPath hp = resolve(folder);
            // A path that cannot be resolved on this machine counts as missing, just like one that
            // resolves to no folder.
            if (!hp.ok || !QFileInfo(hp.path).isDir()) return folder;
        }
    } catch (const RoutineFailure&) {
        // A record that names no usable folder has none to miss; its add says why.
    }
    return {};
}

QString ClassFoldersMissing(const QString& classItem) {
    const BookItem cls = BookItem::from(classItem);
    const QString path = QString::fromLatin1(kClassListPath);
    // Rows 1 to 52 are the class rows themselves; an item outside them, or without a set, names no
    // class and gives no message.
    if (cls.Row < 1 || cls.Row > 52 || cls.Set < 1 || FileMissing(path)) return {};
    RecordFile f;
    if (!f.open(path, ListRecord::kLength, RecordFile::NoCreate)) return {};
    // The set's own record: the row's for set 1, else the one appended for it, looked for among
    // the whole records (no count is taken: a damaged list is said where it is listed).
    std::optional<ListRecord> set;
    // Keeps the record in `set` when it is the wanted one and in use, and tells whether it was
    // found. Both the direct read and the scan below rely on it.
    const auto inUse = [&](const QByteArray& b) {
        const ListRecord r = ListRecord::decode(b);
        if (r.ParentRow == cls.Row && r.SetNo == cls.Set && r.Selected == 1) set = r;
        return set.has_value();
    };
    QByteArray b;
    if (cls.Set == 1) {
        if (!f.read(cls.Row, b) || !inUse(b)) return {};
    } else {
        // Further sets lie after the 52 fixed rows: for row 3, set 2 the scan runs from record 53
        // until ParentRow 3 with SetNo 2 turns up. An unreadable record ends it as well, and then
        // nothing is said.
        for (int64_t n = 53; n <= f.wholeRecords(); ++n)
            if (!f.read(n, b) || inUse(b)) break;
        if (!set) return {};
    }
    f.close();
    const QString missing = MissingClassFolder(*set);
    if (missing.isEmpty()) return {};
    const QString name = trimField(set->Name);
    // The message needs both forms: "2. 1st Class" says which set is meant, while the plain "1st
    // Class" is the row to click.
    QString shown = name;
    NumberedItem(shown, set->SetNo);
    return QStringLiteral("%1 is in use without its folder %2: its subjects, lessons and books can't be listed or saved. "
                          "To make its missing folders, choose Add/Remove in the Class box, click %3 and ADD.")
        .arg(shown, missing, name);
}

int16_t MakeClassMediaFolders(FileList& opened, const ListRecord& r, const QString& classText) {
    return Trapped(kLoc, trap::box(QStringLiteral("Can Not make Class media Folders")), [&]() -> int16_t {
        const QString root = dataRoot(trimField(r.Drive));
        const QString name = trimBlanks(classText);
        for (int16_t i = 1; i <= kMediaFolders; ++i) {
            const QString media = root + MediaFolderName(i);
            // The result is not looked at here; what gets noted is the class folder below it, when
            // that cannot be made.
            MakeFolder(media);
            makeMediaTarget(opened, media, {name});
        }
        return 0;
    });
}

int16_t MakeSubjectFolder(FileList& opened, const SubjectListRecord& r, const QString& classItem) {
    FileInfo subjects;
    SubjectListFile(classItem, subjects);
    return MakeSubjectFolder(opened, r, subjects);
}

int16_t MakeSubjectFolder(FileList& opened, const SubjectListRecord& r, const FileInfo& subjects) {
    return Trapped(kLoc, trap::silent(), [&]() -> int16_t {
        // Works on a copy, as the caller's FileInfo still describes the subject list.
        FileInfo fi = subjects;
        const QString code = oneName(r.FolderCode);
        fi.Folder = parentFolder(fi) + u'\\' + code;
        // The code folder is shared by the sets of a subject, so its result is not looked at. Set
        // 2 of code "EN" goes in EN\02EN, and only that set folder decides whether a failure is
        // noted.
        MakeFolder(fi.Folder);
        fi.Folder += u'\\' + TwoDigits(r.SetNo) + code;
        if (MakeFolder(fi.Folder) != 0) {
            fi.FullPath = QStringLiteral("Not made Folder(") + fi.Folder;
            AddToFileList(opened, fi);
        }
        return 0;
    });
}

int16_t MakeSubjectMediaFolders(FileList& opened, const QString& classItem, const QString& subjectText) {
    return MakeSubjectMediaFolders(opened, ReadClassPlace(BookItem::from(classItem)), classItem, subjectText);
}

int16_t MakeSubjectMediaFolders(FileList& opened, const ClassPlace& cls, const QString& classItem, const QString& subjectText) {
    return Trapped(kLoc, trap::box(QStringLiteral("Can Not make Subject media Folders")), [&]() -> int16_t {
        // The class item still carries its row and must be cut; subjectText has none and is just
        // trimmed.
        const QString classPart = shownPart(classItem);
        const QString root = dataRoot(cls.Drive);
        for (int16_t i = 1; i <= kMediaFolders; ++i)
            makeMediaTarget(opened, root + MediaFolderName(i), {classPart, trimBlanks(subjectText)});
        return 0;
    });
}

int16_t MakeLessonFolder(FileList& opened, const SubjectListRecord& r, FileInfo& fi, const QString&) {
    return Trapped(kLoc, trap::silent(), [&]() -> int16_t {
        QString code, name;
        // The folder is named by the code looked up for the record's ParentRow, not by a code in
        // the record. There is no set level here, and fi.FullPath keeps the folder's path for the
        // caller.
        GetLessonCode(r.ParentRow, code, name);
        fi.FullPath = parentFolder(fi) + u'\\' + oneName(code);
        if (MakeFolder(fi.FullPath) != 0) AddToFileList(opened, fi);
        return 0;
    });
}

int16_t MakeLessonMediaFolders(FileList& opened, const QString& classItem, const QString& subjectItem,
                               const QString& lessonText) {
    return MakeLessonMediaFolders(opened, ReadClassPlace(BookItem::from(classItem)), classItem, subjectItem,
                                  lessonText);
}

int16_t MakeLessonMediaFolders(FileList& opened, const ClassPlace& cls, const QString& classItem, const QString& subjectItem,
                               const QString& lessonText) {
    return Trapped(kLoc, trap::box(QStringLiteral("Can Not make Lesson media Folders")), [&]() -> int16_t {
        const QString root = dataRoot(cls.Drive);
        const QString classPart = shownPart(classItem);
        const QString subjectPart = shownPart(subjectItem);
        // Three levels down, as in C:\quenbar\1Audios\1. 1st Class\1. English\1. Lesson 1.
        for (int16_t i = 1; i <= kMediaFolders; ++i)
            makeMediaTarget(opened, root + MediaFolderName(i), {classPart, subjectPart, trimBlanks(lessonText)});
        return 0;
    });
}

int16_t MakeMenuFolder(FileList& opened, int16_t menuRow, int16_t setNo, const QString&, FileInfo& fi) {
    return Trapped(kLoc, trap::silent(), [&]() -> int16_t {
        // Refused before any path is built, because the set is the two-digit start of the folder
        // name.
        if (RefuseSetAbove99(setNo)) return 1;
        QString code, name;
        GetMenuName(menuRow, code, name);
        fi.SecondPath = parentFolder(fi) + u'\\' + TwoDigits(setNo) + oneName(code);
        if (MakeFolder(fi.SecondPath) == 0) return 0;
        // FullPath is replaced only on failure, so that the noted entry shows the folder; after
        // success the caller finds the folder in SecondPath.
        fi.FullPath = trimBlanks(fi.SecondPath);
        AddToFileList(opened, fi);
        return 1;
    });
}

int16_t MediaFolderOf(int16_t kind, const QString& drive, const QStringList& names, QString& out) {
    return Trapped(kLoc, trap::silent(), [&]() -> int16_t {
        const bool known = kind >= 48 && kind <= 52;
        bool safe = true;
        for (const QString& n : names) safe = safe && isSafeName(n);
        if (!known || !safe) {
            out = QStringLiteral("NotFound");
            return 1;
        }
        // Kind 48 less 47 is media folder 1, "\1Audios", and kind 52 is folder 5, "\5Videos".
        // Nothing is made here, and an unusable drive fails before `out` is set.
        out = dataRoot(drive) + MediaFolderName(static_cast<int16_t>(kind - 47)) + u'\\' + names.join(u'\\');
        return 0;
    });
}

int16_t MediaKindFolder(int16_t kind, const QString& classItem, const QString& subjectItem,
                        const QString& lessonItem, QString& out) {
    return Trapped(kLoc, trap::silent(), [&]() -> int16_t {
        const QString drive = classDrive(classItem);
        // Cut the same way as when the media folders were made, so that both arrive at the same
        // path.
        return MediaFolderOf(kind, drive, {shownPart(classItem), shownPart(subjectItem), shownPart(lessonItem)}, out);
    });
}
