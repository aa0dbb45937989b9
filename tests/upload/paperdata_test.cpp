// Exam papers through the QPAData menu of the UPLOAD DATA window: shown as text, edited, uploaded.
#include "storedpaper.h"
#include "uploadwindow.h"

#include "listsupport.h"

#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "papers/paperfiles.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "upload/muploadd.h"
#include "widgettools.h"

// Drives the real upload window against exam papers stored in a record file and checks both the
// text it shows and the bytes it writes back. A test stores papers with paper() and store(), opens
// the window, picks class and subject through show(), and reads the chosen pages as lines through
// page(). It then changes some lines, puts them back with edit(), triggers the upload entry
// mnuqpa(2), and compares the file, the editor text, the dialogs and the popups. Lines marked /E/
// are only shown, while lines marked /U/ ask to be stored. The window, the dialog and popup logs
// and the context are shared within a test, so the logs are cleared before the step whose messages
// matter.
class PaperUploadTest : public UploadWindowTest {
protected:
    // The combo entry with its trailing blanks, 15 characters in all, like the other class and
    // subject entries chosen in these tests.
    static constexpr const char* kHindi = "03. Hindi      ";

    void SetUp() override {
        UploadWindowTest::SetUp();
        // Class row 6 in the class list, whose folder holds its question-papers file.
        FakeRows rows;
        // The default classes come before class 6 is added, and each step must return 0. A failed
        // assertion leaves SetUp before the upload is installed.
        ASSERT_EQ(MakeDefaultClasses(rows), 0);
        ASSERT_EQ(AddClass(*context, 6, "1st Class", 0), 0);
        InstallUpload(*context);
    }
    // A paper of class 6 as the exam paper menu keeps it, named by its number.
    static PaperRecord paper(int16_t subject, int16_t number) {
        // Every type code and cell starts as "AV", the mark of a free entry, so a test sets only
        // the cells it is about. The date already fills its 10 characters and needs no padding.
        PaperRecord p;
        p.ClassNo = 6;
        p.SubjectNo = subject;
        p.PaperNo = number;
        p.ExamDate = "01-02-2026";
        p.ExamName = plat::fixedWidth(QStringLiteral("Paper %1").arg(number), PaperRecord::wExamName);
        p.Duration = plat::fixedWidth("3H00M", PaperRecord::wDuration);
        p.Marks = plat::fixedWidth("80M", PaperRecord::wMarks);
        for (QString& t : p.TypeCode) t = "AV";
        // Rows count from 0 and columns from 1. Row 0 holds the printing order and column 1 the
        // lesson numbers; both are number cells, the others take text.
        for (int r = 0; r < PaperRecord::kRows; ++r)
            for (int c = 1; c <= PaperRecord::kColumns; ++c) p.Cell(r, c) = plat::fixedWidth("AV", PaperRecord::wCell);
        return p;
    }
    // A failed assertion here returns from this helper only; the calling test runs on.
    void store(const PaperRecord& p) const { ASSERT_TRUE(putPaper({context->fileAidTable(), context->ebooksTable()}, p)); }
    QString file() const { return QuestionPapersFile({context->fileAidTable(), context->ebooksTable()}, 6).value_or(QString()); }
    // Record numbers are paper numbers and start at 1, so paper 103 begins at byte (103 - 1) *
    // kLength.
    PaperRecord stored(int number) const { return PaperRecord::decode(record(file(), PaperRecord::kLength, number)); }

