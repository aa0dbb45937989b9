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
    Timer1.setInterval(kIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, &ReaderSpeech::Timer1_Timer);
}

ReaderSpeech::~ReaderSpeech() { stop(); }

void ReaderSpeech::start() {
    NextIndex = 0;
    LastIndex = 0;
    Started = false;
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
        if (!isIdle(player->state())) return 0;
        // A list emptied under a run ends it rather than holding it at an entry that is gone.
        if (NextIndex > LastIndex || NextIndex >= m_playList.size()) {
            NextIndex = 0;
            Started = false;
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
