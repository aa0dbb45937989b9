/*
 * Keeps the list of regional languages in its file and carries a chosen language to the
 * dictionary's menu or the reader. LoadLanguages fills the form and remembers the bytes it showed;
 * SaveLanguages needs them to notice that the file has changed since. The menu functions work only
 * on captions, whose leading number and name identify a language, so the form "5. Tamil" must be
 * kept wherever one is written. Adding a language also makes its media folders.
 */
#include "m0609lan.h"

#include "lists/classtree.h"
#include "lists/listdamage.h"
#include "lists/listio.h"
#include "lists/listrecords.h"
#include "mdicfile.h"
#include "mdiclookup.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>

using namespace plat;

namespace {
QString languagesFile() { return QString::fromLatin1(lang::kFile); }

// A language's number before its name, once: the default names carry theirs ("7. Regional07").
QString numbered(int i, const QString& name) {
    // With i = 5, "Tamil" becomes "5. Tamil"; with i = 7, "7. Regional07" stays as it is. Only the
    // row's own number counts, so the same name in row 8 would become "8. 7. Regional07".
    const QString number = QString::number(i) + QStringLiteral(". ");
    return name.startsWith(number) ? name : number + name;
}
QString checkCaption(int i, const QString& name) { return trimBlanks(numbered(i, trimBlanks(name))); }

// The media roots the regional folders are made under; the E-DICTIONARY and the READER read
// them through DictMediaFolder, so the folders are found where they were made.
constexpr const char* kLanguageRoots[] = {"1Audios", "2Docs", "3Pictures", "5Videos", "3Audios"};

// A caption's language name without its number: "5. Tamil" and "12. Tamil" give "Tamil".
QString nameOf(const QString& caption) { return trimBlanks(midStr(trimBlanks(caption), 4)); }
} // namespace

int16_t DefaultLanguageName(int16_t i, QString& code, QString& name) {
    const bool known = i >= 1 && i <= lang::kLanguages;
    code = QStringLiteral("regio") + (known ? twoDigits(i) : QString());
    name = known ? QStringLiteral("Regional") + twoDigits(i) : QString();
    return 0;
}

int16_t MakeDefaultLanguages() {
    return Trapped("609:01", trap::silent(), [&]() -> int16_t {
        // All records are encoded in memory first and written by one call. Their order matters, as
        // a record's place in the file is its language number.
        QList<QByteArray> records;
        for (int16_t i = 1; i <= lang::kLanguages; ++i) {
            SubjectListRecord r;
            ClearSubjectListRecord(r);
            QString code, name;
            DefaultLanguageName(i, code, name);
            r.Row = i;
            r.Name = QString::number(i) + QStringLiteral(". ") + trimBlanks(name);
            r.ParentRow = i;
            r.SetNo = 1;
            r.FolderCode = trimBlanks(code);
            r.Selected = 0;
            r.ListSize = lang::kLanguages;
            records << r.encode();
        }
        QString error;
        if (!writeRecordsWhole(Unshown::NewFile, languagesFile(), lang::kRecordLength, records, &error)) fail(error);
        return 0;
    });
}

int16_t LoadLanguages(FileInfo& fi, ListRowsView& form, QString* toldDamage) {
    return Trapped("609:02", trap::silent(), [&]() -> int16_t {
        fi.RecordLength = lang::kRecordLength;
        fi.FileNumber = NextFreeFile();
        const QString file = trimBlanks(fi.FullPath);
        // A folder or a link out of the drive at its place is no missing list: said, naming it.
        if (const QString refused = ListPathRefusal(file); !refused.isEmpty()) {
            if (!toldDamage || *toldDamage != refused) say(refused);
            if (toldDamage) *toldDamage = refused;
            return 0;
        }
        // No list yet is no error: the boxes and the remembered bytes stay as they were.
        if (FileMissing(file)) return 0;
        RecordFile f;
        if (!f.open(file, fi.RecordLength)) fail(f.error());
        // A damaged list shows the names it can and says so; its Save offers the mend.
        const QString damage = ListFileDamage(file, fi.RecordLength);
        // Filled only for a damaged file. A sound one is read record by record in the loop below,
        // where a failed read ends the load.
        const QByteArray readable = damage.isEmpty() ? QByteArray() : ReadableListRecords(f, lang::kLanguages);
        QByteArray shown;
        // Stops at the shorter of the list and the form, so a form with fewer rows is never
        // written past its end.
        for (int i = 1; i <= lang::kLanguages && i <= form.rowCount(); ++i) {
            // Record i starts at byte (i - 1) * 100, so the third one starts at byte 200.
            QByteArray b = readable.mid(qsizetype(i - 1) * lang::kRecordLength, lang::kRecordLength);
            if (damage.isEmpty() && !f.read(i, b)) fail(f.error());
            shown += b;
            const QString name = trimField(SubjectListRecord::decode(b).Name);
            form.setEditText(i, name);
            form.setCaption(i, checkCaption(i, name));
        }
        // The raw records are remembered with their path, not just the names, so that a later save
        // can compare them with the file.
        form.shownList = {file, ShownRecord::asRead(1, shown)};
        // Worked out before the next line overwrites the old value, or each damage would look as
        // if already told. A sound load stores an empty text, so the same damage coming back later
        // is told again.
        const bool told = toldDamage && !damage.isEmpty() && *toldDamage == damage;
        if (toldDamage) *toldDamage = damage;
        if (!damage.isEmpty() && !told) TellListDamage(damage, file);
        return 0;
    });
}

