#pragma once
// Fills the AUDIO FILES OF WORDS grid with the words of the reader's list and what the
// dictionary has for each.
#include "wordmediagrid.h"

#include <QStringList>
#include <cstdint>

// kind 1 audio, 2 document, 3 meaning, 4 picture, 5 video; language 0 English, n regional n.
// readerWords: the reader's word list, words and "line-" markers, ending with a marker.
uint8_t ShowWordMedia(WordMediaGrid& grid, const QStringList& readerWords, int16_t kind, int16_t language);
int16_t ClearWordMediaList(WordMediaGrid& grid);
