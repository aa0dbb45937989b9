/*
 * Turns the items chosen for a class, subject and lesson into two kinds of text: a media folder
 * path and a page code. MediaFolderPath reads the class record, looks up the subject name and then
 * the lesson name through nameInList, rewrites the items as folder names and hands them to
 * MediaFolderOf. MakeBookPageCode looks up no names and joins the set and row digits of the
 * selection with a number. List files read on the way are noted in the caller's FileList.
 */
#include "bookmedia.h"

#include "lists/classtree.h"
#include "lists/foldertrees.h"
#include "lists/itemtext.h"
#include "lists/listdamage.h"
#include "lists/listrecords.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <optional>

using namespace plat;

namespace {
constexpr int kDefaultRows = 52;

// The name of the first of records 1..52 whose parent row is row; none when the list is
// missing or holds none.
std::optional<QString> nameInList(FileList& opened, FileInfo& fi, int16_t row, bool countFirst, QString* damage = nullptr) {
    // A list that is not on disk is no error here: the callers then keep the name they were given.
    if (FileMissing(fi.FullPath)) return std::nullopt;
    AddToFileList(opened, fi);
    RecordFile f;
    // The lessons list (countFirst) is opened with the fixed record length, the subjects list with
    // the length its FileInfo carries.
    if (!f.open(fi.FullPath, countFirst ? SubjectListRecord::kLength : fi.RecordLength, RecordFile::NoCreate))
        fail(f.error());
    QByteArray rec;
    if (!f.read(1, rec)) fail(f.error());
    if (countFirst) {
        const HeaderRead head = readHeader(f, kCountedListHeader);
        if (!head.ok()) {
            // No name is read from it, and no folder named without one.
            say(head.damage() + QStringLiteral(".\r\nNo media folder is named from it. Saving the list writes it anew."));
            if (damage) *damage = head.damage();
            fail(head.damage());
        }
        if (head.header()->count() == 0) return std::nullopt;
    }
    for (int n = 1; n <= kDefaultRows; ++n) {
        // A row that can't be read ends the search as an error, which callers can tell from a name
        // not found.
        if (!f.read(n, rec)) fail(f.error());
        const SubjectListRecord r = SubjectListRecord::decode(rec);
        if (r.ParentRow == row) return trimField(r.Name);
    }
    return std::nullopt;
}

// "<set>. <name>" from an item's first two characters and a name.
QString folderName(const QString& item, const QString& name) {
    // A set "01" is joined with ". " and gives "01. English"; a set "1." already holds its dot and
    // takes a blank, giving "1. English".
    const QString set = leftStr(item, 2);
    const QString joint = midStr(set, 2, 1) == u"." ? QStringLiteral(" ") : QStringLiteral(". ");
    return set + joint + trimBlanks(name);
}

// The row number an item ends in: "007" gives 7. The callers match it against ParentRow, so they
// need the item as listed, not its folder name.
int16_t lastThree(const QString& item) {
    const std::optional<int16_t> n = toInt16(Val(rightStr(item, 3)));
    if (!n) fail();
    return *n;
}

// Set and row digits of one item: a set "1." becomes "01", and row 3 then gives "0103". An item
// not chosen gives just "00".
QString codePart(const QString& item) {
    if (item.isEmpty()) return QStringLiteral("00");
    QString part = leftStr(item, 2);
    if (midStr(part, 2, 1) == u".") part = QStringLiteral("0") + leftStr(part, 1);
    return part + TwoDigits(ItemRow(item));
}
} // namespace

int16_t ClipPlaceholder(int16_t& kind, uint8_t wantName, uint8_t& isMedia, QString& name) {
    static const char* const names[] = {"xxxxxxxx.wav", "xxxxxxxx.pdf", "xxxxxxxx.jpg", "xxxxxxxx.xls", "xxxxxxxx.avi"};
    isMedia = 0;
    // The table starts at kind 48, so kind 50 takes the third name. Outside 48 to 52 the name
    // stays untouched.
    if (kind >= 48 && kind <= 52) {
        isMedia = 1;
        if (wantName == 1) name = QString::fromLatin1(names[kind - 48]);
    }
    return 0;
}

int16_t GetSubjectName(FileList& opened, const QString& classItem, const QString& subjectItem, QString& name) {
    return Trapped("1204:31", trap::silent(), [&]() -> int16_t {
        const int16_t row = lastThree(subjectItem);
        FileInfo fi;
        SubjectListFile(classItem, fi);
        if (const std::optional<QString> found = nameInList(opened, fi, row, false)) name = *found;
        return 0;
    });
}

int16_t GetLessonName(FileList& opened, const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                      QString& name, QString* damage) {
    return Trapped("1204:32", trap::silent(), [&]() -> int16_t {
        const int16_t row = lastThree(lessonItem);
        FileInfo fi;
        SubjectListFile(classItem, fi);
        // The same FileInfo is filled for the class's subjects list first and then passed on to be
        // turned to the subject's lessons list.
        LessonListFile(subjectItem, fi);
        if (const std::optional<QString> found = nameInList(opened, fi, row, true, damage)) name = *found;
        return 0;
    });
}

int16_t MediaFolderPath(FileList& opened, int16_t kind, QString& classItem, QString& subjectItem, QString& lessonItem,
                        QString& folder, QString* damage) {
    return Trapped("com1:07", trap::silent(), [&]() -> int16_t {
        QString code, drive;
        GetClassRecord(classItem, code, drive);
        QString subjectName, lessonName;
        GetSubjectName(opened, classItem, subjectItem, subjectName);
        // A lesson's name not read (its list damaged, said) names no folder: never "01. " for one.
        if (GetLessonName(opened, classItem, subjectItem, lessonItem, lessonName, damage) != 0) return 1;
        // The items are overwritten from here on, so the lookups above, which read the row digits
        // at their ends, have to come first.
        QString classFolder = classItem;
        DropLastTwo(classFolder);
        classItem = trimBlanks(classFolder);
        subjectItem = folderName(subjectItem, subjectName);
        lessonItem = folderName(lessonItem, lessonName);
        QString out;
        const int16_t result = MediaFolderOf(kind, trimBlanks(drive),
                                             {trimBlanks(classItem), trimBlanks(subjectItem), trimBlanks(lessonItem)}, out);
        folder = result == 0 ? out + u'\\' : out;
        return result;
    });
}

int16_t MakeBookPageCode(const SelectionModel& chosen, int32_t number, QString& code) {
    return Trapped("1203:01", trap::silent(), [&]() -> int16_t {
        SelectionRecord s;
        // No class chosen: "Enter Class" was said, and there is no page to name.
        if (GetBookSelection(s, chosen) != 0) return 1;
        QString out;
        for (const QString& item : {s.Class, s.Subject, s.Lesson, s.Menu}) out += codePart(item) + u':';
        QString last = TwoDigits(number);
        // Pads on the left to four digits: "07" becomes "0007", while 12345 keeps its five digits.
        if (last.size() < 4) last = last.rightJustified(4, u'0');
        code = trimBlanks(out + last);
        return 0;
    });
}
