#include "mdicstore.h"

#include "lists/listdamage.h"
#include "mdicfile.h"
#include "mdiclookup.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <algorithm>
#include <map>

using namespace plat;

namespace {
const QString kWordNotSaved = QStringLiteral("Word Not Saved");
const QString kBlankCodes = QStringLiteral("p58").repeated(30);
const QString kMinutesGap = QStringLiteral("      :      ");

QString minutesText(float v) { return QString::number(double(v), 'g', 7); }

int16_t smallNumber(const QString& text) {
    const auto v = toInt16(Val(text));
    if (!v) fail();
    return *v;
}
float minutesOf(const QString& piece) { return float(numberIn(piece).value_or(3.0)); }

// A row as the screen names it: the caption beside it, or its place among the meanings.
QString shownRowName(int row) {
    switch (row) {
    case 1: return QStringLiteral("Headword");
    case 2: return QStringLiteral("Pronunciation");
    case 3: return QStringLiteral("Part of speech/Etc");
    case 21: return QStringLiteral("Audio");
    case 22: return QStringLiteral("Document");
    case 23: return QStringLiteral("Picture");
    case 24: return QStringLiteral("Video");
    default: return QStringLiteral("meaning row %1").arg(row - 3);
    }
}

// Minutes as the form shows them and gives them back (DictRecordToForm, DictFormToRecord): the
// number as its tip shows it, read back from the tip's first five characters.
float shownMinutes(float stored) { return minutesOf(leftStr(minutesText(stored), 5)); }

// A word's parts that two copies may change apart, each compared on its own when a save finds
// another copy's: the pronunciation, the part of speech (row 3 with meaning row 1's caption, label
// and code, which choosing it sets), each meaning row (its text, and from row 2 on its caption,
// label and code), each media row with its minutes, the learned mark and the regional languages.
// The rest (the headword, the captions the form does not show, the letter file's bookkeeping)
// is one more. What a save derives is never compared: the mark's colours (from the mark and the
// settings), the captions the form lays out, the bookkeeping and the bytes of the form's template.
Entries wordParts(const QString& word) {
    using W = DictWordRecord;
    using Range = std::pair<qsizetype, int>;
    Entries e;
    e.block = [word](int) { return QStringLiteral("the word ") + word; };
    e.rest = QStringLiteral("the rest of the word");
    e.texts = W::textFields();
    e.derived = {{W::oYesNoBackColor, 4}, {W::oYesNoForeColor, 4},
                 {W::oFirstLetter, W::wFirstLetter}, {W::oSaveFlag, 1}, {W::oSearchFlag, 1},
                 {W::oKeyLength, 2}, {W::oKeyRow, 2}, {W::oSearchMode, 2},
                 {W::oSlotSize, W::oRegionalVisible - W::oSlotSize}, {W::oSlotForeColor, W::oEnglishMinutes - W::oSlotForeColor},
                 {W::oMediaLanguage, W::kMediaRows * W::wMediaLanguage}, {W::oReservedInt, 2},
                 {W::oReservedText, W::wReservedText}, {W::oReservedTail, W::wReservedTail}};
    for (const int i : {1, 2, 3, 21, 22, 23, 24}) e.derived << DerivedBytes{W::oCaptions + (i - 1) * W::wCaption, W::wCaption};
    // The slots past the languages the form lists.
    for (int i = DictWordModel::kRegional + 1; i <= W::kSlots; ++i)
        e.derived << DerivedBytes{W::oRegionalChecked + (i - 1), 1} << DerivedBytes{W::oRegionalCaption + (i - 1) * W::wRegionalCaption, W::wRegionalCaption}
                  << DerivedBytes{W::oRegionalVisible + (i - 1) * 2, 2};
    // The minutes as their tips show them; every other byte as the texts say.
    const auto minutes = [](qsizetype at) {
        return (at >= W::oEnglishMinutes && at < W::oEnglishMinutes + 4 * W::kMediaRows) ||
               (at >= W::oRegionalMinutes && at < W::oRegionalMinutes + 4 * W::kMediaRows);
    };
    e.shows = [minutes, texts = showsTexts(W::kLength, e.texts)](const BlockEntry& entry, const QByteArray& record) {
        QByteArray out;
        for (const Range& range : entry.ranges) {
            if (range.first == W::oYesNo) {  // given back in capitals, as the form asks for it
                out += texts(BlockEntry{{range}, {}, {}}, record).toUpper();
                continue;
            }
            if (!minutes(range.first)) {
                out += texts(BlockEntry{{range}, {}, {}}, record);
                continue;
            }
            for (qsizetype at = range.first; at + 4 <= range.first + range.second; at += 4) {
                const float shown = shownMinutes(getF32(record, int(at)));
                out += QByteArray(reinterpret_cast<const char*>(&shown), 4);
            }
        }
        return out;
    };
    e.of = [](int, const QByteArray& shown) {
        const auto row = [](int i) { return Range{W::oRows + (i - 1) * W::wRow, W::wRow}; };
        const auto caption = [](int i) { return Range{W::oCaptions + (i - 1) * W::wCaption, W::wCaption}; };
        const auto kind = [](int i) {
            return QList<Range>{{W::oRowFlag + (i - 1) * 2, 2}, {W::oAbbrCode + (i - 1) * 2, 2},
                                {W::oRowLabel + (i - 1) * W::wRowLabel, W::wRowLabel}};
        };
        QList<BlockEntry> out;
        out << BlockEntry{{row(2)}, {}, QStringLiteral("the pronunciation")};
        out << BlockEntry{QList<Range>{row(3), caption(4)} + kind(4), {}, QStringLiteral("the part of speech")};
        for (int i = 4; i <= 20; ++i) {
            BlockEntry meaning;
            meaning.noun = QStringLiteral("meaning row");
            meaning.ranges = {row(i)};
            if (i > 4) meaning.ranges << caption(i) << kind(i);
            const QString text = trimBlanks(fromAnsi(shown.mid(row(i).first, W::wRow)).remove(QChar(0)));
            meaning.label = text.isEmpty() ? QString::number(i - 3) : QStringLiteral("%1 (%2)").arg(i - 3).arg(text.left(30));
            out << meaning;
        }
        for (int i = 21; i <= 24; ++i) {
            const int k = i - 20;
            out << BlockEntry{{row(i), {W::oEnglishMinutes + (k - 1) * 4, 4}, {W::oRegionalMinutes + (k - 1) * 4, 4}},
                              {},
                              QStringLiteral("the ") + shownRowName(i).toLower()};
        }
        out << BlockEntry{{{W::oYesNo, 1}, {W::oYesNoBackColor, 4}, {W::oYesNoForeColor, 4}}, {}, QStringLiteral("the learned mark")};
        BlockEntry regional{{}, {}, QStringLiteral("the regional languages")};
        for (int i = 1; i <= DictWordModel::kRegional; ++i)
            regional.ranges << Range{W::oRegionalChecked + (i - 1), 1} << Range{W::oRegionalCaption + (i - 1) * W::wRegionalCaption, W::wRegionalCaption}
                            << Range{W::oRegionalVisible + (i - 1) * 2, 2};
        out << regional;
        return out;
    };
    return e;
}

// A media row holds a bare file name, so that a path built from it stays in its folder.
QString unsafeMediaName(const DictWordRecord& r) {
    for (int i = 21; i <= 24; ++i) {
        const QString name = trimField(r.row(i));
        if (!name.isEmpty() && (!isSafeName(name) || hasWildcards(name))) return name;
    }
    return {};
}
}

