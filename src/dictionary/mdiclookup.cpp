#include "mdiclookup.h"

#include "mdicfile.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QHash>
#include <QList>

using namespace plat;

namespace {
uint8_t findWord(DictWordRecord& r, bool needSearchFlag) {
    return uint8_t(Trapped("1209:30", trap::silent(), [&]() -> int16_t {
        if (needSearchFlag && r.SearchFlag != QLatin1String("S")) return 1;
        const int keyRow = r.KeyRow;
        if (keyRow < 1 || keyRow > DictWordRecord::kRows) fail();
        const QString key = leftStr(r.row(keyRow), qMax<int>(0, r.KeyLength));
        const auto path = DictLetterFile(key);
        if (!path) return 1;
        const QByteArray keyBytes = toAnsi(key);
        const LetterScan s = ScanLetterFile(*path, keyRow, [&](int32_t, const char* rec) {
            return !sameHeadword(rowBytes(rec, keyRow), keyBytes);
        });
        if (!s.ok) fail();
        if (!s.last.isEmpty()) r = DictWordRecord::decode(s.last);
        return s.stoppedAt ? 0 : 1;
    }));
}

DictWordRecord headwordRequest(const QString& key) {
    DictWordRecord r;
    r.SearchFlag = QStringLiteral("S");
    r.KeyRow = 1;
    r.KeyLength = int16_t(qMin<qsizetype>(key.size(), DictWordRecord::wRow));
    r.row(1) = key;
    return r;
}

// A media row names a file only when it is a plain file name: no folders, no wildcards.
bool plainFileName(const QString& name) { return isSafeName(name) && !hasWildcards(name); }

struct MediaKind {
    const char* location;
    const char* root;
    int row;
    QString wordMissing;     // put before the word
    QString fileMissing;     // put before the path
    QString fileMissingEnd;  // put after it
};

// FindDictWord, or the index's answer when a run of look-ups keeps one.
uint8_t findHeadword(DictWordRecord& r, DictWordIndex* index) { return index ? index->find(r) : FindDictWord(r); }

int16_t getWordMedia(const MediaKind& kind, const QString& word, QString& text, DictWordIndex* index = nullptr) {
    return Trapped(kind.location, trap::silent(), [&]() -> int16_t {
        const int language = isNumeric(text) ? int(Val(text)) : 0;
        const QString folder = DictMediaFolder(QString::fromLatin1(kind.root), language);
        const QString key = trimBlanks(word).toLower();
        if (key.isEmpty()) return 0;
        DictWordRecord r = headwordRequest(key);
        if (findHeadword(r, index) != 0) {
            text = kind.wordMissing + trimBlanks(word) + QStringLiteral(" : Word Not Found");
            return 1;
        }
        const QString name = trimField(r.row(kind.row));
        const QString path = folder + key.at(0) + QStringLiteral("words\\") + name;
        text = path;
        if (!plainFileName(name) || FileMissing(path) != 0) {
            text = kind.fileMissing + path + kind.fileMissingEnd;
            return 1;
        }
        return 0;
    });
}

const QString kUpdate = QStringLiteral("Update Dictionary:");
const QString kUpdateBlank = QStringLiteral(" Update Dictionary:");

const MediaKind kAudioKind{"1209:31", "1Audios", 21, kUpdate, kUpdate, QStringLiteral(" : Audio Not Found")};

int16_t getWordSound(const QString& word, QString& text, DictWordIndex* index) {
    return Trapped("1209:35", trap::silent(), [&]() -> int16_t {
        const int language = isNumeric(text) ? int(Val(text)) : 0;
        const QString folder = DictMediaFolder(QStringLiteral("3Audios"), language);
        const QString key = trimBlanks(word).toLower();
        if (key.isEmpty()) return 0;
        DictWordRecord r = headwordRequest(key);
        if (findHeadword(r, index) != 0) {
            text = trimBlanks(word) + QStringLiteral(":Word NotFound");
            return 1;
        }
        const QString name = trimField(r.row(21));
        if (!plainFileName(name)) {
            text = trimBlanks(word) + QStringLiteral(":AudioNotFound");
            return 1;
        }
        text = folder + key.at(0) + QStringLiteral("words\\") + name;
        return 0;
    });
}
} // namespace

QString DictMediaFolder(const QString& root, int language) {
    const QString base = QStringLiteral("C:\\quenbar\\") + root + QStringLiteral("\\Dictionary\\");
    if (language <= 0) return base + QStringLiteral("English\\");
    return base + QStringLiteral("Regional") + QString::number(language) + u'\\';
}

