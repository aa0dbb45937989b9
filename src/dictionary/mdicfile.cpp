#include "mdicfile.h"

#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mtrap.h"

#include <QFile>
#include <cstring>

using namespace plat;

namespace {
constexpr int kBlockRecords = 32;
}

QByteArrayView trimmedBlanks(QByteArrayView v) {
    while (!v.isEmpty() && v.front() == ' ') v = v.sliced(1);
    while (!v.isEmpty() && v.back() == ' ') v.chop(1);
    return v;
}

bool NamesLetterFile(QChar c) {
    // A letter of the code page the files keep (é, ñ, ß) names a file as a-z do; a sign that
    // Windows refuses in a file name, one the code page has no byte for, or a full stop (a hidden
    // file here) names none.
    if (c.unicode() <= u' ' || c.unicode() == 0x7F || QStringView(u"\\/:*?\"<>|.").contains(c)) return false;
    return fitsAnsi(QString(c));
}

std::optional<QString> DictLetterFile(const QString& key) {
    if (key.isEmpty()) return std::nullopt;
    const QChar c = key.at(0);
    if (!NamesLetterFile(c)) return std::nullopt;
    FileInfo fi;
    fi.CatalogIndex = 6;
    PopFileData(fi);
    return trimBlanks(fi.FullPath) + u'\\' + c + QStringLiteral("words.dat");
}

bool sameHeadword(QByteArrayView row, QByteArrayView key) {
    if (key.size() > row.size() || row.first(key.size()) != key) return false;
    return trimmedBlanks(row) == trimmedBlanks(key);
}

LetterScan ScanLetterFile(const QString& windowsPath, int keyRow, const RecordVisitor& visit, int32_t* counted) {
    LetterScan s;
    if (keyRow < 1 || keyRow > DictWordRecord::kRows) {
        s.ok = false;
        return s;
    }
    // A folder, pipe or link out of the drive at the file's place is said as the file's damage,
    // never taken for a letter without words; a pipe is never waited on.
    const HostPath hp = resolve(windowsPath);
    QFile f(hp.path);
    if (hp.ok && !f.exists()) return s;
    s.exists = true;
    QString why = hp.error;
    if (!hp.ok || !openRegularFile(f, hp.path, QIODevice::ReadOnly, &why)) {
        s.ok = false;
        s.damage = windowsNames(why);
        return s;
    }
    constexpr qint64 len = DictWordRecord::kLength;
    QByteArray block(len * kBlockRecords, '\0');
    int32_t n = 1, inBlock = 0, first = 1;
    for (;;) {
        if (n == first + inBlock) {  // next block; bytes beyond the end read as zeros
            first = n;
            const qint64 want = s.count ? qMin<qint64>(kBlockRecords, s.count - n + 1) : 1;
            const qint64 got = f.read(block.data(), want * len);
            if (got < 0) {
                s.ok = false;
                return s;
            }
            if (got < want * len) std::memset(block.data() + got, 0, size_t(want * len - got));
            inBlock = int32_t(want);
        }
        const char* rec = block.constData() + (n - first) * len;
        if (n == 1) {
            // A count beyond the file would read past its end (or for ever); a zeroed record 1 is no
            // file of no words.
            const HeaderRead head = checkHeader(windowsPath, f.size(), QByteArray(rec, len), kLetterFileHeader);
            if (!head.ok()) {
                s.ok = false;
                s.damage = head.damage();
                s.count = 0;
                return s;
            }
            s.count = int32_t(head.header()->count());
            s.unfinished = head.unfinished();
            s.uncounted = head.header()->uncountedRecord();
            if (counted) *counted = s.count;
            if (s.count == 0) {
                s.last = QByteArray(rec, len);
                return s;
            }
        }
        if (!visit(n, rec)) {
            s.stoppedAt = n;
            s.last = QByteArray(rec, len);
            return s;
        }
        if (n == s.count) {
            s.last = QByteArray(rec, len);
            return s;
        }
        ++n;
    }
}

int16_t InitDictWordRecord(DictWordRecord& r, const QString& searchText) {
    return Trapped("0601:init", trap::message(QStringLiteral("Error:init dic"), 0), [&]() -> int16_t {
        r.WordCount = 0;
        r.ReservedInt = 0;
        r.SaveFlag = QStringLiteral(" ");
        r.ReservedText = blanks(DictWordRecord::wReservedText);
        r.FirstLetter = blanks(DictWordRecord::wFirstLetter);
        r.RecordNo = 0;
        r.KeyRow = 1;
        r.MediaLanguage.fill(QStringLiteral("English"));
        for (int i = 0; i < 20; ++i) {
            r.Rows[i] = QString();
            r.RegionalCaption[i] = QStringLiteral("Times New Roman");
            r.SlotSize[i] = 12.0f;
            r.SlotFlag1[i] = r.SlotFlag2[i] = r.SlotFlag3[i] = 0;
            r.RegionalVisible[i] = 0;
            r.RegionalChecked[i] = 0;
            r.SlotForeColor[i] = 0;
            r.SlotBackColor[i] = 16777215;
        }
        r.row(2) = QStringLiteral("p58").repeated(30);
        r.caption(4) = r.row(3) = r.row(4) = QStringLiteral("?...");
        r.YesNo = QStringLiteral("N");
        r.YesNoBackColor = 16777215;
        r.YesNoForeColor = 255;
        for (int i = 21; i <= 24; ++i) r.caption(i) = QString();
        const QString word = trimBlanks(searchText);
        const char* const extensions[] = {".wav", ".pdf", ".jpg", ".avi"};
        for (int k = 0; k < 4; ++k) {
            // A word that can't be part of a file name ("and/or") gets blank media rows for the
            // user to fill; the word itself is kept.
            // A long word is cut, never its ending: the row keeps 200 characters.
            const QString ending = QLatin1String(extensions[k]);
            const QString name = word.left(DictWordRecord::wRow - ending.size()) + ending;
            r.row(21 + k) = isSafeName(name) && !hasWildcards(name) ? name : QString();
        }
        r.RowFlag.fill(0);
        r.AbbrCode.fill(0);
        r.RowLabel.fill(QString());
        return 0;
    });
}

int16_t AlphabetNo(int16_t& number, QString& letter) {
    return Trapped("0601:alpno", trap::box(QStringLiteral("Error:AlphabetNo")), [&]() -> int16_t {
        letter = letter.toLower();
        const QString t = trimBlanks(letter);
        if (t.size() == 1 && t.at(0) >= u'a' && t.at(0) <= u'z') number = int16_t(t.at(0).unicode() - u'a' + 1);
        return 0;
    });
}

int16_t AlphabetName(int16_t number, QString& letter) {
    return Trapped("0601:alpname", trap::box(QStringLiteral("Error:AlphabetName")), [&]() -> int16_t {
        letter = letter.toLower();
        if (number >= 1 && number <= 26) letter = QChar(u'a' + number - 1);
        return 0;
    });
}

int16_t LetterWordsFolder(FileInfo& fi) {
    if (fi.DictFileIndex < 1 || fi.DictFileIndex > 26) return 1;
    fi.Folder = QStringLiteral("\\") + QChar(u'a' + fi.DictFileIndex - 1) + QStringLiteral("words");
    fi.SecondPath = trimBlanks(trimBlanks(fi.SecondPath) + fi.Folder);
    return 0;
}
