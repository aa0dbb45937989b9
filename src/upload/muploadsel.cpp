// The upload module's selection: the subject, lessons and pages the boxes offer, and the pages
// they show in the editor.
#include "muploadd.h"
#include "muploadparts.h"

#include "books/lessonpages.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <QFileInfo>

using namespace plat;
using namespace mupload;

// The cases are tried in order: when every name is blank the list has nothing to choose from, so
// that comes before the missing choice. The last text is left for a chosen entry whose own name is
// blank; index is zero-based, so index 4 is told as class 5.
QString EnterClassMessage(const UploadForm& f) {
    bool named = false;
    for (const QString& name : f.cmbclass.items) named = named || !trimBlanks(name).isEmpty();
    if (!named)
        return QStringLiteral("Enter Class\r\nThe class list has no names yet: they come from SpecialData > Classes > "
                              "Open Classes, a line for each class; type the names there and choose Upload Classes.");
    if (f.cmbclass.index < 0) return QStringLiteral("Enter Class\r\nChoose the class first.");
    return QStringLiteral("Enter Class\r\nClass %1 of the list has no name: choose a class that has one, or give it "
                          "one in SpecialData > Classes (Open Classes, then Upload Classes).")
        .arg(f.cmbclass.index + 1);
}

namespace {
// Where the books of the chosen class lie, and the folder E-BOOKS makes when it puts the class
// at the same position into use. The books keep the three-letter class folder code (a book's
// file name and its pages hold three letters); E-BOOKS names its folder by the class list's
// code, which is the same for positions 4 to 17 only ("ply1" and "deg1" where the books have
// "pg1" and "d1y").
struct BookFolder {
    // books stays empty when the book's path can't be resolved, and eBooks when the class list
    // gives no code; the callers test for both. position counts from 1.
    QString books, eBooks, className;
    int position = 0;
};
BookFolder bookFolderOf(const UploadForm& f, const R& r) {
    BookFolder b;
    FileInfo fi;
    fi.FileKind = QStringLiteral("p");
    fi.SubjectIndex = r.SubjectNo;
    fi.FolderCode = trimField(r.ClassFolder);
    if (ResolveDataFile(f.dataTables(), fi) != 0) return b;
    const QString file = trimBlanks(fi.FullPath);
    // The folder is the path up to its last backslash. Cutting once more at the backslash before
    // and adding the list's code gives the folder beside it: a books path ending in \pg1 gives an
    // eBooks path ending in \ply1.
    b.books = file.left(file.lastIndexOf(u'\\'));
    b.position = f.cmbclass.index + 1;
    QString code;
    if (GetClassCode(int16_t(b.position), code, b.className) == 0 && !code.isEmpty())
        b.eBooks = b.books.left(b.books.lastIndexOf(u'\\') + 1) + code;
    return b;
}

bool isFolder(const QString& windowsPath) {
    // An empty host path counts as no folder, so a path that can't be mapped is answered without
    // asking the file system.
    const QString host = hostPath(windowsPath);
    return !host.isEmpty() && QFileInfo(host).isDir();
}

// The book's folder, when the class is in use in E-BOOKS: made for a class whose E-BOOKS folder
// is not its books' folder, so every class position's book can be reached. Else its box.
bool bookFolderReady(const UploadForm& f, const R& r) {
    const BookFolder b = bookFolderOf(f, r);
    // An unresolved path passes as ready here, which leaves it to the opening of the book that
    // follows to fail with its own result.
    if (b.books.isEmpty() || isFolder(b.books)) return true;
    // The books' folder is made only beside an E-BOOKS folder that already exists. When both paths
    // are the same this test fails, as the line above found no folder there, and a failed
    // MakeFolder also falls through to the box.
    if (!b.eBooks.isEmpty() && isFolder(b.eBooks) && MakeFolder(b.books) == 0) return true;
    const bool same = b.eBooks.compare(b.books, Qt::CaseInsensitive) == 0;
    // The markers are filled in the order of the calls: the first arg takes %1 to %3 together, the
    // position then takes the lowest one left, %4, and the last call %5 to %7. Moving a call or
    // renumbering a marker shifts the texts.
    say(QStringLiteral("Book not Found.\r\n%1 has no book folder yet, so %2 has no book: the upload looks for it in %3. "
                       "Put the class into use in E-BOOKS (Class: Add/Remove) as class %4, %5, which makes %6%7; then "
                       "choose the subject here again and NewLesson to upload the book's first page.")
            .arg(trimBlanks(f.cmbclass.text()), trimBlanks(f.cmbsub.text()), b.books)
            .arg(b.position)
            .arg(trimBlanks(b.className), b.eBooks.isEmpty() ? QStringLiteral("its folder") : b.eBooks,
                 same || b.eBooks.isEmpty() ? QString() : QStringLiteral(" (the upload then makes %1 beside it)").arg(b.books)));
    return false;
}
} // namespace

