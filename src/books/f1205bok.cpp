// E-BOOKS form: the book chain of the Books menu, which opens a book, a lesson and a page of it in
// the page rows and clip slots, and takes a page's save back into the form.
#include "f1205bks.h"

#include "books/bookformats.h"
#include "books/bookformplace.h"
#include "books/bookpages.h"
#include "platform/seams.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

using namespace plat;

// The form goes from an open book to a lesson and then a page: opening the book fills the lesson
// and number boxes, opening a lesson lists its pages, and opening a page reads it into the rows.
// The steps pass the user's choice through m_model.txtuno and m_model.txtpno rather than as
// arguments, so a caller sets those before it runs the next step. Entering book mode also turns
// off the question editor's saving and edit tracking, which test the same flag. Saving a page ends
// with its clip count being written back, and cancelling clears the rows and makes the selectors
// usable again.
void f1205bks::EnableBookCombos() {
    for (QComboBox* c : {cmbsub, cmbuno, cmbpno}) c->setEnabled(true);
}

// Empties the two kinds of row separately: 0 to 24 hold text boxes, 25 to 44 hold clip slots with
// their tooltips and clip numbers. A result other than 0 stops the opening of a book and the
// cancel.
int16_t f1205bks::ClearBookPage() {
    return Trapped("1205:07", trap::message(), [&]() -> int16_t {
        txt3[0]->clear();
        for (size_t i = 0; i <= 24; ++i) {
            txt1[i]->clear();
            txt2[i]->clear();
            txt3[i]->clear();
        }
        for (size_t i = 25; i <= 44; ++i) {
            txt0[i]->clear();
            txt1[i]->clear();
            txt1[i]->setToolTip({});
            m_clipNo[i]->clear();
        }
        for (QLineEdit* t : {txttpno, txtdte}) t->clear();
        // The clip count is dropped before tellChanged, so whoever reacts to the change finds it
        // already empty.
        m_model.pageClips.reset();
        m_model.tellChanged();
        // Colours set on a page's rows would otherwise stay for the next page shown in them.
        for (size_t i = 0; i <= 24; ++i) {
            setForeColor(txt3[i], 0);
            setBackColor(txt3[i], 0xFFFFFF);
        }
        return 0;
    });
}

// Runs in a fixed order: settle the question on show, switch the form to book mode, open the
// subject's file, fill the boxes, then clear the rows. The question must be settled first, because
// unsavedEdits reports nothing once bookMode is set and typed edits would be lost without asking.
void f1205bks::mnuopenb_Click() {
    // The book's page takes the question's rows.
    if (!leaveQuestion()) return;
    Trapped("1205:08", trap::message(), [&]() -> int16_t {
        cmbuno->setEnabled(true);
        m_model.listedLesson.reset();
        // The page and clip totals' labels stay hidden with their boxes: a caption without its
        // number would stand over the test selectors.
        for (QWidget* w : std::initializer_list<QWidget*>{cmbpno, cmbuno}) w->setVisible(true);
        mnuopenu->setEnabled(true);
        // Done only on the way in from question mode; opening a second book skips it, as the looks
        // by then may be a page's.
        if (!m_model.bookMode) keepDefaultLooks();
        // Set before the file is opened, so the form stays in book mode even when the book is not
        // found.
        m_model.bookMode = true;
        // The lesson and number boxes take the book's lessons and pages.
        m_listedFrom[2].reset();
        m_listedFrom[4].reset();
        placeMenuBoxInTabOrder();
        // A page's row 2 is its own text box: a media question's name box leaves with the question.
        showMediaBox(false);
        setPageReadOnly(true);
        BookPageRecord r;
        m_model.nameBook(m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), r);
        const bool messages = IsSubject(r.SubjectNo, SubjectKind::Messages);
        // The messages and the time table have no book: no pages.
        const bool book = !messages && !IsSubject(r.SubjectNo, SubjectKind::TimeTable);
        if (book) {
            // A damaged book has said so.
            if (const int16_t opened = OpenSubjectFile({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, r); opened != 0) {
                if (opened != kBookDamaged) PopUpMessage(QStringLiteral("Book not Found."));
                return 0;
            }
        }
        // Messages have no lessons, so the lesson box and its menu are shut and the numbers 1 to
        // 50 are offered directly. The time table takes the other branch, although no file was
        // opened for it above.
        if (messages) {
            cmbuno->setEnabled(false);
            mnuopenu->setEnabled(false);
            cmbpno->setEnabled(true);
            numberBox().clear();
            for (int p = 1; p <= 50; ++p) numberBox().addItem(QString::number(p));
        } else {
            r.Mode = BookPageRecord::kListingLessons;
            if (ListBookLessons(r, *m_bookLessons) != 0) return 0;
            numberBox().clear();
            numberBox().addItem(QStringLiteral("NewPage"));
            numberBox().addItem(QStringLiteral("AllPages"));
        }
        if (ClearBookPage() != 0) return 0;
        // Messages and the time table count 0 pages.
        m_model.bookPages = book ? r.pages() : 0;
        m_model.bookClips = r.TotalClips;
        m_model.tellChanged();
        PopUpMessage(QStringLiteral("Book Opened"));
        return 0;
    });
}