    // The window with class 6 and the subject chosen and the exam pages shown.
    fuploadd* show(fuploadd* w, const QString& subject) {
        choose(w->cmbclass, "Class 6        ");
        choose(w->cmbsub, subject);
        trigger(w, "mnuqpa(1)");
        return w;
    }
    // Shows the subject's exam pages again and picks a range, `to` only when given.
    QStringList page(fuploadd* w, const QString& from, const QString& to = QString()) {
        // Triggering the menu entry again starts from what the file holds, so text left by an
        // earlier refused upload does not carry over.
        trigger(w, "mnuqpa(1)");
        // The to-page must stand before the from-page is chosen, because choosing the from-page is
        // what shows the range.
        if (!to.isEmpty()) choose(w->cmbtopage, to);
        choose(w->cmbpno, from);
        // Showing a page logs a "pno:" message of its own. Clearing both logs here leaves only
        // what the later upload says.
        dialogs->asked.clear();
        popup->shown.clear();
        return UploadLines(w->model().txtmsg);
    }
    // The lines as the user leaves them in the editor; the model's text they make.
    static QString edit(fuploadd* w, const QStringList& lines) {
        // The editor works with bare line feeds while the model's text ends each line with CR LF,
        // so the two forms are built separately from the same lines.
        w->txtmsg->setPlainText(lines.join(u'\n') + u'\n');
        return lines.join("\r\n") + "\r\n";
    }
    static QList<int> changedOffsets(const QByteArray& a, const QByteArray& b) {
        QList<int> out;
        // Runs to the longer of the two, so bytes added or cut at the end count as changed. The
        // length tests come first and keep at() within both arrays.
        for (int i = 0; i < std::max(a.size(), b.size()); ++i)
            if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i)) out << i;
        return out;
    }
};

TEST_F(PaperUploadTest, TheExamPagesNameTheirPapersByTheNumberRule) {
    // Pages 1 to 50 are numbered (subject - 1) * 50 + page: Hindi, subject 3, page 12 gives 100 +
    // 12 = 112. The check list, page 51, is 300 + subject, so 303 for Hindi; by the first rule it
    // would be 151, which is page 1 of subject 4.
    const struct { const char* subject; const char* page; int16_t subjectNo, number; } cases[] = {
        {kHindi, "12. Weekly Test-12", 3, 112},
        {kHindi, "51. Check List", 3, 303},
        {kHindi, "33. Monthly Test-3", 3, 133},
        {"01. English    ", "1. Weekly Test-1", 1, 1},
        {"01. English    ", "50. Annual Exams", 1, 50},
    };
    for (const auto& c : cases) store(paper(c.subjectNo, c.number));
    fuploadd* w = open();
    for (const auto& c : cases) {
        show(w, c.subject);
        dialogs->asked.clear();
        choose(w->cmbpno, c.page);
        const QStringList lines = UploadLines(w->model().txtmsg);
        ASSERT_GT(lines.size(), 3) << c.page;
        EXPECT_EQ(lines.at(3), QStringLiteral("/C/     NAME OF THE EXAM:<Paper %1>         #").arg(c.number)) << c.page;
        // The message carries the page's place in the list, "12", and not the paper number 112.
        EXPECT_EQ(dialogs->messages(), QStringList{"pno:" + QString(c.page).section('.', 0, 0)});
    }
    EXPECT_EQ(PaperBuffer(*context).PaperNo, 50);  // the last page shown stays in the copy buffer

    const QStringList pages = itemsOf(w->cmbpno);
    ASSERT_EQ(pages.size(), 51);
    EXPECT_EQ(itemsOf(w->cmbtopage), pages);
    const std::pair<int, const char*> names[] = {
        {1, "1. Weekly Test-1"},         {30, "30. Weekly Test-30"},     {31, "31. Monthly Test-1"},
        {40, "40. Monthly Test-10"},     {41, "41. Unit Test-1"},        {44, "44. Unit Test-4"},
        {45, "45. PreQuarterly Exams"},  {46, "46. Quarterly Exams"},    {47, "47. PreHalf Yearly Exams"},
        {48, "48. Half Yearly Exams"},   {49, "49. PreAnnual Exams"},    {50, "50. Annual Exams"},
        {51, "51. Check List"}};
    for (const auto& [n, name] : names) EXPECT_EQ(pages.at(n - 1), name);
    EXPECT_TRUE(w->items.value("mnuqpa(1)")->isChecked());
    // The model's subjectNo does not follow the chosen subject here: English, subject 1, is chosen
    // and it reads 16.
    EXPECT_EQ(w->model().subjectNo, 16);
    EXPECT_EQ(w->model().kind(), 1);  // papers set no kind of their own

    // A range: from page 3 to page 5, three pages; the from-page is the page afterwards.
    choose(w->cmbtopage, "5. Weekly Test-5");
    choose(w->cmbpno, "3. Weekly Test-3");
    EXPECT_EQ(w->model().txtmsg.count("/C/#Start:Page#"), 3);
    EXPECT_EQ(w->model().txtpno, "3");
    // A to-page below the from-page does not make an empty or backward range; the from-page alone
    // is shown.
    choose(w->cmbtopage, "2. Weekly Test-2");
    choose(w->cmbpno, "3. Weekly Test-3");
    EXPECT_EQ(w->model().txtmsg.count("/C/#Start:Page#"), 1);
}

