#pragma once
// The application context: the models the windows and routines share. main() creates one for
// the program's life and the test fixture one per test, the same way; while it lives it is
// the current context. Windows get their data from its models and tell the rest through its
// signals, so no window is reached through a registry of its own.
#include "formtable.h"
#include "mcommod1.h"
#include "mconfig.h"
#include "selectionmodel.h"

#include <QObject>

class AppContext : public QObject {
    Q_OBJECT
public:
    AppContext();
    ~AppContext() override;
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The context in force. Tools that make none (the set-up program) get a quiet one of their own.
    static AppContext& current();

    SelectionModel& selection() { return m_selection; }
    FormTable& forms() { return m_forms; }
    // The running list of opened files and notes.
    FileList& fileList() { return m_files; }
    // The configuration tables of the FILE AID, EBooks and FOLDERS windows.
    FileAidTable& fileAidTable() { return m_fileAid; }
    EBooksTable& ebooksTable() { return m_ebooksTable; }
    FoldersTable& foldersTable() { return m_folders; }

    // Asks for an application; the program connects each request to its window where it puts
    // the applications together.
    enum class Application { Dictionary, Books, Teaching, Papers };
    void request(Application a) { emit applicationRequested(a); }
    // The format dialog of the home screen's user name.
    void requestUserNameFormat() { emit userNameFormatRequested(); }

    // A file for one of the media and document viewers (or the explorer, with no path). The
    // viewers join where the applications are put together; minutes go to the viewer's
    // count-down box when not empty, and the count-down is switched off when asked.
    enum class Viewer { Explorer, VideoClips, PdfDocuments, Documents, Pictures };
    struct ViewerRequest {
        Viewer viewer = Viewer::Explorer;
        QString path;
        QString minutes;
        bool countdownOff = false;
    };
    void requestViewer(const ViewerRequest& r) { emit viewerRequested(r); }

    // The dictionary's side windows, opened from the E-DICTIONARY form; row is the meaning row
    // the window is to fill (0 for none).
    enum class DictionaryWindow { Abbreviations, TotalWords, Grammar, Languages, Pronunciation };
    void requestDictionaryWindow(DictionaryWindow w, int row = 0) { emit dictionaryWindowRequested(w, row); }

signals:
    void applicationRequested(AppContext::Application a);
    void userNameFormatRequested();
    void viewerRequested(const AppContext::ViewerRequest& r);
    void dictionaryWindowRequested(AppContext::DictionaryWindow w, int row);

private:
    SelectionModel m_selection;
    FormTable m_forms;
    FileList m_files;
    FileAidTable m_fileAid;
    EBooksTable m_ebooksTable;
    FoldersTable m_folders;
    AppContext* m_previous = nullptr;
};
