#pragma once
// What the E-DICTIONARY form's rows hand on: the media files of a word (their folders, paths
// and viewers), the reading durations, and the word page written as a text file.
#include "dictwordmodel.h"
#include "suite/appcontext.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Media row 21 audio, 22 document, 23 picture, 24 video.
struct DictMediaRow {
    int row;
    const char* root;            // the media root under C:\quenbar ("1Audios")
    const char* englishFolder;   // the row option button's tool tip
    const char* regionalFolder;  // the row check box's tool tip
};
const DictMediaRow& MediaRow(int row);

// English file: English folder, the letter box's letter, "words\", the row's file name.
QString EnglishMediaPath(const DictWordModel& form, int row);
// The regional language of the ticked Regional item: the number its caption begins with;
// nullopt when no item is ticked or its caption names no number.
std::optional<int> TickedRegionalLanguage(const DictWordModel& form);
// Regional file: the store's folder of that language ("...\Dictionary\Regional<n>\"), the
// letter, "words\", the file name.
QString RegionalMediaPath(const DictWordModel& form, int row, int language);

// The picture of a pronunciation code (cut to three characters), the blank "p58" when the
// code's picture is missing.
QString LoadPronunciationPicture(const QString& code);

// The openers: each asks ctx for its viewer, to stand over `opener`. minutes go to the viewer's count-down;
// the video window keeps its count-down running when asked to (the others switch it off).
// A missing picture, clip or PDF is said to be not found by its viewer, once; a document
// other than a PDF is only listed there (ViewerTellsNotFound is false).
int16_t PlayDictMedia(AppContext& ctx, plat::Opener opener, const QString& path, const QString& minutes = {}, bool keepCountdown = true);
int16_t OpenDictDocument(AppContext& ctx, plat::Opener opener, QString& path, const QString& minutes = {});
int16_t OpenDictPicture(AppContext& ctx, plat::Opener opener, QString& path, const QString& minutes = {});
bool ViewerTellsNotFound(int row, const QString& path);

// Two input boxes, English then regional minutes; kind 1 skips them (result 1).
int16_t AskReadingDurations(QString& english, QString& regional, int16_t kind);
// The two minutes kept in a media row's tool tip, and read back from it.
QString DurationsTip(const QString& english, const QString& regional);
QString EnglishMinutes(const QString& tip);
QString RegionalMinutes(const QString& tip);

// The lines of the word page of what the form shows, word as typed in the search box.
QStringList WordPageLines(const DictWordModel& form, const QString& word);
// Writes the word page into the export folder (row 31 of the FILE AID table) as <word>.dat,
// replacing an older one. Only a plain word is taken; the file is written whole or not at all. Always 0.
int16_t WordPageToDocument(const DictWordModel& form, const QString& word, const FileAidTable& fileAid);
