#pragma once
// E-DICTIONARY form: one English word as 24 rows (headword, pronunciation, part of speech,
// meanings, media files), its search, save and auto-save, the rows' examples, media and
// regional files, the formats, printing, the word page export and the sound recorder.
#include "platform/leaving.h"
#include "dictionary/diclayouts.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/dicarrows.h"
#include "dictionary/mdiclookup.h"
#include "platform/autosave.h"
#include "platform/ui/clicklabel.h"
#include "suite/appcontext.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <memory>

class f0601dic : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr int32_t kFormNo = 601;
    explicit f0601dic(AppContext& ctx);
    ~f0601dic() override;

    DictWordModel& model() { return m_model; }

    QWidget* body;
    QComboBox* cmbword;
    ClickLabel* lblsearch;
    QLineEdit* txtalp;
    QLabel* lbl1;
    QLineEdit* txttwords;
    QCheckBox* chkabbrs;
    QCheckBox* chkasave;
    QCheckBox* chkaud;
    QCheckBox* chkdoc;
    QCheckBox* chkpic;
    QCheckBox* chkvid;
    QLabel* lblasave;  // what Auto Save waits for, while it waits
    QLineEdit* txtyes;
    ClickLabel* picrarrow;
    ClickLabel* picdarrow;
    QScrollBar* vsc;
    QLineEdit* txtexe;
    QToolButton* olesnd;
    // The row Format > Rows formats (3 to 24), as last asked.
    int formatRow() const { return m_formatRow; }
    std::array<QLineEdit*, 25> txt0{}, txt1{}, txt2{}, txt3{};  // rows 1 to 24
    std::array<QRadioButton*, 25> opt1{};
    std::array<QCheckBox*, 25> chkline{};
    std::array<ClickLabel*, 31> p{};  // pronunciation slots 1 to 30
    QTimer* Timer1;

    QAction* mnusave;
    QAction* mnuclose;
    QAction* mnuexit;
    std::array<QAction*, 22> mnuregi{};   // 0 "&English", 1-20 the Regional items, 21 "Add/&Library"
    std::array<QAction*, 3> mnuwords{};   // 1 "&Count Words", 2 "&Abbrs"
    std::array<QAction*, 4> mnufmt{};     // 1 "&Form", 2 "&Title", 3 "&Rows"
    std::array<QAction*, 3> mnuprint1{};  // 1 "&Form", 2 "&To Document"
    QAction* mnugwords;
    QAction* mnuexplorer;

    void cmbword_KeyUp(int keyCode);
    void cmbword_Click();
    void lblsearch_Click();
    void mnusave_Click();
    void Timer1_Timer();
    void txt3_KeyUp(int row);
    void picrarrow_Click();
    void picdarrow_Click();
    void vsc_Change();
    void mnuwords_Click(int index);
    void mnufmt_Click(int index);
    void mnuprint1_Click(int index);
    void mnuexplorer_Click();
    void mnuclose_Click();
    void mnuexit_Click();
    void chkline_Click(int row);
    void opt1_Click(int row);
    void chkmedia_Click(int row);  // chkaud, chkdoc, chkpic, chkvid by their media row
    void chkabbrs_Click();
    void p_Click(int slot);
    void mnuregi_Click(int index);
    void olesnd_Click();
    void PrintDictPage();

    bool mediaRowsUnfolded() const { return m_model.rows[21].txt2Visible; }
    // The row whose place a row takes (a media row unfolded, or printed under the meanings).
    int slotOf(int row) const { return m_slot[size_t(row)]; }
    const DictFormLayout& layout() const { return m_layout; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // The title bar's close and Alt+F4: refused when the user keeps an unsaved word (Cancel).
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return wordMayGo(); }

private:
    void Form_Load();
    void build();
    void buildMenus();
    void layOut();
    void placeRows();
    // Saves the word on show into its own record, asked for by the user (mnusave, leaving) or
    // by the Auto Save timer; true when it is written. `cancelled`: the user chose to write
    // nothing at the two-copies question.
    bool saveWord(bool asked, bool* cancelled = nullptr, plat::AutoSaveTry* tried = nullptr);
    // Auto Save's tick (Timer1) goes through the one automatic save.
    std::unique_ptr<plat::AutoSave> m_autoSave;
    plat::AutoSaveTry autoSaveTry();
    // The note under the ticks of what Auto Save waits for; empty: it waits for nothing.
    void showAutoSaveWait(const QString& note);
    // The headword of the word on show; before any is shown, the word in the search box.
    QString shownWord() const;
    // Before the word on show gives way (Search, a pick, Back, Exit, close): its unsaved edits
    // are saved (Auto Save) or asked about; false when the user keeps it on show. With no word
    // on show, a save chosen before a search (`carried` given) goes with the word searched.
    bool wordMayGo(std::optional<DictWordModel::Typed>* carried = nullptr);
    // What was typed before the search laid over the word it found or made: a new word is saved
    // with it as Save saves it; a stored word shows it and asks before anything is written.
    void carryTyped(const DictWordModel::Typed& typed, bool made);
    void showModel();
    void showWordList();
    void showPictures();
    void foldMediaRows();
    void unfoldMediaRows();
    QCheckBox* mediaCheck(int row) const;
    // The record button and its state box, recording or not.
    void showRecorder(bool recording);
    double searchHeight() const;
    QImage wholeWordPicture();
    // Scrolls the rows so that this control of the body shows whole.
    void bringIntoView(QWidget* w);

    // The word lives in the context's slot while this window does (dictionaryWord(ctx)).
    std::shared_ptr<DictWordModel> m_word;
    DictWordModel& m_model;
    DictWordIndex m_words;  // the letter files' headwords, for the type-ahead, search and save
    DictFormLayout m_layout;
    ScreenMetrics m_metrics;
    std::array<int, 25> m_slot{};
    std::array<double, 25> m_checkRaise{};
    std::array<QString, 31> m_shownCodes;
    QSet<QString> m_saidPictures;  // what stood where a pronunciation picture should be, said already
    bool m_showing = false;
    int m_formatRow = 1;
    QMetaObject::Connection m_focusFollow;
    AppContext& m_ctx;
};

// Opens the E-DICTIONARY when the home screen asks for the dictionary.
void InstallDictionary(AppContext& ctx);
