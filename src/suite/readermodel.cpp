/*
 * Holds what the reader shows and signals changes to it. m_timed marks that timed teaching's
 * values are in place: showTimed, setAnswer, setLayout, startCountdown and setCountdownMinutes set
 * it, and the next setTitle or setText drops those values through endTimed.
 */
#include "readermodel.h"

#include <utility>

QString ReaderModel::withCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Looks back in the source, not in the output, so an existing CR LF pair gets no second
        // CR: "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (c == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r'))) out += QLatin1Char('\r');
        out += c;
    }
    return out;
}

void ReaderModel::setTitle(const QString& title) {
    endTimed();
    m_title = withCrLf(title);
    emit changed();
}

void ReaderModel::setText(const QString& text) {
    endTimed();
    m_text = withCrLf(text);
    emit changed();
}

void ReaderModel::showTimed(const QString& title, const QString& text, const Layout& layout, const std::optional<QString>& answer) {
    m_timed = true;
    m_title = withCrLf(title);
    m_text = withCrLf(text);
    m_layout = layout;
    m_answer = answer ? withCrLf(*answer) : QString();
    m_answerShown = answer.has_value();
    emit changed();
}

// Emits no changed() itself; setTitle and setText do so once their new text is in. Clearing
// m_timed first makes the second call of a title and text pair a no-op here.
void ReaderModel::endTimed() {
    if (!std::exchange(m_timed, false)) return;
    m_layout = {};
    m_answer.clear();
    m_answerShown = false;
    m_minutes = QString::fromLatin1(kOwnMinutes);
    // The flag falls before the signal, so a slot asking countdownOn() already gets false.
    if (std::exchange(m_countdownOn, false)) emit countdownRequested(m_minutes, false);
}

void ReaderModel::setTitleFont(const QString& family) {
    m_titleFont = family;
    emit changed();
}

void ReaderModel::setTextFont(const QString& family) {
    m_textFont = family;
    emit changed();
}

// Set the title and text before this: a later setTitle or setText drops the answer again.
void ReaderModel::setAnswer(const QString& answer, bool shown) {
    m_timed = true;
    m_answer = withCrLf(answer);
    m_answerShown = shown;
    emit changed();
}

void ReaderModel::setRegional(const QString& caption, bool ticked) {
    m_regionalCaption = caption;
    m_regionalTicked = ticked;
    emit regionalChanged();
}

void ReaderModel::startCountdown(const QString& minutes) {
    m_timed = true;
    m_minutes = minutes;
    m_countdownOn = true;
    emit countdownRequested(m_minutes, true);
}

void ReaderModel::stopCountdown() {
    m_countdownOn = false;
    emit countdownRequested(m_minutes, false);
}

void ReaderModel::setLayout(const Layout& l) {
    m_timed = true;
    m_layout = l;
    emit changed();
}

void ReaderModel::setCountdownMinutes(const QString& minutes) {
    m_timed = true;
    m_minutes = minutes;
    if (std::exchange(m_countdownOn, false)) emit countdownRequested(m_minutes, false);
    emit changed();
}
