/*
 * Checks how a headword is found in the letter files and turned into a meaning, a media path or a
 * message for the user. The fixture writes a small letter file and a few media files, and the
 * tests look words up in them by different ways. The plain scan of a letter file is the yardstick:
 * the index, which remembers what it has read, must give the same result and the same record, also
 * after the file was changed from outside. In the same way the remembered media folders are
 * measured against FileMissing. The grid tests then put these look-ups together, with a cell's
 * tool tip showing what the look-up of its word gave.
 */
#include "dictionary/mdiclookup.h"
#include "dictionary/mwordmedia.h"
#include "dictsupport.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using plat::trimField;

namespace {
const QString kAudio = QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\");
} // namespace

class WordLookUps : public DictTest {
protected:
    // The words are picked to mislead. Record 1, "Apple", differs from the word looked for by its
    // capital alone, and record 3 repeats record 2, so a result of wrong.wav or second.wav shows
    // which wrong record was taken. The media names fill rows 21 to 24: audio, document, picture,
    // video.
    void SetUp() override {
        DictTest::SetUp();
        const QStringList media{QStringLiteral("apple.wav"), QStringLiteral("apple.pdf"), QStringLiteral("apple.jpg"),
                                QStringLiteral("apple.avi")};
        writeWords(u'a', {storedWord(QStringLiteral("Apple"), {QStringLiteral("wrong.wav")}),
                          storedWord(QStringLiteral("apple"), media, QStringLiteral("a fruit"), QStringLiteral("a tree")),
                          storedWord(QStringLiteral("apple"), {QStringLiteral("second.wav")}),
                          storedWord(QStringLiteral("aster"), {}, QStringLiteral("a flower")),
                          storedWord(QStringLiteral("atlas"), {QStringLiteral("..\\atlas.wav"), QStringLiteral("a*.pdf")})});
        // No picture or video file is written, so those look-ups find the word and fail on the
        // file.
        writeFile(kAudio + QStringLiteral("English\\awords\\apple.wav"), "RIFF");
        writeFile(kAudio + QStringLiteral("Regional3\\awords\\apple.wav"), "RIFF");
        writeFile(QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\apple.pdf"), "%PDF");
        // This file matches the stored name a*.pdf and the next one lies where ..\atlas.wav leads.
        // With both in place, a failing look-up shows that such names are refused, and not merely
        // that nothing was there.
        writeFile(QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\atlas.pdf"), "%PDF");
        writeFile(QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\English\\atlas.wav"), "RIFF");
    }
};

TEST_F(WordLookUps, PathsAndTextsForEachKindLanguageAndFailure) {
    using LookUp = int16_t (*)(const QString&, QString&);
    // The text goes both ways: it brings the language number in as a string and takes the path,
    // the meaning or the message out. The look-ups share one signature, so one table can drive
    // them.
    struct Case { const char* name; LookUp lookUp; QString word; QString language; int16_t result; QString text; };
    const QString en = kAudio + QStringLiteral("English\\awords\\");
    // The word is trimmed and made small before the search, so " Apple " reaches the record
    // "apple". The messages are compared to the letter, including the leading space that some of
    // them have and others lack. An empty word returns 0 and leaves the text alone, so the
    // language "7" comes back.
    const Case cases[] = {
        {"english", GetWordAudio, QStringLiteral(" Apple "), QStringLiteral("0"), 0, en + QStringLiteral("apple.wav")},
        {"not a number is english", GetWordAudio, QStringLiteral("apple"), QStringLiteral("x"), 0, en + QStringLiteral("apple.wav")},
        {"regional 3", GetWordAudio, QStringLiteral("apple"), QStringLiteral("3"), 0,
         kAudio + QStringLiteral("Regional3\\awords\\apple.wav")},
        {"regional file missing", GetWordAudio, QStringLiteral("apple"), QStringLiteral("5"), 1,
         QStringLiteral("Update Dictionary:") + kAudio + QStringLiteral("Regional5\\awords\\apple.wav : Audio Not Found")},
        {"word missing", GetWordAudio, QStringLiteral("Pear"), QStringLiteral("0"), 1,
         QStringLiteral("Update Dictionary:Pear : Word Not Found")},
        {"no letter file for a digit", GetWordPicture, QStringLiteral("3d"), QStringLiteral("0"), 1,
         QStringLiteral("Update Dictionary:3d : Word Not Found")},
        {"empty media row is no file", GetWordAudio, QStringLiteral("aster"), QStringLiteral("0"), 1,
         QStringLiteral("Update Dictionary:") + en + QStringLiteral(" : Audio Not Found")},
        {"a .. name", GetWordAudio, QStringLiteral("atlas"), QStringLiteral("0"), 1,
         QStringLiteral("Update Dictionary:") + en + QStringLiteral("..\\atlas.wav : Audio Not Found")},
        {"a wildcard name", GetWordDoc, QStringLiteral("atlas"), QStringLiteral("0"), 1,
         QStringLiteral(" Update Dictionary:C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\a*.pdf : Doc Not Found")},
        {"document", GetWordDoc, QStringLiteral("apple"), QStringLiteral("0"), 0,
         QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\apple.pdf")},
        {"video word missing", GetWordVideo, QStringLiteral("Pear"), QStringLiteral("0"), 1,
         QStringLiteral(" Update Dictionary:Pear : Word Not Found")},
        {"video file missing", GetWordVideo, QStringLiteral("apple"), QStringLiteral("2"), 1,
         QStringLiteral(" Update Dictionary:C:\\quenbar\\5Videos\\Dictionary\\Regional2\\awords\\apple.avi : Video Not Found")},
        {"picture file missing", GetWordPicture, QStringLiteral("apple"), QStringLiteral("0"), 1,
         QStringLiteral("Update Dictionary:C:\\quenbar\\3Pictures\\Dictionary\\English\\awords\\apple.jpg : Picture Not Found")},
        {"sound needs no file", GetWordSound, QStringLiteral("Apple"), QStringLiteral("3"), 0,
         QStringLiteral("C:\\quenbar\\3Audios\\Dictionary\\Regional3\\awords\\apple.wav")},
        {"sound word missing", GetWordSound, QStringLiteral("Pear"), QStringLiteral("0"), 1, QStringLiteral("Pear:Word NotFound")},
        {"sound without a name", GetWordSound, QStringLiteral("aster"), QStringLiteral("0"), 1, QStringLiteral("aster:AudioNotFound")},
        {"empty word", GetWordAudio, QStringLiteral("   "), QStringLiteral("7"), 0, QStringLiteral("7")},
        {"meaning", CheckDictWord, QStringLiteral("APPLE"), QStringLiteral("0"), 0, QStringLiteral("a fruit\r\na tree")},
        {"meaning without a second row", CheckDictWord, QStringLiteral("aster"), QStringLiteral("0"), 0,
         QStringLiteral("a flower\r\n")},
        {"meaning word missing", CheckDictWord, QStringLiteral("Pear"), QStringLiteral("0"), 1,
         QStringLiteral("Update Dictionary:Pear : Word Not Found")},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, since the look-up overwrites it.
        QString t = c.language;
        EXPECT_EQ(c.lookUp(c.word, t), c.result) << c.name;
        EXPECT_EQ(t, c.text) << c.name;
    }
}

TEST_F(WordLookUps, FindNeedsTheSearchFlagAndReportsTheFirstOfEqualHeadwords) {
    DictWordRecord r;
    r.KeyRow = 1;
    r.KeyLength = 5;
    r.row(1) = QStringLiteral("apple");
    // Without "S" in the search flag FindDictWord returns 1 although the word is there;
    // FindDictWordAny does not need the flag. The record number is 2 because record 1 has the
    // capital and record 3 comes later.
    EXPECT_EQ(FindDictWord(r), 1);
    EXPECT_EQ(FindDictWordAny(r), 0);
    EXPECT_EQ(r.RecordNo, 2);
    // Begins again with an empty record, because the look-up that succeeded has filled this one.
    r = DictWordRecord();
    r.KeyRow = 1;
    r.KeyLength = 5;
    r.row(1) = QStringLiteral("apple");
    r.SearchFlag = QStringLiteral("S");
    EXPECT_EQ(FindDictWord(r), 0);
    EXPECT_EQ(trimField(r.row(21)), QStringLiteral("apple.wav"));
    // 25 is no row that can be searched, and the flag and the key length are still good, so the
    // refusal comes from the row alone.
    r.KeyRow = 25;
    EXPECT_EQ(FindDictWord(r), 1);
}

TEST_F(WordLookUps, AnIndexAnswersAsTheScanOfEachLetterFile) {
    // The spaces around two of the headwords are there to see whether the index treats them as the
    // scan does. The two also count as equal words, so the order of the records matters.
    writeWords(u'b', {storedWord(QStringLiteral(" bee")), storedWord(QStringLiteral("bee  ")), storedWord(QStringLiteral("bat"))});
    // Record 1 counts one word: the second record is not the dictionary's.
    writeFile(letterFile(u'c'), letterFileBytes({storedWord(QStringLiteral("cat"))}) + storedWord(QStringLiteral("cow")).encode());
    writeFile(letterFile(u'd'), storedWord(QStringLiteral("dog")).encode());  // counts no words
    // Cut inside its second record: damaged, found neither way.
    writeFile(letterFile(u'f'), letterFileBytes({storedWord(QStringLiteral("fig")), storedWord(QStringLiteral("fox"))})
                                    .left(DictWordRecord::kLength + 100));
    struct Case { const char* word; int keyLength; const char* flag; int keyRow; };
    // Besides plain hits and misses, the table has key lengths shorter than the word, a length of
    // 0, the flag "N", a search in row 4, where the meaning is, and words whose first character
    // has no letter file. What the right answer is does not stand here: the scan decides it.
    const Case cases[] = {
        {"apple", 5, "S", 1}, {"Apple", 5, "S", 1}, {"aster", 5, "S", 1}, {"app", 3, "S", 1}, {"apple", 3, "S", 1},
        {"axe", 3, "S", 1}, {"bee", 3, "S", 1}, {"bat", 3, "S", 1}, {"cat", 3, "S", 1}, {"cow", 3, "S", 1},
        {"dog", 3, "S", 1}, {"fig", 3, "S", 1}, {"fox", 3, "S", 1}, {"eel", 3, "S", 1}, {"7up", 3, "S", 1},
        {"%x", 2, "S", 1}, {"apple", 5, "N", 1}, {"a fruit", 7, "S", 4}, {"apple", 0, "S", 1}, {"apple", 5, "S", 1}};
    // One index serves all the cases, so the later words under a letter are answered from what the
    // earlier ones made it read.
    DictWordIndex index;
    for (const Case& c : cases) {
        DictWordRecord scanned;
        scanned.SearchFlag = QLatin1String(c.flag);
        scanned.KeyRow = int16_t(c.keyRow);
        scanned.KeyLength = int16_t(c.keyLength);
        scanned.row(c.keyRow) = QLatin1String(c.word);
        // Copied before the scan runs, since the scan may write into its record; both ways must
        // start from the same question.
        DictWordRecord indexed = scanned;
        const uint8_t result = FindDictWord(scanned);
        EXPECT_EQ(index.find(indexed), result) << c.word;
        // The whole record is compared, also after a failed look-up, so the index must leave it as
        // the scan leaves it.
        EXPECT_EQ(indexed.encode(), scanned.encode()) << c.word;
    }
}

// Changes another copy of the suite (or a restore) makes to a letter file the index has read:
// each look-up afterwards gives the word's own record or none, never another word's.
TEST_F(WordLookUps, AnIndexNeverGivesAnotherWordsRecordAfterTheFileChangedBehindItsBack) {
    const QString path = letterFile(u'b');
    const QByteArray three = letterFileBytes({storedWord("bat"), storedWord("bee"), storedWord("bun")});
    struct Change {
        const char* name;
        QByteArray bytes;       // what the file holds afterwards
        bool keepTime;          // its modification time put back, as a copy tool may
        bool replace;           // a new file renamed over it (a restore) instead of written in place
        QStringList found;      // the words then found, each checked against its own record
        QStringList missing;
    };
    // "bee" becomes "boa" in the same place and the file keeps its length. An index trusting its
    // old entry would answer "bee" with the record of "boa".
    QByteArray swapped = letterFileBytes({storedWord("bat"), storedWord("boa"), storedWord("bun")});
    const Change changes[] = {
        {"another copy appends", letterFileBytes({storedWord("bat"), storedWord("bee"), storedWord("bun"), storedWord("bus")}),
         false, false, {"bat", "bee", "bun", "bus"}, {"boa"}},
        {"a word rewritten in place, same size and time", swapped, true, false, {"bat", "boa", "bun"}, {"bee"}},
        {"a restore renamed over it, same size and time", letterFileBytes({storedWord("bun"), storedWord("bee"), storedWord("bat")}),
         true, true, {"bun", "bee", "bat"}, {"bus"}},
        {"cut inside a record", three.left(DictWordRecord::kLength + 10), false, false, {}, {"bat", "bee", "bun"}},
        {"removed", {}, false, false, {}, {"bat"}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Every change starts from the same three words and a new index, so nothing learnt in the
        // case before can help or harm.
        writeFile(path, three);
        DictWordIndex index;
        // These look-ups must succeed first: they make the index read the file, and without that
        // there would be nothing to go stale.
        for (const char* w : {"bat", "bee", "bun"}) {
            DictWordRecord r;
            r.SearchFlag = "S", r.KeyRow = 1, r.KeyLength = 3, r.row(1) = QLatin1String(w);
            ASSERT_EQ(index.find(r), 0) << w;
        }
        const QFileInfo before(host(path));
        // Noted before the change, so that it can be put back afterwards.
        const QDateTime time = before.lastModified();
        if (c.name == QLatin1String("removed")) {
            QFile::remove(host(path));
        } else if (c.replace) {
            writeFile(path + ".new", c.bytes);
            // QFile::rename does not replace an existing file, so the old one has to go first. The
            // result is a different file under the same name.
            QFile::remove(host(path));
            QFile::rename(host(path + ".new"), host(path));
        } else {
            QFile second(host(path));  // a second handle, as another process has
            ASSERT_TRUE(second.open(QIODevice::ReadWrite));
            // Emptied and written again through the same name, so it stays the same file with
            // other contents, unlike the renamed one above.
            second.resize(0);
            second.write(c.bytes);
            second.close();
        }
        // With the old time back and the size unchanged, a comparison of size and time alone would
        // take the file for the one already read.
        if (c.keepTime) {
            QFile f(host(path));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
        }
        // The words gone first: a stale index would land on the record another word now holds.
        for (const QString& w : c.missing) {
            DictWordRecord r;
            r.SearchFlag = "S", r.KeyRow = 1, r.KeyLength = int16_t(w.size()), r.row(1) = w;
            EXPECT_EQ(index.find(r), 1) << w.toStdString();
        }
        for (const QString& w : c.found) {
            DictWordRecord r;
            r.SearchFlag = "S", r.KeyRow = 1, r.KeyLength = int16_t(w.size()), r.row(1) = w;
            DictWordIndex::Hit hit;
            // The hit gives the record's number, counting from 1, so its bytes start at kLength x
            // (recordNo - 1): "bus", appended as record 4, is read after three whole records. The
            // returned record must equal those very bytes.
            EXPECT_EQ(index.find(r, &hit), 0) << w.toStdString();
            EXPECT_EQ(trimField(r.row(1)), w);
            EXPECT_EQ(fileBytes(path).mid(DictWordRecord::kLength * (hit.recordNo - 1), DictWordRecord::kLength), r.encode());
        }
        // The words come in the order of the file and not sorted: after the restore they are bun,
        // bee, bat. For the file that was cut or removed the list is empty.
        EXPECT_EQ(index.startingWith("b").words, c.found);
    }
}

class WordMediaFill : public WordLookUps {
protected:
    WordMediaGrid grid;
};

TEST_F(WordMediaFill, ThreeLinesFillTheirRows) {
    // The words form one flat list in which "line-1" and the like close the line before them. A
    // line starts on a new row of 20 cells, so the three lines begin in cells 1, 21 and 41.
    const QStringList words{QStringLiteral("Apple"), QStringLiteral("line-1"), QStringLiteral("pear"),
                            QStringLiteral("apple"), QStringLiteral("line-2"), QStringLiteral("aster"),
                            QStringLiteral("line-3")};
    EXPECT_EQ(ShowWordMedia(grid, words, 1, 0), 0);
    EXPECT_EQ(grid.txt[1].text, QStringLiteral("Apple"));
    EXPECT_EQ(grid.txt[1].toolTip, kAudio + QStringLiteral("English\\awords\\apple.wav"));
    EXPECT_EQ(grid.txt[21].text, QStringLiteral("pear"));
    // A word that is not found still gets its cell; the tool tip then holds the message in place
    // of a path.
    EXPECT_EQ(grid.txt[21].toolTip, QStringLiteral("Update Dictionary:pear : Word Not Found"));
    EXPECT_EQ(grid.txt[22].toolTip, grid.txt[1].toolTip);
    EXPECT_EQ(grid.txt[41].text, QStringLiteral("aster"));
    EXPECT_TRUE(grid.txt[2].text.isEmpty());
    EXPECT_TRUE(grid.txt[42].text.isEmpty());
    EXPECT_EQ(grid.mediaKind, 1);
    EXPECT_EQ(grid.language, 0);
    EXPECT_TRUE(grid.filled);

    // Another kind empties every cell first.
    EXPECT_EQ(ShowWordMedia(grid, {QStringLiteral("aster"), QStringLiteral("line-1")}, 3, 0), 0);
    EXPECT_EQ(grid.txt[1].toolTip, QStringLiteral("a flower\r\n"));
    EXPECT_TRUE(grid.txt[21].text.isEmpty() && grid.txt[41].toolTip.isEmpty());

    // A line mark without a word before it puts nothing in the grid, so it does not count as
    // filled.
    EXPECT_EQ(ShowWordMedia(grid, {QStringLiteral("line-1")}, 1, 0), 0);
    EXPECT_FALSE(grid.filled);
}

TEST_F(WordMediaFill, ALongLineWrapsAndAFullGridStops) {
    QStringList words;
    // 22 words need two rows: w21 and w22 go to cells 21 and 22. The next line does not carry on
    // in cell 23 but starts with the next free row, at cell 41.
    for (int i = 1; i <= 22; ++i) words << QStringLiteral("w%1").arg(i);
    words << QStringLiteral("line-1") << QStringLiteral("next") << QStringLiteral("line-2");
    ShowWordMedia(grid, words, 1, 0);
    EXPECT_EQ(grid.txt[20].text, QStringLiteral("w20"));
    EXPECT_EQ(grid.txt[21].text, QStringLiteral("w21"));
    EXPECT_EQ(grid.txt[22].text, QStringLiteral("w22"));
    EXPECT_EQ(grid.txt[41].text, QStringLiteral("next"));

    words.clear();
    // Ten words more than the grid's 500 cells. The last one with a place is w500; the rest are
    // dropped, and the grid still counts as filled.
    for (int i = 1; i <= 510; ++i) words << QStringLiteral("w%1").arg(i);
    words << QStringLiteral("line-1");
    ShowWordMedia(grid, words, 4, 0);
    EXPECT_EQ(grid.txt[500].text, QStringLiteral("w500"));
    EXPECT_TRUE(grid.filled);
}

// The row look-up the READER's play list makes gives the row the scan's record holds, or fails
// as the scan does.
TEST_F(WordLookUps, AnIndexsRowLookUpAnswersAsTheScan) {
    writeWords(u'b', {storedWord(QStringLiteral(" bee"), {QStringLiteral("bee.wav")}), storedWord(QStringLiteral("bat"))});
    writeFile(letterFile(u'f'), letterFileBytes({storedWord(QStringLiteral("fig")), storedWord(QStringLiteral("fox"))})
                                    .left(DictWordRecord::kLength + 100));
    DictWordIndex index;
    // The list has words that are found, words that are missing, words from the damaged f file,
    // first characters without a letter file and the empty word, whose key length is 0.
    for (const char* word : {"apple", "aster", "atlas", "app", "axe", "bee", "bat", "fig", "fox", "eel", "7up", "%x", ""}) {
        for (const int row : {1, 4, 21, 24}) {
            DictWordRecord scanned;
            scanned.SearchFlag = QStringLiteral("S");
            scanned.KeyRow = 1;
            scanned.KeyLength = int16_t(strlen(word));
            scanned.row(1) = QLatin1String(word);
            const uint8_t result = FindDictWord(scanned);
            // The marker shows that a look-up that fails does not touch the caller's value; an
            // empty string could not be told from an empty row.
            QString value = QStringLiteral("untouched");
            EXPECT_EQ(index.findRow(QLatin1String(word), row, value), result) << word << " row " << row;
            EXPECT_EQ(value, result == 0 ? scanned.row(row) : QStringLiteral("untouched")) << word << " row " << row;
        }
    }
}

// The play list's test of each audio file gives what FileMissing gives, whatever lies there.
TEST_F(WordLookUps, MediaFilesAnswerAsFileMissing) {
    const QString folder = kAudio + QStringLiteral("English\\bwords\\");
    // The names differ in what a careless comparison would get wrong: capitals, a leading point,
    // brackets that a wildcard pattern would read as a set, and a folder with a file's name.
    writeFile(folder + QStringLiteral("plain.wav"), "RIFF");
    writeFile(folder + QStringLiteral("Upper.WAV"), "RIFF");
    writeFile(folder + QStringLiteral(".hidden.wav"), "RIFF");
    writeFile(folder + QStringLiteral("[x].wav"), "RIFF");
    makeDirs(folder + QStringLiteral("folder.wav"));
    makeDirs(kAudio + QStringLiteral("English\\Cwords"));
    writeFile(kAudio + QStringLiteral("English\\Cwords\\cat.wav"), "RIFF");
    writeFile(QStringLiteral("C:\\quenbar\\elsewhere.wav"), "RIFF");
    const QString b = host(folder);
    // Three links that differ in their target: a file inside the suite's drive, which counts as
    // there, one outside it, which does not, and one that does not exist.
    ASSERT_TRUE(QFile::link(host(QStringLiteral("C:\\quenbar\\elsewhere.wav")), b + QStringLiteral("/inside.wav")));
    QTemporaryDir outside;
    // Opening for writing is enough to create the file, and the temporary object closes it at the
    // end of the statement.
    ASSERT_TRUE(QFile(outside.filePath(QStringLiteral("out.wav"))).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("out.wav")), b + QStringLiteral("/outside.wav")));
    ASSERT_TRUE(QFile::link(b + QStringLiteral("/nothing.wav"), b + QStringLiteral("/dangling.wav")));

    struct Case {
        QString path;
        bool exists;
    };
    const QString regional = kAudio + QStringLiteral("Regional9\\bwords\\");
    // Capitals do not matter in folders or file names. A * finds a file that fits, a trailing
    // space is ignored but a leading one is not, and a path with .. in it or without a drive gives
    // nothing, even where the file it leads to exists.
    const Case cases[] = {
        {folder + "plain.wav", true},         {folder + "PLAIN.wav", true},        {folder + "upper.wav", true},
        {folder + "none.wav", false},         {folder + ".hidden.wav", false},     {folder + "[x].wav", true},
        {folder + "folder.wav", false},       {folder + "inside.wav", true},       {folder + "outside.wav", false},
        {folder + "dangling.wav", false},     {folder + "p*.wav", true},           {folder + "..", false},
        {folder + " plain.wav", false},       {folder + "plain.wav ", true},       {regional + "plain.wav", false},
        {kAudio + "english\\CWORDS\\cat.wav", true}, {kAudio + "English\\cwords\\Cat.wav", true},
        {kAudio + "English\\..\\English\\bwords\\plain.wav", false},           {QStringLiteral("plain.wav"), false},
    };
    // One object lives through both passes, because the second is meant to be answered from memory
    // and must not differ from the first.
    DictMediaFiles files;
    for (int pass = 0; pass < 2; ++pass) {  // the second from what the first learnt of each folder
        for (const Case& c : cases) {
            EXPECT_EQ(FileMissing(c.path) == 0, c.exists) << c.path.toStdString();
            EXPECT_EQ(files.exists(c.path), c.exists) << c.path.toStdString() << " pass " << pass;
            // A file that exists may never be called absent, or the play list would pass over it.
            // The opposite is allowed: exists and absent can both be false, as for the folder
            // named folder.wav.
            if (c.exists) {
                EXPECT_FALSE(files.absent(c.path)) << c.path.toStdString();
            }
        }
    }
    EXPECT_TRUE(files.absent(folder + "none.wav"));
    // Here the whole folder is missing, not just the file, and that is certain absence too.
    EXPECT_TRUE(files.absent(regional + "plain.wav"));
    EXPECT_FALSE(files.absent(folder + "folder.wav"));  // something is there, if no file
}
