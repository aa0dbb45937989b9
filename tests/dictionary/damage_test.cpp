// Letter files whose record 1 count does not fit the file: every reader stops at the file's own
// length, says which file is damaged, and nothing is written into it.
#include "dictionary/mdatapages.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "dictsupport.h"
#include "platform/recordfile.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace plat;

class DamagedLetterFile : public DictTest {
protected:
    // dog, dove's neighbours: three words, then the damage.
    QByteArray damaged(int32_t count, qint64 cutAt = -1, bool zeroFirst = false) {
        QByteArray bytes = letterFileBytes({storedWord("dog", {}, "an animal"), storedWord("door", {}, "a way in"),
                                            storedWord("duck", {}, "a bird")});
        putI32(bytes, DictWordRecord::oWordCount, count);
        if (zeroFirst) bytes.replace(0, DictWordRecord::kLength, QByteArray(DictWordRecord::kLength, '\0'));
        if (cutAt >= 0) bytes.truncate(cutAt);
        writeFile(letterFile(u'd'), bytes);
        return bytes;
    }
};

TEST_F(DamagedLetterFile, EveryReaderStopsAtTheFileAndNamesItAndNothingIsWritten) {
    writeWords(u'c', {storedWord("cat"), storedWord("cow")});
    const QString file = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\dwords.dat");
    struct Case { const char* name; int32_t count; qint64 cutAt; bool zeroFirst; QString message; };
    const Case cases[] = {
        {"the largest count", 2147483647, -1, false, file + " holds 3 records, its header says 2147483647"},
        {"two million", 2000000, -1, false, file + " holds 3 records, its header says 2000000"},
        {"a negative count", -5, -1, false, file + " holds 3 records, its header says -5"},
        {"a count of 0 over the records held", 0, -1, false, file + " holds 3 records, its header says 0"},
        {"record 1 zeroed", 3, -1, true, file + " does not hold its own number in record 1"},
        {"cut at a whole record", 3, 2 * DictWordRecord::kLength, false, file + " holds 2 records, its header says 3"},
        {"cut inside the third record", 3, 2 * DictWordRecord::kLength + 100, false, file + " ends inside record 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = damaged(c.count, c.cutAt, c.zeroFirst);
        const QString message = QStringLiteral("Damaged: ") + c.message;
        for (const bool indexed : {false, true}) {
            DictWordIndex words;
            DictWordIndex* index = indexed ? &words : nullptr;
            // Search: the damage is told and no new word is offered.
            // A word the file holds in record 2 is no "not found": the damage is said in a box.
            for (const char* word : {"dove", "door"}) {
                DictWordModel form;
                form.cmbword = word;
                popup->shown.clear();
                dialogs->asked.clear();
                EXPECT_EQ(LookUpWord(form, 2, index), 1);
                EXPECT_TRUE(popup->shown.isEmpty());
                EXPECT_EQ(dialogs->messages(), QStringList{message});
            }
            DictWordModel form;
            // Type-ahead: nothing listed.
            form.cmbword = "do";
            EXPECT_EQ(LookUpWord(form, 1, index), 0);
            EXPECT_TRUE(form.cmbwordList.isEmpty());
            // Save of the word on show over record 1, or as a new word: refused with the same message.
            for (const bool added : {false, true}) {
                DictWordModel shown;
                shown.cmbword = "dog";
                shown.rows[1].txt3 = "dog";
                shown.rows[3].txt3 = "noun";
                shown.txtyes = "N";
                shown.recordNo = 1;
                DictWordRecord r;
                r.row(1) = "dog";
                r.SaveFlag = "Y";
                const WordSave s = added ? SaveDictWord(shown, r, index) : SaveShownWord(shown, index);
                EXPECT_EQ(s.outcome, WordSave::Outcome::Failed) << added;
                EXPECT_EQ(s.message, message) << added;
            }
            EXPECT_EQ(fileBytes(letterFile(u'd')), before);
        }
        // TOTAL WORDS counts the sound letters only, and says which file it passed over, in its
        // message and in the letter's own line.
        std::array<QString, 28> counts;
        popup->shown.clear();
        CountWordsByLetter(counts, 0);
        EXPECT_EQ(counts[4], "Damaged");
        EXPECT_EQ(counts[3], "2");
        EXPECT_EQ(counts[0], "2");
        EXPECT_EQ(popup->shown, QStringList{message});
        CountWordsByLetter(counts, 4);
        EXPECT_EQ(counts[4], "Damaged");
        // The DATA viewer's words of d: no line at all.
        DataViewerModel v;
        v.examples = false, v.nextLetter = 4, v.allLetters = false, v.maxLines = 20;
        ShowWordsPage(v, 4, 1);
        EXPECT_EQ(v.txtmsg, kNoWords);
        EXPECT_EQ(fileBytes(letterFile(u'd')), before);
    }
}
