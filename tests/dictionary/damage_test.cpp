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
    QByteArray damaged(int32_t count, qint64 cutAt = -1) {
        QByteArray bytes = letterFileBytes({storedWord("dog", {}, "an animal"), storedWord("door", {}, "a way in"),
                                            storedWord("duck", {}, "a bird")});
        putI32(bytes, DictWordRecord::oWordCount, count);
        if (cutAt >= 0) bytes.truncate(cutAt);
        writeFile(letterFile(u'd'), bytes);
        return bytes;
    }
};

TEST_F(DamagedLetterFile, EveryReaderStopsAtTheFileAndNamesItAndNothingIsWritten) {
    writeWords(u'c', {storedWord("cat"), storedWord("cow")});
    struct Case { const char* name; int32_t count; qint64 cutAt; int records; };
    const Case cases[] = {
        {"the largest count", 2147483647, -1, 3},
        {"two million", 2000000, -1, 3},
        {"a negative count", -5, -1, 3},
        {"cut inside the third record", 3, 2 * DictWordRecord::kLength + 100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = damaged(c.count, c.cutAt);
        const QString message = QStringLiteral("Damaged: C:\\quenbar\\dba\\dic\\tdic\\dwords.dat holds %1 records, its header says %2")
                                    .arg(c.records)
                                    .arg(c.count);
        for (const bool indexed : {false, true}) {
            DictWordIndex words;
            DictWordIndex* index = indexed ? &words : nullptr;
            // Search: the damage is told and no new word is offered.
            DictWordModel form;
            form.cmbword = "dove";
            popup->shown.clear();
            dialogs->asked.clear();
            EXPECT_EQ(LookUpWord(form, 2, index), 1);
            EXPECT_EQ(popup->shown, QStringList{message});
            EXPECT_TRUE(dialogs->asked.empty());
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
