/*
 * Runs the look-up, the save and the conversions between form and record against real letter
 * files, checking the stored bytes as well as what is left on the form. The usual path is: a
 * letter file is written, LookUpWord brings a word onto a DictWordModel, boxes are changed, and
 * SaveShownWord writes the record or refuses. The answer to a dialog is set before the look-up,
 * since the question comes up inside it. The recorded dialogs and popups pile up within a test, so
 * they are cleared before a later count. In the two-copy tests the word must be on show before the
 * other copy writes.
 */
#include "writtencount.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "dictsupport.h"
#include "platform/recordfile.h"
#include "platform/drivepaths.h"
#include "platform/vbtext.h"

#include <QDir>
#include <QFile>

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace plat;

namespace {
QByteArray field(const QByteArray& rec, int offset, int width) { return rec.mid(offset, width); }
// Text as a record stores it: padded with blanks to the field's width and cut there, so a
// comparison covers the padding too.
QByteArray text(const QByteArray& t, int width) { return t.leftJustified(width, ' ', true); }
QByteArray le32(int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }
QByteArray f32(float v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }
// Records are counted from 1, as recordNo is: record 2 starts at byte 7200. Past the end of the
// file mid() gives an empty array, which fails a comparison instead of reading beyond it.
QByteArray recordOf(const QByteArray& file, int n) { return file.mid(DictWordRecord::kLength * (n - 1), DictWordRecord::kLength); }

using Outcome = WordSave::Outcome;
} // namespace

class WordStore : public DictTest {
protected:
    // The first colour is the one a learned mark of Y gets when saved; the save tests look for
    // 0x00FF00 on the form and in the record.
    WordStore() { form.markColours = DictWordModel::MarkColours{0x00FF00, 0xFFFFFF}; }
    DictWordModel form;
    // Mode 2 is the search, which may ask to save an unknown word; mode 1 is the type-ahead, which
    // fills cmbwordList. Only the search clears the entry first, so a type-ahead runs with the
    // shown word still in place.
    int16_t search(const QString& typed, int16_t mode = 2) {
        form.cmbword = typed;
        if (mode == 2) ResetDictEntry(form);
        return LookUpWord(form, mode);
    }
    // The word on show as the form would hold it: headword, a part of speech and a learned mark.
    static void showWord(DictWordModel& f, const QString& headword, int32_t recordNo) {
        f.rows[1].txt3 = headword;
        f.rows[3].txt3 = QStringLiteral("noun");
        f.txtyes = QStringLiteral("N");
        f.recordNo = recordNo;
    }
};

TEST_F(WordStore, FirstWordOfALetterSavedWithYesHoldsTheNewWordDefaults) {
    dialogs->answer(vbYes);
    EXPECT_EQ(search(QStringLiteral(" Apple ")), 0);

    ASSERT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    const QByteArray file = fileBytes(letterFile(u'a'));
    // One record of 7200 bytes: the letter file did not exist and is made by this save.
    ASSERT_EQ(file.size(), 7200);
    EXPECT_EQ(field(file, 0, 4), le32(1));
    // The first record of a letter file carries the number of words in it, at offset 6357. Here it
    // is its own word's record as well, so both this count and the record number at offset 0 are
    // 1.
    EXPECT_EQ(field(file, 6357, 4), le32(1));
    // The headword is stored trimmed and in lower case, whereas the media names further down keep
    // the capital as typed: " Apple " gives apple and Apple.wav.
    EXPECT_EQ(field(file, 4, 200), text("apple", 200));
    EXPECT_EQ(field(file, 204, 200), text(QByteArray("p58").repeated(30), 200));
    EXPECT_EQ(field(file, 404, 200), text("?...", 200));
    EXPECT_EQ(field(file, 604, 200), text("?...", 200));
    EXPECT_EQ(field(file, 4864, 20), text("?...", 20));
    EXPECT_EQ(field(file, 4004, 200), text("Apple.wav", 200));
    EXPECT_EQ(field(file, 4204, 200), text("Apple.pdf", 200));
    EXPECT_EQ(field(file, 4404, 200), text("Apple.jpg", 200));
    EXPECT_EQ(field(file, 4604, 200), text("Apple.avi", 200));
    // InitDictWordRecord leaves the minutes alone. The 3.0 is what DictFormToRecord gives for a
    // play-time tip left empty.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(field(file, 6250 + 4 * k, 4), f32(3.0f));
    // The defaults put a blank here; the record as saved holds N.
    EXPECT_EQ(field(file, 6356, 1), QByteArray("N"));
    EXPECT_EQ(field(file, 6366, 1), QByteArray("N"));
    EXPECT_EQ(field(file, 6367, 4), le32(16777215));
    EXPECT_EQ(field(file, 6371, 4), le32(255));
    EXPECT_EQ(form.recordNo, 1);
    EXPECT_EQ(form.wordCount, 1);
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
}

TEST_F(WordStore, AFurtherWordRaisesTheCountOnceItsOwnRecordIsWritten) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple")), storedWord(QStringLiteral("apricot")),
                                               storedWord(QStringLiteral("avocado"))});
    dialogs->answer(vbYes);
    EXPECT_EQ(search(QStringLiteral("almond")), 0);

    const QByteArray file = fileBytes(letterFile(u'a'));
    ASSERT_EQ(file.size(), 4 * 7200);
    // The expected first record is the old one with just the four count bytes changed from 3 to 4.
    // Comparing it whole shows that raising the count rewrites nothing else of apple's record.
    QByteArray first = recordOf(before, 1);
    first.replace(6357, 4, le32(4));
    EXPECT_EQ(recordOf(file, 1), first);  // only the count changed
    // Records 2 and 3 are compared in one piece, from byte 7200 on for 14400 bytes.
    EXPECT_EQ(file.mid(7200, 2 * 7200), before.mid(7200, 2 * 7200));
    const QByteArray added = recordOf(file, 4);
    EXPECT_EQ(field(added, 0, 4), le32(4));
    // The new record holds the raised count too, though the count is read from record 1.
    EXPECT_EQ(field(added, 6357, 4), le32(4));
    EXPECT_EQ(field(added, 4, 200), text("almond", 200));
    EXPECT_EQ(form.recordNo, 4);
    EXPECT_EQ(form.wordCount, 4);
}

TEST_F(WordStore, AFailedCopyOrAnUnsafeMediaNameLeavesTheFileUnchanged) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple"))});
    struct Case { int row; QString box; QString value; QString message; };
    // The code in row 5 goes into a 16-bit field, whose largest value is 32767, so 99999 cannot be
    // stored. The other two are media names in rows 21 and 23: one climbs out of its folder with
    // "..", the other holds a wildcard.
    const Case cases[] = {
        {5, QStringLiteral("txt0"), QStringLiteral("99999"), QStringLiteral("Can Not Copy")},
        {21, QStringLiteral("txt3"), QStringLiteral("..\\apple.wav"), QStringLiteral("Can Not Copy: ..\\apple.wav is not a plain file name")},
        {23, QStringLiteral("txt3"), QStringLiteral("a*.jpg"), QStringLiteral("Can Not Copy: a*.jpg is not a plain file name")},
    };
    for (const Case& c : cases) {
        // A fresh form for each case, so one refused value cannot cause the next refusal. Record
        // number 0 stands for a word that has no record yet.
        DictWordModel f;
        f.cmbword = QStringLiteral("almond");
        f.recordNo = 0;
        (c.box == QLatin1String("txt0") ? f.rows[c.row].txt0 : f.rows[c.row].txt3) = c.value;
        // A new word, as the search appends it.
        f.rows[1].txt3 = f.cmbword;
        DictWordRecord r;
        r.row(1) = f.cmbword;
        r.SaveFlag = QStringLiteral("Y");
        popup->shown.clear();
        const WordSave s = SaveDictWord(f, r);
        EXPECT_EQ(s.outcome, Outcome::Failed) << c.value.toStdString();
        // The whole file is compared, so neither a fourth-part record at its end nor a raised
        // count in record 1 can slip through: a refusal must come before the first write.
        EXPECT_EQ(fileBytes(letterFile(u'a')), before);
        EXPECT_EQ(s.message, c.message);
        // Only the copy of the boxes says its own refusal.
        EXPECT_EQ(popup->shown, c.box == QLatin1String("txt0") ? QStringList{QStringLiteral("Can not Copy")} : QStringList());
        // Still 0: a number given here would point to a record that was not written.
        EXPECT_EQ(f.recordNo, 0);
    }
}

