#include "readerspeech.h"

#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
// Speak and its step show the pop-up themselves: their texts are not logged.
void popUp(const QString& text) {
    if (auto& popup = services().popup) popup->show(text);
}
} // namespace

ReaderSpeech::ReaderSpeech(const QStringList& playList, QObject* parent)
    : QObject(parent), player(makeMediaPlayer()), m_playList(playList) {
    Timer1.setParent(this);
    Timer1.setInterval(kIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, &ReaderSpeech::Timer1_Timer);
}

ReaderSpeech::~ReaderSpeech() { stop(); }

void ReaderSpeech::start() {
    NextIndex = 0;
    LastIndex = 0;
    Started = false;
    m_failureTold = false;
    m_noSound = false;
    emit cannotBeHeard({});
    Timer1.start();
    popUp(QStringLiteral("Speaking..."));
}

void ReaderSpeech::stop() {
    Timer1.stop();
    if (player) player->stop();
    NextIndex = 0;
    Started = false;
}

void ReaderSpeech::Timer1_Timer() {
    Trapped("1209:03", trap::silent(), [&]() -> int16_t {
        if (!Started) {
            Started = true;
            LastIndex = int32_t(m_playList.size()) - 1;
        }
        // An error or a file that would not open leaves the player free: the run goes on.
        const MediaPlayer::State state = player->state();
        if (!isIdle(state)) return 0;
        if (handleFailure(state)) return 0;
        // A list emptied under a run ends it rather than holding it at an entry that is gone;
        // with no sound output there is nothing to play.
        if (m_noSound || NextIndex > LastIndex || NextIndex >= m_playList.size()) {
            NextIndex = 0;
            Started = false;
            m_noSound = false;
            Timer1.stop();
            popUp(QStringLiteral("Speaking Ended."));
            return 0;
        }
        const QString entry = trimBlanks(m_playList.at(NextIndex));
        player->setRate(Val(txtrate));
        player->setSource(entry);
        player->play();
        ++NextIndex;
        return 0;
    });
}

// True when this step only says why: the next step, a second later, goes on (or ends the run),
// so that the pop-up is read before "Speaking Ended." replaces it.
bool ReaderSpeech::handleFailure(MediaPlayer::State s) {
    if (s == MediaPlayer::State::NoSound) m_noSound = true;
    if (m_failureTold || (s != MediaPlayer::State::Error && s != MediaPlayer::State::NoSound)) return false;
    m_failureTold = true;
    const QString file = s == MediaPlayer::State::Error ? QStringLiteral(" ( ") + trimBlanks(player->source()) + QStringLiteral(" )")
                                                        : QString();
    const QString why = QStringLiteral("Can Not Play Sound") + file + QStringLiteral(": ") + player->errorText();
    popUp(why);
    // Without a sound output no run is heard until one is there: said where it stays.
    if (s == MediaPlayer::State::NoSound) emit cannotBeHeard(why);
    return true;
}