ShownSave SaveLanguages(FileInfo& fi, ListRowsView& form) {
    // Stands outside the trap because the trapped function can return only a number. It starts as
    // Failed, so an error or an early return reports a failure unless another result was set
    // first.
    ShownSave saved = ShownSave::Failed;
    Trapped("609:03", trap::box(QStringLiteral("Error:Save")), [&]() -> int16_t {
        fi.FullPath = languagesFile();
        fi.RecordLength = lang::kRecordLength;
        fi.FileNumber = NextFreeFile();
        if (FileMissing(fi.FullPath)) {
            say(QStringLiteral("Regional Languages File Not Found."));
            // Reported as Saved although nothing was written; the captions are not renewed and the
            // edit boxes stay visible.
            saved = ShownSave::Saved;
            return 0;
        }
        const int rows = std::min<int>(lang::kLanguages, form.rowCount());
        // Starts from the record's present bytes and replaces only the numbers, the name and the
        // list size, so the folder code and the other fields survive a save. Both ways of saving
        // below use it.
        const auto record = [&](int16_t i, const QByteArray& b) {
            SubjectListRecord r = SubjectListRecord::decode(b);
            r.Row = i;
            r.ParentRow = i;
            r.Name = fixedWidth(trimBlanks(form.editText(i)), SubjectListRecord::wName);
            r.ListSize = lang::kLanguages;
            return r.encode();
        };
        if (const QString damage = ListFileDamage(fi.FullPath, lang::kRecordLength); !damage.isEmpty()) {
            // All names are checked before the mend begins, so one that cannot be stored stops the
            // save while the file is still untouched.
            for (int i = 1; i <= rows; ++i)
                if (RefuseUnstorableText(QStringLiteral("Row %1").arg(i), trimBlanks(form.editText(i)))) return 0;
            if (SaveDamagedList(fi.FullPath, lang::kRecordLength, rows, damage,
                                [&](int i, const QByteArray& b) { return record(int16_t(i), b); }) != 0)
                return 0;
            saved = ShownSave::Saved;
        } else {
            // Reads each record again from the open file, so what the form does not show comes
            // from the file as it is now and not from the time of loading.
            const auto build = [&](RecordFile& f) {
                QByteArray records;
                for (int16_t i = 1; i <= rows; ++i) {
                    QByteArray b;
                    if (!f.read(i, b)) fail(f.error());
                    records += record(i, b);
                }
                return records;
            };
            // Their names into the boxes: the captions below then show what the file holds.
            const auto showTheirs = [&](const QByteArray& theirs) {
                for (int i = 1; i <= rows; ++i)
                    form.setEditText(i, trimField(SubjectListRecord::decode(theirs.mid(qsizetype(i - 1) * lang::kRecordLength,
                                                                                        lang::kRecordLength)).Name));
            };
            saved = SaveOverShownRows(fi.FullPath, lang::kRecordLength, 1, form,
                                      QStringLiteral("The list of regional languages"), build, showTheirs);
            // Leaves the edit boxes open with the user's names, so the save can be tried again.
            // The other results go on to the captions.
            if (saved == ShownSave::Cancelled || saved == ShownSave::Failed) return 0;
        }
        for (int i = 1; i <= rows; ++i) {
            form.setCaption(i, numbered(i, trimBlanks(form.editText(i))));
            form.setEditVisible(i, false);
        }
        return 0;
    });
    return saved;
}