TEST_F(PaperUploadTest, OnePageIsThirtySixLinesWithNumberCellsOfTwoDigits) {
    PaperRecord p = paper(3, 103);
    p.Duration = plat::fixedWidth("0H15M", PaperRecord::wDuration);
    p.Marks = plat::fixedWidth("100M", PaperRecord::wMarks);
    // Column 12 of row 0 shows as "05": number cells are padded to two digits, and a free one
    // shows as "00".
    p.Cell(0, 12) = "5";
    p.Cell(1, 1) = plat::fixedWidth("7", PaperRecord::wCell);
    p.Cell(2, 1) = plat::fixedWidth("12", PaperRecord::wCell);
    p.Cell(1, 2) = plat::fixedWidth("0103", PaperRecord::wCell);
    p.Cell(3, 1) = plat::fixedWidth("300", PaperRecord::wCell);  // no lesson number: shown as it stands
    store(p);
    fuploadd* w = show(open(), kHindi);
    const QStringList lines = page(w, "3. Weekly Test-3");
    // The block's start and end lines enclose a page of 34 lines. Its edit lines are the date line
    // at index 5, the type codes at 7 and the 26 grid rows at 8 to 33, which makes 28.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines.at(0), "/C/#Start:QPAData#");
    EXPECT_EQ(lines.at(1), "/C/#Start:Page#");
    EXPECT_EQ(lines.at(5), "/E/<01-02-2026>         <0H15M>          <100M>     #");
    // Entry 0 shows "PO" although the record holds "AV" there.
    EXPECT_TRUE(lines.at(7).startsWith("/E/ < PO ><AV   ><AV   >")) << lines.at(7).toStdString();
    EXPECT_TRUE(lines.at(8).startsWith("/E/<00   >< 00   >< 00   >")) << lines.at(8).toStdString();
    EXPECT_TRUE(lines.at(8).contains("><  00   ><  05   ><  00   >")) << lines.at(8).toStdString();
    EXPECT_TRUE(lines.at(9).startsWith("/E/<07   ><0103><AV><AV>")) << lines.at(9).toStdString();
    EXPECT_TRUE(lines.at(10).startsWith("/E/<12   ><AV>")) << lines.at(10).toStdString();
    EXPECT_TRUE(lines.at(11).startsWith("/E/<300   ><AV>")) << lines.at(11).toStdString();
    // The last row has 17 columns, but column 1 is a number cell and shows "00", which leaves 16
    // free text cells.
    EXPECT_EQ(lines.at(33).count("<AV>"), 16);
    EXPECT_EQ(lines.at(34), "/C/#End:Page#");
    EXPECT_EQ(lines.at(35), "/C/#End:QPAData#");
    EXPECT_TRUE(w->model().txtmsg.endsWith("/C/#End:QPAData#\r\n"));
    EXPECT_TRUE(plat::Forms::find<fuploadd>()->txtmsg->toPlainText().contains("NAME OF THE EXAM:<Paper 103>"));
}