TEST_F(WordStore, TypeAheadListsPrefixMatchesInRecordOrderWithDuplicates) {
    writeWords(u'a', {storedWord(QStringLiteral("apple")), storedWord(QStringLiteral("Apricot")),
                      storedWord(QStringLiteral("apricot")), storedWord(QStringLiteral("avocado")),
                      storedWord(QStringLiteral("apple")), storedWord(QStringLiteral("ap"))});
    // An arbitrary value that neither look-up would set by itself, so a reset or a value taken
    // from the record would be noticed.
    form.regionalLanguage = 7;
    QSignalSpy listed(&form, &DictWordModel::wordListChanged);
    EXPECT_EQ(search(QStringLiteral("Ap"), 1), 0);
    // Typed "Ap" is lowered to "ap" and compared with the stored letters as they are. So the
    // stored Apricot with its capital is passed over, avocado does not begin with ap, both apples
    // stay, and ap counts as a match for itself.
    EXPECT_EQ(form.cmbwordList, (QStringList{QStringLiteral("apple"), QStringLiteral("apricot"), QStringLiteral("apple"),
                                             QStringLiteral("ap")}));
    // One signal for the finished list, not one for each word added, so a view redraws once.
    EXPECT_EQ(listed.count(), 1);
    // The count covers all six records of the letter, not the four listed.
    EXPECT_EQ(form.wordCount, 6);
    EXPECT_TRUE(dialogs->asked.empty());
    // The search shows the first of two equal headwords; neither look-up touches the language.
    EXPECT_EQ(search(QStringLiteral("apple")), 0);
    EXPECT_EQ(form.recordNo, 1);
    EXPECT_EQ(form.regionalLanguage, 7);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(WordStore, NoOrANumberLeavesEverythingAsItWas) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple"))});
    dialogs->answer(vbNo);
    EXPECT_EQ(search(QStringLiteral("almond")), 0);
    EXPECT_EQ(fileBytes(letterFile(u'a')), before);
    EXPECT_TRUE(popup->shown.isEmpty());

    // A text that is a number as a whole, or blank, is no headword and is passed over without a
    // question. A word that merely begins with a digit, such as 3d, is one and can be saved.
    for (const QString& typed : {QStringLiteral("42"), QStringLiteral(" 3.5 "), QStringLiteral("   ")}) {
        // Cleared because the question about almond is still recorded from above.
        dialogs->asked.clear();
        EXPECT_EQ(search(typed), 0);
        EXPECT_EQ(search(typed, 1), 0);
        EXPECT_TRUE(dialogs->asked.empty()) << typed.toStdString();
    }
    EXPECT_TRUE(form.cmbwordList.isEmpty());
    // A look-up of 3.5 must not leave an empty letter file for the digit 3 behind.
    EXPECT_FALSE(QFile::exists(host(letterFile(u'3'))));
}

TEST_F(WordStore, AHeadwordOfAnyCodePageLetterIsStoredInItsOwnLetterFileAndFoundAgain) {
    struct Case { QString typed; QChar file; QByteArray stored; QString again; };
    // The first literal is split because a hex escape takes in every hex digit that follows:
    // without the gap, the a of "and" would be read as part of \xf1. The bytes are the stored form
    // of the lowered word, one byte to a letter, and the last column types the word with other
    // capitals where that is possible.
    const Case cases[] = {
        {QStringLiteral("\u00d1and\u00fa"), u'\u00f1', "\xf1" "and\xfa", QStringLiteral("\u00f1AND\u00da")},
        {QStringLiteral("\u00e9lan"), u'\u00e9', "\xe9lan", QStringLiteral("\u00c9lan")},
        {QStringLiteral("\u00e4rger"), u'\u00e4', "\xe4rger", QStringLiteral("\u00e4rger")},
        {QStringLiteral("-ish"), u'-', "-ish", QStringLiteral("-ISH")},
        {QStringLiteral("3d"), u'3', "3d", QStringLiteral("3D")},
    };
    for (const bool indexed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString() + (indexed ? " indexed" : ""));
            // Emptied for each case, so the word becomes record 1 of a new file and the question
            // comes up again.
            QDir(host(kLetterFolder)).removeRecursively();
            makeDirs(kLetterFolder);
            // With an index, the word is appended and then looked up through the same index, so
            // the append has to reach it: one still describing the empty letter would ask the
            // question again. The second look-up without an index shows that the file alone gives
            // the same answer.
            DictWordIndex words;
            DictWordIndex* index = indexed ? &words : nullptr;
            dialogs->asked.clear();
            dialogs->answer(vbYes);
            form.cmbword = c.typed;
            ResetDictEntry(form);
            EXPECT_EQ(LookUpWord(form, 2, index), 0);
            EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
            const QByteArray file = fileBytes(letterFile(c.file));
            ASSERT_EQ(file.size(), DictWordRecord::kLength);
            EXPECT_EQ(field(file, DictWordRecord::oRows, 200), text(c.stored, 200));
            EXPECT_EQ(field(file, DictWordRecord::oWordCount, 4), le32(1));

            // Found again, typed in either case, by the search and by the type-ahead.
            for (DictWordIndex* again : {index, static_cast<DictWordIndex*>(nullptr)}) {
                DictWordModel shown;
                shown.cmbword = c.again;
                ResetDictEntry(shown);
                dialogs->asked.clear();
                EXPECT_EQ(LookUpWord(shown, 2, again), 0);
                EXPECT_TRUE(dialogs->asked.empty());
                EXPECT_EQ(shown.recordNo, 1);
                EXPECT_EQ(shown.rows[1].txt3, c.typed.toLower());
                // The first two characters, still in the other case, serve as the prefix. For 3D
                // that is the whole word, which must list itself.
                shown.cmbword = c.again.left(2);
                EXPECT_EQ(LookUpWord(shown, 1, again), 0);
                EXPECT_EQ(shown.cmbwordList, QStringList{c.typed.toLower()});
            }
            // Neither finding the word nor listing it may write to the file.
            EXPECT_EQ(fileBytes(letterFile(c.file)), file);
        }
    }
}

