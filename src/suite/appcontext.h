#pragma once
// The application context: the models the windows and routines share. main() creates one for
// the program's life and the test fixture one per test, the same way; while it lives it is
// the current context. Windows get their data from its models and tell the rest through its
// signals, so no window is reached through a registry of its own.
#include "formtable.h"
#include "mcommod1.h"
#include "mconfig.h"
#include "platform/opener.h"
#include "readermodel.h"
#include "selectionmodel.h"

#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

// State that a library above the suite owns for the context's life; each has a slot below.
struct PaperRecord;
class PaperWindowsView;
class WordMediaGrid;
class DictWordModel;

// One typed slot of the context for state a library above the suite owns. The context names the
// type only by its declaration; the owning library makes the object (at install, or on first
// use through its own accessor, which takes the context) and the slot ends it with the context.
// Nothing else is hung on the context, so no one searches its children for state.
template <class T>
class ContextSlot {
public:
    T* get() const { return m_held.get(); }
    void set(std::shared_ptr<T> held) { m_held = std::move(held); }
    // The held object; make() gives it when the slot is empty.
    template <class Make>
    T& getOrMake(Make make) {
        if (!m_held) m_held = make();
        return *m_held;
    }

private:
    std::shared_ptr<T> m_held;
};

class EBooksModel;

