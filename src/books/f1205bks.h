#pragma once
// E-BOOKS form: the class, subject, lesson and question-menu boxes with their "Add/Remove"
// entries that open the list forms, the lesson title, the list of opened data files, the test
// selectors of the question on show, and the book chain of the Books menu that shows a book
// page in the rows and clip slots.
#include "platform/leaving.h"
#include "books/bookbox.h"
#include "books/bookformlayout.h"
#include "books/bookpages.h"
#include "books/ebooksmodel.h"
#include "books/questionfiles.h"
#include "books/questiontexts.h"
#include "platform/autosave.h"
#include "platform/filestamp.h"
#include "platform/twips.h"
#include "platform/ui/controls.h"
#include "suite/appcontext.h"
#include "suite/types.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeF>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

// A combo box seen as a selection box. A sorted one keeps its entries in text order; choosing
// from code never counts as the user's choice, and a box that showed no entry keeps showing
// none when entries are added.
class ComboBoxView : public BookBox {
public:
    ComboBoxView(QComboBox* box, bool sorted) : m_box(box), m_sorted(sorted) {}
    QComboBox* box() const { return m_box; }
    QStringList items() const override;
    QString text() const override;
    void addItem(const QString& text) override;
    void removeItem(int index) override;
    void clear() override;
    void setEnabled(bool enabled) override;
private:
    QComboBox* m_box;
    bool m_sorted;
};

// Where the e-books form puts its controls, in twips, the scroll bar at its starting value: the
// window fills the usable screen, centred on the full one (screenTwips), and the choice column,
// the lesson title and the test selectors stand in bands a few height units apart.
struct EBooksLayout {
    plat::TwipsRect window;
    // The choice column, top to bottom: class, subject, lesson, menu, question.
    std::array<plat::TwipsRect, 5> lbl;    // lbl(0), lbl(2), lbl(4), lbl(6), lbl(10)
    std::array<plat::TwipsRect, 5> combo;  // cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno
    plat::TwipsRect txtsol;                // the lesson title, txtsol(0)
    std::array<plat::TwipsRect, 3> opt;    // optwtest, optmtest, optexam
    std::array<plat::TwipsRect, 6> chk1;
    plat::TwipsRect chkasave, chkdel, cmbllen;
};
EBooksLayout LayoutEBooks(const ScreenMetrics& sm, const QSizeF& screenTwips);