void MakeLanguageFolders(int16_t language) {
    for (const char* root : kLanguageRoots) {
        QString folder = DictMediaFolder(QString::fromLatin1(root), language);
        // The path is passed to MakeFolder, and on to LetterWordsFolder, without its last
        // separator.
        folder.chop(1);  // the trailing separator
        // The letter folders are made only under a language folder created just now; one that
        // exists already is not searched for missing letters.
        if (MakeFolder(folder) != 0) continue;  // there already, or its root is missing
        for (int16_t letter = 1; letter <= 26; ++letter) {
            // SecondPath goes in as the language folder and comes back as the letter's folder, so
            // each letter needs a fresh start; reused, the paths would build on one another.
            FileInfo fi;
            fi.SecondPath = folder;
            fi.DictFileIndex = letter;
            if (LetterWordsFolder(fi) == 0) MakeFolder(fi.SecondPath);
        }
    }
}

int16_t AddLanguageMenu(DictWordModel& dictionary, int16_t language, const QString& caption) {
    return Trapped("609:04", trap::silent(), [&]() -> int16_t {
        const QString given = trimBlanks(caption);
        // A caption needs at least a digit, a dot and a blank before its name can be read from the
        // fourth character.
        if (given.size() < 3) return 1;
        auto& items = dictionary.mnuregi;
        int placed = 0;
        // Three searches in order of preference, each skipped once a place is found. This first
        // one brings back a hidden item of the same name and leaves its caption alone; numbers are
        // not compared.
        for (int i = 1; i <= DictWordModel::kRegional && !placed; ++i) {
            if (nameOf(items[size_t(i)].caption) == nameOf(given) && !items[size_t(i)].visible) placed = i;
        }
        // Next, an item still carrying a default caption that begins with "&Reg", shown or hidden.
        for (int i = 1; i <= DictWordModel::kRegional && !placed; ++i) {
            if (trimBlanks(items[size_t(i)].caption).startsWith(QStringLiteral("&Reg"))) {
                items[size_t(i)].caption = given;
                placed = i;
            }
        }
        // Last, the first hidden item, whose old caption is overwritten.
        for (int i = 1; i <= DictWordModel::kRegional && !placed; ++i) {
            if (!items[size_t(i)].visible) {
                items[size_t(i)].caption = given;
                placed = i;
            }
        }
        if (!placed) {
            say(QStringLiteral("This Menu Holds 20 Languages Only"));
            // Gives 0 although nothing was added, and leaves before any folder is made.
            return 0;
        }
        items[size_t(placed)].visible = true;
        dictionary.tellChanged();
        // Uses the language's number, not the menu place it got: language 12 placed in item 3 gets
        // the folders of Regional12.
        MakeLanguageFolders(language);
        return 0;
    });
}

int16_t SetReaderLanguage(ReaderModel& reader, int16_t language, const QString& caption) {
    return Trapped("609:05", trap::silent(), [&]() -> int16_t {
        QString head = leftStr(reader.regionalCaption(), 2);
        // Cuts the dot after a one-digit number: "5. Tamil" gives "5." and then "5", while "12.
        // Tamil" gives "12" at once.
        if (midStr(head, 2, 1) == QLatin1String(".")) head = leftStr(head, 1);
        // Works as a switch: choosing the language the reader already has turns its item off but
        // keeps the caption, and another language replaces the caption and turns it on.
        if (roundToInt32(Val(head)) == language) reader.setRegional(reader.regionalCaption(), false);
        else reader.setRegional(trimBlanks(caption), true);
        return 0;
    });
}

int16_t RemoveLanguageMenu(DictWordModel& dictionary, int16_t, const QString& caption) {
    return Trapped("609:06", trap::silent(), [&]() -> int16_t {
        for (int i = 1; i <= DictWordModel::kRegional; ++i) {
            DictMenuItem& item = dictionary.mnuregi[size_t(i)];
            // Two characters are enough to tell the numbers apart: "5." differs from "52". The
            // item's caption is trimmed first and the given one is not, so that must come without
            // leading blanks.
            if (leftStr(trimBlanks(item.caption), 2) == leftStr(caption, 2)) {
                // Only hidden, with its caption kept, so AddLanguageMenu can find it by name and
                // show it in the same place again.
                item.visible = false;
                dictionary.tellChanged();
                return 0;
            }
        }
        say(caption + QStringLiteral(" Not Found."));
        return 0;
    });
}