class AppContext : public QObject {
    Q_OBJECT
public:
    AppContext();
    ~AppContext() override;
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The context in force. Only tests and the screenshot programs call it (a fixture's windows
    // and tables reached without threading the fixture's context); the program's code is handed
    // its context and never asks. Asking with none is a programming error and stops the program.
    static AppContext& current();

    SelectionModel& selection() { return m_selection; }
    FormTable& forms() { return m_forms; }
    // The running list of opened files and notes.
    FileList& fileList() { return m_files; }
    // The configuration tables of the FILE AID, EBooks and FOLDERS windows.
    FileAidTable& fileAidTable() { return m_fileAid; }
    EBooksTable& ebooksTable() { return m_ebooksTable; }
    FoldersTable& foldersTable() { return m_folders; }
    // What the READER shows; openers write it, then request Application::Reader.
    ReaderModel& reader() { return m_reader; }

    // The slots of state owned above the suite (see ContextSlot); each is reached through its
    // owner's accessor: PaperBuffer(ctx) and PaperWindows(ctx) of the papers, wordMediaGrid(ctx)
    // and dictionaryWord(ctx) of the dictionary.
    // The exam paper menu's copy of the paper on show, which the upload also reads.
    ContextSlot<PaperRecord>& paperBufferSlot() { return m_paperBuffer; }
    // The QUESTION PAPER and ANSWER PAPER windows as the exam paper menu reaches them.
    ContextSlot<PaperWindowsView>& paperWindowsSlot() { return m_paperWindows; }
    // The AUDIO FILES OF WORDS grid the dictionary and the reader fill.
    ContextSlot<WordMediaGrid>& wordMediaGridSlot() { return m_wordMediaGrid; }
    // The E-DICTIONARY's word while it is loaded, which its side windows change.
    ContextSlot<DictWordModel>& dictWordSlot() { return m_dictWord; }

    // Asks for an application; the program connects each request to its window where it puts
    // the applications together.
    // TimeTable is the time-table editor; Reader the READER window showing reader(); Upload
    // the UPLOAD DATA window.
    enum class Application { Dictionary, Books, Teaching, Papers, TimeTable, Reader, Upload };
    // Whether the application's window stands over the window that asks for it (and goes with
    // it), rather than being a window of its own as the ones HOME opens.
    static constexpr bool standsOverOpener(Application a) {
        return a == Application::TimeTable || a == Application::Reader || a == Application::Upload;
    }
    // An application asked for with no window under it; one that stands over its opener does not
    // compile here (request(opener, a)).
    class OfItsOwn {
    public:
        consteval OfItsOwn(Application a) : app(a) {  // NOLINT(google-explicit-constructor): request(App::Books)
            if (standsOverOpener(a)) throw "stands over the window that asks for it: request(opener, a)";
        }
        Application app;
    };
    void request(OfItsOwn a) { emit applicationRequested(a.app, std::nullopt); }
    // Asked for from `opener`, the window that asks: a window that stands over its opener stands
    // over this one.
    void request(plat::Opener opener, Application a) { emit applicationRequested(a, opener); }
    // The same from a timer's tick rather than the user's hand: the window comes up without
    // taking the keyboard from the one the user is typing in (requestedByTimer() says so meanwhile).
    void requestByTimer(plat::Opener opener, Application a) {
        const bool was = m_byTimer;
        m_byTimer = true;
        emit applicationRequested(a, opener);
        m_byTimer = was;
    }
    bool requestedByTimer() const { return m_byTimer; }
    // The format dialog of the home screen's user name.
    void requestUserNameFormat(plat::Opener opener) { emit userNameFormatRequested(opener); }

    // A media viewer for a file, as the word grid and the dictionary ask for one: Pdf lists the
    // file in the PDF window and opens it; Documents only lists it in the documents window;
    // Pictures loads it into the pictures window, lists it and shows the window; Video lists it
    // in the video window, shows it, plays it, and leaves that window without its self-closing
    // timer. Minutes, when given, go into the window's count-down box; the window's count-down
    // is switched off unless keepCountdown. FormatsHelp shows the formats help window and
    // Explorer the explorer (no path). Tables lists the file in the tables window and shows it.
    // The viewer stands over `opener`, the window that asks.
    enum class Viewer { Pdf, Documents, Pictures, Video, FormatsHelp, Explorer, Tables };
    Q_ENUM(Viewer)
    void requestViewer(plat::Opener opener, Viewer v, const QString& path = {}, const QString& minutes = {}, bool keepCountdown = false) {
        emit viewerRequested(v, path, minutes, keepCountdown, opener);
    }
    // The same from a timer's tick (a period's): requestedByTimer() says so meanwhile. The viewer
    // shows the file only once it has loaded it; the answer is why it could not (nothing shown,
    // nothing said), empty when it shows the file.
    QString requestViewerByTimer(plat::Opener opener, Viewer v, const QString& path, const QString& minutes, bool keepCountdown) {
        const bool was = m_byTimer;
        m_byTimer = true;
        m_viewerRefusal.clear();
        emit viewerRequested(v, path, minutes, keepCountdown, opener);
        m_byTimer = was;
        return std::exchange(m_viewerRefusal, QString());
    }
    // A viewer that could not load the file of a timer's request says why here (see above).
    void refuseViewerRequest(const QString& why) { m_viewerRefusal = why; }

    // The dictionary's side windows, opened from the E-DICTIONARY form; row is the meaning row
    // the window is to fill, or the pronunciation slot (0 for none). ReaderLanguages is the
    // LANGUAGES MENU opened from the READER, whose choice sets the reader's language.
    enum class DictionaryWindow { Abbreviations, TotalWords, Grammar, Languages, Pronunciation, ReaderLanguages };
    void requestDictionaryWindow(plat::Opener opener, DictionaryWindow w, int row = 0) { emit dictionaryWindowRequested(w, row, opener); }

    // Revision of a class's subject, lesson by lesson (the e-books form's "&Revision"): the
    // preparation window lists the subject's lessons and serves it. Items as the lists hold them.
    // PREPARATION stands over `opener`, the window that asks.
    void requestRevision(plat::Opener opener, const QString& classItem, const QString& subjectItem) {
        emit revisionRequested(classItem, subjectItem, opener);
    }

    // Who opened a window, by form number as the form table keys them, so that closing it
    // returns there instead of each window naming the windows it may go back to.
    void setOpener(int32_t formNo, int32_t openerFormNo);
    // 0 when nothing is recorded for the window.
    int32_t opener(int32_t formNo) const;
    // A window going back (its Back or its close): asks for its opener with returnRequested and
    // forgets it; false when it had none.
    bool requestReturn(int32_t formNo);

    // The e-books form's page rows are to be emptied (another screen has taken over the page);
    // the e-books form listens, nobody reaches into its boxes.
    void requestBookRowsCleared() { emit bookRowsClearRequested(); }

    // The e-books form's model while the form is loaded (null otherwise): the upload asks it for
    // the page looks. The form sets it and clears it as it goes.
    void setEBooks(EBooksModel* model) { m_ebooks = model; }
    EBooksModel* ebooks() const { return m_ebooks; }

signals:
    // `opener`: the window that asked, when it was asked for from one.
    void applicationRequested(AppContext::Application a, std::optional<plat::Opener> opener);
    // The window with this form number is to come back to the front (see requestReturn).
    void returnRequested(int32_t formNo);
    void bookRowsClearRequested();
    void userNameFormatRequested(plat::Opener opener);
    void viewerRequested(AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown, plat::Opener opener);
    void dictionaryWindowRequested(AppContext::DictionaryWindow w, int row, plat::Opener opener);
    void revisionRequested(const QString& classItem, const QString& subjectItem, plat::Opener opener);

private:
    bool m_byTimer = false;
    QString m_viewerRefusal;
    SelectionModel m_selection;
    FormTable m_forms;
    FileList m_files;
    FileAidTable m_fileAid;
    EBooksTable m_ebooksTable;
    FoldersTable m_folders;
    ReaderModel m_reader;
    ContextSlot<PaperRecord> m_paperBuffer;
    ContextSlot<PaperWindowsView> m_paperWindows;
    ContextSlot<WordMediaGrid> m_wordMediaGrid;
    ContextSlot<DictWordModel> m_dictWord;
    std::map<int32_t, int32_t> m_openers;
    EBooksModel* m_ebooks = nullptr;
    AppContext* m_previous = nullptr;
};