class f1205bks : public QMainWindow, public QuestionEditorView, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    explicit f1205bks(AppContext& ctx);
    ~f1205bks() override;

    QWidget* body;
    QComboBox* cmbclass;
    QComboBox* cmbsub;
    QComboBox* cmbuno;
    QComboBox* cmbmenu;
    QComboBox* cmbpno;
    QComboBox* cmbllen;   // the opened data files (hidden until "&DataFlow")
    QComboBox* cmbwtest;  // test slots of the question on show: 52 weekly, 48 monthly, 52 examinations
    QComboBox* cmbmtest;
    QComboBox* cmbexm;
    std::array<QLineEdit*, 3> txtsol{};  // 0 is the lesson title
    std::array<QLabel*, 12> lbl{};
    std::array<QCheckBox*, 6> chk1{};
    QCheckBox* chkasave;
    QLabel* lblasave = nullptr;  // what Auto Save waits for, while it waits
    QCheckBox* chkdel;
    QRadioButton* optwtest;
    QRadioButton* optmtest;
    QRadioButton* optexam;
    // The page rows 0..24 (txt1 label, txt2 code, txt3 text) and the clip slots 25..44 (txt0
    // code, txt1 file with its path as tool tip, and a number box that is also named txt3).
    std::array<QLineEdit*, 45> txt0{}, txt1{};
    std::array<QLineEdit*, 25> txt2{};
    std::array<QPlainTextEdit*, 25> txt3{};
    QLineEdit* clipNumberBox(int slot) const { return m_clipNo.at(size_t(slot)); }
    // The page and book boxes; the totals show the model's.
    QLineEdit *txttpno, *txttpages, *txttclips, *txttpclips, *txtdte, *txttoday;
    QComboBox* cmblist;
    QFrame *shp1, *shp2, *shp3;
    QScrollBar* vsc;
    QTimer *Timer1, *Timer2, *tmr_save;

    QMenu* mnubooks;
    QAction *mnuopenb, *mnuopenu, *mnuopenp;
    QAction* mnusave;
    QAction *mnudelete, *mnurcode, *mnucancel, *mnuback, *mnuexit;
    QMenu* mnuformat;
    std::array<QAction*, 6> mnuf{};  // 1..5
    QMenu* mnureaders;
    std::array<QAction*, 3> mnureader{};  // 1..2
    QMenu* mnuclips;
    QAction *mnuaclips, *mnushowclips, *mnuaudio, *mnudocs1, *mnuapic, *mnutbl, *mnuvideo;
    QMenu* mnuview;
    std::array<QAction*, 4> mnufs{};  // 1..3
    QAction *mnuprint, *mnupst, *mnuexplore, *mnuwebsite, *mnuuwebsite, *mnuupload, *mnuhlp;
    QAction* mnudflow;
    QAction *mnucopy1, *mnutest;

    // Stepped onto, "Add/Remove" only shows; chosen, it opens its list editor.
    void cmbclass_Click(plat::ListEntry how = plat::ListEntry::Chosen);
    void cmbsub_Click(plat::ListEntry how = plat::ListEntry::Chosen);
    void cmbuno_Click(plat::ListEntry how = plat::ListEntry::Chosen);
    void cmbmenu_Click(plat::ListEntry how = plat::ListEntry::Chosen);
    void cmbpno_Click();
    void chkasave_Click();
    void txtsol_Change(int index);
    void mnuopenb_Click();
    void mnuopenu_Click();
    void mnuopenp_Click();
    void mnucancel_Click();
    void mnurcode_Click();
    void mnufs_Click(int index);
    void vsc_Change();
    void Timer1_Timer();
    void Timer2_Timer();
    void mnusave_Click();
    void mnudflow_Click();
    void optwtest_Click();
    void optmtest_Click();
    void optexam_Click();

    // The question editor (f1205qed.cpp).
    int16_t ShowQuestion(const QString& t);
    int16_t QuestionFormToRecord(QuestionIndexRecord& r, QuestionTextRecord& x) override;
    int16_t QuestionRecordToForm(const QuestionIndexRecord& r, const QuestionTextRecord& x) override;
    void chkdel_Click();
    // The Reader, Clips and tool menus (f1205mnu.cpp).
    void mnureader_Click(int index);
    int16_t PageToReader();
    int16_t QuestionsToReader(int16_t first, int16_t last, const FileInfo& index);
    // written: the notes file's path.
    int16_t WritePageNotes(SelectionRecord& s, int16_t number, QString* written = nullptr);
    void mnuaudio_Click();
    void mnudocs1_Click();
    void mnuapic_Click();
    void mnutbl_Click();
    void mnuvideo_Click();
    void mnuprint_Click();
    void mnupst_Click();
    void mnutest_Click();
    void mnuback_Click();
    void mnuexit_Click();

    // The book chain's procedures (f1205bok.cpp).
    int16_t ClearBookPage();
    void EnableBookCombos();
    void PromptNewLesson();
    void ChooseBookPage();
    // Called after a page's document, table or text was saved; 0 lets the caller say "Saved".
    int16_t ConfirmPageSave();
    // The page view.
    int16_t ShowPage(BookPageRecord& r);
    int16_t ShowPageClips(const BookPageRecord& r);
    int16_t ClearPageClips();
    int16_t SetPageFontSize(int index);
    int16_t ApplyPageFormats(const BookPageRecord& r);
    int16_t StorePageFormats(BookPageRecord& r) const;
    // After "&Open Book" a lesson or number choice goes to the book chain, until a class,
    // subject or menu is chosen.
    bool bookMode() const { return m_model.bookMode; }
    // The working values of the book chain and of the page or question on show.
    EBooksModel& model() { return m_model; }

    BookBox& classBox() const { return *m_views[0]; }
    BookBox& subjectBox() const { return *m_views[1]; }
    BookBox& lessonBox() const { return *m_views[2]; }
    BookBox& menuBox() const { return *m_views[3]; }
    BookBox& numberBox() const { return *m_views[4]; }
    QList<bool> testSlots(TestSlots which) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return leaveQuestion(); }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Auto Save's tick (Timer2) goes through the one automatic save (f1205sav.cpp).
    std::unique_ptr<plat::AutoSave> m_autoSave;
    plat::AutoSaveTry autoSaveTry();
    bool m_autoSaveForTexts = false;  // the last tick was refused for a box's text
    QString textsNote() const;
    // The boxes whose text the auto-save was refused for and has told, until each is mended.
    QStringList m_autoSaveRefused;
    // Shows on the form, under the tick, why Auto Save waits (the boxes still refused, or the
    // last tick's cause), while it is ticked.
    void showAutoSaveWait();
    void Form_Load();
    void buildPage();
    void buildMenus();
    void layOut();
    void placeRows();
    void leaveBookMode();
    // Tab's place of the Menu box: after Lesson where a question is shown (the menu is chosen
    // before its questions), after the page's rows in a book.
    void placeMenuBoxInTabOrder();
    // The stored formats on every box, then Tab's round: on load and after a book's first page.
    void loadFormatsAndTabOrder();
    void showTotals();
    // In the book chain the page rows only show a page: the upload is the page writer.
    void setPageReadOnly(bool readOnly);
    void openViewer(AppContext::Viewer v, const QString& path);
    // Rows 0 to 2 emptied for another screen that took over the page.
    void clearRows();
    // The page rows' looks before the book chain took them, which every page starts from and
    // the question editor gets back.
    void keepDefaultLooks();
    RowFormat rowLook(size_t row) const;
    void showRowLook(size_t row, const RowFormat& look);
    void showFileList();
    QComboBox* slotBox(TestSlots which) const;
    void showTestSlots(TestSlots which);
    // Opens a test form for the question on show with its slots ticked; true when shown.
    void openTests(TestSlots which, int tickBox);
    // The question editor's own: the media name box in the answer's place, and the state of
    // the question as shown or saved, which saveNeeded (txtsave) compares the edits with.
    void showMediaBox(bool media);
    void placeMediaBox();
    // The question's boxes and marks as one text; editState adds the lesson title.
    QString questionState() const;
    QString editState() const;
    // The question on show differs from what was shown or last saved of it.
    bool questionEdited() const;
    // For the timer, with the question on show unchanged: another copy's save of it is shown
    // in its place, quietly; its text file found damaged is noted in `tried`.
    void takeTheirsIfSaved(plat::AutoSaveTry* tried);
    // The menu's title, as a question's heading starts.
    QString menuTitle() const;
    void markShown();
    void followEdits();
    bool unsavedEdits();
    // Before the question on show goes: "Do You Want To Save?" when it has unsaved edits. Yes
    // saves, No drops the edits; false (Cancel, or a save that failed) keeps the user on it.
    bool leaveQuestion();
    // The same for a choice just made in a chain box: the box shows the question's own choice
    // while the user answers, and the new one again when the question may go.
    bool leaveQuestionFor(QComboBox* box);
    // The chain boxes' texts as the question on show was chosen.
    void rememberChoices();
    // With `chosen` 0 the menu's question numbers listed with "New" after them, the first
    // chosen; else `chosen` (saved or taken back since) appended when not listed, and chosen.
    void listQuestionNos(int16_t chosen);
    // Adds the entries of a level's box (1 class .. 5 question number) from its list, for the
    // choices the boxes above show, and keeps the list file's stamp; the box is empty before.
    void listLevel(int level, FileList& opened);
    // The boxes from `level` down no longer show their lists (emptied, or holding a book's).
    void forgetListed(int level);
    // When the user comes back: each box whose list another copy of the suite changed is listed
    // again, its entry kept where it still is; the boxes below an entry gone are emptied. Nothing
    // while the question on show has unsaved edits. Asks nothing.
    void listAgainWhatChanged();
    // The box listed again; false when the entry it showed is gone.
    bool listAgain(int level, FileList& opened);
    // Saves the question on show (and a changed lesson title); true when all of it was written.
    // Asked (not the timer's): a question another copy saved meanwhile is asked about.
    // The timer's try says in `tried` why it saved nothing.
    bool saveOnShow(bool asked = true, plat::AutoSaveTry* tried = nullptr);
    // A text of the question on show that its files cannot keep: the box it is in, what a
    // save says, and the auto-save's short note naming the box and what is wrong in it.
    struct TextRefusal {
        QString box, message, note;
    };
    std::vector<TextRefusal> unsavableTexts() const;
    // Texts the question's files cannot keep are refused with a message naming the box.
    bool refuseUnsavableTexts() const;
    void readerTitle();
    QuestionNotes notesOnShow() const;
    // The menu row into listIndex (txtlstindx), and its value.
    int16_t menuRow();
    // The media file of the question on show; nothing (after a message) for an unsafe name.
    std::optional<QString> mediaPath() const;
    bool m_mediaBox = false;
    bool m_showing = false;
    // Off while a delete starts a new question: the question just deleted is not offered back.
    bool m_offerDeleted = true;
    QString m_shownState;
    QString m_shownQuestionState;
    ShownQuestion m_shownQuestion;  // the question's bytes as shown or last saved
    std::optional<QString> m_storedTitle;  // the lesson title as its files hold it, once read or written
    std::array<QString, 5> m_choices;
    std::array<std::unique_ptr<ComboBoxView>, 5> m_views;
    // The list file each box was listed from, as it was then.
    std::array<std::optional<plat::FileStamp>, 5> m_listedFrom;
    // The lesson box as the book chain fills it: lesson numbers in their order, not by text.
    std::unique_ptr<ComboBoxView> m_bookLessons;
    std::array<QLineEdit*, 45> m_clipNo{};
    std::array<RowFormat, BookPageRecord::kRows> m_defaultLooks{};
    BookFormPlaces m_places;
    AppContext& m_ctx;
    SelectionModel& m_selection;
    EBooksModel m_model;
};

// Lets the rest of the suite reach the e-books form through the context: the home screen's
// book picture shows it, and reaching the list of opened data files creates it when it is not open.
void InstallEBooks(AppContext& ctx);