QString PronunciationPicture(const QString& code) {
    return QStringLiteral("c:\\quenbar\\dba\\dic\\pdic\\pron\\") + trimBlanks(fixedWidth(trimBlanks(code), 3)) +
           QStringLiteral(".jpg");
}

int16_t ResetDictEntry(DictWordModel& form) {
    const int16_t result = Trapped("0601:reset", trap::message(QStringLiteral("error:"), 0), [&]() -> int16_t {
        for (int i = 1; i <= DictWordModel::kPictures; ++i) {
            form.txtpicno[i] = QStringLiteral("p58");
            form.p[i] = PronunciationPicture(form.txtpicno[i]);
        }
        form.chkasave = false;
        form.chkabbrs = false;
        for (int i = 5; i <= 20; ++i) form.rows[i].opt1Visible = form.rows[i].chklineVisible = false;
        for (int i = 1; i <= 24; ++i) form.rows[i].txt3.clear();
        form.rows[2].txt3 = kBlankCodes;
        for (int i = 1; i <= 24; ++i) {
            DictRowBoxes& b = form.rows[i];
            b.txt0.clear();
            b.rowFlag = 0;
            b.txt1.clear();
            b.txt1Tip.clear();
            b.txt1Visible = false;
        }
        for (int i = 5; i <= 20; ++i) {
            form.rows[i].txt2Visible = false;
            form.rows[i].txt2.clear();
            form.rows[i].txt3Visible = false;
        }
        form.unsetPartOfSpeech();
        form.txtyes.clear();
        form.unwritten = false;
        form.chkaud = form.chkdoc = form.chkpic = form.chkvid = false;
        return 0;
    });
    form.shown = {};
    form.markKept();  // no word on show: nothing of one is unsaved
    form.tellChanged();
    return result;
}

int16_t DictFormToRecord(const DictWordModel& form, DictWordRecord& r) {
    return Trapped("0601:formtorec", trap::message(QStringLiteral("Can not Copy")), [&]() -> int16_t {
        DictWordRecord out = r;
        out.RecordNo = form.recordNo;
        out.KeyRow = 1;
        for (int i = 1; i <= DictWordModel::kRegional; ++i) {
            out.RegionalCaption[i - 1] = trimBlanks(form.mnuregi[i].caption);
            out.RegionalChecked[i - 1] = form.mnuregi[i].checked ? 1 : 0;
            out.RegionalVisible[i - 1] = form.mnuregi[i].visible ? -1 : 0;
        }
        out.FirstLetter = leftStr(form.rows[1].txt3, 1);
        QString codes;
        for (int i = 1; i <= DictWordModel::kPictures; ++i) codes = trimBlanks(codes) + trimBlanks(form.txtpicno[i]);
        const QString pronunciation = trimBlanks(codes);
        for (int i = 1; i <= 24; ++i) {
            const QString text = i == 2 ? pronunciation : form.rows[i].txt3;
            out.row(i) = fixedWidth(i == 1 ? text.toLower() : text, DictWordRecord::wRow);
            out.caption(i) = fixedWidth(form.rows[i].txt2, DictWordRecord::wCaption);
        }
        out.YesNo = form.txtyes;
        out.YesNoBackColor = form.txtyesBackColor;
        out.YesNoForeColor = form.txtyesForeColor;
        for (int k = 1; k <= 4; ++k) {
            const QString& tip = form.rows[20 + k].txt3Tip;
            out.EnglishMinutes[k - 1] = minutesOf(leftStr(tip, 5));
            out.RegionalMinutes[k - 1] = minutesOf(rightStr(tip, 5));
        }
        for (int i = 4; i <= 20; ++i) {
            out.RowFlag[i - 1] = form.rows[i].rowFlag;
            out.AbbrCode[i - 1] = smallNumber(form.rows[i].txt0);
            out.RowLabel[i - 1] = trimBlanks(form.rows[i].txt1);
        }
        r = out;
        return 0;
    });
}

