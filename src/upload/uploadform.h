#pragma once
// The UPLOAD DATA form's boxes, lists and menu marks as a Qt Core model: the upload routines
// read and write their parameters here, and the window mirrors it. Lists keep the form's
// given names; a choice made from code runs the list's handler, as a user's choice does.
#include "books/bookpages.h"
#include "platform/shownrecord.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A drop-down list that accepts no typing: its text is the chosen item.
struct UploadList {
    QStringList items;
    int index = -1;
    bool enabled = true;
    bool visible = true;
    QString toolTip;
    // The form's choice handler; run by choose().
    std::function<void()> onClick;
    // Asked before a user's choice is taken; false leaves the list as it was, handler unrun.
    std::function<bool()> mayChoose;

    QString text() const { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
    int count() const { return int(items.size()); }
    void clear() {
        items.clear();
        index = -1;
    }
    void addItem(const QString& s) { items << s; }
    // A choice, by the user or from code: the handler runs at once.
    void choose(int i) {
        index = i;
        if (onClick) onClick();
    }
    // A user's choice. Choices made from code while a handler runs are not asked about.
    void pick(int i) {
        if (!mayChoose) return choose(i);
        // An upload on the way may list anew: the item chosen is looked for by its text.
        const QStringList before = items;
        const QString wanted = i >= 0 && i < items.size() ? items.at(i) : QString();
        if (!mayChoose()) return;
        if (items != before) i = int(items.indexOf(wanted));
        if (i >= 0) choose(i);
    }
};

class UploadForm : public QObject {
    Q_OBJECT
public:
    // What the routines that fill the editor from files put in at most; they say so when they
    // stop short. Text the user typed or pasted is never cut to it.
    static constexpr int kEditorLimit = 60000;

    UploadForm();

    // The tables a book's file is found through; the window's handlers give them once.
    std::optional<DataTables> tables;
    // The tables, or a routine failure when none were given.
    const DataTables& dataTables() const;

    // The editor. It keeps whatever it is given: cutting would drop the user's text unseen.
    QString txtmsg;
    void setEditor(const QString& text) { txtmsg = text; }
    // Brings the window's typing into txtmsg. The window takes the editor's text in before a
    // menu or list handler runs, not on every key (copying a large text per key would make
    // typing crawl), so a key handler that reads txtmsg calls this first.
    std::function<void()> takeEdits;
    // A window's editor as it stands, without copying its text: whether it holds nothing, whether
    // its last line is ended, and text typed on at its end. Unset: txtmsg is the editor.
    struct EditorEnd {
        std::function<bool()> empty;
        std::function<bool()> endsWithLineFeed;
        std::function<void(const QString&)> append;
    } editorEnd;

    // The hidden parameter boxes, at their design texts.
    int16_t blockKind = 1;                 // txtnotesclips: the kind of block the editor holds
    int16_t questionBank = 0;              // txtqb: the question bank item ticked
    QString txtcfolder = QStringLiteral("c00");
    std::optional<int16_t> classItem;      // txtcfolderTip (blank): the class list's item, from 1
    int16_t subjectNo = 0;                 // txtsubno
    QString txtuno = QStringLiteral("0");
    QString txtpno = QStringLiteral("0");
    std::optional<int32_t> listedLesson;   // txtprevuno ("0"): the lesson whose pages the number list holds
    int32_t toPage = 1;                    // txttopage: the last page or entry a block reaches
    bool closeAsked = false;               // txtcnt: another screen asks the form to close
    // The counters.
    QString txtlno = QStringLiteral("0");
    QString txtchrno = QStringLiteral("0");
    // txtwait(0) and txtwait(1) show and hide together.
    bool waitShown = false;
    // The window shows (true) and takes back (false) its sign of a long piece of work at once,
    // while the work holds the event loop.
    std::function<void(bool)> working;
    bool tmr_save = false;

    UploadList cmbclass, cmbsub, cmbuno, cmbpno, cmbtopage, cmberrpno;

    // Check marks of menu items by control name ("mnunotes(1)").
    QMap<QString, bool> marks;
    bool marked(const QString& item) const { return marks.value(item, false); }
    void mark(const QString& item, bool on) { marks[item] = on; }

    // The look of the e-books form's 25 page rows, for pages written back; when it gives
    // nothing a page keeps the look it has.
    std::function<std::optional<PageFormats>()> pageFormats;

    // The book pages put into the editor, as their records were read, by shownPageKey: an
    // upload writes over a page only while the book still holds it so.
    QMap<QString, plat::ShownRecord> shownPages;
    static QString shownPageKey(const QString& classFolder, int16_t subjectNo, int32_t page) {
        return QStringLiteral("%1/%2/%3").arg(classFolder.trimmed()).arg(subjectNo).arg(page);
    }

    // The last page of a lesson's pages that the editor had room for, when it had not for all:
    // the lesson's upload takes the pages shown.
    std::optional<int32_t> lessonShownTo;

    // The row and clip slots (from 1) of a book page shown while a question-bank filter hid its
    // other rows, by shownPageKey: its upload puts the rows read back into those slots, in order,
    // and leaves the hidden ones as they are. A page shown unfiltered has no entry.
    struct FilteredSlots {
        QList<int> rows, clips;
        QString filter;
    };
    QMap<QString, FilteredSlots> filteredPages;

    // The exam papers put into the editor, as their records were read, by shownPaperKey: an
    // upload writes over a paper only while the class's file still holds it so.
    QMap<QString, plat::ShownRecord> shownPapers;
    static QString shownPaperKey(int16_t classNo, int16_t paperNo) { return QStringLiteral("%1/%2").arg(classNo).arg(paperNo); }

    // The days of the time table put into the editor, as their records were read, and the file
    // they came from: an upload writes over a day only while the file still holds it so.
    plat::ShownRecord shownDays;
    QString shownDaysFile;

    // The special-data block open in the editor (class or subject names, the clips or symbols
    // list, the activity codes) as its records were read, and their file: its upload writes over
    // them only while the file still holds them so.
    plat::ShownRecord shownBlock;
    QString shownBlockFile;

    // Text typed or pasted into the editor since it was last filled from the files or written
    // to them: a way out of the form asks about it.
    bool editsUnsaved = false;
    void settled() { editsUnsaved = false; }

    // Pages of the editor checked whole before an upload writes any, taken in order by the writer.
    QList<BookPageRecord> checkedPages;
    // Their kind: a page shown from code meanwhile sets the box's kind to notes.
    int16_t checkedKind = 1;

    int16_t kind() const { return blockKind; }

    // The window mirrors the model after a change made outside its own controls.
    void touch() { emit changed(); }
signals:
    void changed();
};