// Gives 0 once class and subject are both known, with the subject number and class folder put into
// r and into the form, where the page showing reads them again. When either box is missing it
// gives 1 and leaves r and the form's fields as they were.
int16_t GetUploadSubject(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::22", trap::message(), [&]() -> int16_t {
        if (trimBlanks(f.cmbclass.text()).isEmpty()) {
            // A box: the one-second pop-up was gone before it was read.
            say(EnterClassMessage(f));
            return 1;
        }
        // The subject number is read from the first two characters of the box, so an entry
        // starting with "12" gives subject 12.
        const QString digits = leftStr(f.cmbsub.text(), 2);
        const std::optional<double> subject = numberIn(digits);
        if (!subject) {
            PopUpMessage(QStringLiteral("Enter Subject"));
            return 1;
        }
        r.SubjectNo = int16_t(roundToInt32(*subject));
        FileInfo fi;
        fi.ItemIndex = int16_t(f.cmbclass.index + 1);
        GetClassFolder(fi);
        // The record gets the folder cut to its field's width, while the form keeps the text as it
        // came; readers of txtcfolder trim it themselves.
        r.ClassFolder = cut(fi.FolderCode, R::wClassFolder);
        f.txtcfolder = fi.FolderCode;
        f.subjectNo = r.SubjectNo;
        return 0;
    });
}

void LoadBookLessons(UploadForm& f) {
    MessageRecord m;
    Trapped(m, "01:21", trap::message(), [&]() -> int16_t {
        f.cmbuno.enabled = true;
        // ChooseUploadLesson skips a lesson that is already listed. Without this reset, lesson 3
        // of the new book would pass for lesson 3 of the book before and the page box would stay
        // empty.
        f.listedLesson.reset();
        f.cmbpno.clear();
        f.cmbuno.clear();
        f.cmbtopage.clear();
        R r;
        // Without a class or a subject there is no book to look for: its box said so.
        if (GetUploadSubject(f, r) != 0) return 0;
        const bool book = r.SubjectNo != kMessagesBook && r.SubjectNo != kTimeTableSubject;
        // The folder is looked at first: opening a book in a missing folder would fail with a pop-up of its own.
        if (book && !bookFolderReady(f, r)) return 0;
        // A successful open is what gives r the lesson total that the listing below reads.
        if (book && OpenSubjectFile(f.dataTables(), r) != 0) return 0;
        // The messages book has no lessons to choose: the lesson box is turned off, and both page
        // boxes offer the fixed numbers 1 to 50 without a book being opened.
        if (r.SubjectNo == kMessagesBook) {
            f.cmbuno.enabled = false;
            f.cmbpno.enabled = true;
            f.cmbtopage.enabled = true;
            f.cmbtopage.visible = true;
            for (int i = 1; i <= 50; ++i) {
                f.cmbpno.addItem(QString::number(i));
                f.cmbtopage.addItem(QString::number(i));
            }
            return 0;
        }
        // Without this mode ListUploadLessons stops after its NewLesson entry.
        r.Mode = R::kListingLessons;
        if (ListUploadLessons(f, r) == 0) f.cmbpno.clear();
        return 0;
    });
}

// Adds to the lesson box without emptying it, so the caller must clear it first. The result is 0
// for a book without lessons too; NewLesson is then the one entry added, and a first lesson can
// still be started.
int16_t ListUploadLessons(UploadForm& f, const BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::23", trap::message(), [&]() -> int16_t {
        f.cmbuno.addItem(kNewLesson);
        if (r.Mode != R::kListingLessons) return 0;
        if (r.TotalLessons <= 0) {
            say(QStringLiteral("Book has No Lessons..."));
            return 0;
        }
        for (int32_t l = 1; l <= r.TotalLessons && l <= R::kLessons; ++l) f.cmbuno.addItem(QString::number(l));
        return 0;
    });
}