TEST_F(PaperUploadTest, OnlyUpdateLinesChangeThePaper) {
    PaperRecord p = paper(3, 103);
    p.Cell(1, 1) = plat::fixedWidth("7", PaperRecord::wCell);
    store(p);
    fuploadd* w = show(open(), kHindi);
    const QByteArray before = fileBytes(file());

    // Unchanged text: the file as it was, the editor emptied, the open mark gone.
    QStringList lines = page(w, "3. Weekly Test-3");
    trigger(w, "mnuqpa(2)");
    EXPECT_EQ(fileBytes(file()), before);
    EXPECT_TRUE(w->model().txtmsg.isEmpty());
    EXPECT_FALSE(w->items.value("mnuqpa(1)")->isChecked());
    // No to-page was chosen, so it stands at 1. That is below the from-page 3, and only page 3 is
    // uploaded.
    EXPECT_EQ(dialogs->messages(), QStringList{"from no:3,to no:1"});
    EXPECT_EQ(popup->shown, QStringList{"     Saved "});

    // Duration and marks are shown only: typed over, the line is refused and nothing written.
    lines = page(w, "3. Weekly Test-3");
    lines[5] = "/U/<15-08-2026>         <9H99M>          <1M>     #";
    const QString typed = edit(w, lines);
    trigger(w, "mnuqpa(2)");
    EXPECT_EQ(dialogs->messages().last(), "Line 6: the duration <9H99M> and the total marks <1M> are shown only and never "
                                          "stored from here (the exam paper menu sets them); the paper holds <3H00M> and "
                                          "<80M>: nothing was written");
    EXPECT_EQ(fileBytes(file()), before);
    EXPECT_EQ(w->model().txtmsg, typed);

    // The date line marked as shown: the date alone changes.
    lines = page(w, "3. Weekly Test-3");
    // Duration and marks may stay on an update line as long as they equal what the paper holds.
    lines[5] = "/U/<15-08-2026>         <3H00M>          <80M>     #";
    edit(w, lines);
    trigger(w, "mnuqpa(2)");
    const QList<int> changed = changedOffsets(before, fileBytes(file()));
    ASSERT_FALSE(changed.isEmpty());
    // The date takes bytes 12 to 21 of the record. Any changed byte outside them, in this record
    // or another, fails the test.
    for (int at : changed) EXPECT_TRUE(at - (103 - 1) * PaperRecord::kLength >= 12 && at - (103 - 1) * PaperRecord::kLength < 22) << at;
    EXPECT_EQ(stored(103).ExamDate, "15-08-2026");

    // The type codes and grid rows 0 and 1 marked for update but left as shown: each shows as the
    // file holds it ("PO" in entry 0, two zeros where the number cells hold "AV", the lesson number
    // with its leading zero), so nothing of them changes.
    const QByteArray dated = fileBytes(file());
    lines = page(w, "3. Weekly Test-3");
    // Index 7 is the type code line, 8 is grid row 0 and 9 is grid row 1. Only the three-character
    // mark is swapped, so the fields keep the exact form in which they were shown.
    for (int i : {7, 8, 9}) lines[i].replace(0, 3, "/U/");
    edit(w, lines);
    trigger(w, "mnuqpa(2)");
    EXPECT_EQ(fileBytes(file()), dated);
    // Changed, each line is written as it shows: those forms stored.
    lines = page(w, "3. Weekly Test-3");
    for (int i : {7, 8, 9}) lines[i].replace(0, 3, "/U/");
    // The first "<AV   >" is entry 1, since entry 0 shows as "< PO >". The replacement is also 7
    // characters, so the rest of the line stays in place.
    lines[7].replace(lines[7].indexOf("<AV   >"), 7, "<ME   >");
    lines[8].replace("/U/<00   >", "/U/<01   >");
    // The first "<AV>" on this line is column 2, because column 1 shows the lesson number as "<07
    // >".
    lines[9].replace(lines[9].indexOf("<AV>"), 4, "<0103>");
    edit(w, lines);
    trigger(w, "mnuqpa(2)");
    const PaperRecord after = stored(103);
    // Entry 0 was not typed over. It turns from "AV" to "PO" because one changed field makes the
    // whole line be stored as shown; columns 1 and 2 of the rows below take their shown forms in
    // the same way.
    EXPECT_EQ(after.TypeCode[0], "PO");
    EXPECT_EQ(after.TypeCode[1], "ME");
    EXPECT_EQ(after.Cell(0, 1), "01        ");
    EXPECT_EQ(after.Cell(0, 2), "00        ");
    EXPECT_EQ(after.Cell(1, 1), "07        ");
    EXPECT_EQ(after.Cell(1, 2), "0103      ");
    EXPECT_EQ(after.Cell(1, 3), "AV        ");
    EXPECT_EQ(after.Cell(2, 1), "AV        ");  // row 2 was not marked
    EXPECT_EQ(after.ExamName, p.ExamName);
}

