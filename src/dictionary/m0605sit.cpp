/*
 * Applies one key of the PRONUNCIATION keyboard to a slot's code and picture, then tells the form
 * it changed.
 */
#include "m0605sit.h"

#include "m0602com.h"
#include "platform/vbtext.h"

int PronunciationKeyClick(DictWordModel& dictionary, int slot, int key) {
    if (key < 1 || key > kBackSpaceKey) return slot;
    const bool backSpace = key == kBackSpaceKey;
    // At slot 5, key 7 writes "p07" and gives 6; a back-space there blanks slot 4 and gives 4.
    const int target = backSpace ? slot - 1 : slot;
    if (target < 1 || target > DictWordModel::kPictures) return slot;
    const QString code = QStringLiteral("p") + plat::twoDigits(backSpace ? 58 : key);
    dictionary.txtpicno[size_t(target)] = code;
    dictionary.p[size_t(target)] = LoadPronunciationPicture(code);
    dictionary.tellChanged();
    return backSpace ? target : slot + 1;
}
