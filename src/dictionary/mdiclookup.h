#pragma once
// The reader's look-ups of a word: its media file paths and its meaning, each an answer text
// (a path, a meaning or a failure text) with a result.
#include "dictrecords.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

// 0 when found: the record then holds the word's record. The request's SearchFlag must be "S".
uint8_t FindDictWord(DictWordRecord& r);
// The same scan, whatever the search flag.
uint8_t FindDictWordAny(DictWordRecord& r);

// For a run of look-ups by headword (a page's play list): each letter file is read once, its
// headwords kept with their record numbers and the file left open, so each later look-up reads
// its word's record directly instead of reading the file up to it. Answers as FindDictWord does
// while nobody writes the letter files, so keep one only for such a run.
class DictWordIndex {
public:
    DictWordIndex();
    ~DictWordIndex();
    DictWordIndex(const DictWordIndex&) = delete;
    DictWordIndex& operator=(const DictWordIndex&) = delete;
    uint8_t find(DictWordRecord& r);

private:
    struct Letter;
    Letter& letter(const QString& key);
    std::map<QChar, std::unique_ptr<Letter>> m_letters;  // by the key's first character
};

// text carries the language number in (0 English, n regional language n) and the answer out.
int16_t GetWordAudio(const QString& word, QString& text);
int16_t GetWordDoc(const QString& word, QString& text);
int16_t GetWordPicture(const QString& word, QString& text);
int16_t GetWordVideo(const QString& word, QString& text);
int16_t GetWordSound(const QString& word, QString& text);
// The same, finding the word through index.
int16_t GetWordAudio(const QString& word, QString& text, DictWordIndex& index);
int16_t GetWordSound(const QString& word, QString& text, DictWordIndex& index);
int16_t CheckDictWord(const QString& word, QString& text);

// Folder of a media kind's files for a language: "C:\quenbar\<root>\Dictionary\English\" or
// "...\Dictionary\Regional<n>\", the scheme the regional folders are made with.
QString DictMediaFolder(const QString& root, int language);