TEST_F(PaperUploadTest, ABadLineWritesNothingAndKeepsTheText) {
    store(paper(3, 103));
    store(paper(3, 104));
    fuploadd* w = show(open(), kHindi);
    const QByteArray before = fileBytes(file());
    // Insert puts the line before index `at`, Replace overwrites that line, and Remove drops it
    // and leaves `line` empty.
    enum Op { Insert, Replace, Remove };
    // Two pages: lines 1-35 page 3 (its end line 35), 36-69 page 4 (its end line 69).
    const struct { Op op; int at; const char* line; const char* says; } cases[] = {
        {Insert, 34, "/U/<1><2>#", " Edit Lines(/E/+/U/) Should be equal to  28 "},
        {Insert, 34, "/E/<1><2>#", " Edit Lines(/E/+/U/) Should be equal to  28 "},
        {Replace, 9, "/U/<07><12345678901>#", "Line 10: field 2 \"12345678901\" is longer than 10 characters: nothing was written"},
        {Replace, 9, "/U/<1><1><1><1><1><1><1><1><1><1><1><1><1><1><1><1><1><1>#",
         "Line 10: more than 17 fields: nothing was written"},
        {Replace, 7, "/U/ < POX >#", "Line 8: field 1 \"POX\" is longer than 2 characters: nothing was written"},
        // Text outside the fields: before, between and after them, and past the date line's third.
        {Replace, 9, "/U/<07> Nouns <AB>#", "Line 10: \"Nouns\" stands outside the fields <...> and is read by nothing: "
                                             "nothing was written"},
        {Replace, 9, "/U/<07><AB># Nouns", "Line 10: \"# Nouns\" stands outside the fields <...> and is read by nothing: "
                                            "nothing was written"},
        {Replace, 9, "/U/ Row 1 <07><AB>#", "Line 10: \"Row 1\" stands outside the fields <...> and is read by nothing: "
                                             "nothing was written"},
        {Replace, 5, "/U/<03-03-2026><3H00M><80M><Friday>#", "Line 6: \"<Friday>\" stands outside the fields <...> and is "
                                                              "read by nothing: nothing was written"},
        // A number cell holds no text: it would come back as "00".
        {Replace, 9, "/U/<Nouns><AB>#", "Line 10: field 1 \"Nouns\": the lesson number (column 1) holds a number "
                                         "from 0 to 255, or AV when free: nothing was written"},
        {Replace, 8, "/U/<00><256>#", "Line 9: field 2 \"256\": a printing-order cell (row 0) holds a number "
                                       "from 0 to 255, or AV when free: nothing was written"},
        // Typed text that no field takes: inside a page, between pages, after the block's end.
        {Insert, 20, "See you tomorrow.", "Line 21, \"See you tomorrow.\": a line of an exam page begins with /E/ or /U/ "
                                          "(an edit line) or /C/ (a comment): nothing was written"},
        {Insert, 35, "See you tomorrow.", "Line 36, \"See you tomorrow.\": this text stands outside the 2 exam page(s) "
                                          "chosen and would be written nowhere; choose the pages it belongs to or take it out: "
                                          "nothing was written"},
        {Insert, 70, "See you tomorrow.", "Line 71, \"See you tomorrow.\": this text stands outside the 2 exam page(s) "
                                          "chosen and would be written nowhere; choose the pages it belongs to or take it out: "
                                          "nothing was written"},
        {Remove, 68, "", "Line 36: the page has no end line \"/C/#End:Page#\": nothing was written"},
        {Remove, 34, "", "Line 35: a page starts before the page of line 1 has its end line \"/C/#End:Page#\": "
                         "nothing was written"},
    };
    for (const auto& c : cases) {
        QStringList lines = page(w, "3. Weekly Test-3", "4. Weekly Test-4");
        // Two pages of 34 lines plus the block's start and end lines.
        ASSERT_EQ(lines.size(), 70);
        // Both dates are marked, so a write of either page would show.
        lines[5] = "/U/<03-03-2026>#";
        // Page 4 starts at index 35 and its date line is 4 further on, just as page 3 starts at 1
        // with its date at 5. The dates are set before the case's own change, because an insert or
        // removal would shift these indexes. A date line may leave out the duration and the marks.
        lines[35 + 4] = "/U/<02-02-2026>#";
        if (c.op == Insert) lines.insert(c.at, c.line);
        else if (c.op == Remove) lines.removeAt(c.at);
        else lines[c.at] = c.line;
        const QString text = edit(w, lines);
        trigger(w, "mnuqpa(2)");
        // Compared as std::string so that a mismatch prints readable text.
        EXPECT_EQ(dialogs->messages().last().toStdString(), c.says) << c.line;
        EXPECT_EQ(fileBytes(file()), before) << c.line;
        // After a refusal the typed text stays, the menu entry remains checked and no "Saved"
        // popup appears, so the user can correct the line and upload again.
        EXPECT_EQ(w->model().txtmsg, text) << c.line;
        EXPECT_TRUE(w->items.value("mnuqpa(1)")->isChecked()) << c.line;
        EXPECT_TRUE(popup->shown.isEmpty()) << c.line;
    }
    // Mended, the text goes in.
    QStringList lines = UploadLines(w->model().txtmsg);
    lines.insert(34, "/C/#End:Page#");
    edit(w, lines);
    trigger(w, "mnuqpa(2)");
    EXPECT_EQ(stored(104).ExamDate, "02-02-2026");
    EXPECT_EQ(stored(103).ExamDate, "03-03-2026");
    EXPECT_TRUE(w->model().txtmsg.isEmpty());
}

