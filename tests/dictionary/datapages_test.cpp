// The DATA viewer's pages: examples and words made a page at a time from the letter files,
// kept in page files, paged with the arrows; and the word totals.
#include "dictionary/mdatapages.h"
#include "dictsupport.h"
#include "platform/drivepaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// A word whose meaning rows carry (row, code, text).
struct Meaning {
    int row;
    int16_t code;
    QString text;
};
DictWordRecord wordWith(const QString& headword, const QList<Meaning>& meanings) {
    DictWordRecord r = storedWord(headword);
    for (const Meaning& m : meanings) {
        r.row(m.row) = m.text;
        r.AbbrCode[m.row - 1] = m.code;
        r.RowFlag[m.row - 1] = 1;
    }
    return r;
}

QString lines(const QStringList& l) { return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }
} // namespace

class DataPages : public DictTest {
protected:
    DataViewerModel v;
    void SetUp() override {
        DictTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\dic\\zzz"));
    }
    // Twelve examples of code 1 in a, b and c, with rows of other codes between them.
    void twelveExamples() {
        writeWords(u'a', {wordWith("apple", {{4, 1, "a fruit"}, {5, 1, "a tree"}, {6, 1, "a colour"}, {7, 4, "to pick"}}),
                          wordWith("axe", {{4, 1, "a tool"}, {7, 1, "a blade"}, {9, 1, "a cut"}})});
        writeWords(u'b', {wordWith("ball", {{4, 1, "a toy"}, {5, 4, "to play"}, {6, 1, "a dance"}, {20, 1, "a globe"}})});
        writeWords(u'c', {wordWith("cat", {{4, 1, "a pet"}, {5, 1, "a lion"}, {8, 1, "a whip"}})});
    }
    QString pageFile(int n, const DataViewerModel* of = nullptr) const {
        return QString::fromLatin1(fileBytes(DataPagePath(of ? *of : v, int16_t(n))));
    }
    bool pageExists(int n, const DataViewerModel* of = nullptr) const { return QFile::exists(host(DataPagePath(of ? *of : v, int16_t(n)))); }
};

TEST_F(DataPages, TwelveExamplesAtFiveALineGiveFiveFiveAndTwoAndPageBackFromTheFiles) {
    twelveExamples();
    v.examples = true, v.abbrCode = 1, v.allLetters = true;
    ASSERT_EQ(BuildFirstDataPage(v), 0);
    const QString page1 = lines({"apple : a fruit", "apple : a tree", "apple : a colour", "axe : a tool", "axe : a blade"});
    EXPECT_EQ(v.txtmsg, page1);
    EXPECT_EQ(pageFile(1), u'"' + page1 + QStringLiteral("\"\r\n"));
    EXPECT_EQ(v.nextRecord, 2);   // the page filled inside axe: it goes on at its next row
    EXPECT_EQ(v.nextRow, 8);
    EXPECT_EQ(v.nextLetter, 1);

    NextDataPage(v);
    const QString page2 = lines({"axe : a cut", "ball : a toy", "ball : a dance", "ball : a globe", "cat : a pet"});
    EXPECT_EQ(v.txtmsg, page2);
    NextDataPage(v);
    const QString page3 = lines({"cat : a lion", "cat : a whip"});
    EXPECT_EQ(v.txtmsg, page3);
    EXPECT_TRUE(v.atEnd);
    EXPECT_EQ(v.pageNo, 3);
    EXPECT_EQ(v.pagesMade, 3);

    NextDataPage(v);
    EXPECT_EQ(popup->shown, QStringList{"Click Up"});
    EXPECT_EQ(v.pageNo, 3);
    EXPECT_EQ(v.txtmsg, page3);

    // The letter files gone, the pages made come back from their page files.
    for (QChar c : {u'a', u'b', u'c'}) QFile::remove(host(letterFile(c)));
    PreviousDataPage(v);
    EXPECT_EQ(v.txtmsg, page2);
    PreviousDataPage(v);
    EXPECT_EQ(v.txtmsg, page1);
    EXPECT_EQ(v.pageNo, 1);
    PreviousDataPage(v);
    EXPECT_EQ(popup->shown, (QStringList{"Click Up", "Click Down"}));
    EXPECT_EQ(v.txtmsg, page1);
}