// Works from txtuno, which holds either NewLesson or a lesson number. The outcome of the inner
// step is kept in last, apart from the trapped result: a failure in ShowUploadPages leads to the
// closing pop-up call, though the function itself still returns 0.
int16_t ChooseUploadLesson(UploadForm& f) {
    MessageRecord m;
    int16_t last = 0;
    const int16_t result = Trapped(m, "01:24", trap::message(), [&]() -> int16_t {
        // The limit belongs to the last showing of a lesson, so it is dropped even when the page
        // list below is kept.
        f.lessonShownTo.reset();
        const QString lesson = f.txtuno;
        if (lesson == kNewLesson) {
            R r;
            GetUploadSubject(f, r);
            if (r.SubjectNo != kTimeTableSubject && OpenSubjectFile(f.dataTables(), r) == 0) {
                // The new lesson and page follow the book's last ones: a book of 12 lessons and
                // 240 pages gives lesson 13 and page 241.
                f.txtuno = QString::number(r.TotalLessons + 1);
                f.txtpno = QString::number(r.pages() + 1);
                say(QStringLiteral("last pno:") + QString::number(r.pages()) + QStringLiteral("last uno:") +
                    QString::number(r.TotalLessons));
            }
            f.cmbpno.clear();
            f.cmbpno.addItem(kNewPages);
            // ShowUploadPages takes its choice from the text of cmbpno, so the entry must be added
            // and chosen before the call.
            f.cmbpno.choose(0);
            int16_t kind = 1;
            last = ShowUploadPages(f, kind);
            return 0;
        }
        if (isNumeric(lesson)) {
            R r;
            GetUploadSubject(f, r);
            const int32_t number = strictNumber(lesson);
            // The list already holds this lesson's pages; filling it again would lose the page
            // chosen in it.
            if (f.listedLesson == number) return 0;
            const LessonPages found = PagesOfLesson(f.dataTables(), r.SubjectNo, trimBlanks(f.txtcfolder), number);
            if (found.result == LessonPagesResult::BookNotFound) {
                last = 1;
                return 1;
            }
            if (found.result == LessonPagesResult::NoSuchLesson) {
                PopUpMessage(QStringLiteral("Lesson Number Not Found"));
                return 0;
            }
            // These three entries must stay ahead of the page numbers: ShowUploadPages takes
            // whatever stands from index 3 on as a page. A lesson without pages leaves the old
            // list and listedLesson alone.
            if (!found.pages.isEmpty()) {
                f.cmbpno.clear();
                f.cmbpno.addItem(kNewPages);
                f.cmbpno.addItem(QStringLiteral("Lesson"));
                f.cmbpno.addItem(QStringLiteral("AllPages"));
                f.listedLesson = number;
            }
            for (int32_t i : found.pages) f.cmbpno.addItem(QString::number(i));
            // The pages found before the failed read stay listed; the failure only adds the
            // closing pop-up call.
            if (found.result == LessonPagesResult::LastReadFailed) last = 1;
            return 0;
        }
        PopUpMessage(QStringLiteral("Lesson No. Not Found"));
        return 0;
    });
    if (last != 0) PopUpMessage(QString());
    return result;
}

// Fills both page boxes with 1 to the book's page count, so r must come from an opened book. A
// book without pages leaves both boxes empty and still gives 0.
uint8_t ListUploadPageRange(UploadForm& f, const BookPageRecord& r) {
    MessageRecord m;
    return uint8_t(Trapped(m, "01::25", trap::message(), [&]() -> int16_t {
        f.cmbpno.clear();
        f.cmbtopage.clear();
        const int32_t pages = r.pages();
        if (pages == 0) return 0;
        f.cmbpno.toolTip = QStringLiteral("FromPage");
        f.cmbtopage.enabled = true;
        for (int32_t i = 1; i <= pages; ++i) {
            f.cmbpno.addItem(QString::number(i));
            f.cmbtopage.addItem(QString::number(i));
        }
        return 0;
    }));
}

