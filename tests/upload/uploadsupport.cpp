/*
 * Builds the starting state for upload tests and the helpers that act on it. Setup installs the
 * data, names the classes in the settings records and loads a form with its handlers; the helpers
 * then fill in pages, write them as a whole book, edit the form's text and pick rows in its lists.
 * Book pages pass from fullPage through writeBook, which adds the header totals, to the file that
 * stored reads back. AddBookPageAsUploaded uses none of that state: it fills a form of its own and
 * hands it to the upload's page writer.
 */
#include "uploadsupport.h"

#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mediaindex.h"
#include "suite/minstall.h"
#include "suite/msettings.h"
#include "upload/muploadd.h"

using namespace plat;

void UploadTest::SetUp() {
    SuiteTest::SetUp();
    ASSERT_TRUE(InstallData().ok);
    makeDirs("C:\\quenbar\\dba\\cls\\c01");
    // The classes' names as the settings file keeps them: 13 in record 97, 10 in record 98.
    for (int rec : {97, 98}) {
        FormatRecord r;
        r.RecNo = int16_t(rec);
        ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
        QString text;
        // Record 97 gets classes 1 to 13, 13 x 15 = 195 characters, and record 98 classes 14 to
        // 23, 150 characters; both are then padded to 200.
        for (int n = rec == 97 ? 1 : 14; n <= (rec == 97 ? 13 : 23); ++n) text += fixedWidth(QStringLiteral("Class %1").arg(n), 15);
        r.Text = fixedWidth(text, 200);
        ASSERT_EQ(WriteFormatRecord(context->fileAidTable(), r), 0);
    }
    form = std::make_unique<UploadForm>();
    handlers = std::make_unique<UploadHandlers>(*form, *context);
    handlers->Form_Load();
}

QByteArray UploadTest::threeMediaEntries(bool clips) {
    QByteArray all;
    for (int32_t k = 1; k <= 3; ++k) {
        MediaIndexRecord r;
        r.EntryNo = k;
        // The totals come out as 3, 2, 3: only the first entry's is set apart from its own number.
        r.EntryTotal = k == 1 ? 3 : k;
        r.EntryName = QStringLiteral("%1.-entry %1").arg(k, 2, 10, QChar(u'0'));
        r.EntryCode = r.EntryName.left(4) + (clips ? QStringLiteral("01") : QString());
        all += r.encode();
    }
    return all;
}