namespace {
// The word's record as shown, for its save to find it unchanged: the record number and the count
// in it are the letter file's bookkeeping, which another copy's new word changes in passing.
ShownRecord shownWordRecord(DictWordRecord r, int32_t recordNo) {
    r.RecordNo = recordNo;
    return ShownRecord::asRead(recordNo, r.encode(), {{DictWordRecord::oRecordNo, 4}, {DictWordRecord::oWordCount, 4}});
}
} // namespace

namespace {
// A word as its letter file holds it now, on the form in place of what was there. Auto Save's
// tick is the user's, not the word's; a row whose text is the stored one but for trailing
// blanks keeps the text as typed, so that a box being typed in is left alone.
void showStoredWord(DictWordModel& form, const DictWordRecord& r) {
    const bool autoSave = form.chkasave;
    std::array<QString, DictWordModel::kRows + 1> typed;
    for (int i = 1; i <= DictWordModel::kRows; ++i) typed[size_t(i)] = form.rows[size_t(i)].txt3;
    ResetDictEntry(form);
    form.chkasave = autoSave;
    if (DictRecordToForm(form, r) != 0) return;
    bool kept = false;
    for (int i = 1; i <= DictWordModel::kRows; ++i) {
        QString& now = form.rows[size_t(i)].txt3;
        if (now != typed[size_t(i)] && trimBlanks(now) == trimBlanks(typed[size_t(i)])) {
            now = typed[size_t(i)];
            kept = true;
        }
    }
    if (kept) form.markKept();
}
} // namespace

int16_t DictRecordToForm(DictWordModel& form, const DictWordRecord& r) {
    const int16_t result = Trapped("0601:rectoform", trap::silent(), [&]() -> int16_t {
        form.unwritten = false;
        form.recordNo = r.RecordNo;
        form.txtalp = fixedWidth(r.row(1), DictWordRecord::wRow).toUpper();
        for (int i = 1; i <= DictWordModel::kRegional; ++i) {
            form.mnuregi[i].caption = fixedWidth(r.RegionalCaption[i - 1], DictWordRecord::wRegionalCaption);
            form.mnuregi[i].checked = r.RegionalChecked[i - 1] == 1;
            form.mnuregi[i].visible = r.RegionalVisible[i - 1] == -1;
        }
        for (int i = 4; i <= 20; ++i) form.rows[i].txt1 = trimField(r.RowLabel[i - 1]);
        for (int i = 1; i <= 24; ++i) form.rows[i].txt3 = trimField(r.row(i));
        for (int i = 4; i <= 20; ++i) {
            DictRowBoxes& b = form.rows[i];
            b.rowFlag = r.RowFlag[i - 1];
            b.txt0 = QString::number(r.AbbrCode[i - 1]);
            if (r.RowFlag[i - 1] == 1) b.txt2Visible = b.txt3Visible = b.chklineVisible = b.opt1Visible = true;
        }
        for (int i = 4; i <= 20; ++i) {
            QString shortForm, longForm;
            GetAbbreviation(r.AbbrCode[i - 1], shortForm, longForm);
            form.rows[i].txt2 = trimField(r.caption(i));
            form.rows[i].txt2Tip = trimBlanks(shortForm);
        }
        if (r.SaveFlag == QLatin1String("N")) {
            const QString codes = trimBlanks(form.rows[2].txt3);
            for (int i = 1; i <= DictWordModel::kPictures; ++i) {
                form.txtpicno[i] = fixedWidth(midStr(codes, 3 * i - 2, 3), 3);
                form.p[i] = PronunciationPicture(form.txtpicno[i]);
            }
            for (int k = 1; k <= 4; ++k)
                form.rows[20 + k].txt3Tip =
                    minutesText(r.EnglishMinutes[k - 1]) + kMinutesGap + minutesText(r.RegionalMinutes[k - 1]);
        }
        form.txtyes = trimField(r.YesNo);
        form.txtyesBackColor = r.YesNoBackColor;
        form.txtyesForeColor = r.YesNoForeColor;
        auto filled = [&](int i) { return !trimBlanks(form.rows[i].txt3).isEmpty(); };
        form.chkaud = filled(21);
        form.chkdoc = filled(22);
        form.chkpic = filled(23);
        form.chkvid = filled(24);
        return 0;
    });
    if (result == 0) {
        form.shown = r.SaveFlag == QLatin1String("Y") ? ShownRecord::neverShown(r.RecordNo) : shownWordRecord(r, r.RecordNo);
        form.markKept();
    }
    form.tellChanged();
    return result;
}

int16_t CompactMeaningLines(DictWordModel& form, int16_t) {
    const int16_t result = Trapped("0601:compact", trap::silent(), [&]() -> int16_t {
        struct Kept {
            QString t0;
            int16_t rowFlag;
            QString t1, t1Tip, t2, t2Tip, t3, t3Tip;
        };
        std::array<Kept, 21> kept;
        for (int i = 4; i <= 20; ++i) {
            const DictRowBoxes& b = form.rows[i];
            kept[i] = {trimBlanks(b.txt0), b.rowFlag, trimBlanks(b.txt1), b.txt1Tip,
                       trimBlanks(b.txt2), b.txt2Tip, trimBlanks(b.txt3), b.txt3Tip};
        }
        for (int i = 4; i <= 20; ++i) {
            DictRowBoxes& b = form.rows[i];
            b.txt0.clear(), b.txt1.clear(), b.txt2.clear(), b.txt3.clear();
            b.rowFlag = 0;
            b.txt1Tip.clear(), b.txt2Tip.clear(), b.txt3Tip.clear();
            b.txt1Visible = b.txt2Visible = b.txt3Visible = b.chklineVisible = b.opt1Visible = false;
            b.opt1Selected = false;
        }
        int j = 3;
        for (int i = 4; i <= 20; ++i) {
            if (kept[i].rowFlag == 0) continue;
            DictRowBoxes& b = form.rows[++j];
            const Kept& k = kept[i];
            b.txt0 = k.t0, b.rowFlag = k.rowFlag, b.txt1 = k.t1, b.txt1Tip = k.t1Tip;
            b.txt2 = k.t2, b.txt2Tip = k.t2Tip, b.txt3 = k.t3, b.txt3Tip = k.t3Tip;
            b.txt2Visible = b.txt3Visible = b.chklineVisible = b.opt1Visible = true;
        }
        form.rows[3].txt3 = form.rows[4].txt2;
        form.rows[3].txt3Tip = form.rows[4].txt2Tip;
        return 0;
    });
    form.tellChanged();
    return result;
}