// Works from m_model.txtuno, not from the lesson box, and accepts either "NewLesson" or a number.
// A new lesson has no pages to list, so it goes straight on to a new page.
void f1205bks::mnuopenu_Click() {
    MessageRecord m;
    Trapped(m, "1205:09", trap::message(), [&]() -> int16_t {
        const QString sel = trimBlanks(m_model.txtuno);
        if (sel == u"NewLesson") {
            numberBox().clear();
            numberBox().addItem(QStringLiteral("NewPage"));
            cmbpno->setCurrentIndex(0);
            // With "NewLesson" in the lesson box this only copies the choices into the model; the
            // page is opened by the call to mnuopenp_Click below.
            ChooseBookPage();
            m_model.txtpno = QStringLiteral("NewPage");
            mnuopenp_Click();
            return 0;
        }
        if (!isNumeric(sel)) {
            PopUpMessage(QStringLiteral("Lesson No. Not Found"));
            return 0;
        }
        BookPageRecord page;
        m_model.nameBook(m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), page);
        const EBooksModel::LessonChoice found = m_model.openLesson({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, sel);
        switch (found.result) {
        case EBooksModel::OpenLesson::AlreadyListed:
        case EBooksModel::OpenLesson::NoPages: return 0;
        case EBooksModel::OpenLesson::BookNotFound: fail();
        case EBooksModel::OpenLesson::NoSuchLesson:
            PopUpMessage(QStringLiteral("Lesson No. Not Found"));
            return 0;
        case EBooksModel::OpenLesson::Listed:
        case EBooksModel::OpenLesson::LastReadFailed: break;
        }
        // When no pages were found the number box keeps what it had.
        if (!found.pages.isEmpty()) {
            numberBox().clear();
            numberBox().addItem(QStringLiteral("NewPage"));
            numberBox().addItem(QStringLiteral("AllPages"));
            cmbpno->setEnabled(true);
            for (int32_t p : found.pages) numberBox().addItem(QString::number(p));
        }
        // Raised only after the box is filled, so pages read before the failure can still be
        // chosen.
        if (found.result == EBooksModel::OpenLesson::LastReadFailed) fail();
        return 0;
    });
}