TEST_F(DataPages, APageSizeChangeDeletesThePagesAndStartsAgain) {
    twelveExamples();
    v.examples = true, v.abbrCode = 1, v.allLetters = true;
    BuildFirstDataPage(v);
    NextDataPage(v);
    ASSERT_TRUE(pageExists(1) && pageExists(2));
    ChangeDataPageSize(v, 10);
    EXPECT_EQ(v.txtmsg.count(QStringLiteral("\r\n")), 10);
    EXPECT_EQ(v.pageNo, 1);
    EXPECT_EQ(v.pagesMade, 1);
    EXPECT_TRUE(pageExists(1));
    EXPECT_FALSE(pageExists(2));
    NextDataPage(v);
    EXPECT_EQ(v.txtmsg, lines({"cat : a lion", "cat : a whip"}));
    KillDataPages(v);
    EXPECT_FALSE(pageExists(1) || pageExists(2));
}

// Two copies of the suite on one drive page at once: one the examples of an abbreviation, the
// other the words of z. Each pages back to its own pages, and one's Back leaves the other's.
TEST_F(DataPages, TwoCopiesPagingAtOnceKeepTheirOwnPages) {
    twelveExamples();
    writeWords(u'z', {wordWith("zebra", {{4, 2, "a striped horse"}}), wordWith("zero", {{4, 2, "nothing"}}),
                      wordWith("zinc", {{4, 2, "a metal"}})});
    v.examples = true, v.abbrCode = 1, v.allLetters = true;
    ASSERT_EQ(BuildFirstDataPage(v), 0);
    const QString ours1 = v.txtmsg;
    NextDataPage(v);
    const QString ours2 = v.txtmsg;
    DataViewerModel other;
    other.examples = false, other.nextLetter = 26, other.maxLines = 2;
    ASSERT_EQ(BuildFirstDataPage(other), 0);
    const QString theirs1 = other.txtmsg;
    NextDataPage(other);
    ASSERT_EQ(theirs1, lines({"zebra : a striped horse", "zero : nothing"}));

    PreviousDataPage(v);
    EXPECT_EQ(v.txtmsg, ours1);
    NextDataPage(v);
    EXPECT_EQ(v.txtmsg, ours2);
    PreviousDataPage(other);
    EXPECT_EQ(other.txtmsg, theirs1);

    KillDataPages(other);
    EXPECT_FALSE(pageExists(1, &other) || pageExists(2, &other));
    ASSERT_TRUE(pageExists(1) && pageExists(2));
    PreviousDataPage(v);
    EXPECT_EQ(v.txtmsg, ours1);
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
}