TEST_F(PaperUploadTest, AWriteThatFailsKeepsTheTextToUploadAgain) {
    store(paper(3, 103));
    store(paper(3, 104));
    fuploadd* w = show(open(), kHindi);
    QStringList lines = page(w, "3. Weekly Test-3", "4. Weekly Test-4");
    lines[35 + 4] = "/U/<02-02-2026>#";
    const QString text = edit(w, lines);
    // Room for one whole record and 10 bytes more, so a second record cannot fit.
    plat::setFreeDiskBytes(PaperRecord::kLength + 10);  // the disk fills during the second page
    trigger(w, "mnuqpa(2)");
    // Lifts the limit, so that the second upload below can succeed with the same text.
    plat::setFreeDiskBytes(-1);
    EXPECT_EQ(dialogs->messages().last(), "Exam page(s) 4 could not be written; the text stays in the editor");
    EXPECT_EQ(w->model().txtmsg, text);
    EXPECT_TRUE(popup->shown.contains("Paper Not Saved: No space left on device"));  // the write's own failure report
    EXPECT_FALSE(popup->shown.contains("     Saved "));
    trigger(w, "mnuqpa(2)");
    EXPECT_EQ(stored(104).ExamDate, "02-02-2026");
    EXPECT_TRUE(w->model().txtmsg.isEmpty());
}

