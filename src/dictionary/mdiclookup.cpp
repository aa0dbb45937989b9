#include "mdiclookup.h"

#include "mdicfile.h"
#include "platform/drivepaths.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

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

int16_t getWordMedia(const MediaKind& kind, const QString& word, QString& text) {
    return Trapped(kind.location, trap::silent(), [&]() -> int16_t {
        const int language = isNumeric(text) ? int(Val(text)) : 0;
        const QString folder = DictMediaFolder(QString::fromLatin1(kind.root), language);
        const QString key = trimBlanks(word).toLower();
        if (key.isEmpty()) return 0;
        DictWordRecord r = headwordRequest(key);
        if (FindDictWord(r) != 0) {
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
}

QString DictMediaFolder(const QString& root, int language) {
    const QString base = QStringLiteral("C:\\quenbar\\") + root + QStringLiteral("\\Dictionary\\");
    if (language <= 0) return base + QStringLiteral("English\\");
    return base + QStringLiteral("Regional") + QString::number(language) + u'\\';
}

uint8_t FindDictWord(DictWordRecord& r) { return findWord(r, true); }
uint8_t FindDictWordAny(DictWordRecord& r) { return findWord(r, false); }

int16_t GetWordAudio(const QString& word, QString& text) {
    return getWordMedia({"1209:31", "1Audios", 21, kUpdate, kUpdate, QStringLiteral(" : Audio Not Found")}, word, text);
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
int16_t GetWordSound(const QString& word, QString& text) {
    return Trapped("1209:35", trap::silent(), [&]() -> int16_t {
        const int language = isNumeric(text) ? int(Val(text)) : 0;
        const QString folder = DictMediaFolder(QStringLiteral("3Audios"), language);
        const QString key = trimBlanks(word).toLower();
        if (key.isEmpty()) return 0;
        DictWordRecord r = headwordRequest(key);
        if (FindDictWord(r) != 0) {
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