// The pages of a copy that was killed (its mark free) or that made no mark are swept before a
// viewer makes its first page; those of a running copy (its mark held, in another process or
// in this one) are kept, and so is every other file of the folder. A viewer that goes takes
// its mark with it, and its pages are swept by the next.
TEST_F(DataPages, PagesNoRunningCopyOwnsAreSweptBeforeTheFirstPage) {
    twelveExamples();
    const QString folder = QStringLiteral("C:\\quenbar\\dba\\dic\\zzz\\");
    const auto exists = [&](const QString& name) { return QFile::exists(host(folder + name)); };
    const QStringList killed{"tmpabbr0badc0de-1.txt", "tmpabbr0badc0de-2.txt", "tmpabbr0badc0de.own", "TMPABBR12345678-1.txt"};
    const QStringList running{"tmpabbrfeedbeef-1.txt", "tmpabbrfeedbeef-12.txt", "tmpabbrfeedbeef.own"};
    const QStringList others{"tmpabbr.txt", "tmpabbr1.txt", "tmpabbrzzzzzzzz-1.txt", "tmpabbr0badc0de-1.txt.bak", "notes.txt"};
    for (const QStringList& names : {killed, running, others})
        for (const QString& name : names) writeFile(folder + name, "page");
    // The running copy holds its mark as another process would: a handle of its own.
    struct Held {
        int fd;
        ~Held() { release(); }
        void release() {
            if (fd >= 0) ::close(std::exchange(fd, -1));
        }
    } other{::open(QFile::encodeName(host(folder + "tmpabbrfeedbeef.own")).constData(), O_RDONLY | O_CLOEXEC)};
    ASSERT_GE(other.fd, 0);
    ASSERT_EQ(::flock(other.fd, LOCK_EX | LOCK_NB), 0);

    v.examples = true, v.abbrCode = 1, v.allLetters = true;
    ASSERT_EQ(BuildFirstDataPage(v), 0);
    for (const QString& name : killed) EXPECT_FALSE(exists(name)) << name.toStdString();
    for (const QString& name : running + others) EXPECT_TRUE(exists(name)) << name.toStdString();
    EXPECT_TRUE(pageExists(1));
    EXPECT_TRUE(QFile::exists(host(DataPageMarkPath(v.pageTag))));

    // A second viewer of this copy keeps the first one's pages; gone with no page of its own
    // removed, it leaves them with no mark.
    QString secondPage, secondMark;
    {
        DataViewerModel second;
        second.examples = false, second.nextLetter = 1;
        ASSERT_EQ(BuildFirstDataPage(second), 0);
        EXPECT_TRUE(pageExists(1) && pageExists(1, &second));
        EXPECT_TRUE(QFile::exists(host(DataPageMarkPath(second.pageTag))));
        secondPage = host(DataPagePath(second, 1));
        secondMark = host(DataPageMarkPath(second.pageTag));
    }
    EXPECT_TRUE(QFile::exists(secondPage));
    EXPECT_FALSE(QFile::exists(secondMark));
    other.release();  // the running copy is killed
    DataViewerModel next;
    next.examples = false, next.nextLetter = 1;
    ASSERT_EQ(BuildFirstDataPage(next), 0);
    EXPECT_FALSE(QFile::exists(secondPage));
    for (const QString& name : running) EXPECT_FALSE(exists(name)) << name.toStdString();
    EXPECT_TRUE(pageExists(1) && pageExists(1, &next));
    // Left: the other files and the two viewers' page 1 and mark ("tmpabbr*" leaves notes.txt out).
    EXPECT_EQ(QDir(host(folder)).entryList({"tmpabbr*"}, QDir::Files).size(), others.size() - 1 + 2 * 2)
        << QDir(host(folder)).entryList(QDir::Files).join(u'|').toStdString();
}

TEST_F(DataPages, OneLetterStartsAtItsLetterAndAllLettersFrom27) {
    twelveExamples();
    struct Case {
        int32_t nalpno;
        bool all;
        bool allAfter;
        QString first;
    } cases[] = {
        {2, false, false, lines({"ball : a toy", "ball : a dance", "ball : a globe"})},
        {27, false, true, lines({"apple : a fruit", "apple : a tree", "apple : a colour", "axe : a tool", "axe : a blade"})},
        {4, false, false, kNoExamples},
    };
    for (const Case& c : cases) {
        DataViewerModel m;
        m.examples = true, m.abbrCode = 1, m.nextLetter = c.nalpno, m.allLetters = c.all;
        BuildFirstDataPage(m);
        EXPECT_EQ(m.txtmsg, c.first) << c.nalpno;
        EXPECT_EQ(m.allLetters, c.allAfter) << c.nalpno;
    }
}

TEST_F(DataPages, AFullLastPageIsFollowedByOneEmptyPageThenClickUp) {
    writeWords(u'a', {wordWith("ant", {{4, 2, "one"}, {5, 2, "two"}})});
    v.examples = true, v.abbrCode = 2, v.allLetters = true, v.maxLines = 2;
    BuildFirstDataPage(v);
    EXPECT_EQ(v.txtmsg, lines({"ant : one", "ant : two"}));
    NextDataPage(v);
    EXPECT_EQ(v.txtmsg, kNoExamples);
    NextDataPage(v);
    EXPECT_EQ(popup->shown, QStringList{"Click Up"});
}

TEST_F(DataPages, APageWithADoubleQuoteIsKeptWhole) {
    writeWords(u'q', {wordWith("quote", {{4, 3, "he said \"hi\" twice"}})});
    v.examples = true, v.abbrCode = 3, v.allLetters = true;
    BuildFirstDataPage(v);
    const QString page = lines({"quote : he said \"hi\" twice"});
    v.txtmsg.clear();
    LoadDataPage(v, 1);
    EXPECT_EQ(v.txtmsg, page);
}

