#pragma once
// What the E-BOOKS form works with besides what its boxes show: the book chain's choices, the
// subject and class folder of the last book named, the looks, totals and marks of the page or
// question on show. Qt Core only: the form renders it and passes clicks on, routines and the
// upload read it here, and its rules are tested without a widget.
#include "bookpages.h"
#include "lessonpages.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

// The e-books form's number, as the form table and the openers key it.
inline constexpr int32_t kBookFormNo = 1205;

class EBooksModel : public QObject {
    Q_OBJECT
public:
    QString txtuno = QStringLiteral("uno");      // the lesson chosen for the book chain, or "NewLesson"
    QString txtpno = QStringLiteral("pno");      // the question number, or the book chain's page choice
    std::optional<int32_t> listedLesson;         // txtprevuno ("0"): the lesson whose pages the number box lists
    std::optional<int16_t> subjectNo;            // txtsubno ("subno"): subject number of the last book named
    std::optional<QString> classFolder;          // txtcfolder ("c00"): class folder of the last book named
    int32_t listIndex = 0;                       // txtlstindx: position of the chosen number, or the menu's row
    bool titleSaveNeeded = false;                // txtsavehdg: the lesson title changed since it was saved
    bool saveNeeded = false;                     // txtsave: the question on show has unsaved edits
    // The page on show.
    QString txtstatus = QStringLiteral("ACT");
    int32_t lineCount = 0;                       // txttlines
    QString txttotdur = QStringLiteral("0");     // its speaking time
    std::optional<int32_t> shownPageClips;       // txtprevclips (blank): its clip count when shown
    // The totals the page boxes show (blank: none): pages and clips of the book, clips of the page.
    std::optional<int32_t> bookPages;            // txttpages
    std::optional<int32_t> bookClips;            // txttclips
    std::optional<int32_t> pageClips;            // txttpclips
    // After "&Open Book" a lesson or number choice goes to the book chain, until a class,
    // subject or menu is chosen.
    bool bookMode = false;
    // The folder of the question's media file, shown as the media box's tool tip; the Reader
    // and media menus open the typed name in it.
    QString mediaFolder;

    // The book a page choice names: its subject and class folder are kept as the working
    // selection. False when the class item names no class.
    bool nameBook(const FileAidTable& aid, const QString& classItem, const QString& subjectItem, BookPageRecord& r);

    // "&Open Lesson" on a lesson number: the lesson's pages in the kept selection's book, or
    // nothing when they are listed already (listedLesson). No book named is no book found.
    enum class OpenLesson { AlreadyListed, Listed, NoPages, BookNotFound, NoSuchLesson, LastReadFailed };
    struct LessonChoice {
        OpenLesson result = OpenLesson::NoPages;
        QList<int32_t> pages;
    };
    LessonChoice openLesson(const DataTables& tables, const QString& lesson);

    // The looks of the page rows as shown: the upload writes a page with them.
    const PageFormats& pageLooks() const { return m_looks; }
    void setRowLook(size_t row, const RowFormat& look);

    // Routines call this once they are done with the values.
    void tellChanged() { emit changed(); }

signals:
    void changed();

private:
    PageFormats m_looks{};
};

// How a page's stored look is shown over the row's default look: a blank name, a size the
// format dialogs do not offer (0, not a number, inf, 1e9) and colours that would hide the text
// (fore and back the same) are the default's.
RowFormat ShownRowLook(const RowFormat& stored, const RowFormat& byDefault);
