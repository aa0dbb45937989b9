// Page text in the upload editor: how a stored page is shown, how typed text is split, the
// template of the next page, clip file names and line numbers.
#include "uploadsupport.h"

#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "upload/muploadd.h"

using namespace plat;

namespace {
// ShowPageText frames a page's code line with these 60 dashes, while InsertPageTemplate writes 30;
// typed pages are read with either length.
const QString kDashes60 = QString(60, u'-');
}

// Padding counts the characters of the printed number, minus sign included. So -5 is already two
// long and PadTwo leaves it, while PadThree puts one zero before the sign and gives "0-5". Numbers
// too long for the width come back whole, which page 1000 relies on.
TEST(UploadNumbers, PadTwoAndPadThreeLookOnlyAtTheLength) {
    const struct {
        int32_t n;
        const char *two, *three;
    } cases[] = {{0, "00", "000"},   {7, "07", "007"},     {10, "10", "010"},   {42, "42", "042"},
                 {99, "99", "099"},  {100, "100", "100"},  {123, "123", "123"}, {1000, "1000", "1000"},
                 {-5, "-5", "0-5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PadTwo(c.n), c.two) << c.n;
        EXPECT_EQ(PadThree(c.n), c.three) << c.n;
    }
}

// A final line end closes the last line and opens no further one: two line ends give two empty
// lines, not three. A last line without a line end still counts, and a bare line feed parts lines
// as well as CR LF does.
TEST(UploadLines, ALineEndsAtItsLineFeedWhateverItsLength) {
    const QString longLine(250, u'a');
    EXPECT_EQ(UploadLines(longLine + "\r\nb\nc"), QStringList({longLine, "b", "c"}));
    EXPECT_EQ(UploadLines("\r\n\r\n"), QStringList({"", ""}));
}

// The label comes out four characters wide and the text starts with one blank. "12 apples" has its
// label filled up to "12. ", whereas "Hello world" is simply cut after four characters into "Hell"
// and " o world".
TEST(SplitLinePrefix, GivesLabelAndTextByTheFirstCharacter) {
    const struct {
        const char *line, *label, *text;
    } cases[] = {{"1.  Hello", "1.  ", " Hello"},  {"12 apples", "12. ", " apples"}, {"Q.1  What", "Q.1.", " What"},
                 {"A.12 Yes", "A.12", " Yes"},     {"    Hello", "    ", " Hello"},  {"Hello world", "Hell", " o world"}};
    for (const auto& c : cases) {
        // SplitLinePrefix replaces the line it is given with the remaining text, so each case
        // needs a fresh copy.
        QString label, line = c.line;
        EXPECT_EQ(SplitLinePrefix(label, line), 0) << c.line;
        EXPECT_EQ(label, c.label) << c.line;
        EXPECT_EQ(line, c.text) << c.line;
    }
}

class PageTextTest : public UploadTest {};

TEST_F(PageTextTest, ABlankPageShownAsNotesIsItsTwentyEightLines) {
    BookPageRecord blank;
    blank.PageNo = 1;
    blank.LessonNo = 1;
    ASSERT_EQ(ShowPageText(*form, blank), 0);
    // Three frame lines, 24 rows and the end mark make the 28. An empty row still shows its
    // four-character blank label, and the four blanks in the code line stand where a filled page
    // has READ.
    QStringList expected = {kDashes60, "/001/01/    /", kDashes60};
    for (int i = 0; i < 24; ++i) expected << "    ";
    expected << "#";
    EXPECT_EQ(form->txtmsg, expected.join("\r\n") + "\r\n");
}

TEST_F(PageTextTest, KindsShowTheirLinesAndTheFilterKeepsTheFrame) {
    BookPageRecord p = fullPage(7, 3);
    p.PageLineCode[4] = "05AU0201";  // brings rows 5, 6 and 7 under the AU filter
    p.ClipCode[2] = "27TB0100";
    const struct {
        int kind, qb, lines;
    } cases[] = {{1, 0, 28}, {2, 0, 49}, {3, 0, 24}, {4, 0, 49}, {9, 0, 4},
                 {1, 19, 5}, {2, 19, 25}, {4, 19, 27}, {2, 22, 6}, {3, 4, 4}};
    for (const auto& c : cases) {
        // ShowPageText appends to the editor, so without this the counts would add up from case to
        // case.
        form->txtmsg.clear();
        form->blockKind = int16_t(c.kind);
        form->questionBank = int16_t(c.qb);
        ASSERT_EQ(ShowPageText(*form, p), 0);
        const QStringList lines = UploadLines(form->txtmsg);
        EXPECT_EQ(lines.size(), c.lines) << c.kind << " " << c.qb;
        EXPECT_EQ(lines.last(), "#");
        // Compared from the end because kind 4 puts the title code before the first slash.
        EXPECT_TRUE(lines.at(1).endsWith("/007/03/READ/" + trimBlanks(p.Title))) << lines.at(1).toStdString();
    }
    form->txtmsg.clear();
    form->blockKind = 4;
    form->questionBank = 19;
    ShowPageText(*form, p);
    const QStringList lines = UploadLines(form->txtmsg);
    EXPECT_EQ(lines.at(1), "01XX0007/007/03/READ/" + trimBlanks(p.Title));
    EXPECT_TRUE(lines.at(3).startsWith("05AU0201/5.  ")) << lines.at(3).toStdString();
    // Row 7 is shown with its own ME code: it passes the AU filter through row 5's code, not
    // through its own.
    EXPECT_TRUE(lines.at(5).startsWith("07ME0100/7.  ")) << lines.at(5).toStdString();
    EXPECT_EQ(lines.at(6), "------------CLIPS------------");
}

// The two-digit number goes directly before the code, so "01ME0100" becomes "0101ME0100". A page's
// code line gets 00, its rows 01 to 24 and its clips 25 to 44, and the count starts again at the
// next page. Dash lines and the CLIPS line get no number.
TEST_F(PageTextTest, LineNumbersGoOnAndComeOffAKindFourPage) {
    form->blockKind = 4;
    ShowPageText(*form, fullPage(2, 1));
    ShowPageText(*form, fullPage(3, 1));
    const QString shown = form->txtmsg;
    ASSERT_EQ(InsertLineNumbers(*form), 0);
    const QStringList numbered = UploadLines(form->txtmsg);
    // Two pages of 49 lines make 98; numbering drops both "#" lines.
    ASSERT_EQ(numbered.size(), 96);
    EXPECT_EQ(numbered.at(0), kDashes60);
    EXPECT_TRUE(numbered.at(1).startsWith("0001XX0002/002/01/READ/"));
    EXPECT_TRUE(numbered.at(3).startsWith("0101ME0100/"));
    EXPECT_TRUE(numbered.at(26).startsWith("2424ME0100/"));
    EXPECT_EQ(numbered.at(27), "------------CLIPS------------");
    EXPECT_TRUE(numbered.at(28).startsWith("2525AU0100/"));
    EXPECT_TRUE(numbered.at(47).startsWith("4444AU0100/"));
    EXPECT_TRUE(numbered.at(49).startsWith("0001XX0003/"));

    ASSERT_EQ(RemoveLineNumbers(*form), 0);
    // Removing the numbers does not bring the end marks back, so the expected text is the shown
    // one without them.
    QString withoutEnds = shown;
    withoutEnds.replace("\r\n#\r\n", "\r\n");
    EXPECT_EQ(form->txtmsg, withoutEnds);
}

TEST_F(PageTextTest, LineNumbersOnAnEmptyEditorSayPleaseEnterData) {
    // Blanks alone count as no data, and the refusal leaves them in place.
    form->txtmsg = "   ";
    EXPECT_EQ(InsertLineNumbers(*form), 1);
    EXPECT_EQ(popup->shown, QStringList({"Please Enter Data"}));
    EXPECT_EQ(form->txtmsg, "   ");
}

// A name is "c", the class in two digits, up to three letters of the subject after its number, the
// page in three digits, then the clip type and its number. The 20 clips run in groups of four, so
// index 15 is the fourth tb clip. Codes count on from 25: index 15 gives 25 + 15 = 40.
TEST_F(PageTextTest, ClipFileNamesFollowClassSubjectAndPage) {
    form->cmbsub.items = {"04. Maths      "};
    form->cmbsub.index = 0;
    form->txtpno = "7";
    BookPageRecord r;
    ASSERT_EQ(MakeClipFileNames(*form, r), 0);
    EXPECT_EQ(trimField(r.ClipFile[0]), "c00Mat007au1.wav");
    EXPECT_EQ(trimField(r.ClipCode[0]), "25AU0100");
    EXPECT_EQ(trimField(r.ClipFile[15]), "c00Mat007tb4.tbl");
    EXPECT_EQ(trimField(r.ClipCode[15]), "40TB0100");
    EXPECT_EQ(trimField(r.ClipFile[19]), "c00Mat007vi4.avi");

    // A page choice that is no number gives 000 as the page part. The same record is used again,
    // so its earlier names are overwritten.
    form->txtpno = "NewPage(s)";
    MakeClipFileNames(*form, r);
    EXPECT_EQ(trimField(r.ClipFile[4]), "c00Mat000do1.doc");
    form->txtpno = "1234";
    form->cmbsub.items = {"02. Hi"};
    MakeClipFileNames(*form, r);
    EXPECT_EQ(trimField(r.ClipFile[8]), "c00Hi123pi1.jpg");
}

TEST_F(PageTextTest, TheTemplateNumbersTheNextNewPage) {
    writeBook({fullPage(1, 1), fullPage(2, 1), fullPage(3, 2)});
    // The answer must be queued before the lesson is chosen, since choosing NewLesson asks the
    // question.
    dialogs->answer(6);  // Yes to a new lesson
    chooseLesson("NewLesson");
    ASSERT_EQ(form->cmbpno.text(), "NewPage(s)");
    form->txtmsg = "Rivers";
    ASSERT_EQ(InsertPageTemplate(*form), 0);
    // The typed page had neither line end nor end mark, so the template closes it with both before
    // its own frame. Three pages in two lessons make the next one page 004 of lesson 03.
    EXPECT_EQ(form->txtmsg, "Rivers\r\n#\r\n" + QString(30, u'-') + "\r\n/004/03/READ/NewPage Tittle \r\n" + QString(30, u'-') + "\r\n");

    // An empty editor is no failure: the call returns 0 and inserts nothing.
    form->txtmsg.clear();
    EXPECT_EQ(InsertPageTemplate(*form), 0);
    EXPECT_TRUE(form->txtmsg.isEmpty());

    // A page choice that is neither a number nor NewPage(s) returns 1 and leaves the text alone.
    form->cmbpno.items = {"AllPages"};
    form->cmbpno.index = 0;
    form->txtmsg = "x";
    EXPECT_EQ(InsertPageTemplate(*form), 1);
    EXPECT_EQ(form->txtmsg, "x");
    EXPECT_TRUE(popup->shown.contains("Unable to Bring NewLesson/Page Number: not a number: AllPages"));
}

// Past page 999 the code line carries the page number whole, and its fields after it are read
// as on any page: the title is the title.
TEST_F(PageTextTest, APagePast999KeepsItsWholeNumberInTheTemplateAndTheUpload) {
    // 999 pages in two lessons: each page the same record with its own numbers.
    BookPageRecord head = fullPage(1, 1);
    // Record 1 carries the book's counts, and they must agree with the lesson numbers given to the
    // records below: 500 + 499 = 999, and lesson 2 starts at page 501.
    head.TotalPages = 999;
    head.TotalLessons = 2;
    head.LessonPages[0] = 500;
    head.LessonPages[1] = 499;
    head.LessonFirstPage[0] = 1;
    head.LessonFirstPage[1] = 501;
    const QByteArray page = head.encode();
    QList<QByteArray> records;
    for (int32_t n = 1; n <= 999; ++n) {
        // The page is encoded once and its copies are patched in place: the page number is the
        // 4-byte integer at offset 0, the lesson number the one at offset 4.
        QByteArray r = page;
        putI32(r, 0, n);               // its page number
        putI32(r, 4, n <= 500 ? 1 : 2);  // its lesson
        records << r;
    }
    records[0] = page;
    ASSERT_TRUE(writeRecordsWhole(plat::Unshown::WholeFile, kBook, BookPageRecord::kLength, records));
    dialogs->answer(6);  // Yes to a new lesson
    chooseLesson("NewLesson");
    form->txtmsg = "Rivers";
    ASSERT_EQ(InsertPageTemplate(*form), 0);
    EXPECT_TRUE(form->txtmsg.contains("\r\n/1000/03/READ/NewPage Tittle \r\n")) << form->txtmsg.toStdString();
    // Four page digits push the lesson, READ and the title one place to the right, so reading them
    // at fixed places would go wrong here.
    form->txtmsg = kDashes60 + "\r\n/1000/03/READ/Far Hills\r\n1. one\r\n#\r\n";
    // Choosing the lesson has already asked a question; clearing both lists makes the first popup
    // below the upload's own.
    dialogs->asked.clear();
    popup->shown.clear();
    handlers->mnunotes_Click(2);
    EXPECT_EQ(popup->shown.value(0), "     Saved ") << (popup->shown + dialogs->messages()).join("|").toStdString();
    const BookPageRecord added = stored(1000);
    EXPECT_EQ(added.PageNo, 1000);
    EXPECT_EQ(added.LessonNo, 3);
    EXPECT_EQ(trimField(added.Title), "Far Hills");
    EXPECT_EQ(trimField(added.LineText[0]), "one");
}

TEST_F(PageTextTest, TheCheckKeepsTheTypedTextOnABadLesson) {
    writeBook({fullPage(1, 1)});
    chooseLesson("1");
    // Page 1 is good and page 2 is not, so the check has already read one page when it fails and
    // must still give back the whole text.
    const QString typed = kDashes60 + "\r\n/001/01/READ/Good\r\n1. one\r\n#\r\n/002/ab/READ/Bad\r\n";
    form->txtmsg = typed;
    EXPECT_EQ(CheckUploadText(*form), 1);
    EXPECT_EQ(form->txtmsg, typed);
    EXPECT_TRUE(popup->shown.contains("Invalid Lesson Number")) << popup->shown.join("|").toStdString();
    // Refused as the upload refuses it, naming the editor's line.
    EXPECT_EQ(dialogs->messages(), QStringList{"Line 5, \"/002/ab/READ/Bad\": its lesson number, in the two places after the "
                                               "page digits, is no number. Nothing was written."});
    // The single entry belongs to page 1, read before the refusal.
    EXPECT_EQ(form->cmberrpno.items, QStringList({"   -01 "}));
}

// The rebuilt text drops the dash lines and trailing blanks. An end mark stays where one was
// typed, but none is added: page 2 ends without it.
TEST_F(PageTextTest, TheCheckRebuildsTheTextAndListsItsPages) {
    writeBook({fullPage(1, 1)});
    chooseLesson("1");
    choosePage("NewPage(s)");
    // Blank lines between pages belong to none and stay out of the rebuilt text.
    form->txtmsg = kDashes60 + "\r\n/001/01/READ/One\r\n12 apples   \r\n#\r\n\r\n  \r\n" + kDashes60 +
                   "\r\n/002/01/READ/Two\r\n";
    ASSERT_EQ(CheckUploadText(*form), 0) << dialogs->messages().join("|").toStdString();
    // Each row as the upload reads it: "12 apples" is the row "apples" labelled "12.".
    EXPECT_EQ(form->txtmsg, "/001/01/READ/One\r\n12. apples\r\n#\r\n/002/01/READ/Two\r\n");
    // The entries are alike although the pages are 1 and 2, because new pages are listed as "New"
    // instead of by number.
    EXPECT_EQ(form->cmberrpno.items, QStringList({"New-01 ", "New-01 "}));
}

// Each character of a page line lands in a field of the page, or the line is refused by its
// number and the editor keeps the text: the end mark and the dash lines keep no text, a line
// code or clip code is parted from the rest by "/", a page has one CLIPS line.
TEST_F(PageTextTest, ALineWhoseCharactersNoFieldWouldKeepIsRefusedByItsLine) {
    const QString head = kDashes60 + "\r\n/001/01/READ/Our Village\r\n" + kDashes60 + "\r\n";
    // Kind 4 expects the 8-character title code before the first slash of the page code line.
    const QString codedHead = kDashes60 + "\r\n01XX0001/001/01/READ/Our Village\r\n" + kDashes60 + "\r\n";
    const QString clips = "------------CLIPS------------\r\n";
    // Kinds are 1 notes, 2 notes and clips, 3 clips, 4 codes with both. In the kind 2 case the
    // second CLIPS line is refused; in kind 3 the first one is refused already, because a clip
    // came before it.
    const struct Case {
        const char* what;
        int16_t kind;
        QString text;
        QString says;  // "" when the page is read
    } cases[] = {
        {"notes", 1, head + "1.  The well\r\n#\r\n", ""},
        {"question after the end mark", 1, head + "1.  The well\r\n#Q3  Is the Moon a planet?\r\n",
         "Line 5, \"#Q3  Is the Moon a planet?\": the end line \"#\" ends the page"},
        {"text on the dash line", 2, kDashes60 + " Q4 Name it\r\n/001/01/READ/Our Village\r\n" + kDashes60 + "\r\n#\r\n",
         "Line 1, \"" + kDashes60 + " Q4 Name it\": a line of dashes only parts a page"},
        {"text on the clips line", 2, head + "------------CLIPS------------ the moon\r\n#\r\n",
         "Line 4, \"------------CLIPS------------ the moon\": a line of dashes only parts a page"},
        {"codes, notes and clips", 4, codedHead + "01ME0100/1.  Row\r\n" + clips + "25AU0100/song.wav\r\n#\r\n", ""},
        {"a row's code not parted by /", 4, codedHead + "01ME0100X1.  Row\r\n#\r\n",
         "Line 4, \"01ME0100X1.  Row\": a row here is its 8-character line code, \"/\", then the row"},
        {"a clip's code not parted by /", 3, head + "25AU0100Xsong.wav\r\n#\r\n",
         "Line 4, \"25AU0100Xsong.wav\": a clip line is its 8-character clip code, \"/\", then the file name"},
        {"a second clips line", 2,
         head + "1.  Row\r\n" + clips + "25AU0100/first.wav\r\n" + clips + "26AU0100/second.wav\r\n#\r\n",
         "Line 7, \"------------CLIPS------------\": a page has one \"CLIPS\" line"},
        {"a clips line below a clips page's clips", 3, head + "25AU0100/first.wav\r\n" + clips + "26AU0100/second.wav\r\n#\r\n",
         "Line 5, \"------------CLIPS------------\": a page has one \"CLIPS\" line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->blockKind = c.kind;
        form->txtmsg = c.text;
        dialogs->asked.clear();
        BookPageRecord r;
        // The kind passed in stays 0 for all cases; it is the form's blockKind that selects how
        // the lines are read.
        int16_t kind = 0;
        const int16_t read = ParseNotesClips(*form, r, kind);
        if (c.says.isEmpty()) {
            EXPECT_EQ(read, 0) << dialogs->messages().join("|").toStdString();
            // A page that is read is taken out of the editor, so a text of one page leaves nothing
            // behind.
            EXPECT_TRUE(form->txtmsg.isEmpty());
            continue;
        }
        EXPECT_EQ(read, 1);
        // This has to be an ASSERT, as first() below needs a message to exist.
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().first().startsWith(c.says)) << dialogs->messages().first().toStdString();
        EXPECT_TRUE(dialogs->messages().first().endsWith("Nothing was written.")) << dialogs->messages().first().toStdString();
        // A refusal puts no part of the page aside: the lines read before the bad one are still in
        // the editor.
        EXPECT_EQ(form->txtmsg, c.text);
    }
}
