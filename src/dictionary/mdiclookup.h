#pragma once
// The reader's look-ups of a word: its media file paths and its meaning, each an answer text
// (a path, a meaning or a failure text) with a result.
#include "dictrecords.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>

// 0 when found: the record then holds the word's record. The request's SearchFlag must be "S".
// damage, when given, gets the letter file's damage when it is damaged (then 1, as not found).
uint8_t FindDictWord(DictWordRecord& r, QString* damage = nullptr);
// The same scan, whatever the search flag.
uint8_t FindDictWordAny(DictWordRecord& r, QString* damage = nullptr);

class DictMediaFiles;

// The headwords of the letter files, in memory, for the look-ups of one owner (the E-DICTIONARY
// form, the READER): each letter file is read once on first use (its record 1 count and row 1 of
// records 1 to the count), giving record numbers for exact look-ups and the headwords in sorted
// order for the type-ahead. The owner's own saves keep it right (saved()); a file whose size or
// modification time has changed since (another copy of the suite, the upload, a restore) is read
// again. A look-up still reads and checks the record it lands on, so a file changed behind the
// index's back never gives another word's record.
class DictWordIndex {
public:
    DictWordIndex();
    ~DictWordIndex();
    DictWordIndex(const DictWordIndex&) = delete;
    DictWordIndex& operator=(const DictWordIndex&) = delete;

    // As FindDictWord; hit, when given, gets the record number, record 1's count, or the damage.
    struct Hit {
        int32_t recordNo = 0;
        int32_t count = 0;
        QString damage;
    };
    uint8_t find(DictWordRecord& r, Hit* hit = nullptr);
    // As find for a headword request of key (search flag "S", key row 1), for a look-up that
    // needs one row (1 to 24) of the word's record: on a hit value gets that row as stored, and
    // only the record's first rows are read. damage, when given, gets the letter file's damage.
    uint8_t findRow(const QString& key, int row, QString& value, QString* damage = nullptr);

    // The letter file of a key as the index last read it (in a Run, looked at once): there or
    // not, its damage, and whether its header shows an add cut off or a word past its count,
    // whose count is to be offered (LetterCountOffers).
    struct LetterState {
        bool exists = false;
        QString path;  // its Windows path
        QString damage;
        bool toCount = false;
    };
    LetterState letterState(const QString& key);

    // While a Run lives, each letter file is checked for changes at its first use only, not at
    // every look-up: for the look-ups that make one answer together (a play list). A hit is
    // still checked against the record it lands on.
    class Run {
    public:
        explicit Run(DictWordIndex& index);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        DictWordIndex& m_index;
    };

    // The type-ahead of a key: the headwords of its letter file that begin with it, trimmed, in
    // record order, and record 1's count.
    struct Listing {
        bool exists = false;   // the letter file is there
        bool ok = true;        // false: unreadable or damaged (damage then says why)
        int32_t count = 0;
        QStringList words;
        QString damage;
    };
    Listing startingWith(const QString& key);

    // Our own save of headword row1 (its stored 200 bytes) at recordNo, record 1 then counting
    // count, into the letter file of key.
    void saved(const QString& key, int32_t recordNo, const QByteArray& row1, int32_t count);
    // Our own rewrite of the whole letter file of key (a mend): read again at its next use.
    void rewritten(const QString& key);

private:
    struct Letter;
    Letter* current(const QString& key);
    uint8_t lookUp(const QString& key, Hit* hit, int onlyRow, DictWordRecord* r, QString* value);
    std::map<QChar, std::unique_ptr<Letter>> m_letters;  // by the key's first character
    int m_runs = 0;        // Runs alive
    uint32_t m_runNo = 0;  // the current run, counted from 1
    std::unique_ptr<DictMediaFiles> m_runFiles;  // the letter files' folders, while a run lives
};

// Which media files exist, for the look-ups that make one answer together (one play list):
// each folder is resolved once (its case and links, as FileMissing resolves them), then a file
// is one test of its name there. A plain file of that exact name is there; a name the folder
// holds in no case is not; anything else (a link, a name there only in another case, a hidden
// or unsafe name, a folder that cannot be read) is looked for as FileMissing does. Nothing is
// kept from one such object to the next: make one for each answer.
class DictMediaFiles {
public:
    DictMediaFiles();
    ~DictMediaFiles();
    DictMediaFiles(const DictMediaFiles&) = delete;
    DictMediaFiles& operator=(const DictMediaFiles&) = delete;

    // As FileMissing(windowsPath) == 0.
    bool exists(const QString& windowsPath);
    // Surely nothing of that name, in any case, where the path leads.
    bool absent(const QString& windowsPath);

private:
    enum class Answer { File, Absent, Unsure };
    Answer look(const QString& windowsPath);
    struct Folder;
    Folder& folder(const QString& windowsFolder);
    std::map<QString, std::unique_ptr<Folder>> m_folders;  // by the Windows folder path
};

// text carries the language number in (0 English, n regional language n) and the answer out:
// 0 found (the path, or the meaning), 1 not found (the failure text), 2 the word's letter file is
// damaged (its damage, said once in a box with the way on).
inline constexpr int16_t kLetterFileDamaged = 2;
int16_t GetWordAudio(const QString& word, QString& text);
int16_t GetWordDoc(const QString& word, QString& text);
int16_t GetWordPicture(const QString& word, QString& text);
int16_t GetWordVideo(const QString& word, QString& text);
int16_t GetWordSound(const QString& word, QString& text);
// The same, finding the word through index (and the audio file through files when given).
int16_t GetWordAudio(const QString& word, QString& text, DictWordIndex& index, DictMediaFiles* files = nullptr);
int16_t GetWordSound(const QString& word, QString& text, DictWordIndex& index);
int16_t CheckDictWord(const QString& word, QString& text);

// Folder of a media kind's files for a language: "C:\quenbar\<root>\Dictionary\English\" or
// "...\Dictionary\Regional<n>\", the scheme the regional folders are made with.
QString DictMediaFolder(const QString& root, int language);
