#pragma once
// READER: a title and a text from the context's reader model, spoken word by word from the
// dictionary's recorded audio, with the words' media, the regional language for them and the
// period count-down.
#include "dictionary/lettercount.h"
#include "dictionary/mdiclookup.h"
#include "media/countdownbox.h"
#include "reader/readerlayout.h"
#include "reader/readerspeech.h"
#include "reader/readerwords.h"
#include "suite/appcontext.h"
#include "suite/msettings.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <array>

class f1208spk : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    // Over the window that opens it (E-BOOKS, E-DICTIONARY, TAVRIN), and gone with it.
    static constexpr bool kOverOpener = true;
    static constexpr int32_t kFormNo = 1208;
    static constexpr int kTitleMax = 100, kTextMax = 63000;
    explicit f1208spk(AppContext& ctx);
    ~f1208spk() override;

    QWidget* body;
    QPlainTextEdit* txttitle;
    QPlainTextEdit* txtmat;
    QPlainTextEdit* txtans;    // hidden unless timed teaching shows an answer
    QLineEdit* txtqa;          // hidden
    QComboBox* cmbmwords;      // hidden until UnfoundedWords
    std::array<int, 2> txtchrno{};  // lines, and letters of the line, typed
    int16_t txtlfile = 0;  // the language the word media were last listed in

    DictWordIndex words;     // the letter files' headwords, kept from one play list to the next
    LetterCountOffers countOffers;  // the letter files' counts offered to be set, each state once
    ReaderLists lists;       // combaudlst, combalst, cmbmwords' texts, txtlistready
    ReaderSpeech speech;     // Timer1, txtrate, the player, the speaking state
    PeriodCountdown countdown{false, this};
    CountdownBox cd;

    QAction* mnuback;
    QAction* mnueng;
    QAction* mnuregi;
    QAction* mnulib;
    QAction* mnuwords;
    QAction* mnuspk;
    QAction* mnudocs;
    QAction* mnumean;
    QAction* mnupic;
    QAction* mnuvideo;
    std::array<QAction*, 21> mnuspd{};   // 1 "0.1" to 20 "2.0"
    QAction* mnuwnf;
    std::array<QAction*, 3> mnufont{};   // hidden Format menu: 1 title, 2 notes

    // The word list from what the boxes hold now; the openers' way says "READER Has No Words".
    void PrepareReaderWords(bool noWordsBox = true);
    int16_t ClearReaderMenus();
    int16_t GetReaderLanguage();

    void mnuspk_Click();
    void mnuspd_Click(int16_t index);
    void mnuwnf_Click();
    void mnuback_Click();
    void mnuwords_Click() { wordMedia(mnuwords, 1); }
    void mnudocs_Click() { wordMedia(mnudocs, 2); }
    void mnumean_Click() { wordMedia(mnumean, 3); }
    void mnupic_Click() { wordMedia(mnupic, 4); }
    void mnuvideo_Click() { wordMedia(mnuvideo, 5); }
    void mnuregi_Click();
    void mnulib_Click();
    void mnufont_Click(int16_t index);
    void txtmat_KeyPress(int code);
    // An opener's period: minutes and whether the count-down runs.
    void startPeriod(const QString& minutes, bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void mirror();
    void placeAsOpenerAsks();
    void mirrorRegional();
    void showMissedWords();
    void wordMedia(QAction* item, int16_t kind);
    // Prepares again when the boxes no longer hold what the word list was cut from.
    void prepareIfChanged();
    QString boxTitle() const;
    QString boxText() const;

    AppContext& m_ctx;
    ReaderModel& m_model;
    ReaderFormLayout m_layout;
    QString m_seenTitle, m_seenText, m_seenTitleFont, m_seenTextFont, m_seenMinutes;
    QString m_preparedTitle, m_preparedText;
    bool m_prepared = false;
};

// The FORMAT dialog's change to the title box (target 1) or the text box (2); lasts while the
// READER is loaded.
int16_t ApplyReaderFormat(f1208spk& form, int16_t& target, int16_t& kind, int16_t& choice, FormatRecord& r);

// Shows the READER whenever the context asks for it, over the window that asks, prepares its
// words when the e-books opener asks, and runs an opener's count-down.
void InstallReader(AppContext& ctx);