TEST_F(WordStore, AHeadwordTheLetterFilesCannotTakeIsRefusedBeforeTheQuestion) {
    struct Case { QString typed; QString message; };
    // Two different refusals: a first character that cannot name a file, and characters a record
    // cannot store. The second lists each such character by itself. In the fourth word the
    // accented e and the euro sign can be stored, so the a with a macron is the one named.
    const Case cases[] = {
        {QStringLiteral("*star"), QStringLiteral("Headword: \"*star\" can't be saved: no letter file can be named by its first "
                                                 "character \"*\". Nothing was saved.")},
        {QStringLiteral("<b>"), QStringLiteral("Headword: \"<b>\" can't be saved: no letter file can be named by its first "
                                               "character \"<\". Nothing was saved.")},
        {QStringLiteral("\u0938\u0947\u092c"),
         QStringLiteral("Headword: \"\u0938\u0947\u092c\" holds characters that can't be stored (\"स\", \"े\", \"ब\"): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")},
        {QStringLiteral("caf\u00e9\u20ac\u0101"),
         QStringLiteral("Headword: \"caf\u00e9\u20ac\u0101\" holds characters that can't be stored (\"ā\"): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")},
        // A Latin letter outside the records' code page: named, and no word of "use Latin letters".
        {QStringLiteral("b\u0151r\u0171"),
         QStringLiteral("Headword: \"b\u0151r\u0171\" holds characters that can't be stored (\"\u0151\", \"\u0171\"): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs->asked.clear();
        // The return value is 1, and the single message is the refusal. No answer was set, because
        // the question whether to save must not come up for a word that could not be saved anyway.
        EXPECT_EQ(search(c.typed), 1);
        EXPECT_EQ(dialogs->messages(), QStringList{c.message});
        // Not even an empty letter file may be left behind.
        EXPECT_TRUE(QDir(host(kLetterFolder)).isEmpty());
    }
    // The save gives the same reason.
    showWord(form, QStringLiteral("*star"), 0);
    const WordSave s = SaveShownWord(form);
    EXPECT_EQ(s.outcome, Outcome::Failed);
    EXPECT_EQ(s.message, QStringLiteral("Can Not Copy: *star: no letter file can be named by its first character \"*\""));
    EXPECT_TRUE(QDir(host(kLetterFolder)).isEmpty());
}

TEST_F(WordStore, MediaNamesOfALongHeadwordKeepTheirEndings) {
    struct Case { int length; int kept; };
    // A row holds 200 bytes and an ending takes 4, which leaves 196 for the name. A word of 196
    // letters fits exactly; at 197 one letter is dropped from the name. Cutting after the ending
    // was added would instead store ".wa" or less.
    for (const Case c : {Case{196, 196}, Case{197, 196}, Case{200, 196}, Case{199, 196}}) {
        SCOPED_TRACE(c.length);
        QDir(host(kLetterFolder)).removeRecursively();
        makeDirs(kLetterFolder);
        dialogs->answer(vbYes);
        EXPECT_EQ(search(QString(c.length, u'w')), 0);
        const QByteArray file = fileBytes(letterFile(u'w'));
        ASSERT_EQ(file.size(), DictWordRecord::kLength);
        // The headword itself is not shortened: all 200 letters of the longest case fill their row
        // without padding.
        EXPECT_EQ(field(file, DictWordRecord::oRows, 200), text(QByteArray(c.length, 'w'), 200));
        const char* endings[] = {".wav", ".pdf", ".jpg", ".avi"};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(field(file, DictWordRecord::oRows + 200 * (20 + k), 200), QByteArray(c.kept, 'w') + endings[k]) << k;
    }
}

TEST_F(WordStore, SaveRewritesOnlyTheRecordOfItsOwnHeadword) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple")), storedWord(QStringLiteral("apricot"))});
    ASSERT_EQ(search(QStringLiteral("apricot")), 0);
    ASSERT_EQ(form.recordNo, 2);

    // A record number that is not the headword's own, however the form came to hold it: refused.
    struct Case { QString shown; int32_t recno; QString message; };
    // The first two name a record that holds another word. Number 0 is no record and 9 lies beyond
    // the two in the file, so there is no word to compare, and both get the advice to search
    // first.
    const Case refused[] = {
        {QStringLiteral("avocado"), 2, QStringLiteral("Can Not Copy: record 2 holds the word apricot, not avocado")},
        {QStringLiteral("apple"), 2, QStringLiteral("Can Not Copy: record 2 holds the word apricot, not apple")},
        {QStringLiteral("apricot"), 0, QStringLiteral("Can Not Copy: search for apricot before saving it")},
        {QStringLiteral("apricot"), 9, QStringLiteral("Can Not Copy: search for apricot before saving it")},
    };
    for (const Case& c : refused) {
        DictWordModel odd;
        showWord(odd, c.shown, c.recno);
        const WordSave s = SaveShownWord(odd);
        EXPECT_EQ(s.outcome, Outcome::Failed) << c.shown.toStdString();
        EXPECT_EQ(s.message, c.message);
        // The form keeps the number it came with; a refused save does not repair it.
        EXPECT_EQ(odd.recordNo, c.recno);
        EXPECT_EQ(fileBytes(letterFile(u'a')), before);
    }

    // Whatever the search box holds, the word on show goes into its own record.
    for (const QString& typed : {QStringLiteral("apple"), QStringLiteral("Avocado"), QString()}) {
        // The search box may hold another stored word, an unknown word or nothing. The save goes
        // by row 1 and the record number, so each round writes record 2. The meaning differs from
        // round to round, so a save that wrote nothing would be seen.
        form.cmbword = typed;
        form.txtyes = QStringLiteral("y");
        form.rows[4].txt3 = QStringLiteral("a stone fruit, ") + typed;
        const WordSave s = SaveShownWord(form);
        EXPECT_TRUE(s.saved()) << s.message.toStdString();
        const QByteArray after = fileBytes(letterFile(u'a'));
        EXPECT_EQ(recordOf(after, 1), recordOf(before, 1));
        EXPECT_EQ(field(recordOf(after, 2), 4, 200), text("apricot", 200));
        // 604 is 4 + 200 * 3, the text of form row 4, which is the first meaning row.
        EXPECT_EQ(field(recordOf(after, 2), 604, 200), text(("a stone fruit, " + typed).toLatin1(), 200));
        EXPECT_EQ(field(recordOf(after, 2), 0, 4), le32(2));
        // The small y typed is put on the form as a capital, with the colour that belongs to it.
        EXPECT_EQ(form.txtyes, QStringLiteral("Y"));
        EXPECT_EQ(form.txtyesBackColor, 0x00FF00);
        EXPECT_FALSE(form.hasUnsavedEdits());
    }
}

TEST_F(WordStore, TextTheRecordCannotKeepIsRefusedNamingTheRowAsShownAndNothingIsWritten) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple")), storedWord(QStringLiteral("apricot"))});
    ASSERT_EQ(search(QStringLiteral("apple")), 0);
    const int32_t recno = form.recordNo;
    // The pointer to member picks which box of the row gets the text, so one loop covers the text,
    // the caption and the label.
    struct Case { int row; QString DictRowBoxes::*box; QString shown; };
    // Form rows 4 to 20 hold the meanings, and the user sees them counted from 1. The name in the
    // message is therefore the row less 3: row 5 is "Meaning row 2", row 20 is "Meaning row 17".
    // Rows outside that range go by their own names.
    const Case cases[] = {
        {4, &DictRowBoxes::txt3, QStringLiteral("Meaning row 1")},
        {5, &DictRowBoxes::txt3, QStringLiteral("Meaning row 2")},
        {20, &DictRowBoxes::txt3, QStringLiteral("Meaning row 17")},
        {6, &DictRowBoxes::txt2, QStringLiteral("The caption of meaning row 3")},
        {7, &DictRowBoxes::txt1, QStringLiteral("The label of meaning row 4")},
        {3, &DictRowBoxes::txt3, QStringLiteral("Part of speech/Etc")},
        {23, &DictRowBoxes::txt3, QStringLiteral("Picture")},
    };
    for (const Case& c : cases) {
        DictWordModel shown;
        // Built anew for each case, because a refused text left in an earlier box would be named
        // instead of this one.
        showWord(shown, QStringLiteral("apple"), recno);
        shown.rows[c.row].*c.box = QStringLiteral("सेब");
        dialogs->asked.clear();
        const WordSave s = SaveShownWord(shown);
        EXPECT_EQ(s.outcome, Outcome::TextRefused);
        EXPECT_EQ(s.box, c.shown);
        EXPECT_EQ(s.message, c.shown + QStringLiteral(": \"सेब\" holds characters that can't be stored (\"स\", \"े\", \"ब\"): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved."));
        EXPECT_TRUE(dialogs->asked.empty());
        EXPECT_EQ(fileBytes(letterFile(u'a')), before);
        EXPECT_EQ(shown.recordNo, recno);
        // The save sets the mark and its colour when it succeeds; a refused one must not have
        // begun to.
        EXPECT_EQ(shown.txtyes, QStringLiteral("N"));
    }
}

TEST_F(WordStore, AWordThatCannotNameAFileIsCreatedWithBlankMediaRows) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple"))});
    struct Case { QString typed; QByteArray stored; QByteArray audio; };
    // A slash, a backslash or a star cannot stand in a file name, so the media rows stay blank and
    // the word is stored all the same. This differs from a media name the user typed, which stops
    // the save. Dots at the end are allowed: "a.." and ".wav" make "a...wav".
    const Case cases[] = {
        {QStringLiteral("and/or"), "and/or", ""},
        {QStringLiteral("a\\b"), "a\\b", ""},
        {QStringLiteral("a*"), "a*", ""},
        {QStringLiteral("a.."), "a..", "a...wav"},
        {QStringLiteral("Ant"), "ant", "Ant.wav"},
    };
    int32_t count = 1;
    for (const Case& c : cases) {
        dialogs->answer(vbYes);
        dialogs->asked.clear();
        EXPECT_EQ(search(c.typed), 0) << c.typed.toStdString();
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
        const QByteArray file = fileBytes(letterFile(u'a'));
        // The count goes up inside the check, once for each case; the lines below rely on the new
        // value to find the record just added.
        ASSERT_EQ(file.size(), 7200 * ++count);
        const QByteArray added = recordOf(file, count);
        EXPECT_EQ(field(added, 4, 200), text(c.stored, 200));
        EXPECT_EQ(field(added, 4004, 200), text(c.audio, 200));
        if (c.audio.isEmpty()) {
            for (int row = 22; row <= 24; ++row) EXPECT_EQ(field(added, 4 + 200 * (row - 1), 200), text("", 200)) << row;
        }
        // Record 1 must show the new count after each append, so it runs from 2 to 6 over the five
        // cases.
        EXPECT_EQ(field(recordOf(file, 1), 6357, 4), le32(count));
    }
    EXPECT_EQ(recordOf(fileBytes(letterFile(u'a')), 1).mid(4, 200), recordOf(before, 1).mid(4, 200));
}