// Here line counts from 0, and the text is rejoined with CR LF after every line, the last
// included.
void UploadTest::editLine(UploadForm& f, int line, const QString& text) {
    QStringList lines = UploadLines(f.txtmsg);
    ASSERT_LT(line, lines.size());
    lines[line] = text;
    f.txtmsg = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

BookPageRecord UploadTest::fullPage(int32_t page, int32_t lesson) {
    BookPageRecord r;
    r.PageNo = page;
    r.LessonNo = lesson;
    r.SubjectNo = 1;
    r.ClassFolder = "c01";
    r.TitleLabel = "READ";
    r.TitleCode = QStringLiteral("01XX%1").arg(page, 4, 10, QChar(u'0'));
    // Padding with a visible letter fills the title to 80 and the rows to 100 characters, so a cut
    // at the end shows.
    r.Title = QStringLiteral("Title of page %1 ").arg(page).leftJustified(80, u'x');
    for (int i = 0; i < BookPageRecord::kLines; ++i) {
        r.PageLineCode[size_t(i)] = QStringLiteral("%1ME0100").arg(i + 1, 2, 10, QChar(u'0'));
        r.LineLabel[size_t(i)] = QStringLiteral("%1.").arg(i + 1);
        r.LineText[size_t(i)] = QStringLiteral(" Row %1 of page %2 ").arg(i + 1).arg(page).leftJustified(100, u'r');
    }
    r.LineText[3] = "short row";
    for (int s = 0; s < BookPageRecord::kClips; ++s) {
        // Clip codes number on from the rows: the first clip is 25AU0100.
        r.ClipCode[size_t(s)] = QStringLiteral("%1AU0100").arg(s + 25);
        r.ClipFile[size_t(s)] = QStringLiteral("p%1clip%2.wav").arg(page).arg(s + 1);
    }
    return r;
}

// Needs at least one page, lesson numbers from 1 and a first page whose lesson counts are still
// zero, since they are added to. Pages 1 to 3 in lesson 1 and page 4 in lesson 2 give counts 3 and
// 1, first pages 1 and 4.
void UploadTest::writeBook(QList<BookPageRecord> pages) {
    BookPageRecord& head = pages.first();
    const int32_t total = int32_t(pages.size());
    head.TotalPages = total;
    int32_t lessons = 0;
    for (const BookPageRecord& p : pages) {
        lessons = std::max(lessons, p.LessonNo);
        head.LessonPages[size_t(p.LessonNo - 1)] += 1;
        if (head.LessonFirstPage[size_t(p.LessonNo - 1)] == 0) head.LessonFirstPage[size_t(p.LessonNo - 1)] = p.PageNo;
    }
    head.TotalLessons = lessons;
    // Every page carries the book's totals of the moment it was written; the last are the book's.
    for (BookPageRecord& p : pages) {
        p.TotalPages = total;
        p.TotalLessons = lessons;
    }
    QList<QByteArray> records;
    for (const BookPageRecord& p : pages) records << p.encode();
    ASSERT_TRUE(writeRecordsWhole(plat::Unshown::WholeFile, kBook, BookPageRecord::kLength, records));
}

BookPageRecord UploadTest::stored(int n) const {
    return BookPageRecord::decode(record(kBook, BookPageRecord::kLength, n));
}

int UploadTest::itemOf(const UploadList& l, const QString& text) const { return int(l.items.indexOf(text)); }

void UploadTest::chooseLesson(const QString& lesson) {
    form->cmbclass.choose(kClassRow);
    form->cmbsub.choose(0);
    // Looked up only after class and subject are chosen, because the row is searched in the list
    // as it stands then.
    form->cmbuno.choose(itemOf(form->cmbuno, lesson));
}

void UploadTest::choosePage(const QString& page) { form->cmbpno.choose(itemOf(form->cmbpno, page)); }

int16_t AddBookPageAsUploaded(const DataTables& tables, BookPageRecord& r) {
    UploadForm f;
    f.tables.emplace(tables);
    f.subjectNo = r.SubjectNo;
    f.txtcfolder = trimField(r.ClassFolder);
    f.txtuno = trimField(r.NewLessonFlag) == u"Y" ? QStringLiteral("NewLesson") : QString::number(r.LessonNo);
    f.txtpno = QStringLiteral("NewPage(s)");
    // The subject as the upload lists it, for the page's clip names.
    f.cmbsub.items = {QStringLiteral("%1. Book").arg(r.SubjectNo, 2, 10, QChar(u'0'))};
    f.cmbsub.index = 0;
    // The page's content travels here; the record passed to the writer carries only subject,
    // folder and the new-page flag.
    f.checkedPages << r;
    f.checkedKind = 1;
    BookPageRecord add;
    add.SubjectNo = r.SubjectNo;
    add.ClassFolder = r.ClassFolder;
    add.NewPageFlag = QStringLiteral("Y");
    if (WriteBookPage(f, add) != 0) return 1;
    BookPageRecord written;
    written.SubjectNo = r.SubjectNo;
    written.ClassFolder = r.ClassFolder;
    // The number is read from the form after the write; text that is no number gives 0 and ends in
    // 1, with r unchanged.
    written.PageNo = f.txtpno.toInt();
    if (written.PageNo < 1 || ReadBookPage(tables, written) != 0) return 1;
    r = written;
    return 0;
}
