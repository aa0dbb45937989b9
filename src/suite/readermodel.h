#pragma once
// What the READER shows and speaks: a title and a text, with the font names the opener gives
// them, an answer box that only timed teaching shows, the regional language chosen for the
// word media, and the period count-down's minutes. Openers (e-books, grammar text, timed
// teaching) write here and ask for the READER through the application context; the window
// mirrors the model and never takes text from another window's controls.
#include <QObject>
#include <QString>
#include <optional>

class ReaderModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // How an opener wants the boxes laid out: heights in hundredths of the usable screen height
    // (0: the READER's own) and whether the title and the text are centred. Timed teaching
    // gives its question and notice layouts; other openers leave the READER's.
    struct Layout {
        int titleUnits = 0, textUnits = 0, answerUnits = 0;
        bool centred = false;
        bool operator==(const Layout&) const = default;
    };
    // The count-down box's minutes as the READER has them of its own.
    static constexpr const char* kOwnMinutes = "5";

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString titleFont() const { return m_titleFont; }
    QString textFont() const { return m_textFont; }
    QString answer() const { return m_answer; }
    bool answerShown() const { return m_answerShown; }

    // Texts reach the model with CR LF line ends; a bare LF (a Qt text box's) becomes CR LF.
    // An opener's title or text ends what timed teaching gave the READER before it (a period's
    // or a notice's layout, answer box and minutes): the READER's own are back, "5" minutes not
    // counting down.
    void setTitle(const QString& title);
    void setText(const QString& text);
    // Timed teaching's title and text in its own layout, with the answer box for a period's
    // question; its minutes follow (startCountdown for a period, setCountdownMinutes for a notice).
    void showTimed(const QString& title, const QString& text, const Layout& layout, const std::optional<QString>& answer = {});
    void setTitleFont(const QString& family);
    void setTextFont(const QString& family);
    void setAnswer(const QString& answer, bool shown);

    // Regional language for the word-media commands: the "&Regional?" item's caption and tick.
    static constexpr const char* kNoRegional = "&Regional?";
    QString regionalCaption() const { return m_regionalCaption; }
    bool regionalTicked() const { return m_regionalTicked; }
    void setRegional(const QString& caption, bool ticked);

    // Period count-down: an opener that writes minutes starts (or restarts) it.
    QString countdownMinutes() const { return m_minutes; }
    bool countdownOn() const { return m_countdownOn; }
    void startCountdown(const QString& minutes);
    void stopCountdown();

    Layout layout() const { return m_layout; }
    void setLayout(const Layout& l);
    // Minutes for the count-down box, not counted down (a notice): a count-down running (a
    // period's) stops.
    void setCountdownMinutes(const QString& minutes);

    // The e-books opener asks the READER to prepare its word list from what it was given.
    void prepareWords() { emit prepareWordsRequested(); }

    static QString withCrLf(const QString& text);

signals:
    void changed();
    void regionalChanged();
    void countdownRequested(const QString& minutes, bool on);
    void prepareWordsRequested();

private:
    QString m_title, m_text, m_titleFont, m_textFont, m_answer;
    bool m_answerShown = false;
    QString m_regionalCaption = QString::fromLatin1(kNoRegional);
    bool m_regionalTicked = false;
    // Drops what timed teaching gave (see setText).
    void endTimed();

    QString m_minutes = QString::fromLatin1(kOwnMinutes);
    bool m_countdownOn = false;
    Layout m_layout;
    bool m_timed = false;  // the layout, answer and minutes are timed teaching's
};