TEST_F(WordStore, SavingTheFirstWordKeepsTheCountOnDisk) {
    writeWords(u'a', {storedWord(QStringLiteral("apple")), storedWord(QStringLiteral("apricot"))});
    ASSERT_EQ(search(QStringLiteral("apple")), 0);
    // Without a mark of Y or N the save would stop before it wrote anything.
    form.txtyes = QStringLiteral("N");
    EXPECT_TRUE(SaveShownWord(form).saved());
    // Record 1 is apple's own record and also carries the letter's count. Writing the word back
    // must carry the 2 along; a count taken from defaults would hide apricot from later look-ups.
    EXPECT_EQ(field(recordOf(fileBytes(letterFile(u'a')), 1), 6357, 4), le32(2));
}

TEST_F(WordStore, WordCountOfALetter) {
    writeWords(u'b', {storedWord(QStringLiteral("bee")), storedWord(QStringLiteral("bat"))});
    DictWordRecord zero = storedWord(QStringLiteral("cat"));
    writeFile(letterFile(u'c'), zero.encode());  // count 0 over the word it holds: damaged
    writeFile(letterFile(u'e'), {});               // made, no word yet
    struct Case { QString letter; int16_t result; int32_t count; };
    // The count starts at -5, a value no file gives, so a call that leaves it alone can be told
    // from one that sets 0. A letter with words gives 0 and the count. A missing file gives 1 and
    // leaves the -5, an empty file gives 1 and sets 0, and a count of 0 over a stored word gives
    // 2.
    const Case cases[] = {{QStringLiteral(" b"), 0, 2}, {QStringLiteral("c"), 2, -5}, {QStringLiteral("d"), 1, -5},
                          {QStringLiteral("e"), 1, 0}};
    for (const Case& c : cases) {
        DictWordRecord r;
        r.KeyRow = 1;
        r.row(1) = c.letter;
        r.WordCount = -5;
        EXPECT_EQ(DictWordCount(r), c.result) << c.letter.toStdString();
        EXPECT_EQ(writtenCount(r, DictWordRecord::oWordCount, 4), c.count);
    }
}

TEST_F(WordStore, FormToRecordTakesTheBoxes) {
    form.recordNo = 3;
    form.rows[1].txt3 = QStringLiteral("Apple");
    form.txtpicno[1] = QStringLiteral(" p01");
    form.txtpicno[2] = QStringLiteral("p02 ");
    // A tip holds both play times around a colon, English before it and regional after it: 2.5 and
    // 10 here. The empty tip of row 22 falls back to 3.0 for both.
    form.rows[21].txt3Tip = QStringLiteral("2.5      :      10");
    form.rows[22].txt3Tip = QString();
    form.rows[4].txt0 = QStringLiteral("17");
    form.rows[4].rowFlag = 1;
    form.rows[4].txt1 = QStringLiteral(" n ");
    form.mnuregi[2] = {QStringLiteral(" 2.Telugu "), true, true};
    DictWordRecord r;
    ASSERT_EQ(DictFormToRecord(form, r), 0);
    EXPECT_EQ(r.RecordNo, 3);
    EXPECT_EQ(trimField(r.row(1)), QStringLiteral("apple"));
    EXPECT_EQ(trimField(r.FirstLetter), QStringLiteral("A"));
    // The picture numbers are trimmed before they are joined; with the blanks kept, the
    // three-letter steps of the row would no longer line up.
    EXPECT_EQ(trimField(r.row(2)), QStringLiteral("p01p02"));
    EXPECT_EQ(r.EnglishMinutes[0], 2.5f);
    EXPECT_EQ(r.RegionalMinutes[0], 10.0f);
    EXPECT_EQ(r.EnglishMinutes[1], 3.0f);
    EXPECT_EQ(r.RegionalMinutes[1], 3.0f);
    // Form row 4 is index 3 of the record's arrays, and menu entry 2 is index 1: the form counts
    // from 1.
    EXPECT_EQ(r.RowFlag[3], 1);
    EXPECT_EQ(r.AbbrCode[3], 17);
    EXPECT_EQ(trimField(r.RowLabel[3]), QStringLiteral("n"));
    EXPECT_EQ(trimField(r.RegionalCaption[1]), QStringLiteral("2.Telugu"));
    EXPECT_EQ(r.RegionalChecked[1], 1);
    // A visible entry is stored as -1, while a ticked one is stored as 1.
    EXPECT_EQ(r.RegionalVisible[1], -1);
}

// The row flag is a number in the file, not a tick: whatever a record holds goes back as it was.
TEST_F(WordStore, RowFlagsGoBackAsTheRecordHoldsThem) {
    DictWordRecord stored = storedWord(QStringLiteral("apple"), {});
    // 32767 and -32768 are the ends of the 16-bit field. Anything that passed the flag through a
    // bool would turn 2, -1 and both of these into 1.
    const int16_t flags[] = {0, 1, 2, -1, 32767, -32768};
    for (size_t k = 0; k < std::size(flags); ++k) stored.RowFlag[3 + k] = flags[k];
    ASSERT_EQ(DictRecordToForm(form, stored), 0);
    for (size_t k = 0; k < std::size(flags); ++k) EXPECT_EQ(form.rows[4 + k].rowFlag, flags[k]) << k;
    DictWordRecord written = stored;
    ASSERT_EQ(DictFormToRecord(form, written), 0);
    EXPECT_EQ(written.RowFlag, stored.RowFlag);
    // Turning a record into boxes and back is no edit, or every word merely looked at would be
    // asked about on leaving.
    EXPECT_FALSE(form.hasUnsavedEdits());
}

TEST_F(WordStore, RecordToFormTicksTheMediaRowsThatHoldNames) {
    QSignalSpy changed(&form, &DictWordModel::changed);
    // The media names fill rows 21 to 24 in order, so the empty first one leaves the audio row
    // blank and the second is the document.
    DictWordRecord doc = storedWord(QStringLiteral("apple"), {QString(), QStringLiteral("apple.pdf")});
    doc.EnglishMinutes = {2.5f, 3.0f, 3.0f, 3.0f};
    doc.RegionalMinutes = {10.0f, 3.0f, 3.0f, 3.0f};
    ASSERT_EQ(DictRecordToForm(form, doc), 0);
    EXPECT_FALSE(form.chkaud);
    EXPECT_TRUE(form.chkdoc);
    EXPECT_EQ(form.rows[21].txt3Tip, QStringLiteral("2.5      :      10"));
    // The headword in capitals, still padded to the full 200 characters of its row; code that
    // compares it has to allow for the blanks.
    EXPECT_EQ(form.txtalp, QStringLiteral("APPLE").leftJustified(200, u' '));
    EXPECT_EQ(DictRecordToForm(form, storedWord(QStringLiteral("pear"), {QStringLiteral("pear.wav")})), 0);
    EXPECT_TRUE(form.chkaud);
    // The second record has no document, so its tick must go off again. Ticks are set from each
    // record anew and do not add up.
    EXPECT_FALSE(form.chkdoc);
    // One signal for each record shown, however many boxes it fills.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(WordStore, CompactMeaningLinesMovesTheKeptRowsUp) {
    for (int i = 4; i <= 7; ++i) {
        DictRowBoxes& b = form.rows[i];
        b.txt0 = QString::number(i * 10);
        b.rowFlag = 1;
        b.txt1 = QStringLiteral("l%1").arg(i);
        b.txt1Visible = true;
        b.txt2 = QStringLiteral("caption %1").arg(i);
        b.txt2Tip = QStringLiteral("c%1").arg(i);
        b.txt3 = QStringLiteral("meaning %1").arg(i);
    }
    // Row 5 loses its flag, so rows 4, 6 and 7 are the ones kept. They move to rows 4, 5 and 6
    // with their text, caption and code, and row 7 is left unflagged and hidden.
    form.rows[5].rowFlag = 0;
    ASSERT_EQ(CompactMeaningLines(form, 5), 0);
    const int old[] = {4, 6, 7};
    for (int j = 0; j < 3; ++j) {
        const DictRowBoxes& b = form.rows[4 + j];
        EXPECT_EQ(b.txt3, QStringLiteral("meaning %1").arg(old[j]));
        EXPECT_EQ(b.txt2, QStringLiteral("caption %1").arg(old[j]));
        EXPECT_EQ(b.txt0, QString::number(old[j] * 10));
        EXPECT_EQ(b.rowFlag, 1);
        EXPECT_TRUE(b.txt3Visible && b.txt2Visible && b.chklineVisible && b.opt1Visible);
        // The label was visible before the move and is hidden after it, unlike the other boxes of
        // a kept row.
        EXPECT_FALSE(b.txt1Visible);
    }
    EXPECT_EQ(form.rows[7].rowFlag, 0);
    EXPECT_FALSE(form.rows[7].txt3Visible);
    // The part of speech in row 3 follows the first kept meaning: it takes that row's caption and
    // the caption's tip.
    EXPECT_EQ(form.rows[3].txt3, QStringLiteral("caption 4"));
    EXPECT_EQ(form.rows[3].txt3Tip, QStringLiteral("c4"));

    // With no row kept there is nothing for row 3 to take over, so the part of speech is emptied
    // as well.
    for (int i = 4; i <= 20; ++i) form.rows[i].rowFlag = 0;
    ASSERT_EQ(CompactMeaningLines(form, 4), 0);
    for (int i = 4; i <= 20; ++i) EXPECT_FALSE(form.rows[i].txt3Visible || form.rows[i].txt2Visible) << i;
    EXPECT_TRUE(form.rows[3].txt3.isEmpty());
}