namespace {
constexpr int16_t kDamaged = 2;

QString noLetterFile(const QString& word) {
    return QStringLiteral("no letter file can be named by its first character \"%1\"").arg(word.left(1));
}

// Said in a box when the letter file is opened for a word: it lasts until the user has read it.
void tellDamage(const QString& damage) {
    say(damage);
}

bool offerLetterFileMend(const QString& path, const QString& damage, DictWordIndex* words, const QString& key);
// Where a Search opens a damaged letter file: its damage named, and the mend offered (the file
// kept beside it, written anew from its readable words); true once it was written anew.
bool searchFindsDamage(const QString& path, const QString& damage, DictWordIndex* words, bool* mended, const QString& key) {
    if (mended && offerLetterFileMend(path, damage, words, key)) *mended = true;
    else if (!mended) tellDamage(damage);
    return true;
}

// A Search names an add that was cut off, or a word held past the count, and offers to set the
// count to the words held, before the words are read (indexed or scanned), so the word shown
// is the file's as it then stands.
void offerLetterCount(DictWordModel& form, const QString& path, DictWordIndex* words, const QString& key) {
    form.countOffered.offer(path, words, key);
}
} // namespace

bool LetterCountOffers::offer(const QString& path, DictWordIndex* words, const QString& key) {
    if (FileMissing(path) != 0) return false;
    RecordFile f;
    if (!f.open(path, DictWordRecord::kLength, RecordFile::NoCreate)) return false;
    return offer(f, readHeader(f, kLetterFileHeader), words, key);
}

bool LetterCountOffers::offer(RecordFile& f, const HeaderRead& head, DictWordIndex* words, const QString& key) {
    if (!head.ok()) return false;  // damage is the reader's to say
    const CheckedHeader& h = *head.header();
    if (!h.unfinishedAdd() && !h.uncountedRecord()) return false;
    const QString state = QStringLiteral("%1|%2|%3|%4").arg(f.name()).arg(f.size()).arg(h.count()).arg(h.unfinishedAdd());
    if (m_asked.contains(state)) return false;
    m_asked.insert(state);
    QString uncounted;
    if (h.uncountedRecord()) {
        QByteArray rec;
        const QString word = f.read(h.held(), rec) ? trimField(DictWordRecord::decode(rec).row(1)) : QString();
        uncounted = QStringLiteral("%1 holds a word past its count: record %2, \"%3\", is not counted (its header says %4); "
                                   "no new word is saved over it, nor until it is counted")
                        .arg(f.name())
                        .arg(h.held())
                        .arg(word)
                        .arg(h.count());
    }
    const bool set = offerUnfinishedAddMend(f, head, kLetterFileHeader, uncounted);
    if (set && words && !key.isEmpty()) words->rewritten(key);
    return set;
}

namespace {
// The search through the index: the same answers as the scan below, from the index's records.
int16_t searchIndexed(DictWordModel& form, DictWordRecord& r, const QString& key, DictWordIndex& words, const QString& path,
                      bool* mended) {
    if (r.SearchMode == 1) {
        const DictWordIndex::Listing listing = words.startingWith(key);
        if (!listing.ok) fail(listing.damage);
        form.cmbwordList << listing.words;
        if (listing.count > 0) form.wordCount = listing.count;
        return 1;
    }
    DictWordRecord q;
    q.SearchFlag = QStringLiteral("S");
    q.KeyRow = 1;
    q.KeyLength = int16_t(key.size());
    q.row(1) = key;
    DictWordIndex::Hit hit;
    const uint8_t result = words.find(q, &hit);
    if (!hit.damage.isEmpty()) {
        searchFindsDamage(path, hit.damage, &words, mended, key);
        return kDamaged;
    }
    if (hit.count > 0) form.wordCount = hit.count;
    if (hit.recordNo == 0) return 1;
    r = q;
    if (result != 0) return 1;
    r.RecordNo = hit.recordNo;
    return DictRecordToForm(form, r) == 0 ? 0 : 1;
}
} // namespace