TEST_F(PaperUploadTest, ARecordHoldingAnotherPapersPageIsNotOverwritten) {
    // 303 is (7 - 1) * 50 + 3 for subject 7 and also 300 + 3 for the check list of subject 3, so
    // two pages claim one record. The subject stored in the record decides whose it is.
    PaperRecord seventh = paper(7, 303);  // subject 7's exam 3 has subject 3's check-list number
    store(seventh);
    fuploadd* w = show(open(), kHindi);
    QStringList lines = page(w, "51. Check List");
    // The page is shown with an empty name, as if nothing were stored, so only the upload reveals
    // the clash.
    EXPECT_EQ(lines.at(3), "/C/     NAME OF THE EXAM:<>         #");  // not subject 7's paper
    const QByteArray before = fileBytes(file());
    lines[9] = "/U/<01><0102>#";
    edit(w, lines);
    trigger(w, "mnuqpa(2)");
    EXPECT_EQ(fileBytes(file()), before);
    EXPECT_TRUE(dialogs->messages().last().startsWith("Exam page 51 (51. Check List), record 303: "))
        << dialogs->messages().last().toStdString();
    ASSERT_FALSE(popup->shown.isEmpty());
    EXPECT_TRUE(popup->shown.first().contains("Paper number 303 holds a paper of subject 7"));

    // Subject 7's own check list would land on its exam 7.
    store(paper(7, 307));
    show(w, "07. Subjec0    ");
    lines = page(w, "51. Check List");
    const QByteArray held = fileBytes(file());
    lines[9] = "/U/<01><0102>#";
    edit(w, lines);
    trigger(w, "mnuqpa(2)");
    EXPECT_EQ(fileBytes(file()), held);
    EXPECT_EQ(dialogs->messages().last(),
              "Exam page 51 (51. Check List), record 307: the record is exam page 7 of subject 7, the check list has "
              "none of its own: nothing was written");
}

TEST_F(PaperUploadTest, TheMessagesSubjectHoldsNoPapers) {
    fuploadd* w = open();
    choose(w->cmbclass, "Class 6        ");
    choose(w->cmbsub, "13. Messages   ");
    dialogs->asked.clear();
    trigger(w, "mnuqpa(1)");
    EXPECT_EQ(dialogs->messages(), QStringList{"Do Not Enter Messages File "});
    EXPECT_FALSE(w->items.value("mnuqpa(1)")->isChecked());
    choose(w->cmbpno, "1");  // the messages' page list, now read as an exam
    EXPECT_TRUE(w->model().txtmsg.isEmpty());
    // Neither the refused menu entry nor the page choice may create or fill the class's papers
    // file.
    EXPECT_TRUE(fileBytes(file()).isEmpty());
}

TEST_F(PaperUploadTest, AShowStopsAtAWholePageBeforeTheEditorsLimit) {
    for (int16_t n = 1; n <= 20; ++n) {
        PaperRecord p = paper(1, n);
        // Row 0 and column 1 are left out because they are number cells. The 16 text cells of 25
        // rows take 12 characters each with their brackets, at least 4800 a page, so 20 pages need
        // over 96000 characters and cannot fit in 60000.
        for (int r = 1; r < PaperRecord::kRows; ++r)
            for (int c = 2; c <= PaperRecord::kColumns; ++c) p.Cell(r, c) = "1234567890";
        store(p);
    }
    fuploadd* w = show(open(), "01. English    ");
    choose(w->cmbtopage, "20. Weekly Test-20");
    dialogs->asked.clear();
    choose(w->cmbpno, "1. Weekly Test-1");
    const QString text = w->model().txtmsg;
    const int shown = int(text.count("/C/#Start:Page#"));
    EXPECT_GT(shown, 1);
    EXPECT_LT(shown, 20);
    // As many end lines as start lines means the cut falls between pages. A page cut in the middle
    // would be refused on upload for its missing end line.
    EXPECT_EQ(text.count("/C/#End:Page#"), shown);
    EXPECT_LE(text.size(), UploadForm::kEditorLimit);
    EXPECT_TRUE(text.endsWith("/C/#End:QPAData#\r\n"));
    // The message names both the pages shown and those left out: with 11 shown it would read 1 to
    // 11, not 12 to 20.
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("The editor holds at most 60000 characters: it shows exam pages "
                                                         "1 to %1, not %2 to 20")
                                              .arg(shown)
                                              .arg(shown + 1));
}