// What the form's ways away from a word (Search, a pick, Back, Exit, its close) decide on.
TEST_F(WordStore, EditsOfTheWordOnShowLastUntilSavedAndAutoSaveCoversThoseMadeWhileTicked) {
    using Leaving = DictWordModel::Leaving;
    writeWords(u'a', {storedWord(QStringLiteral("apple"), {}, QStringLiteral("a fruit"))});
    ASSERT_EQ(search(QStringLiteral("apple")), 0);
    EXPECT_EQ(form.beforeLeaving(), Leaving::Free);
    form.rows[4].txt3 = QStringLiteral("a round fruit");
    EXPECT_EQ(form.beforeLeaving(), Leaving::Ask);
    form.setAutoSave(true);
    EXPECT_EQ(form.beforeLeaving(), Leaving::SaveFirst);
    // Typing the next word unticks it: the edit was made while it was ticked.
    form.setAutoSave(false);
    // So leaving the word saves the edit without asking, although Auto Save is off by now.
    // Deciding by the tick alone would ask about an edit the user already expected to be saved.
    EXPECT_EQ(form.beforeLeaving(), Leaving::SaveFirst);
    // The stored word has no valid mark of its own here, and the save would refuse without one.
    form.txtyes = QStringLiteral("N");
    ASSERT_TRUE(SaveShownWord(form).saved());
    EXPECT_EQ(form.beforeLeaving(), Leaving::Free);
    // Unticked with nothing unsaved: a later edit is asked about.
    form.setAutoSave(true);
    // Ticking and unticking with nothing to save must leave no trace, or the next edit would be
    // saved without a question.
    form.setAutoSave(false);
    form.rows[4].txt3 = QStringLiteral("a crisp fruit");
    EXPECT_EQ(form.beforeLeaving(), Leaving::Ask);
    // A failed save keeps the edit unsaved.
    form.rows[5].txt3 = QStringLiteral("सेब");
    // The refused text in row 5 holds up the whole save, the good edit in row 4 included, so
    // leaving must still ask.
    EXPECT_EQ(SaveShownWord(form).outcome, Outcome::TextRefused);
    EXPECT_EQ(form.beforeLeaving(), Leaving::Ask);
    // Shown again from the file: what the file holds is on show, nothing unsaved.
    ASSERT_EQ(search(QStringLiteral("apple")), 0);
    // The text is the one saved before, not "a crisp fruit": the search reads the word from the
    // file and drops what was unsaved.
    EXPECT_EQ(form.rows[4].txt3, QStringLiteral("a round fruit"));
    EXPECT_EQ(form.beforeLeaving(), Leaving::Free);
    form.rows[4].txt3 = QStringLiteral("a pear");
    // Takes the boxes as they now stand for the kept state. Nothing is written, so the file goes
    // on holding the earlier meaning.
    form.markKept();  // the user let it go
    EXPECT_EQ(form.beforeLeaving(), Leaving::Free);
}

TEST_F(WordStore, EverythingASaveWritesIsAnEditAndNothingElseIs) {
    writeWords(u'a', {storedWord(QStringLiteral("apple"), {QStringLiteral("apple.wav")}, QStringLiteral("a fruit"))});
    ASSERT_EQ(search(QStringLiteral("apple")), 0);
    const DictWordModel::Leaving free = DictWordModel::Leaving::Free;
    struct Change { const char* what; std::function<void(DictWordModel&)> make; bool edit; };
    // The first group changes what a record keeps of the word, the second what belongs to the form
    // or follows from other boxes. The mark's colour follows the mark, for instance, and a media
    // tick follows the name in its row.
    const Change changes[] = {
        {"meaning", [](DictWordModel& f) { f.rows[6].txt3 = QStringLiteral("x"); }, true},
        {"part of speech", [](DictWordModel& f) { f.rows[3].txt3 = QStringLiteral("verb"); }, true},
        {"caption", [](DictWordModel& f) { f.rows[5].txt2 = QStringLiteral("verb"); }, true},
        {"label", [](DictWordModel& f) { f.rows[5].txt1 = QStringLiteral("v"); }, true},
        {"row flag", [](DictWordModel& f) { f.rows[5].rowFlag = 1; }, true},
        {"abbreviation code", [](DictWordModel& f) { f.rows[5].txt0 = QStringLiteral("4"); }, true},
        {"media name", [](DictWordModel& f) { f.rows[23].txt3 = QStringLiteral("red.jpg"); }, true},
        {"play minutes", [](DictWordModel& f) { f.rows[21].txt3Tip = QStringLiteral("5      :      3"); }, true},
        {"pronunciation", [](DictWordModel& f) { f.txtpicno[2] = QStringLiteral("p12"); }, true},
        {"learned mark", [](DictWordModel& f) { f.txtyes = QStringLiteral("Y"); }, true},
        {"a regional language added", [](DictWordModel& f) { f.mnuregi[3].visible = true; }, true},
        {"a regional language ticked", [](DictWordModel& f) { f.mnuregi[3].checked = true; }, false},
        {"the search box", [](DictWordModel& f) { f.cmbword = QStringLiteral("banana"); }, false},
        {"the mark's colour", [](DictWordModel& f) { f.txtyesBackColor = 0x00FF00; }, false},
        {"a row shown", [](DictWordModel& f) { f.rows[7].txt3Visible = true; }, false},
        {"the media ticks", [](DictWordModel& f) { f.chkpic = true; }, false},
    };
    for (const Change& c : changes) {
        DictWordModel shown;
        DictRecordToForm(shown, storedWord(QStringLiteral("apple"), {QStringLiteral("apple.wav")}, QStringLiteral("a fruit")));
        // The base line: a word just shown has no edits. Without this check, a form that reported
        // edits at all times would pass the rows that expect one.
        ASSERT_EQ(shown.beforeLeaving(), free);
        c.make(shown);
        EXPECT_EQ(shown.hasUnsavedEdits(), c.edit) << c.what;
    }
}

// The save puts up no box (the Auto Save timer's must not): the refusal comes back to be told once.
TEST_F(WordStore, ASaveReturnsTheRefusalInsteadOfABox) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple"))});
    ASSERT_EQ(search(QStringLiteral("apple")), 0);
    form.txtyes = QStringLiteral("N");
    form.rows[5].txt3 = QStringLiteral("a tree सेब");
    // The search may have left entries, and the check below must count what the save alone puts
    // up.
    dialogs->asked.clear();
    WordSave refusal = SaveShownWord(form);
    EXPECT_EQ(refusal.outcome, Outcome::TextRefused);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(refusal.box, QStringLiteral("Meaning row 2"));
    EXPECT_EQ(refusal.message, QStringLiteral("Meaning row 2: \"a tree सेब\" holds characters that can't be stored (\"स\", \"े\", \"ब\"): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved."));
    EXPECT_EQ(fileBytes(letterFile(u'a')), before);

    // Told once per box refused; again after the text could be stored, or for another box.
    EXPECT_TRUE(form.firstRefusal(refusal.box));
    EXPECT_FALSE(form.firstRefusal(refusal.box));
    EXPECT_TRUE(form.firstRefusal(QStringLiteral("Picture")));
    form.refusalCleared();
    EXPECT_TRUE(form.firstRefusal(refusal.box));
    form.rows[5].txt3 = QStringLiteral("a tree");
    // Storable text lets the same box through, and the finished save forgets the boxes already
    // told.
    EXPECT_TRUE(SaveShownWord(form).saved());
    EXPECT_TRUE(form.firstRefusal(QStringLiteral("Meaning row 2")));  // a save starts the count afresh
}