// Takes three kinds of choice: "NewPage" prepares an empty one and enables Cancel, "AllPages"
// refills the number box, and a number is read and shown.
void f1205bks::mnuopenp_Click() {
    Trapped("1205:10", trap::message(), [&]() -> int16_t {
        // Stopped before the choice is looked at, so it stays stopped even when the choice is
        // refused.
        tmr_save->stop();
        BookPageRecord r;
        if (!m_model.nameBook(m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), r)) {
            PopUpMessage(QStringLiteral("Enter Valid Number"));
            return 0;
        }
        const QString choice = trimBlanks(m_model.txtpno);
        if (choice == u"NewPage") {
            m_ctx.fileList().clear();
            mnucancel->setEnabled(true);
            return 0;
        }
        if (choice == u"AllPages") {
            if (const int16_t opened = OpenSubjectFile({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, r); opened != 0) {
                if (opened != kBookDamaged) PopUpMessage(QStringLiteral("Book not Found"));
                return 0;
            }
            numberBox().clear();
            ListBookPages({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, r, numberBox());
            ClearBookPage();
            return 0;
        }
        // A page number; a question's "New" or "0" is none.
        if (const std::optional<double> chosen = numberIn(choice); !chosen || *chosen < 1) {
            PopUpMessage(QStringLiteral("Enter Valid Number"));
            return 0;
        }
        // The number that is read comes from the box itself, while the test above used the model's
        // copy; both must be at least 1.
        const std::optional<int32_t> page = integerIn(cmbpno->currentText());
        if (!page || *page < 1) {
            PopUpMessage(QStringLiteral("Enter Valid Number"));
            return 0;
        }
        r.PageNo = *page;
        // Read before the rows are cleared, so a page that can't be read leaves the one on show in
        // place.
        if (ReadBookPage({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, r) != 0) return 0;
        ClearBookPage();
        ShowPage(r);
        return 0;
    });
}

// Asks only when the lesson text starts with "New"; an existing lesson such as "3" opens at once.
// Answering no leaves the page and the model as they were.
void f1205bks::PromptNewLesson() {
    Trapped("1205:11", trap::message(), [&]() -> int16_t {
        if (leftStr(cmbuno->currentText(), 3) == u"New" &&
            !askYesNo(QStringLiteral("Do You Want To Start New Lesson")))
            return 0;
        ClearBookPage();
        // mnuopenu_Click reads this copy, so it must be set before the call.
        m_model.txtuno = cmbuno->currentText();
        mnuopenu_Click();
        return 0;
    });
}

// Copies the lesson and page choices into the model, then opens the page. For "NewLesson" it opens
// nothing and leaves that to mnuopenu_Click.
void f1205bks::ChooseBookPage() {
    Trapped("1205:12", trap::message(), [&]() -> int16_t {
        m_model.txtuno = cmbuno->currentText();
        m_model.listIndex = cmbpno->currentIndex();
        m_model.txtpno = cmbpno->currentText();
        if (trimBlanks(m_model.txtuno) != u"NewLesson") mnuopenp_Click();
        else m_model.txtpno = QStringLiteral("NewPage");
        return 0;
    });
}

// The selectors are enabled only when both the rows and the clips were cleared.
void f1205bks::mnucancel_Click() {
    if (ClearBookPage() != 0) return;
    if (ClearPageClips() != 0) return;
    EnableBookCombos();
}

// Returns 0 when the clip total is written and the form is ready for another choice, and 1 when
// the page number is blank, the book can't be named or the write fails.
int16_t f1205bks::ConfirmPageSave() {
    return Trapped("1205:13", trap::message(), [&]() -> int16_t {
        if (trimBlanks(cmbpno->currentText()).isEmpty()) {
            PopUpMessage(QStringLiteral("Enter Page Number"));
            return 1;
        }
        BookPageRecord r;
        if (!m_model.nameBook(m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), r)) return 1;
        // A working copy: the model takes the new figures only after the write succeeds, so a
        // failed one leaves its counts, the selectors and Cancel unchanged.
        ClipCounts counts{m_model.shownPageClips, m_model.pageClips, m_model.bookClips};
        if (UpdateClipTotal({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, cmbclass->currentText(), cmbsub->currentText(), counts) != 0) {
            PopUpMessage(QStringLiteral("Unable to write on subject File"));
            return 1;
        }
        m_model.shownPageClips = counts.Previous;
        m_model.bookClips = counts.BookTotal;
        m_model.tellChanged();
        EnableBookCombos();
        mnucancel->setEnabled(false);
        loadFormatsAndTabOrder();
        return 0;
    });
}