// Acts on the text of the page box: new pages get a header, Lesson shows the listed pages,
// AllPages refills the page boxes for a range and shows nothing yet, and a number goes to
// ShowUploadPageRange. The message text set first serves the plain fail() calls; the AllPages
// branch changes it before its own.
int16_t ShowUploadPages(UploadForm& f, int16_t& kind) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Enter Valid Number");
    return Trapped(m, "01::26", trap::message(), [&]() -> int16_t {
        f.cmberrpno.clear();
        f.tmr_save = false;
        R r;
        if (GetUploadSubject(f, r) != 0) fail();
        const QString choice = f.cmbpno.text();
        if (choice == kNewPages) {
            f.txtmsg.clear();
            // Subject and folder are saved before the open and put back after it, so the header
            // doesn't depend on what the open leaves in the record.
            const int16_t subject = r.SubjectNo;
            const QString folder = r.ClassFolder;
            if (OpenSubjectFile(f.dataTables(), r) != 0) return 0;
            r.Mode = 2;
            // A lesson number already in the box is kept. "NewLesson" gives "Ne", which is no
            // number, so the lesson after the book's last one takes its place.
            if (!isNumeric(leftStr(f.txtuno, 2))) f.txtuno = QString::number(r.TotalLessons + 1);
            f.txtpno = QString::number(r.pages() + 1);
            r.SubjectNo = subject;
            r.ClassFolder = folder;
            r.PageNo = valueOf(f.txtpno);
            r.LessonNo = valueOf(f.txtuno);
            return ShowNewPageHeader(f, r, kind);
        }
        if (choice == u"Lesson") {
            // Three entries or fewer means no page numbers are listed; the editor then keeps its
            // text.
            if (f.cmbpno.count() <= 3) return 0;
            f.txtmsg.clear();
            f.lessonShownTo.reset();
            for (int i = 3; i < f.cmbpno.count(); ++i) {
                R page;
                page.SubjectNo = int16_t(valueOf(f.cmbsub.text()));
                page.PageNo = strictNumber(f.cmbpno.items.at(i));
                page.ClassFolder = trimBlanks(f.txtcfolder);
                // Taken before the read, which fills the same record, so the kept page is filed
                // under the subject that was asked for.
                const int16_t subject = page.SubjectNo;
                if (ReadBookPage(f.dataTables(), page) != 0) continue;
                keepShownPage(f, subject, trimBlanks(f.txtcfolder), strictNumber(f.cmbpno.items.at(i)));
                // The lesson's upload takes the pages shown, up to the last that fitted.
                if (!showFits(ShowPageText(f, page), page.PageNo, QStringLiteral("the lesson's upload ends at the page before"))) {
                    // With pages 40, 41 and 42 listed and 42 not fitting, the limit becomes 41.
                    // When the first page already doesn't fit it is 0.
                    f.lessonShownTo = i > 3 ? strictNumber(f.cmbpno.items.at(i - 1)) : 0;
                    break;
                }
            }
            return 0;
        }
        if (choice == u"AllPages") {
            r.Mode = 4;
            if (const int16_t opened = OpenSubjectFile(f.dataTables(), r); opened != 0) {
                if (opened == kBookDamaged) return 1;  // said so
                m.MessageText = QStringLiteral("Book not Found");
                fail();
            }
            // From here the page boxes span the whole book, so the lesson box is turned off;
            // LoadBookLessons turns it on again.
            if (ListUploadPageRange(f, r) == 0) f.cmbuno.enabled = false;
            f.txtmsg.clear();
            return 0;
        }
        // A range that is no number as a whole is refused, not read from its start.
        if (isNumeric(choice) && pageRange(f)) return ShowUploadPageRange(f, r, kind);
        // Reached by a choice that is neither a named entry nor part of a valid page range.
        fail();
    });
}

int16_t ShowUploadPageRange(UploadForm& f, BookPageRecord& r, int16_t) {
    MessageRecord m;
    return Trapped(m, "01::27", trap::message(), [&]() -> int16_t {
        const std::optional<PageRange> range = pageRange(f);
        if (!range) fail(QStringLiteral("Enter Valid Number"));
        f.txtmsg.clear();
        for (int32_t page = range->from; page <= range->to; ++page) {
            // The one record is used for every page of the range and each read fills it, so its
            // subject, folder and page number are set anew on each pass. A page that can't be read
            // is passed over.
            r.SubjectNo = f.subjectNo;
            r.ClassFolder = trimBlanks(f.txtcfolder);
            r.PageNo = page;
            if (ReadBookPage(f.dataTables(), r) != 0) continue;
            keepShownPage(f, f.subjectNo, trimBlanks(f.txtcfolder), page);
            // The range follows what was shown: To page becomes the last page that fitted.
            if (!showFits(ShowPageText(f, r), page, QStringLiteral("To page is now page %1").arg(page - 1))) {
                // For a range of 10 to 20 where page 14 doesn't fit, the To box moves to 13. A
                // number the list doesn't hold leaves the box as it was.
                if (const int at = int(f.cmbtopage.items.indexOf(QString::number(page - 1))); at >= 0) f.cmbtopage.choose(at);
                break;
            }
        }
        return 0;
    });
}

uint8_t GetUploadClassFolder(UploadForm& f, int16_t) {
    FileInfo fi;
    fi.ItemIndex = int16_t(f.cmbclass.index + 1);
    GetClassFolder(fi);
    return 0;
}
