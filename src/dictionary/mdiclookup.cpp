#include "mdiclookup.h"

#include "mdicfile.h"
#include "mdicstore.h"
#include "platform/seams.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace plat;

namespace {
// What says a letter file is still the one read: a file renamed over it within one clock tick
// keeps size and times but not its identity; a rewrite in place moves the change time.
struct LetterStamp {
    bool known = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    timespec modified{}, changed{};

    static LetterStamp of(const QString& hostPath) {
        LetterStamp s;
        struct stat st {};
        if (::stat(QFile::encodeName(hostPath).constData(), &st) != 0) return s;
        s.known = true;
        s.dev = st.st_dev;
        s.ino = st.st_ino;
        s.size = st.st_size;
        s.modified = st.st_mtim;
        s.changed = st.st_ctim;
        return s;
    }
    bool operator==(const LetterStamp& o) const {
        return known && o.known && dev == o.dev && ino == o.ino && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

uint8_t findWord(DictWordRecord& r, bool needSearchFlag, QString* damage) {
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
        if (!s.ok) {
            if (damage) *damage = s.damage;
            fail();
        }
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

// A look-up's answer for a word of a damaged letter file: the damage, never "not found". Said
// in a box once for each damage, with the way on.
int16_t damagedFile(const QString& damage, QString& text) {
    if (firstOfFailure(QStringLiteral("letter file"), damage)) say(LetterDamageWayOn(damage));
    text = damage;
    return kLetterFileDamaged;
}

// Row `row` of the word's record: FindDictWord's, or the index's when a run of look-ups keeps one;
// damage gets the letter file's damage (the index's as it read the file).
uint8_t findHeadwordRow(const QString& key, int row, QString& value, DictWordIndex* index, QString& damage) {
    if (index) return index->findRow(key, row, value, &damage);
    DictWordRecord r = headwordRequest(key);
    const uint8_t result = FindDictWord(r, &damage);
    if (result == 0) value = r.row(row);
    return result;
}

int16_t getWordMedia(const MediaKind& kind, const QString& word, QString& text, DictWordIndex* index = nullptr,
                     DictMediaFiles* files = nullptr) {
    return Trapped(kind.location, trap::silent(), [&]() -> int16_t {
        const int language = integerIn(text).value_or(0);
        const QString folder = DictMediaFolder(QString::fromLatin1(kind.root), language);
        const QString key = trimBlanks(word).toLower();
        if (key.isEmpty()) return 0;
        QString row, damage;
        if (findHeadwordRow(key, kind.row, row, index, damage) != 0) {
            if (!damage.isEmpty()) return damagedFile(damage, text);
            text = kind.wordMissing + trimBlanks(word) + QStringLiteral(" : Word Not Found");
            return 1;
        }
        const QString name = trimField(row);
        const QString path = folder + key.at(0) + QStringLiteral("words\\") + name;
        text = path;
        if (!plainFileName(name) || !(files ? files->exists(path) : FileMissing(path) == 0)) {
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
        const int language = integerIn(text).value_or(0);
        const QString folder = DictMediaFolder(QStringLiteral("3Audios"), language);
        const QString key = trimBlanks(word).toLower();
        if (key.isEmpty()) return 0;
        QString row, damage;
        if (findHeadwordRow(key, 21, row, index, damage) != 0) {
            if (!damage.isEmpty()) return damagedFile(damage, text);
            text = trimBlanks(word) + QStringLiteral(":Word NotFound");
            return 1;
        }
        const QString name = trimField(row);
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

uint8_t FindDictWord(DictWordRecord& r, QString* damage) { return findWord(r, true, damage); }
uint8_t FindDictWordAny(DictWordRecord& r, QString* damage) { return findWord(r, false, damage); }

struct DictWordIndex::Letter {
    QString windowsPath, hostPath;  // hostPath empty until the file is found
    bool named = false;   // the character names a letter file
    bool loaded = false;  // read since the file last changed
    uint32_t checkedRun = 0;  // the run in which the file was last checked for changes
    bool exists = false;
    bool ok = true;       // false: unreadable or damaged
    QString damage;
    bool toCount = false;  // its header shows an add cut off or a word past the count
    LetterStamp stamped;  // the file as it was read
    int32_t count = 0;    // record 1's word count
    std::vector<QByteArray> rows;                // row 1 of record n at n - 1, trailing blanks off
    QHash<QByteArray, QList<int32_t>> numbers;  // row 1 trimmed -> its records, in order
    std::vector<int32_t> sorted;                 // record numbers in the order of their rows' bytes
    QFile file;

    // Row 1 of record n as stored: the trimmed blanks put back.
    QByteArray row(int32_t n) const {
        const QByteArray& r = rows[size_t(n - 1)];
        return r + QByteArray(DictWordRecord::wRow - r.size(), ' ');
    }
    bool before(int32_t a, int32_t b) const { return rows[size_t(a - 1)] < rows[size_t(b - 1)]; }
    void add(int32_t n, QByteArrayView row1) {
        QByteArrayView r = row1;
        while (!r.isEmpty() && r.back() == ' ') r.chop(1);
        if (rows.size() < size_t(n)) rows.resize(size_t(n));
        rows[size_t(n - 1)] = r.toByteArray();
        numbers[trimmedBlanks(row1).toByteArray()] << n;
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), n, [this](int32_t a, int32_t b) { return before(a, b); }), n);
    }
    void remove(int32_t n) {
        QList<int32_t>& list = numbers[trimmedBlanks(row(n)).toByteArray()];
        list.removeOne(n);
        sorted.erase(std::find(sorted.begin(), sorted.end(), n));
    }
    void stamp() { stamped = LetterStamp::of(hostPath); }
    void read();
};

void DictWordIndex::Letter::read() {
    loaded = true;
    ok = true;
    damage.clear();
    toCount = false;
    count = 0;
    rows.clear();
    numbers.clear();
    sorted.clear();
    file.close();
    stamp();  // before the reading, so that a change during it is seen next time
    std::vector<QByteArray> read;
    const LetterScan scan = ScanLetterFile(windowsPath, 1, [&read](int32_t, const char* rec) {
        read.push_back(rowBytes(rec, 1).toByteArray());
        return true;
    });
    exists = scan.exists;
    ok = scan.ok;
    damage = scan.damage;
    if (!exists || !ok) return;
    count = scan.count;
    toCount = !scan.unfinished.isEmpty() || scan.uncounted;
    rows.reserve(read.size());
    for (const QByteArray& r : read) {
        QByteArrayView t = r;
        while (!t.isEmpty() && t.back() == ' ') t.chop(1);
        rows.push_back(t.toByteArray());
    }
    for (int32_t n = 1; n <= int32_t(read.size()); ++n) numbers[trimmedBlanks(read[size_t(n - 1)]).toByteArray()] << n;
    sorted.resize(read.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = int32_t(i + 1);
    std::stable_sort(sorted.begin(), sorted.end(), [this](int32_t a, int32_t b) { return before(a, b); });
    file.setFileName(hostPath);
    ok = file.open(QIODevice::ReadOnly);
}

DictWordIndex::DictWordIndex() = default;
DictWordIndex::~DictWordIndex() = default;

// The letter of a key, read again when its file has changed since; nullptr when the key names
// no letter file. The path depends on the key's first character only.
DictWordIndex::Letter* DictWordIndex::current(const QString& key) {
    if (key.isEmpty()) return nullptr;
    std::unique_ptr<Letter>& slot = m_letters[key.at(0)];
    if (!slot) {
        slot = std::make_unique<Letter>();
        const auto path = DictLetterFile(key);
        slot->named = path.has_value();
        if (path) slot->windowsPath = *path;
    }
    Letter& l = *slot;
    if (!l.named) return nullptr;
    if (m_runs > 0 && l.checkedRun == m_runNo && l.loaded) return &l;
    l.checkedRun = m_runNo;
    // In a run, a letter file its folder holds under no case of its name costs no resolving.
    if (l.hostPath.isEmpty() && m_runFiles && m_runFiles->absent(l.windowsPath)) {
        l.loaded = true;
        l.exists = false;
        return &l;
    }
    if (l.hostPath.isEmpty()) {
        const HostPath hp = resolve(l.windowsPath);
        if (!hp.ok || !QFileInfo::exists(hp.path)) {
            // A link out of the drive at its place is no letter without words: said as the scan says it.
            l.loaded = true;
            l.exists = !hp.ok;
            l.ok = hp.ok;
            l.damage = hp.error;
            return &l;
        }
        l.hostPath = hp.path;
        l.loaded = false;
    }
    const LetterStamp now = LetterStamp::of(l.hostPath);
    if (!now.known) {  // gone: looked for again next time
        l.hostPath.clear();
        l.loaded = true;
        l.exists = false;
        l.file.close();
        return &l;
    }
    // The status change time also moves when a copy tool puts the modification time back.
    if (!l.loaded || !(now == l.stamped)) l.read();
    return &l;
}

DictWordIndex::Run::Run(DictWordIndex& index) : m_index(index) {
    if (m_index.m_runs++ != 0) return;
    ++m_index.m_runNo;
    m_index.m_runFiles = std::make_unique<DictMediaFiles>();
}
DictWordIndex::Run::~Run() {
    if (--m_index.m_runs == 0) m_index.m_runFiles.reset();
}

uint8_t DictWordIndex::find(DictWordRecord& r, Hit* hit) {
    if (r.KeyRow != 1 || r.SearchFlag != QLatin1String("S")) return FindDictWord(r);
    return lookUp(leftStr(r.row(1), qMax<int>(0, r.KeyLength)), hit, 0, &r, nullptr);
}

uint8_t DictWordIndex::findRow(const QString& key, int row, QString& value, QString* damage) {
    if (row < 1 || row > DictWordRecord::kRows) return 1;
    Hit hit;
    const uint8_t result = lookUp(key.left(DictWordRecord::wRow), &hit, row, nullptr, &value);
    if (damage) *damage = hit.damage;
    return result;
}

DictWordIndex::LetterState DictWordIndex::letterState(const QString& key) {
    LetterState out;
    const Letter* l = current(key);
    if (!l || !l->exists) return out;
    out.exists = true;
    out.path = l->windowsPath;
    out.damage = l->damage;
    out.toCount = l->ok && l->toCount;
    return out;
}

// find (onlyRow 0, r given) or findRow (value given).
uint8_t DictWordIndex::lookUp(const QString& key, Hit* hit, int onlyRow, DictWordRecord* r, QString* value) {
    if (key.isEmpty()) return 1;
    // The scan, when the index cannot answer: for findRow, of a request of its own.
    const auto scan = [&]() -> uint8_t {
        QString* damage = hit ? &hit->damage : nullptr;
        if (r) return FindDictWord(*r, damage);
        DictWordRecord request = headwordRequest(key);
        const uint8_t result = FindDictWord(request, damage);
        if (result == 0) *value = request.row(onlyRow);
        return result;
    };
    const QByteArray keyBytes = toAnsi(key);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Letter* l = current(key);
        if (!l || !l->exists) return 1;
        if (!l->ok) {
            // Damaged or unreadable, as the index read it: the scan would fail the same way.
            if (hit) hit->damage = l->damage;
            return 1;
        }
        int32_t found = 0;
        for (const int32_t n : l->numbers.value(trimmedBlanks(keyBytes).toByteArray())) {
            if (sameHeadword(l->row(n), keyBytes)) {
                found = n;
                break;
            }
        }
        if (onlyRow && !found) return 1;
        // A miss leaves the last record in r, as the scan does.
        const int32_t n = found ? found : qMax(1, l->count);
        // One row wanted: the record up to that row (row 1 is checked), not the whole of it.
        QByteArray rec(onlyRow ? DictWordRecord::oRows + DictWordRecord::wRow * onlyRow : DictWordRecord::kLength, '\0');
        if (::pread(l->file.handle(), rec.data(), size_t(rec.size()), off_t(n - 1) * DictWordRecord::kLength) != rec.size())
            return scan();
        if (found && !sameHeadword(rowBytes(rec.constData(), 1), keyBytes)) {
            l->loaded = false;  // changed behind the index's back: read it again
            continue;
        }
        if (onlyRow) {
            const QByteArrayView row = rowBytes(rec.constData(), onlyRow);
            *value = fromAnsi(QByteArray(row.data(), row.size()));
            return 0;
        }
        *r = DictWordRecord::decode(rec);
        if (hit) {
            hit->recordNo = n;
            hit->count = l->count;
        }
        return found ? 0 : 1;
    }
    return scan();
}

DictWordIndex::Listing DictWordIndex::startingWith(const QString& key) {
    Listing out;
    Letter* l = current(key);
    if (!l || !l->exists) return out;
    out.exists = true;
    if (!l->ok) {
        out.ok = false;
        out.damage = l->damage;
        return out;
    }
    out.count = l->count;
    const QByteArray keyBytes = toAnsi(key);
    QByteArray head = keyBytes;
    while (!head.isEmpty() && head.back() == ' ') head.chop(1);
    auto it = std::lower_bound(l->sorted.begin(), l->sorted.end(), head,
                               [l](int32_t n, const QByteArray& k) { return l->rows[size_t(n - 1)] < k; });
    std::vector<int32_t> matches;
    for (; it != l->sorted.end() && l->rows[size_t(*it - 1)].startsWith(head); ++it)
        if (l->row(*it).startsWith(keyBytes)) matches.push_back(*it);
    std::sort(matches.begin(), matches.end());
    for (const int32_t n : matches) out.words << trimField(fromAnsi(l->row(n)));
    return out;
}

void DictWordIndex::saved(const QString& key, int32_t recordNo, const QByteArray& row1, int32_t count) {
    if (key.isEmpty()) return;
    const auto it = m_letters.find(key.at(0));
    if (it == m_letters.end()) return;
    Letter& l = *it->second;
    const bool appended = recordNo == count && count == l.count + 1;
    const bool rewritten = recordNo >= 1 && recordNo <= l.count && count == l.count;
    // Anything else (a file we had not read, another copy's words in between) is read again.
    if (!l.loaded || !l.exists || !l.ok || l.hostPath.isEmpty() || !(appended || rewritten)) {
        l.loaded = false;
        return;
    }
    if (rewritten) l.remove(recordNo);
    l.add(recordNo, row1.left(DictWordRecord::wRow));
    l.count = count;
    l.stamp();
}

void DictWordIndex::rewritten(const QString& key) {
    if (key.isEmpty()) return;
    if (const auto it = m_letters.find(key.at(0)); it != m_letters.end()) it->second->loaded = false;
}

struct DictMediaFiles::Folder {
    bool resolved = false;
    QString hostPrefix;  // the folder's host path and "/"
    int fd = -1;         // the folder, for one-part look-ups in it
    bool gone = false;   // not there (or not a folder): it holds nothing
    bool listed = false;
    bool listUsable = false;  // the folder was read
    QSet<QString> folded;     // its entries' names, case-folded

    ~Folder() {
        if (fd >= 0) ::close(fd);
    }
    // Read on the first name not there as written, to know whether it is there in another case.
    void list() {
        listed = true;
        DIR* d = opendir(QFile::encodeName(hostPrefix).constData());
        if (!d) return;
        while (const dirent* e = readdir(d)) {
            const QByteArray n(e->d_name);
            if (n == "." || n == "..") continue;
            folded.insert(QFile::decodeName(n).toCaseFolded());
        }
        closedir(d);
        listUsable = true;
    }
};

DictMediaFiles::DictMediaFiles() = default;
DictMediaFiles::~DictMediaFiles() = default;

DictMediaFiles::Folder& DictMediaFiles::folder(const QString& windowsFolder) {
    std::unique_ptr<Folder>& slot = m_folders[windowsFolder];
    if (!slot) {
        slot = std::make_unique<Folder>();
        Folder& f = *slot;
        const HostPath hp = resolve(windowsFolder);
        f.resolved = hp.ok;
        f.hostPrefix = hp.path + u'/';
        if (f.resolved) {
            f.fd = ::open(QFile::encodeName(hp.path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            f.gone = f.fd < 0 && (errno == ENOENT || errno == ENOTDIR);
        }
    }
    return *slot;
}

DictMediaFiles::Answer DictMediaFiles::look(const QString& windowsPath) {
    const qsizetype cut = windowsPath.lastIndexOf(u'\\');
    if (cut < 0) return Answer::Unsure;
    const QString name = windowsPath.mid(cut + 1);
    // Only a plain, visible name, the path as FileMissing would take it.
    if (!isSafeName(name) || hasWildcards(name) || name.startsWith(u'.') || trimBlanks(windowsPath) != windowsPath)
        return Answer::Unsure;
    Folder& f = folder(windowsPath.left(cut + 1));
    if (!f.resolved) return Answer::Unsure;
    if (f.gone) return Answer::Absent;
    if (f.fd < 0) return Answer::Unsure;
    // The folder lies inside its drive (resolve saw to it), so a plain file in it does too.
    struct stat st {};
    if (::fstatat(f.fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return S_ISREG(st.st_mode) ? Answer::File : Answer::Unsure;
    if (errno != ENOENT && errno != ENOTDIR) return Answer::Unsure;
    if (!f.listed) f.list();
    if (!f.listUsable || f.folded.contains(name.toCaseFolded())) return Answer::Unsure;
    return Answer::Absent;
}

bool DictMediaFiles::exists(const QString& windowsPath) {
    switch (look(windowsPath)) {
    case Answer::File: return true;
    case Answer::Absent: return false;
    case Answer::Unsure: break;
    }
    return FileMissing(windowsPath) == 0;
}

bool DictMediaFiles::absent(const QString& windowsPath) { return look(windowsPath) == Answer::Absent; }

int16_t GetWordAudio(const QString& word, QString& text) { return getWordMedia(kAudioKind, word, text); }
int16_t GetWordAudio(const QString& word, QString& text, DictWordIndex& index, DictMediaFiles* files) {
    return getWordMedia(kAudioKind, word, text, &index, files);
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
        QString damage;
        if (FindDictWordAny(r, &damage) != 0) {
            if (!damage.isEmpty()) return damagedFile(damage, text);
            text = kUpdate + trimBlanks(word) + QStringLiteral(" : Word Not Found");
            return 1;
        }
        text = trimBlanks(trimField(r.row(4)) + QStringLiteral("\r\n") + trimField(r.row(5)));
        return 0;
    });
}
