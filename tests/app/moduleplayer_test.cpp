// The program's players come from the media module, on Qt Multimedia, where the machine has
// somewhere to play to. Linked as kolvatra is; this program also links Qt Multimedia itself to
// ask for an audio output, so it cannot tell what the start loads (mediamodule_test.cpp does).
#include "fixture.h"

#include "app/mediamodule.h"
#include "platform/mediaplayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <typeinfo>

class ModulePlayer : public SuiteTest {};

TEST_F(ModulePlayer, PlayersAreMadeOnQtMultimediaByTheModule) {
    QString why;
    ASSERT_NE(LoadMediaModule(&why), nullptr) << why.toStdString();  // it chooses the backend
    if (QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "no audio output here";
    InstallModuleMedia();
    std::unique_ptr<plat::MediaPlayer> player = plat::makeMediaPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(std::string(typeid(*player).name()).find("QtMediaPlayer"), std::string::npos);
    EXPECT_EQ(player->state(), plat::MediaPlayer::State::Idle);
}
