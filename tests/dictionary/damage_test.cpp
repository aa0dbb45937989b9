// Letter files whose record 1 count does not fit the file: every reader stops at the file's own
// length, says which file is damaged, and nothing is written into it.
#include "writtencount.h"
#include "dictionary/mdatapages.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "dictionary/mwordmedia.h"
#include "dictsupport.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"

#include <QFile>
#include <QSignalSpy>
#include <functional>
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
        // One record short (whole or in part) is a new word cut off after its count: no damage.
        {"cut two records short", 3, DictWordRecord::kLength, false, file + " holds 1 record, its header says 3"},
        {"cut inside the second record", 3, DictWordRecord::kLength + 100, false, file + " ends inside record 2"},
        // Nothing is taken out of a letter file: believed, the next word would go over "duck".
        {"a count below the records held", 1, -1, false,
         file + " holds 3 records, its header says 1, and nothing is ever taken out of it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = damaged(c.count, c.cutAt, c.zeroFirst);
        const QString message = QStringLiteral("Damaged: ") + c.message;
        for (const bool indexed : {false, true}) {
            DictWordIndex words;
            DictWordIndex* index = indexed ? &words : nullptr;
            // Search: the damage is told, its mend offered (declined here), and no new word is offered.
            // A word the file holds in record 2 is no "not found": the damage is said in a box.
            for (const char* word : {"dove", "door"}) {
                DictWordModel form;
                form.cmbword = word;
                popup->shown.clear();
                dialogs->asked.clear();
                EXPECT_EQ(LookUpWord(form, 2, index), 1);
                EXPECT_TRUE(popup->shown.isEmpty());
                ASSERT_EQ(dialogs->messages().size(), 1);
                EXPECT_TRUE(dialogs->messages().first().startsWith(message + QStringLiteral(".\r\nWrite the letter file anew")))
                    << dialogs->messages().first().toStdString();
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
        // The READER's word grid, each kind of media: every cell of a word of the damaged file
        // shows the damage (never "Word Not Found"), said once in a box with the way on.
        WordMediaGrid grid;
        dialogs->asked.clear();
        for (int16_t kind = 1; kind <= 5; ++kind) {
            ShowWordMedia(grid, {QStringLiteral("Door"), QStringLiteral("dove"), QStringLiteral("cat"), QStringLiteral("line-1")},
                          kind, 0);
            for (const int cell : {1, 2}) {
                EXPECT_EQ(grid.txt[size_t(cell)].toolTip, message) << kind << " " << cell;
                EXPECT_TRUE(grid.txt[size_t(cell)].damaged) << kind << " " << cell;
            }
            EXPECT_FALSE(grid.txt[3].damaged) << kind;
        }
        EXPECT_EQ(dialogs->messages(), QStringList{LetterDamageWayOn(message)});
        EXPECT_EQ(fileBytes(letterFile(u'd')), before);
        // TOTAL WORDS counts the sound letters only, and says which file it passed over, in a box
        // that lasts (with the way on) and in the letter's own line.
        std::array<QString, 28> counts;
        popup->shown.clear();
        dialogs->asked.clear();
        CountWordsByLetter(counts, 0);
        EXPECT_EQ(counts[4], "Damaged");
        EXPECT_EQ(counts[3], "2");
        EXPECT_EQ(counts[0], "2");
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(dialogs->messages(), QStringList{LetterDamageWayOn(message)});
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

// The user's own Save into a letter file whose header is damaged asks, naming the damage and the
// copy it keeps. No writes nothing and leaves the word as it was on show; Yes keeps the damaged
// bytes as <file>.damaged and writes the file anew from the words that hold their own number, in
// order, numbered afresh with record 1 counting them, and then saves the word: a new one appended,
// one on show from before the damage into its record's new place.
TEST_F(DamagedLetterFile, TheUsersSaveAsksAndAYesWritesTheReadableWordsAnewWithTheWord) {
    const QString file = letterFile(u'd');
    const QString copy = file + QStringLiteral(".damaged");
    constexpr qint64 len = DictWordRecord::kLength;
    struct Case {
        const char* name;
        int32_t count;
        qint64 cutAt;
        bool zeroFirst;
        QStringList kept;
    };
    const Case cases[] = {
        {"two million", 2000000, -1, false, {"dog", "door", "duck"}},
        {"a count of 0", 0, -1, false, {"dog", "door", "duck"}},
        {"record 1 zeroed", 3, -1, true, {"door", "duck"}},
        {"cut two records short", 3, len, false, {"dog"}},
        {"cut inside the second record", 3, len + 100, false, {"dog"}},
        {"a count below the records held", 1, -1, false, {"dog", "door", "duck"}},
    };
    for (const Case& c : cases) {
        for (const bool onShow : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (onShow ? ", door on show" : ", a new word dove"));
            QFile::remove(host(copy));
            DictWordIndex words;
            DictWordModel form;
            if (onShow) {  // shown while the file was sound
                damaged(3);
                form.cmbword = QStringLiteral("door");
                ASSERT_EQ(LookUpWord(form, 2, &words), 0);
                ASSERT_EQ(form.recordNo, 2);
                form.rows[4].txt3 = QStringLiteral("a way out");
            } else {
                form.cmbword = form.rows[1].txt3 = QStringLiteral("dove");
                form.unwritten = true;
            }
            form.rows[3].txt3 = QStringLiteral("noun");
            form.txtyes = QStringLiteral("N");
            const QByteArray before = damaged(c.count, c.cutAt, c.zeroFirst);
            const QString damage = checkHeaderBytes(file, before, kLetterFileHeader).damage();
            ASSERT_FALSE(damage.isEmpty());
            const QString word = onShow ? QStringLiteral("door") : QStringLiteral("dove");
            const QString question = damage + QStringLiteral(".\r\nWrite the letter file anew from the words that can be read, and save ") +
                                     word + QStringLiteral(" into it? The damaged file is kept as ") + copy + u'.';

            // No: nothing written, the word on show as it was.
            dialogs->asked.clear();
            dialogs->answer(vbNo);
            WordSave s = SaveShownWordAsked(form, &words);
            EXPECT_EQ(s.outcome, WordSave::Outcome::Failed);
            EXPECT_EQ(s.message, damage + QStringLiteral(": nothing was written"));
            EXPECT_EQ(dialogs->messages(), QStringList{question});
            EXPECT_EQ(fileBytes(file), before);
            EXPECT_FALSE(QFile::exists(host(copy)));
            EXPECT_EQ(form.recordNo, onShow ? 2 : 0);
            EXPECT_EQ(form.rows[4].txt3, onShow ? QStringLiteral("a way out") : QString());

            // Yes: the damaged bytes kept byte for byte, the readable words written anew, the word saved.
            dialogs->asked.clear();
            dialogs->answer(vbYes);
            s = SaveShownWordAsked(form, &words);
            EXPECT_TRUE(s.saved()) << s.message.toStdString();
            EXPECT_EQ(fileBytes(copy), before);
            ASSERT_EQ(dialogs->messages().size(), 2);
            EXPECT_EQ(dialogs->messages().at(0), question);
            EXPECT_EQ(dialogs->messages().at(1),
                      QStringLiteral("%1 was written anew from the %2 that could be read; the damaged file is kept as %3.")
                          .arg(file)
                          .arg(c.kept.size() == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(c.kept.size()))
                          .arg(copy));
            QStringList expected = c.kept;
            if (!onShow) expected << QStringLiteral("dove");
            else if (!expected.contains(QStringLiteral("door"))) expected << QStringLiteral("door");  // its record lost: saved anew
            const QByteArray after = fileBytes(file);
            ASSERT_TRUE(checkHeaderBytes(file, after, kLetterFileHeader).ok())
                << checkHeaderBytes(file, after, kLetterFileHeader).damage().toStdString();
            ASSERT_EQ(after.size(), expected.size() * len);
            for (qsizetype k = 0; k < expected.size(); ++k) {
                const DictWordRecord r = DictWordRecord::decode(after.mid(k * len, len));
                EXPECT_EQ(r.RecordNo, int(k + 1));
                EXPECT_EQ(r.row(1).trimmed(), expected.at(k));
                if (k == 0) {
                    EXPECT_EQ(writtenCount(r, DictWordRecord::oWordCount, 4), int(expected.size()));
                }
                // The other bytes of a word kept are as they were.
                if (c.kept.contains(expected.at(k)) && expected.at(k) != word) {
                    const qint64 at = (QStringList{"dog", "door", "duck"}.indexOf(expected.at(k))) * len;
                    QByteArray old = before.mid(at, len), now = after.mid(k * len, len);
                    for (QByteArray* b : {&old, &now}) b->replace(0, 4, "....").replace(DictWordRecord::oWordCount, 4, "....");
                    EXPECT_EQ(now, old) << expected.at(k).toStdString();
                }
            }
            const qsizetype at = expected.indexOf(word);
            EXPECT_EQ(form.recordNo, int(at + 1));
            if (onShow) {
                EXPECT_EQ(DictWordRecord::decode(after.mid(at * len, len)).row(4).trimmed(), "a way out");
            }
            // Every word is found where it now is, by the scan and by the index the save kept.
            dialogs->asked.clear();
            for (const bool indexed : {false, true}) {
                for (qsizetype k = 0; k < expected.size(); ++k) {
                    DictWordModel found;
                    found.cmbword = expected.at(k);
                    EXPECT_EQ(LookUpWord(found, 2, indexed ? &words : nullptr), 0) << expected.at(k).toStdString();
                    EXPECT_EQ(found.recordNo, int(k + 1)) << expected.at(k).toStdString();
                    EXPECT_EQ(found.wordCount.value_or(-1), int(expected.size()));
                }
            }
            EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
        }
    }
}

// Another copy changed the damaged file while the question was up: the Yes writes nothing over
// it, keeps no copy, and says so; the word stays on show unsaved.
TEST_F(DamagedLetterFile, AYesAfterAnotherCopyChangedTheFileWritesNothing) {
    const QString file = letterFile(u'd');
    damaged(2000000);
    QByteArray theirs = letterFileBytes({storedWord("dog"), storedWord("door"), storedWord("duck"), storedWord("dusk")});
    putI32(theirs, DictWordRecord::oWordCount, 9);  // damaged too, another way
    dialogs->whileUp = [&] {
        writeFile(file, theirs);
        return std::shared_ptr<void>();
    };
    DictWordModel form;
    form.cmbword = form.rows[1].txt3 = QStringLiteral("dove");
    form.rows[3].txt3 = QStringLiteral("noun");
    form.txtyes = QStringLiteral("N");
    form.unwritten = true;
    dialogs->answer(vbYes);
    const WordSave s = SaveShownWordAsked(form);
    EXPECT_EQ(s.outcome, WordSave::Outcome::Failed);
    EXPECT_EQ(s.message, file + QStringLiteral(" was changed by another copy of the suite meanwhile: nothing was written; try again"));
    EXPECT_EQ(fileBytes(file), theirs);
    EXPECT_FALSE(QFile::exists(host(file + QStringLiteral(".damaged"))));
    EXPECT_TRUE(form.unwritten);
}

// A letter file damaged before any of its words is on show: the Search names the damage and
// offers its mend; a Yes keeps the damaged bytes beside it, writes the readable words anew and
// finds the word there. The READER's Speak of one of its words says the damage, not "not found".
TEST_F(DamagedLetterFile, ASearchOffersTheMendAndTheReaderSaysTheDamage) {
    const QString file = letterFile(u'd');
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "scanned");
        QFile::remove(host(file + QStringLiteral(".damaged")));
        const QByteArray before = damaged(0);
        const QString damage = checkHeaderBytes(file, before, kLetterFileHeader).damage();
        ASSERT_FALSE(damage.isEmpty());
        DictWordIndex words;
        // The READER: the damage in the text and in a box, nothing written.
        QString text;
        dialogs->asked.clear();
        EXPECT_EQ(indexed ? GetWordSound(QStringLiteral("door"), text, words) : GetWordSound(QStringLiteral("door"), text),
                  kLetterFileDamaged);
        EXPECT_EQ(text, damage);
        if (!indexed) {
            EXPECT_EQ(dialogs->messages(), QStringList{LetterDamageWayOn(damage)});
        }
        EXPECT_EQ(fileBytes(file), before);
        // E-DICTIONARY's Search, its mend taken.
        DictWordModel form;
        form.cmbword = QStringLiteral("door");
        dialogs->asked.clear();
        dialogs->answer(vbYes);
        EXPECT_EQ(LookUpWord(form, 2, indexed ? &words : nullptr), 0);
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        ASSERT_GE(dialogs->messages().size(), 2);
        EXPECT_TRUE(dialogs->messages().at(0).startsWith(damage)) << dialogs->messages().at(0).toStdString();
        EXPECT_TRUE(dialogs->messages().at(1).startsWith(file + QStringLiteral(" was written anew from the 3 words")));
        EXPECT_EQ(form.recordNo, 2);
        EXPECT_EQ(fileBytes(file + QStringLiteral(".damaged")), before);
        const HeaderRead now = checkHeaderBytes(file, fileBytes(file), kLetterFileHeader);
        ASSERT_TRUE(now.ok()) << now.damage().toStdString();
        EXPECT_EQ(now.header()->count(), 3);
    }
}