uint8_t FindDictWord(DictWordRecord& r) { return findWord(r, true); }
uint8_t FindDictWordAny(DictWordRecord& r) { return findWord(r, false); }

struct DictWordIndex::Letter {
    bool named = false;       // the character names a letter file
    bool exists = false;
    bool ok = true;           // false: search this file the slow way, which reports it as before
    int32_t count = 0;        // record 1's word count
    QList<QByteArray> rows;   // row 1 of records 1 to count
    QHash<QByteArray, QList<int32_t>> numbers;  // trimmed row 1 -> its records, in order
    RecordFile file;
};

DictWordIndex::DictWordIndex() = default;
DictWordIndex::~DictWordIndex() = default;

// The letter file's path depends on the key's first character only; finding it tests its folder,
// so that is done once too.
DictWordIndex::Letter& DictWordIndex::letter(const QString& key) {
    std::unique_ptr<Letter>& l = m_letters[key.at(0)];
    if (l) return *l;
    l = std::make_unique<Letter>();
    Letter& made = *l;
    const auto path = DictLetterFile(key);
    made.named = path.has_value();
    if (!path) return made;
    const LetterScan scan = ScanLetterFile(*path, 1, [&made](int32_t n, const char* rec) {
        const QByteArrayView row = rowBytes(rec, 1);
        made.rows << row.toByteArray();
        made.numbers[trimmedBlanks(row).toByteArray()] << n;
        return true;
    });
    made.exists = scan.exists;
    made.count = scan.count;
    made.ok = scan.ok && (!scan.exists || made.file.open(*path, DictWordRecord::kLength, RecordFile::NoCreate));
    return made;
}

uint8_t DictWordIndex::find(DictWordRecord& r) {
    if (r.KeyRow != 1 || r.SearchFlag != QLatin1String("S")) return FindDictWord(r);
    const QString key = leftStr(r.row(1), qMax<int>(0, r.KeyLength));
    if (key.isEmpty()) return 1;
    Letter& l = letter(key);
    if (!l.named || !l.exists) return 1;
    if (!l.ok) return FindDictWord(r);
    const QByteArray keyBytes = toAnsi(key);
    int32_t found = 0;
    for (const int32_t n : l.numbers.value(trimmedBlanks(keyBytes).toByteArray())) {
        if (sameHeadword(l.rows.at(n - 1), keyBytes)) {
            found = n;
            break;
        }
    }
    // A miss leaves the last record read in r, as the scan does.
    QByteArray rec;
    if (!l.file.read(found ? found : qMax(1, l.count), rec)) return FindDictWord(r);
    r = DictWordRecord::decode(rec);
    return found ? 0 : 1;
}

int16_t GetWordAudio(const QString& word, QString& text) { return getWordMedia(kAudioKind, word, text); }
int16_t GetWordAudio(const QString& word, QString& text, DictWordIndex& index) {
    return getWordMedia(kAudioKind, word, text, &index);
}
int16_t GetWordDoc(const QString& word, QString& text) {
    return getWordMedia({"1209:32", "2Docs", 22, kUpdate, kUpdateBlank, QStringLiteral(" : Doc Not Found")}, word, text);
}
int16_t GetWordPicture(const QString& word, QString& text) {
    return getWordMedia({"1209:33", "3Pictures", 23, kUpdate, kUpdate, QStringLiteral(" : Picture Not Found")}, word,
                        text);
}
int16_t GetWordVideo(const QString& word, QString& text) {
    return getWordMedia({"1209:34", "5Videos", 24, kUpdateBlank, kUpdateBlank, QStringLiteral(" : Video Not Found")},
                        word, text);
}

// The reader plays what this gives without a file test; a row that names no plain file is a
// sound that cannot be had.
int16_t GetWordSound(const QString& word, QString& text) { return getWordSound(word, text, nullptr); }
int16_t GetWordSound(const QString& word, QString& text, DictWordIndex& index) { return getWordSound(word, text, &index); }

int16_t CheckDictWord(const QString& word, QString& text) {
    return Trapped("1209:36", trap::silent(), [&]() -> int16_t {
        const QString key = trimBlanks(word).toLower();
        if (key.isEmpty()) return 0;
        DictWordRecord r = headwordRequest(key);
        if (FindDictWordAny(r) != 0) {
            text = kUpdate + trimBlanks(word) + QStringLiteral(" : Word Not Found");
            return 1;
        }
        text = trimBlanks(trimField(r.row(4)) + QStringLiteral("\r\n") + trimField(r.row(5)));
        return 0;
    });
}