// A letter file the next page would read that can't be read (a folder stands at its path) is
// said, naming it, and its words are passed over: the page goes on with the next letter.
TEST_F(DataPages, AFolderAtALetterFilesPlaceIsSaidAndItsWordsPassedOver) {
    twelveExamples();
    v.examples = true, v.abbrCode = 1, v.allLetters = true;
    BuildFirstDataPage(v);
    QFile::remove(host(letterFile(u'a')));
    makeDirs(letterFile(u'a'));
    QFile::remove(host(letterFile(u'b')));
    makeDirs(letterFile(u'b'));
    dialogs->asked.clear();
    NextDataPage(v);
    EXPECT_EQ(dialogs->messages(), (QStringList{"A folder stands at " + letterFile(u'a') + ".\r\nIts words are left out here.",
                                                "A folder stands at " + letterFile(u'b') + ".\r\nIts words are left out here."}));
    EXPECT_EQ(v.txtmsg, lines({"cat : a pet", "cat : a lion", "cat : a whip"}));
    EXPECT_EQ(v.pageNo, 2);
    EXPECT_EQ(v.pagesMade, 2);
    EXPECT_TRUE(pageExists(2));
}

TEST_F(DataPages, WordsOfALetterPageByRecordsAndEndAtTheLastWord) {
    writeWords(u'd', {storedWord("dog", {}, "an animal"), storedWord("door", {}, "a way in"), storedWord("duck", {}, "a bird")});
    v.examples = false, v.nextLetter = 4, v.allLetters = false, v.maxLines = 2;
    BuildFirstDataPage(v);
    EXPECT_EQ(v.txtmsg, lines({"dog : an animal", "door : a way in"}));
    EXPECT_EQ(v.nextRecord, 3);
    NextDataPage(v);
    EXPECT_EQ(v.txtmsg, lines({"duck : a bird"}));
    EXPECT_TRUE(v.atEnd);

    DataViewerModel exact;
    exact.examples = false, exact.nextLetter = 4, exact.maxLines = 3;
    BuildFirstDataPage(exact);
    EXPECT_EQ(exact.nextRecord, 0);
    EXPECT_TRUE(exact.atEnd);

    DataViewerModel missing;
    missing.examples = false, missing.nextLetter = 5;
    BuildFirstDataPage(missing);
    EXPECT_EQ(missing.txtmsg, kNoWords);
    NextDataPage(missing);
    EXPECT_EQ(popup->shown, QStringList{"Click Up"});
}

TEST_F(DataPages, WordTotalsOfOneLetterOrOfAll) {
    writeWords(u'a', {storedWord("ant"), storedWord("apple")});
    writeWords(u'c', {storedWord("cat"), storedWord("cow"), storedWord("cup")});
    std::array<QString, 28> counts;
    CountWordsByLetter(counts, 0);
    EXPECT_EQ(counts[1], "2");
    EXPECT_EQ(counts[2], "0");
    EXPECT_EQ(counts[3], "3");
    EXPECT_EQ(counts[26], "0");
    EXPECT_EQ(counts[0], "5");
    std::array<QString, 28> one;
    CountWordsByLetter(one, 3);
    EXPECT_EQ(one[3], "3");
    EXPECT_EQ(one[0], "");
    EXPECT_EQ(one[1], "");
    EXPECT_EQ(counts[kOtherLetters], "0");
}

// Words kept in the letter files outside a to z count too, together on their own line and in
// the total; a file whose name is not one letter and "words.dat" is no letter file.
TEST_F(DataPages, WordTotalsCountTheLetterFilesOutsideAToZ) {
    writeWords(u'a', {storedWord("ant")});
    writeWords(u'\u00e9', {storedWord("\u00e9lan"), storedWord("\u00e9t\u00e9")});
    writeWords(u'\u00f1', {storedWord("\u00f1and\u00fa")});
    writeWords(u'3', {storedWord("3d")});
    writeWords(u'-', {storedWord("-ish")});
    writeFile(kLetterFolder + "\\xxwords.dat", letterFileBytes({storedWord("xx")}));
    EXPECT_EQ(OtherLetterFileLetters(), QStringLiteral("-3\u00e9\u00f1"));
    std::array<QString, 28> counts;
    CountWordsByLetter(counts, 0);
    EXPECT_EQ(counts[1], "1");
    EXPECT_EQ(counts[24], "0");
    EXPECT_EQ(counts[kOtherLetters], "5");
    EXPECT_EQ(counts[0], "6");
    std::array<QString, 28> others;
    CountWordsByLetter(others, kOtherLetters);
    EXPECT_EQ(others[kOtherLetters], "5");
    EXPECT_EQ(others[1], "");
    EXPECT_EQ(others[0], "");
}