int16_t SearchDictWords(DictWordModel& form, DictWordRecord& r, FileInfo& fi, DictWordIndex* words) {
    const int16_t requestMode = r.SearchMode;
    const DictWordRecord asked = r;
    bool mended = false;
    const int16_t result = Trapped("0601:search", trap::silent(), [&]() -> int16_t {
        const int keyRow = r.KeyRow;
        const int16_t mode = r.SearchMode;
        const QString key = leftStr(r.row(keyRow < 1 || keyRow > 24 ? 1 : keyRow), qMax<int>(0, r.KeyLength));
        const auto path = DictLetterFile(key);
        if (!path) return 1;
        fi.FullPath = *path;
        fi.RecordLength = DictWordRecord::kLength;
        // The type-ahead lists the words held and asks nothing.
        if (mode == 2) offerLetterCount(form, *path, words, key);
        if (words && keyRow == 1 && (mode == 1 || mode == 2)) return searchIndexed(form, r, key, *words, *path, &mended);
        const QByteArray keyBytes = toAnsi(key);
        int16_t found = 1;
        int32_t counted = 0;
        const LetterScan s = ScanLetterFile(*path, keyRow, [&](int32_t n, const char* rec) {
            if (n == 1) form.wordCount = counted;
            const QByteArrayView row = rowBytes(rec, keyRow);
            if (mode == 1) {
                if (row.startsWith(keyBytes)) form.cmbwordList << trimField(fromAnsi(row.toByteArray()));
                return true;
            }
            if (mode == 2 && sameHeadword(row, keyBytes)) {
                DictWordRecord word = DictWordRecord::decode(QByteArray(rec, DictWordRecord::kLength));
                word.RecordNo = n;
                if (DictRecordToForm(form, word) == 0) {
                    found = 0;
                    return false;
                }
            }
            return true;
        }, &counted);
        if (!s.damage.isEmpty() && mode == 2) {
            searchFindsDamage(*path, s.damage, words, &mended, key);
            return kDamaged;
        }

        if (!s.ok) fail(s.damage);
        if (!s.last.isEmpty()) {
            r = DictWordRecord::decode(s.last);
            if (found == 0) r.RecordNo = s.stoppedAt;
        }
        return found;
    });
    // Written anew after the user's Yes: the search is made again in the mended file.
    if (mended) {
        r = asked;
        return SearchDictWords(form, r, fi, words);
    }
    if (requestMode == 1) form.tellWordListChanged();
    form.tellChanged();
    return result;
}

namespace {
int16_t counted(DictWordRecord& r, int32_t* count, const CheckedHeader& h) {
    r = DictWordRecord::decode(h.first());
    if (count) *count = int32_t(h.count());
    return h.count() == 0 ? 1 : 0;
}
} // namespace

QString LetterDamageWayOn(const QString& damage) {
    // A folder, pipe or link out of the drive at its place holds no words to write anew from.
    if (isPlaceRefusal(damage)) return damage + QStringLiteral(".\r\nIts words are left out here.");
    return damage + QStringLiteral(".\r\nIts words are left out here. E-DICTIONARY's Search of one of its words offers to "
                                   "write it anew from the words that can be read, keeping the damaged file.");
}

