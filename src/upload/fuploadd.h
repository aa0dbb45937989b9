#pragma once
// UPLOAD DATA form: stored book pages and special data as marked-up text in one editor, edited
// by hand and written back. Mirrors its model (UploadForm); the handlers do the work.
#include "uploadform.h"
#include "platform/leaving.h"
#include "uploadhandlers.h"
#include "uploadlayout.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>
#include <memory>

class AppContext;

class fuploadd : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    // Over the window that opens it, and gone with it (Forms::showOver).
    static constexpr bool kOverOpener = true;
    explicit fuploadd(AppContext& ctx);
    ~fuploadd() override;

    UploadForm& model() { return *m_form; }
    UploadHandlers& handlers() { return *m_handlers; }

    QComboBox *cmbclass, *cmbsub, *cmbuno, *cmbpno, *cmbtopage, *cmberrpno;
    QLineEdit *txtlno, *txtchrno;
    std::array<QLineEdit*, 2> txtwait{};
    QPlainTextEdit* txtmsg;
    QTimer* Timer1;
    // Every menu item by its control name ("mnunotes(2)", "mnuclose").
    QMap<QString, QAction*> items;

    void Form_Load();
    void Timer1_Timer();
    // Shows the model in the controls.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override;

private:
    void layOut();
    void addMenuItems(class QMenu* menu, const char* name, const QStringList& captions, int first,
                      void (UploadHandlers::*handler)(int));
    // Runs a handler on the model with the editor's text taken in first, then shows the model.
    template <class F> void run(F&& f);
    void pullEditor();
    void showEditor();
    // While a save waits for another copy's lock: the WAIT boxes and the wait cursor.
    void showLockWait(bool waiting);
    void showWork(bool on);
    AppContext& m_ctx;
    std::unique_ptr<UploadForm> m_form;
    std::unique_ptr<UploadHandlers> m_handlers;
    // The model's text as the editor last showed it, or as it was last taken from the editor
    // (shared, not copied); the editor shows it, with the typing since then when m_typed.
    QString m_agreed;
    bool m_typed = false;
    bool m_syncing = false;
};

// The page rows' look from the e-books form while it is open; nothing when it is not.
std::optional<PageFormats> EBooksPageFormats(AppContext& ctx);

// Serves AppContext::Application::Upload with fuploadd.
void InstallUpload(AppContext& ctx);