// The rules before the word on show is written, and a letter file that can't take it: each says
// why (the system's own reason for a full disk), and nothing is written or changed on the form.
TEST_F(WordStore, ASaveThatCannotGoOnSaysWhyAndChangesNothing) {
    const QByteArray before = writeWords(u'a', {storedWord(QStringLiteral("apple")), storedWord(QStringLiteral("apricot"))});
    struct Case { const char* what; std::function<void(DictWordModel&)> make; Outcome outcome; QString box, message; };
    // Each case spoils one thing on a form that could otherwise be saved. 100 free bytes are too
    // few for a record of 7200, so that write fails in the system, whose reason ends the message.
    const Case cases[] = {
        {"no word on show", [](DictWordModel& f) { f.rows[1].txt3.clear(); }, Outcome::NoWord, {}, QStringLiteral("Enter Word")},
        {"no part of speech", [](DictWordModel& f) { f.rows[3].txt3 = QStringLiteral("?..."); }, Outcome::NoPartOfSpeech, {},
         QStringLiteral("Select Part of speech: apricot is not saved")},
        {"no learned mark", [](DictWordModel& f) { f.txtyes = QStringLiteral("x"); }, Outcome::NoLearnedMark,
         QStringLiteral("Learned Y/N"), QStringLiteral("Did You Learn(YES/NO)? Enter Y or N: apricot is not saved")},
        {"a full disk", [](DictWordModel&) { setFreeDiskBytes(100); }, Outcome::Failed, {},
         QStringLiteral("Word Not Saved: ") + letterFile(u'a') + QStringLiteral(" could not be written: No space left on device")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the form back to the stored word after the case before. All cases share the one
        // form.
        ASSERT_EQ(search(QStringLiteral("apricot")), 0);
        // The messages must name apricot, the word on show, and not what stands in the search box.
        form.cmbword = QStringLiteral("apple");  // typed, not searched
        form.txtyes = QStringLiteral("y");
        form.rows[4].txt3 = QStringLiteral("a stone fruit");
        c.make(form);
        // Taken after the case has made its change, so the mark x is expected to stay x. The small
        // y of the other cases must not become a capital either, as it would in a save that went
        // through.
        const QString mark = form.txtyes;
        const int32_t colour = form.txtyesBackColor;
        dialogs->asked.clear();
        popup->shown.clear();
        const WordSave s = SaveShownWord(form);
        // Lifts the limit before any check and before the next case.
        setFreeDiskBytes(-1);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.box, c.box);
        EXPECT_EQ(s.message, c.message);
        EXPECT_FALSE(s.saved());
        EXPECT_TRUE(dialogs->asked.empty());
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(letterFile(u'a')), before);
        EXPECT_EQ(form.recordNo, 2);
        EXPECT_EQ(form.txtyes, mark);
        EXPECT_EQ(form.txtyesBackColor, colour);
        EXPECT_TRUE(form.hasUnsavedEdits());
    }
}