int16_t DictWordCount(DictWordRecord& r, int32_t* count, LetterCountOffers* offers) {
    MessageRecord m;
    return Trapped(m, "0601:count", trap::message(), [&]() -> int16_t {
        if (r.KeyRow < 1 || r.KeyRow > 24) fail();
        const auto path = DictLetterFile(trimBlanks(r.row(r.KeyRow)));
        if (!path) return 1;
        // What stands at its place when it is no file has no count to give: said, never a letter of no words.
        if (const QString refused = placeRefusal(*path); !refused.isEmpty()) {
            say(LetterDamageWayOn(refused));
            return kDamaged;
        }
        if (FileMissing(*path) != 0) return 1;
        RecordFile f;
        if (!f.open(*path, DictWordRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        const HeaderRead head = readHeader(f, kLetterFileHeader);
        if (!head.ok()) {
            // The count's line says so; the box names the file and the way on.
            say(LetterDamageWayOn(head.damage()));
            return kDamaged;
        }
        // A word past the count, or an add cut off, is said as the file is counted; a Yes counts
        // the words held.
        if (offers && offers->offer(f, head)) {
            const HeaderRead now = readHeader(f, kLetterFileHeader);
            if (!now.ok()) {
                say(LetterDamageWayOn(now.damage()));
                return kDamaged;
            }
            return counted(r, count, *now.header());
        }
        return counted(r, count, *head.header());
    });
}

WordSave SaveDictWord(DictWordModel& form, DictWordRecord& r, DictWordIndex* words, bool overAnother, bool tryOnce,
                      ComparedParts* parts) {
    ComparedParts none;
    if (!parts) parts = &none;
    parts->found.clear();
    parts->theirsTaken = false;
    MessageRecord m;
    WordSave out;
    const int32_t oldRecNo = form.recordNo;
    const std::optional<int32_t> oldCount = form.wordCount;
    QString damage;
    bool uncounted = false;
    const int16_t result = Trapped(m, "0601:save", trap::silent(), [&]() -> int16_t {
        // Regional meanings arrive as bytes of a regional font; text beyond the code page would be lost.
        for (int i = 1; i <= DictWordRecord::kRows; ++i) {
            const QString name = shownRowName(i);
            const std::pair<const QString*, QString> boxes[] = {{&form.rows[i].txt3, name},
                                                                {&form.rows[i].txt2, QStringLiteral("the caption of ") + name},
                                                                {&form.rows[i].txt1, QStringLiteral("the label of ") + name}};
            for (const auto& [text, where] : boxes) {
                QString w = where;
                w[0] = w[0].toUpper();
                if (QString refusal = UnstorableTextMessage(w, trimBlanks(*text)); !refusal.isEmpty()) {
                    out = {WordSave::Outcome::TextRefused, w, refusal, {}};
                    return 1;
                }
            }
        }
        m.MessageText = QStringLiteral("Can Not Copy");
        r.KeyRow = 1;
        int32_t oldNo = r.RecordNo;
        bool append = r.SaveFlag == QLatin1String("Y");
        const QString word = trimField(r.row(1)).toLower();
        const auto path = DictLetterFile(word);
        if (!path) {
            m.MessageText = QStringLiteral("Can Not Copy: %1: ").arg(word) + noLetterFile(word);
            fail();
        }
        RecordFile f;
        // The first word of its letter not written leaves no empty letter file behind.
        const struct DropIfEmpty {
            RecordFile& f;
            ~DropIfEmpty() { f.dropIfMadeEmpty(); }
        } drop{f};
        // A file that can't be opened, locked or written says so, with the system's reason.
        const QString unwritable = kWordNotSaved + QStringLiteral(": %1 could not be written").arg(*path);
        m.MessageText = unwritable;
        // Held from reading the count to raising it: another copy saving a word waits.
        if (!f.open(*path, DictWordRecord::kLength)) {
            m.MessageText += QStringLiteral(": ") + f.error();
            fail();
        }
        const RecordFile::TryLock locked = !tryOnce ? (f.lock() ? RecordFile::TryLock::Got : RecordFile::TryLock::Failed) : f.tryLock();
        if (locked == RecordFile::TryLock::HeldElsewhere) {
            out = {WordSave::Outcome::InUse, {}, f.error(), {}};
            return 1;
        }
        if (locked != RecordFile::TryLock::Got) {
            m.MessageText += QStringLiteral(": ") + f.error();
            fail();
        }
        m.MessageText = QStringLiteral("Can Not Copy");
        DictWordRecord first;
        int32_t count = 0;
        if (f.size() > 0) {
            const HeaderRead head = readHeader(f, kLetterFileHeader);
            if (!head.ok()) {
                m.MessageText = head.damage();  // nothing is written into a damaged file unasked
                damage = head.damage();
                fail();
            }
            // Read under the lock every add holds: a word past the count is no add under way but
            // one cut off after its word was written, or a count set back. It stays where it is.
            if (append && head.header()->uncountedRecord()) {
                m.MessageText = kWordNotSaved + QStringLiteral(": %1 holds a word past its count, in record %2: "
                                                               "Search for a word of its letter to count it first")
                                                    .arg(*path)
                                                    .arg(head.header()->held());
                uncounted = true;
                fail();
            }
            first = DictWordRecord::decode(head.header()->first());
            count = int32_t(head.header()->count());
        }
        // A new word another copy made meanwhile is theirs to show, never a second record.
        if (append && count > 0) {
            const QByteArray key = toAnsi(word);
            QByteArray theirs;
            int32_t theirNo = 0;
            const LetterScan s = ScanLetterFile(*path, 1, [&](int32_t n, const char* rec) {
                if (!sameHeadword(rowBytes(rec, 1), key)) return true;
                theirs = QByteArray(rec, DictWordRecord::kLength);
                theirNo = n;
                return false;
            });
            if (!s.ok) fail(s.damage.isEmpty() ? QStringLiteral("%1 can't be read").arg(*path) : s.damage);
            if (theirNo > 0 && !overAnother) {
                out = {WordSave::Outcome::ChangedByAnother, {},
                       QStringLiteral("The word %1 was made by another copy of the suite meanwhile: nothing was saved").arg(word),
                       theirs, theirNo};
                return 1;
            }
            if (theirNo > 0) {  // the user's word goes over theirs, in its record
                append = false;
                oldNo = theirNo;
            }
        }
        int32_t target = 0;
        if (count == 0) {  // the first word of its letter
            r.WordCount = 1;
            target = 1;
        } else if (append) {
            r = first;
            target = count + 1;
            r.WordCount = target;
        } else {
            // Only the record that holds this headword is rewritten.
            QByteArray bytes;
            const bool inFile = oldNo >= 1 && oldNo <= count && f.read(oldNo, bytes);
            const QString stored = inFile ? trimField(DictWordRecord::decode(bytes).row(1)) : QString();
            if (stored != word) {
                m.MessageText = inFile ? QStringLiteral("Can Not Copy: record %1 holds the word %2, not %3")
                                             .arg(oldNo).arg(stored, word)
                                       : QStringLiteral("Can Not Copy: search for %1 before saving it").arg(word);
                fail();
            }
            if (oldNo == 1) r = first;
            target = oldNo;
        }
        r.RecordNo = target;
        form.recordNo = target;
        if (count == 0 || append) form.wordCount = target;
        if (DictFormToRecord(form, r) != 0) return 1;  // it has said why
        r.RecordNo = target;
        if (const QString bad = unsafeMediaName(r); !bad.isEmpty()) {
            m.MessageText = QStringLiteral("Can Not Copy: ") + bad + QStringLiteral(" is not a plain file name");
            fail();
        }
        r.SaveFlag = QStringLiteral("N");
        // A word rewritten goes only over the record as it was shown, unless the user chose so.
        const bool rewrite = count > 0 && !append;
        const ShownRecord over = rewrite && form.shown.recordNo == target ? form.shown : ShownRecord::neverShown(target);
        m.MessageText = unwritable;
        // Part by part: what only the other copy changed is kept, and only a part both changed
        // stops the write.
        RunsHow how;
        how.entries = wordParts(word);
        how.entries.chosen = parts->chosen;
        const GuardedRuns w = writeRunsIfAsShown(f, {{over, r.encode()}}, overwriteIf(overAnother), how);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            out = {WordSave::Outcome::ChangedByAnother, {},
                   QStringLiteral("The word %1 was saved by another copy of the suite since it was shown: nothing was saved").arg(word),
                   w.now.value(0)};
            parts->found = w.both;
            return 1;
        }
        if (!w.written()) fail(w.message);
        parts->theirsTaken = w.theirsTaken;
        r = DictWordRecord::decode(w.records.value(0));
        if (append && count > 0) {  // the count grows only once its word is on disk
            QByteArray bytes;
            if (!f.read(1, bytes)) fail(f.error());
            putI32(bytes, DictWordRecord::oWordCount, target);
            if (!f.write(Unshown::Compared, 1, bytes)) fail(f.error());
        }
        if (words) words->saved(word, target, toAnsi(r.row(1)), count == 0 ? 1 : append ? target : count);
        return 0;
    });
    if (result != 0) {  // nothing was written: the form shows what it showed
        form.recordNo = oldRecNo;
        form.wordCount = oldCount;
        if (out.outcome != WordSave::Outcome::TextRefused && out.outcome != WordSave::Outcome::ChangedByAnother &&
            out.outcome != WordSave::Outcome::InUse)
            out = {WordSave::Outcome::Failed, {}, trimBlanks(m.MessageText), {}};
        if (out.outcome == WordSave::Outcome::Failed) out.damage = damage;
        if (uncounted) form.countOffered.clear();  // the next Search offers the count again
    } else if (parts->theirsTaken) {
        // The word as written, the other copy's parts in it, in place of the edit.
        r.SaveFlag = QStringLiteral("N");
        showStoredWord(form, r);
        out = {WordSave::Outcome::Saved, {}, {}, {}};
    } else {
        form.shown = shownWordRecord(r, r.RecordNo);
        form.markKept();
        form.unwritten = false;
        out = {WordSave::Outcome::Saved, {}, {}, {}};
    }
    form.tellChanged();
    return out;
}

WordSave SaveShownWord(DictWordModel& form, DictWordIndex* words, bool overAnother, bool tryOnce, ComparedParts* parts) {
    using Outcome = WordSave::Outcome;
    const QString word = trimBlanks(form.rows[1].txt3);
    if (word.isEmpty()) return {Outcome::NoWord, {}, QStringLiteral("Enter Word"), {}};
    if (!form.partOfSpeechChosen())
        return {Outcome::NoPartOfSpeech, {}, QStringLiteral("Select Part of speech: ") + word + QStringLiteral(" is not saved"), {}};
    const QString yes = trimBlanks(form.txtyes).toUpper();
    if (yes != QLatin1String("Y") && yes != QLatin1String("N"))
        return {Outcome::NoLearnedMark, QStringLiteral("Learned Y/N"),
                QStringLiteral("Did You Learn(YES/NO)? Enter Y or N: ") + word + QStringLiteral(" is not saved"), {}};
    const QString oldYes = form.txtyes;
    const int32_t oldBack = form.txtyesBackColor;
    form.txtyes = yes;
    if (const auto& c = form.markColours) form.txtyesBackColor = yes == QLatin1String("Y") ? c->learned : c->notLearned;
    DictWordRecord r;
    // A new word whose first save failed holds no record yet: it is appended as shown.
    r.SaveFlag = form.unwritten ? QStringLiteral("Y") : QStringLiteral("N");
    r.row(1) = word.toLower();
    r.KeyLength = int16_t(word.size());
    r.RecordNo = form.recordNo;
    const WordSave saved = SaveDictWord(form, r, words, overAnother, tryOnce, parts);
    if (!saved.saved()) {  // the mark as it was typed, for the user to see what was not saved
        form.txtyes = oldYes;
        form.txtyesBackColor = oldBack;
        form.tellChanged();
    }
    return saved;
}

namespace {
// A record a mend keeps: one holding its own number and a headword.
bool readableWord(const QByteArray& rec, int64_t n) {
    if (rec.size() != DictWordRecord::kLength || getI32(rec, DictWordRecord::oRecordNo) != n) return false;
    const QByteArrayView row = rowBytes(rec.constData(), 1);
    return std::any_of(row.begin(), row.end(), [](char c) { return c != ' ' && c != '\0'; });
}

// The words of a damaged letter file that can be read, in order, numbered 1, 2, ... as appends
// number them, record 1 counting them: a file its header reader takes. `moved` gets each
// kept record's old number -> its new one.
QList<QByteArray> readableWords(RecordFile& held, QString& why, std::map<int64_t, int32_t>& moved) {
    QList<QByteArray> words;
    moved.clear();
    for (int64_t n = 1; n <= held.wholeRecords(); ++n) {
        QByteArray rec;
        if (!held.read(n, rec)) {
            why = held.error();
            return {};
        }
        if (!readableWord(rec, n)) continue;
        const int32_t k = int32_t(words.size() + 1);
        putI32(rec, DictWordRecord::oRecordNo, k);
        putI32(rec, DictWordRecord::oWordCount, k);
        moved[n] = k;
        words << rec;
    }
    if (!words.isEmpty()) putI32(words.first(), DictWordRecord::oWordCount, int32_t(words.size()));
    return words;
}
} // namespace

namespace {
// The mend offered where a Search opens a damaged letter file; nothing is written after a No.
bool offerLetterFileMend(const QString& path, const QString& damage, DictWordIndex* words, const QString& key) {
    QByteArray asked;
    if (RecordFile f; f.open(path, DictWordRecord::kLength, RecordFile::NoCreate)) asked = HeldListBytes(f);
    if (checkHeaderBytes(path, asked, kLetterFileHeader).damage() != damage) {
        tellDamage(damage);
        return false;
    }
    if (!askYesNo(QStringLiteral("%1.\r\nWrite the letter file anew from the words that can be read? The damaged file is "
                                 "kept as %2. Until then its words can't be searched or saved.")
                      .arg(damage, DamagedListCopy(path))))
        return false;
    QString why, kept;
    std::map<int64_t, int32_t> moved;
    const ShownSave mended = MendDamagedList(
        path, DictWordRecord::kLength, asked, false,
        [&](RecordFile& held, QString& error) { return readableWords(held, error, moved); }, why, &kept);
    if (mended == ShownSave::ChangedByAnother) {
        say(QStringLiteral("%1 was changed by another copy of the suite meanwhile: nothing was written; try again").arg(path));
        return false;
    }
    if (mended != ShownSave::Saved) {
        say(why);
        return false;
    }
    if (words) words->rewritten(key);
    say(QStringLiteral("%1 was written anew from the %2 that could be read; the damaged file is kept as %3.")
            .arg(path, moved.size() == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(moved.size()), kept));
    return true;
}
} // namespace

WordSave SaveShownWordAsked(DictWordModel& form, DictWordIndex* words, bool overAnother, ComparedParts* parts) {
    WordSave s = SaveShownWord(form, words, overAnother, false, parts);
    if (s.damage.isEmpty()) return s;
    const QString word = trimBlanks(form.rows[1].txt3).toLower();
    const auto path = DictLetterFile(word);
    if (!path) return s;
    const QString damage = s.damage;
    const auto refused = [&](const QString& why) {
        s.message = why;
        return s;
    };
    // The question is about the file as it is now: the bytes the mend must still find.
    QByteArray asked;
    if (RecordFile f; f.open(*path, DictWordRecord::kLength, RecordFile::NoCreate)) asked = HeldListBytes(f);
    const QString changed =
        QStringLiteral("%1 was changed by another copy of the suite meanwhile: nothing was written; try again").arg(*path);
    if (checkHeaderBytes(*path, asked, kLetterFileHeader).damage() != damage) return refused(changed);
    if (!askYesNo(QStringLiteral("%1.\r\nWrite the letter file anew from the words that can be read, and save %2 into it? "
                                 "The damaged file is kept as %3.")
                      .arg(damage, word, DamagedListCopy(*path))))
        return refused(damage + QStringLiteral(": nothing was written"));
    QString why, kept;
    std::map<int64_t, int32_t> moved;
    const ShownSave mended = MendDamagedList(
        *path, DictWordRecord::kLength, asked, false,
        [&](RecordFile& held, QString& error) { return readableWords(held, error, moved); }, why, &kept);
    if (mended == ShownSave::ChangedByAnother) return refused(changed);
    if (mended != ShownSave::Saved) return refused(why);
    if (words) words->rewritten(word);
    say(QStringLiteral("%1 was written anew from the %2 that could be read; the damaged file is kept as %3.")
            .arg(*path, moved.size() == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(moved.size()), kept));
    // The word on show follows its record to its new number; one whose record was not kept is
    // saved as a new word.
    if (!form.unwritten) {
        const auto to = moved.find(form.recordNo);
        if (to == moved.end()) {
            form.unwritten = true;
            form.shown = ShownRecord::neverShown(0);
        } else {
            if (form.shown.recordNo == form.recordNo) form.shown.recordNo = to->second;
            form.recordNo = to->second;
        }
    }
    return SaveShownWord(form, words, overAnother, false, parts);
}

void ShowTheirWord(DictWordModel& form, const WordSave& changed) {
    if (changed.outcome != WordSave::Outcome::ChangedByAnother) return;
    DictWordRecord r = DictWordRecord::decode(changed.theirs);
    r.RecordNo = changed.recordNo > 0 ? changed.recordNo : form.recordNo;
    r.SaveFlag = QStringLiteral("N");  // theirs is on disk: a save rewrites it
    showStoredWord(form, r);
}

bool RefuseHeadword(const QString& headword) {
    const QString word = trimBlanks(headword);
    if (word.isEmpty() || RefuseUnstorableText(QStringLiteral("Headword"), word)) return !word.isEmpty();
    if (NamesLetterFile(word.at(0))) return false;
    say(QStringLiteral("Headword: \"%1\" can't be saved: %2. Nothing was saved.").arg(word, noLetterFile(word)));
    return true;
}

int16_t LookUpWord(DictWordModel& form, int16_t mode, DictWordIndex* words, bool* made) {
    if (made) *made = false;
    return Trapped("0601:lookup", trap::silent(), [&]() -> int16_t {
        const QString typed = trimBlanks(form.cmbword);
        const int length = int(typed.size());
        if (length == 0 || isNumeric(typed)) return 0;
        const QString key = trimBlanks(typed.toLower());
        DictWordRecord r;
        r.KeyLength = int16_t(qMin(length, int(DictWordRecord::wRow)));
        r.KeyRow = 1;
        r.SaveFlag = QStringLiteral("N");
        r.row(1) = leftStr(key, length);
        r.SearchMode = mode;
        FileInfo fi;
        const int16_t found = SearchDictWords(form, r, fi, words);
        if (found == kDamaged) return 1;
        if (found == 0 || mode != 2) return 0;
        // A word that could never be saved is not offered for saving.
        if (RefuseHeadword(key)) return 1;
        if (!askYesNo(QStringLiteral("Word not found.Do you want to Save?"))) {
            // No word on show: the letter and the count of the word before go with it.
            form.txtalp = QStringLiteral("?");
            form.wordCount.reset();
            form.tellChanged();
            return 0;
        }
        ResetDictEntry(form);
        InitDictWordRecord(r, form.cmbword);
        r.SaveFlag = QStringLiteral("Y");
        r.KeyRow = 1;
        r.row(1) = leftStr(key, length);
        DictRecordToForm(form, r);
        form.unwritten = true;
        WordSave saved;
        const auto writeMine = [&](bool overAnother) {
            saved = SaveDictWord(form, r, words, overAnother);
            return saved.shown();
        };
        // Another copy made the word meanwhile: asked as every save over another copy's is, with
        // the file let go. Cancel leaves the new word on show, unsaved.
        switch (saveOverAnother(QStringLiteral("The word ") + key, writeMine, [&] { ShowTheirWord(form, saved); })) {
        case ShownSave::TheirsShown: return 0;  // theirs is a stored word
        case ShownSave::Cancelled:
            if (made) *made = true;
            return 0;
        default: break;
        }
        if (made) *made = true;
        if (!saved.saved()) {
            // A failed write is noted in the error report too.
            // A write that failed has named itself not saved: said once.
            const QString cause = saved.message.startsWith(kWordNotSaved + u':') ? saved.message.mid(kWordNotSaved.size() + 1) : saved.message;
            if (saved.outcome == WordSave::Outcome::Failed) trap::sayLogged(QStringLiteral("Error:Word Not Saved"), cause);
            else say(trap::withCause(QStringLiteral("Error:Word Not Saved"), cause));
            return 1;
        }
        if (auto& popup = services().popup) popup->show(QStringLiteral("     Saved "));
        return 0;
    });
}
