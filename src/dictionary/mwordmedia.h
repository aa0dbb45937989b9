#pragma once
// Fills the AUDIO FILES OF WORDS grid with the words of the reader's list and what the
// dictionary has for each.
#include "lettercount.h"
#include "wordmediagrid.h"

#include <QStringList>
#include <cstdint>

// kind 1 audio, 2 document, 3 meaning, 4 picture, 5 video; language 0 English, n regional n.
// readerWords: the reader's word list, words and "line-" markers, ending with a marker. A word
// of a damaged letter file shows the damage (said once in a box). With `offers` (the owner's),
// a letter file whose last add was cut off or that holds a word past its count is said and its
// count offered before its first word is looked up.
uint8_t ShowWordMedia(WordMediaGrid& grid, const QStringList& readerWords, int16_t kind, int16_t language,
                      LetterCountOffers* offers = nullptr);
int16_t ClearWordMediaList(WordMediaGrid& grid);