// What the user typed or picked while no word was on show, laid over the stored word searched
// next: only the boxes changed go over it, a placeholder never covers the word's own text, a row
// picked comes whole, and the names of the boxes that change are given in the form's order.
TEST_F(WordStore, ALayOverTakesOnlyTheBoxesTheUserChanged) {
    DictWordRecord apple = storedWord(QStringLiteral("apple"), {QStringLiteral("apple.wav")}, QStringLiteral("a fruit"));
    // Thirty picture numbers of three characters: two symbols and 28 times p58, the blank one, 90
    // characters in all.
    apple.row(2) = QStringLiteral("p01p02") + QStringLiteral("p58").repeated(28);
    // The part of speech stands in two places, row 3 and the caption of the first meaning, and
    // both have to agree for the checks below.
    apple.row(3) = apple.caption(4) = QStringLiteral("noun");
    apple.RowFlag[3] = 1;
    apple.AbbrCode[3] = 1;
    apple.YesNo = QStringLiteral("N");
    writeWords(u'a', {apple});
    struct Case {
        const char* what;
        std::function<void(DictWordModel&)> type;
        QStringList changed;
        // May be left empty. Calling an empty std::function throws, so the loop tests it first.
        std::function<void(const DictWordModel&)> check;
    };
    const Case cases[] = {
        {"a meaning typed", [](DictWordModel& t) { t.rows[4].txt3 = QStringLiteral("a round fruit"); }, {QStringLiteral("Meaning row 1")},
         [](const DictWordModel& f) { EXPECT_EQ(f.rows[4].txt3, QStringLiteral("a round fruit")); }},
        {"a symbol put in slot 3", [](DictWordModel& t) { t.txtpicno[3] = QStringLiteral("p12"); }, {QStringLiteral("Pronunciation")},
         [](const DictWordModel& f) {
             EXPECT_EQ(f.txtpicno[1], QStringLiteral("p01"));
             EXPECT_EQ(f.txtpicno[3], QStringLiteral("p12"));
         }},
        {"the part of speech removed, leaving placeholders", [](DictWordModel& t) { t.unsetPartOfSpeech(); }, {}, {}},
        {"a part of speech picked",
         [](DictWordModel& t) {
             // A pick fills row 3 and the flag, code, label and caption of row 4 together, so two
             // names are reported. "Write..." is a placeholder: it must not replace the stored
             // meaning, though the rest of that row is laid over.
             DictRowBoxes& four = t.rows[4];
             four.rowFlag = 1, four.txt0 = QStringLiteral("3"), four.txt1 = four.txt2Tip = QStringLiteral("v");
             four.txt2 = t.rows[3].txt3 = QStringLiteral("verb");
             t.rows[3].txt3Tip = QStringLiteral("v");
             four.txt3 = QStringLiteral("Write...");
         },
         {QStringLiteral("Part of speech"), QStringLiteral("Meaning row 1")},
         [](const DictWordModel& f) {
             EXPECT_EQ(f.rows[3].txt3, QStringLiteral("verb"));
             EXPECT_EQ(f.rows[4].txt2, QStringLiteral("verb"));
             EXPECT_EQ(f.rows[4].txt0, QStringLiteral("3"));
             EXPECT_EQ(f.rows[4].txt3, QStringLiteral("a fruit"));  // the word's own meaning stays
         }},
        {"the learned mark", [](DictWordModel& t) { t.txtyes = QStringLiteral("Y"); }, {QStringLiteral("Learned Y/N")},
         [](const DictWordModel& f) { EXPECT_EQ(f.txtyes, QStringLiteral("Y")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fresh form before any word: its pictures blank as "0", its codes "0".
        DictWordModel typing;
        for (int k = 1; k <= DictWordModel::kPictures; ++k) typing.txtpicno[k] = QStringLiteral("0");
        for (int i = 1; i <= DictWordModel::kRows; ++i) typing.rows[i].txt0 = QStringLiteral("0");
        typing.rows[4].txt0 = QStringLiteral("1");
        // Makes the fresh form the base line, so that typed() holds what the case changes next and
        // nothing else. It has to come after the starting values and before the change; otherwise
        // those values would count as typed and cover the stored word.
        typing.markKept();
        c.type(typing);
        ASSERT_EQ(search(QStringLiteral("apple")), 0);
        // Taken after the search and before the lay-over, to compare the untouched boxes with and
        // to restore at the end.
        const DictWordModel::Boxes stored = form.boxes();
        EXPECT_EQ(form.layOver(typing.typed()), c.changed);
        if (c.check) c.check(form);
        // Every box not named is the word's own.
        EXPECT_EQ(form.rows[2].txt3, stored.rows[2].txt3);
        // The braces keep the macro a statement of its own under the if.
        if (!c.changed.contains(QStringLiteral("Pronunciation"))) { EXPECT_EQ(form.txtpicno, stored.txtpicno); }
        if (!c.changed.contains(QStringLiteral("Part of speech"))) { EXPECT_EQ(form.rows[3].txt3, QStringLiteral("noun")); }
        if (!c.changed.contains(QStringLiteral("Meaning row 1"))) {
            EXPECT_EQ(form.rows[4].txt3, QStringLiteral("a fruit"));
            EXPECT_EQ(form.rows[4].txt2, QStringLiteral("noun"));
        }
        for (int i = 5; i <= DictWordModel::kRows; ++i) EXPECT_EQ(form.rows[i].txt3, stored.rows[i].txt3) << "row " << i;
        // What was laid over is not in the file yet, so it counts as an unsaved edit. A case that
        // changed nothing must leave the word as freshly shown.
        EXPECT_EQ(form.hasUnsavedEdits(), !c.changed.isEmpty());
        // Going back to the stored boxes also ends the unsaved state, because edits are found by
        // comparison with the word as shown.
        form.restore(stored);
        EXPECT_FALSE(form.hasUnsavedEdits());
    }
}

// Two copies show kite and save it part by part: a part only the other copy changed (a meaning,
// the learned mark) is kept and comes onto the form with the save, one only this copy changed (the
// part of speech, a media name) is written, and only a part both changed stops the save, by its
// name, until the user has chosen for it.
TEST_F(WordStore, TwoCopiesSaveAWordPartByPart) {
    DictWordRecord stored = storedWord(QStringLiteral("kite"), {QStringLiteral("kite.wav")}, QStringLiteral("a toy on a string"));
    stored.row(3) = QStringLiteral("noun");
    const QByteArray asFound = writeWords(u'k', {stored});
    // Reads the record from the file at each call, so a check sees what the last save wrote and
    // not what a form still holds.
    const auto kite = [this] { return DictWordRecord::decode(recordOf(fileBytes(letterFile(u'k')), 1)); };
    // One running copy of the form, with the comparison its saves keep. The choices the user makes
    // are handed back to the next save through parts, so it has to outlive a single call.
    struct Copy {
        DictWordModel form;
        ComparedParts parts;
    };
    // The word as the dictionary keeps it once it has saved it, then shown in both copies.
    const auto showBoth = [&](Copy& a, Copy& b) {
        // Puts the first file back and saves the word once, so both copies start from bytes the
        // save itself wrote. Both must show it before either changes anything, since each compares
        // the file with the word as it was shown there. The parts are emptied so no choice from an
        // earlier round is applied.
        writeFile(letterFile(u'k'), asFound);
        ASSERT_EQ(search(QStringLiteral("kite")), 0);
        form.txtyes = QStringLiteral("N");
        ASSERT_TRUE(SaveShownWord(form).saved());
        for (Copy* c : {&a, &b}) {
            c->parts = {};
            c->form.markColours = form.markColours;
            c->form.cmbword = QStringLiteral("kite");
            ResetDictEntry(c->form);
            ASSERT_EQ(LookUpWord(c->form, 2), 0);
        }
    };
    const auto save = [](Copy& c) { return SaveShownWord(c.form, nullptr, false, false, &c.parts); };
    const struct {
        const char* name;
        std::function<void(DictWordModel&)> theirs, ours;
        std::function<void(const DictWordRecord&)> written;
        std::function<void(const DictWordModel&)> onShow;
    } apart[] = {
        {"a meaning and the part of speech",
         [](DictWordModel& f) { f.rows[4].txt3 = QStringLiteral("a bird of prey"); },
         [](DictWordModel& f) { f.rows[3].txt3 = f.rows[4].txt2 = QStringLiteral("verb"); },
         [](const DictWordRecord& r) {
             EXPECT_EQ(trimField(r.row(4)), QStringLiteral("a bird of prey"));
             EXPECT_EQ(trimField(r.row(3)), QStringLiteral("verb"));
             EXPECT_EQ(trimField(r.caption(4)), QStringLiteral("verb"));
         },
         [](const DictWordModel& f) {
             EXPECT_EQ(f.rows[4].txt3, QStringLiteral("a bird of prey"));
             EXPECT_EQ(f.rows[3].txt3, QStringLiteral("verb"));
         }},
        {"the learned mark and a media name",
         [](DictWordModel& f) { f.txtyes = QStringLiteral("Y"); },
         [](DictWordModel& f) { f.rows[21].txt3 = QStringLiteral("kite2.wav"); },
         [](const DictWordRecord& r) {
             EXPECT_EQ(r.YesNo, QStringLiteral("Y"));
             EXPECT_EQ(r.YesNoBackColor, 0x00FF00);
             EXPECT_EQ(trimField(r.row(21)), QStringLiteral("kite2.wav"));
         },
         [](const DictWordModel& f) {
             EXPECT_EQ(f.txtyes, QStringLiteral("Y"));
             EXPECT_EQ(f.rows[21].txt3, QStringLiteral("kite2.wav"));
         }},
    };
    for (const auto& c : apart) {
        SCOPED_TRACE(c.name);
        Copy a, b;
        showBoth(a, b);
        c.theirs(a.form);
        // The other copy saves first. When this copy saves next, the file no longer holds what it
        // was shown, and that is the case under test.
        ASSERT_TRUE(SaveShownWord(a.form).saved());
        c.ours(b.form);
        const WordSave s = save(b);
        EXPECT_TRUE(s.saved()) << s.message.toStdString();
        c.written(kite());
        // Tells the caller that the save also brought in parts from the file, so the form now
        // shows something its user did not type.
        EXPECT_TRUE(b.parts.theirsTaken);
        c.onShow(b.form);
        EXPECT_FALSE(b.form.hasUnsavedEdits());
        // 4800 bytes are the 24 rows of 200. The bytes this form compares with next time must be
        // those now in the file, or its own save would later look like another copy's change.
        EXPECT_EQ(b.form.shown.bytes.mid(DictWordRecord::oRows, 4800), kite().encode().mid(DictWordRecord::oRows, 4800));
    }

    // Both give meaning row 1 a text of their own: nothing is written until the user chooses.
    Copy a, b;
    showBoth(a, b);
    a.form.rows[4].txt3 = QStringLiteral("a bird of prey");
    ASSERT_TRUE(SaveShownWord(a.form).saved());
    const QByteArray savedByA = fileBytes(letterFile(u'k'));
    b.form.rows[4].txt3 = QStringLiteral("a paper toy");
    // A second change that does not clash. It must wait as well: a save stopped by one part writes
    // none of the others.
    b.form.rows[3].txt3 = b.form.rows[4].txt2 = QStringLiteral("verb");
    EXPECT_EQ(save(b).outcome, Outcome::ChangedByAnother);
    EXPECT_EQ(fileBytes(letterFile(u'k')), savedByA);
    // The name quotes the meaning both copies started from, not either of the new texts.
    EXPECT_EQ(bothChangedName(b.parts.found), QStringLiteral("Meaning row 1 (a toy on a string) of the word kite"));
    // Theirs kept in that row: the part of speech is written all the same, and both show.
    b.parts.chosen = b.parts.found;
    b.parts.chosen[0].kept = BothKept::Theirs;
    EXPECT_TRUE(save(b).saved());
    EXPECT_EQ(trimField(kite().row(4)), QStringLiteral("a bird of prey"));
    EXPECT_EQ(trimField(kite().row(3)), QStringLiteral("verb"));
    EXPECT_EQ(b.form.rows[4].txt3, QStringLiteral("a bird of prey"));
    // Ours chosen: the row takes this copy's text.
    showBoth(a, b);
    a.form.rows[4].txt3 = QStringLiteral("a bird of prey");
    ASSERT_TRUE(SaveShownWord(a.form).saved());
    b.form.rows[4].txt3 = QStringLiteral("a paper toy");
    ASSERT_EQ(save(b).outcome, Outcome::ChangedByAnother);
    b.parts.chosen = b.parts.found;
    // With this choice the second save writes over "a bird of prey", which the first save had
    // refused to do.
    b.parts.chosen[0].kept = BothKept::Ours;
    EXPECT_TRUE(save(b).saved());
    EXPECT_EQ(trimField(kite().row(4)), QStringLiteral("a paper toy"));
}

// Each part of kite as a school's letter file may hold it (a field never written: zero bytes; a
// no-break space; plainly), shown, then left as shown, changed by this copy, by the other copy
// (which writes its part as such a writer does) or by both, while this copy changes meaning row
// 3's caption besides: a part left as shown keeps the file's bytes, one only a copy changed
// takes that copy's, and only one both changed is asked about, by its name. A meaning row's
// caption and kind are its own: another row's caption changed here is no change to them.
TEST_F(WordStore, AnUntouchedPartOfAWordIsNeverTakenForAnEdit) {
    using W = DictWordRecord;
    DictWordRecord word = storedWord(QStringLiteral("kite"), {QStringLiteral("kite.wav")}, QStringLiteral("a toy on a string"));
    word.row(3) = QStringLiteral("noun");
    writeWords(u'k', {word});
    ASSERT_EQ(search(QStringLiteral("kite")), 0);
    form.txtyes = QStringLiteral("N");
    ASSERT_TRUE(SaveShownWord(form).saved());
    // The record as the save lays it out. Each round starts from these bytes, so a part patched in
    // one round cannot reach the next.
    const QByteArray asKept = fileBytes(letterFile(u'k'));
    // Patches some bytes of record 1 and writes the whole record back under the file's lock, as
    // another writer would. The length stays the same, since as many bytes are taken out as put
    // in. A failed ASSERT leaves the lambda but not the test.
    const auto put = [&](int at, const QByteArray& bytes) {
        QByteArray r = recordOf(fileBytes(letterFile(u'k')), 1);
        r.replace(at, bytes.size(), bytes);
        RecordFile f;
        ASSERT_TRUE(f.open(letterFile(u'k'), W::kLength) && f.lock() && f.write(Unshown::Afresh, 1, r));
    };
    const auto zeros = [](const QByteArray& text, int width) { return text + QByteArray(width - text.size(), '\0'); };
    const auto blanks = [](const QByteArray& text, int width) { return text + QByteArray(width - text.size(), ' '); };
    // The same text in three stored forms: filled with zero bytes, holding a no-break space, and
    // padded with blanks. The form may show them alike or nearly so, but the bytes must survive a
    // save that did not touch them.
    const auto variants = [&](const QByteArray& plain, const QByteArray& withNbsp, int width) {
        return QList<QByteArray>{zeros(plain, width), blanks(withNbsp, width), blanks(plain, width)};
    };
    // Form row 5, the second meaning, is index 4: its text lies 4 * 200 bytes into the rows, its
    // caption 4 * 20 into the captions and its label 4 * 30 into the labels.
    const int row5 = W::oRows + 4 * W::wRow, caption5 = W::oCaptions + 4 * W::wCaption, label5 = W::oRowLabel + 4 * W::wRowLabel;
    // A learned mark with its colours, as a copy whose settings colour it so writes it.
    const auto mark = [](const char* yn, int32_t back, int32_t fore) { return QByteArray(yn) + le32(back) + le32(fore); };
    const struct {
        const char* name;  // how the question starts
        int at, width;
        QList<QByteArray> stored;
        std::function<void(DictWordModel&)> ours;  // none: the form can't change it
        QByteArray oursBytes, theirs;              // none: no other copy changes it
        // Where both changed it to what shows the same: no question, and what is written (else asked).
        QByteArray bothSame = {};
        QByteArray filled = {};  // what a save fills in where it was stored as zero bytes (else kept)
    } parts[] = {
        // The mark's colours follow the mark and the settings: stored never assigned, or as another
        // copy's settings write them, they are no change of their own.
        {"The learned mark", W::oYesNo, 9, {mark("N", 0, 0), mark("N", 0x0000FF, 0)},
         [](DictWordModel& f) { f.txtyes = QStringLiteral("Y"); }, mark("Y", 0x00FF00, 0), mark("Y", 0x00FFFF, 0x000080),
         mark("Y", 0x00FF00, 0)},
        // The other copy saved another part, its settings colouring the mark it left as it was.
        {"The learned mark", W::oYesNo, 9, {mark("N", 0, 0), mark("n", 0x0000FF, 0)},
         [](DictWordModel& f) { f.txtyes = QStringLiteral("Y"); }, mark("Y", 0x00FF00, 0), mark("N", 0x00FFFF, 0x000080),
         mark("Y", 0x00FF00, 0)},
        // Minutes as the tip shows them (and gives them back, to five characters).
        {"The audio", W::oEnglishMinutes, 4, {f32(0.0f), f32(2.71828f)},
         [](DictWordModel& f) { f.rows[21].txt3Tip = QStringLiteral("5      :      3"); }, f32(5.0f), f32(4.5f)},
        // The headword's caption, which the form writes as laid out.
        {"The rest of the word", W::oCaptions, W::wCaption, {QByteArray(W::wCaption, '\0'), blanks("Word", W::wCaption), zeros("Headword", W::wCaption)},
         {}, {}, zeros("Head word", W::wCaption)},
        {"Meaning row 2", row5, W::wRow, variants("a bird", "a\xA0" "bird", W::wRow),
         [](DictWordModel& f) { f.rows[5].txt3 = QStringLiteral("a kite bird"); }, blanks("a kite bird", W::wRow), zeros("a hawk", W::wRow)},
        {"Meaning row 2", caption5, W::wCaption, variants("Noun", "Noun\xA0" "2", W::wCaption),
         [](DictWordModel& f) { f.rows[5].txt2 = QStringLiteral("Verb"); }, blanks("Verb", W::wCaption), zeros("Adjective", W::wCaption)},
        {"Meaning row 2", label5, W::wRowLabel, variants("n.", "n.\xA0" "2", W::wRowLabel),
         [](DictWordModel& f) { f.rows[5].txt1 = QStringLiteral("v."); }, blanks("v.", W::wRowLabel), zeros("adj.", W::wRowLabel)},
        {"The regional languages", W::oRegionalCaption, W::wRegionalCaption,
         variants("Hindi", "Hindi\xA0" "2", W::wRegionalCaption),
         [](DictWordModel& f) { f.mnuregi[1].caption = QStringLiteral("Tamil"); }, blanks("Tamil", W::wRegionalCaption),
         zeros("Telugu", W::wRegionalCaption)},
        // The headword's first letter, which the form writes from the headword, is in the rest.
        {"The rest of the word", W::oFirstLetter, W::wFirstLetter, {zeros("k", W::wFirstLetter), blanks("k", W::wFirstLetter)}, {}, {}, {}},
    };
    enum Who { Nobody, Ours, Theirs, Both };
    static constexpr const char* kWho[] = {"nobody", "ours", "theirs", "both"};
    for (const auto& p : parts) {
        for (const QByteArray& stored : p.stored) {
            for (const Who who : {Nobody, Ours, Theirs, Both}) {
                // Leaves out the rounds a part cannot have: no change of ours where the form
                // cannot make one, and none of theirs where the table gives no bytes.
                if ((!p.ours && (who == Ours || who == Both)) || (p.theirs.isEmpty() && (who == Theirs || who == Both))) continue;
                SCOPED_TRACE(testing::Message() << p.name << " at " << p.at << " stored as " << stored.toHex().constData()
                                                << " changed by " << kWho[who]);
                writeFile(letterFile(u'k'), asKept);
                // The odd bytes go in before the word is shown. They are what this copy starts
                // from, so they must not pass for a change made since.
                put(p.at, stored);
                DictWordModel b;
                b.markColours = form.markColours;
                b.cmbword = QStringLiteral("kite");
                ResetDictEntry(b);
                ASSERT_EQ(LookUpWord(b, 2), 0);
                // The other copy's bytes arrive after the word was shown and before this copy
                // saves, which is what makes them a change. Any earlier and they would be part of
                // what was shown.
                if (who == Theirs || who == Both) put(p.at, p.theirs);
                if (who == Ours || who == Both) p.ours(b);
                // A change to another part in each round, so the save has something to write even
                // when nobody touched the part under test. Otherwise kept bytes might just mean
                // that nothing was written.
                b.rows[6].txt2 = QStringLiteral("Adverb");
                const QByteArray before = fileBytes(letterFile(u'k'));
                ComparedParts compared;
                dialogs->asked.clear();
                const WordSave saved = SaveShownWord(b, nullptr, false, false, &compared);
                EXPECT_TRUE(dialogs->asked.empty());
                const QByteArray kite = recordOf(fileBytes(letterFile(u'k')), 1);
                // Both copies changed the part and the results differ, so the save must stop.
                // Where bothSame is given, as for a mark that is Y on both sides with different
                // colours, it goes on without a question.
                if (who == Both && p.bothSame.isEmpty()) {
                    EXPECT_EQ(saved.outcome, Outcome::ChangedByAnother);
                    // The table holds just the start of the name, which goes on with the text
                    // shown and the word.
                    EXPECT_TRUE(bothChangedName(compared.found).startsWith(QString::fromLatin1(p.name)))
                        << bothChangedName(compared.found).toStdString();
                    EXPECT_EQ(fileBytes(letterFile(u'k')), before);
                    // The checks below are for a record that was written.
                    continue;
                }
                EXPECT_TRUE(saved.saved()) << bothChangedName(compared.found).toStdString() << saved.message.toStdString();
                const bool unassigned = !p.filled.isEmpty() && stored.count('\0') == stored.size();
                // Nobody's change keeps the stored bytes exactly, zero bytes and no-break spaces
                // included. A change by one copy gives that copy's bytes, and the same change by
                // both gives bothSame.
                EXPECT_EQ(kite.mid(p.at, p.width), who == Nobody ? (unassigned ? p.filled : stored)
                                                   : who == Theirs ? p.theirs
                                                   : who == Both   ? p.bothSame
                                                                   : p.oursBytes);
                // This copy's own caption must be there in every round that saved. It lies at
                // index 5 of the captions, next to the one of row 5 patched above, so a write that
                // mixed up the two rows would fail here.
                EXPECT_EQ(kite.mid(W::oCaptions + 5 * W::wCaption, W::wCaption), blanks("Adverb", W::wCaption));
            }
        }
    }
}