// A letter file whose last add was cut off after raising its count, or that holds a word past its
// count, is no damage: wherever the READER or TOTAL WORDS reads its words, the box E-DICTIONARY's
// Search puts up says so and offers the count, once for the file as it stands. No writes nothing
// and the reader goes on with the words counted; Yes sets the count to the three words held.
TEST_F(DamagedLetterFile, ACountToSetIsSaidAndOfferedWhereTheReaderAndTotalWordsReadTheFile) {
    const QString file = letterFile(u'd');
    struct State {
        const char* name;
        int32_t count;
        QString said;
    };
    const State states[] = {
        {"a word past the count", 2,
         file + " holds a word past its count: record 3, \"duck\", is not counted (its header says 2); no new word is "
                "saved over it, nor until it is counted"},
        {"an add cut off after its count", 4,
         file + ": one add did not finish: the file holds 3 records, its header says 4. The 3 records held are used; "
                "the next add sets the count right"},
    };
    // What each shows: TOTAL WORDS the count of d, the READER's meanings the third word's.
    struct Reader {
        const char* name;
        std::function<QString(LetterCountOffers&)> read;
        QString pastTheCount;  // the word past the count left uncounted
        QString counted;       // all three words counted
    };
    const Reader readers[] = {
        {"TOTAL WORDS",
         [](LetterCountOffers& offers) {
             std::array<QString, 28> counts;
             CountWordsByLetter(counts, 4, &offers);
             return counts[4];
         },
         "2", "3"},
        {"the READER's meanings",
         [](LetterCountOffers& offers) {
             WordMediaGrid grid;
             ShowWordMedia(grid, {QStringLiteral("dog"), QStringLiteral("duck"), QStringLiteral("line-1")}, 3, 0, &offers);
             return grid.txt[2].toolTip;
         },
         "Update Dictionary:duck : Word Not Found", "a bird\r\n"},
    };
    for (const State& st : states) {
        for (const Reader& reader : readers) {
            SCOPED_TRACE(std::string(st.name) + ", " + reader.name);
            const QByteArray before = damaged(st.count);
            LetterCountOffers offers;
            for (const bool again : {false, true}) {
                dialogs->asked.clear();
                if (!again) dialogs->answer(vbNo);
                const QString shown = reader.read(offers);
                EXPECT_EQ(dialogs->messages(), again ? QStringList() : QStringList{st.said + ".\r\nSet its count to 3 now?"});
                EXPECT_EQ(shown, st.count == 2 ? reader.pastTheCount : reader.counted);
                EXPECT_EQ(fileBytes(file), before);
            }
            LetterCountOffers fresh;
            dialogs->asked.clear();
            dialogs->answer(vbYes);
            EXPECT_EQ(reader.read(fresh), reader.counted);
            EXPECT_EQ(dialogs->messages().size(), 1);
            EXPECT_EQ(dialogs->pendingAnswers(), 0);
            QByteArray mended = before;
            putI32(mended, DictWordRecord::oWordCount, 3);
            EXPECT_EQ(fileBytes(file), mended);
        }
    }
}
