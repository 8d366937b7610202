#include "game/widgets/AudioManager.h"

#include "support/GameTest.h"

namespace game {
namespace {

class AudioManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        options.buildScene = [](World& world) {
            // The second ClickButton entry shares its name with the first, so the tests can tell
            // which one a lookup picks.
            world.Root().Add<AudioManager>(
                {.sounds = {{.name = "BackgroundMusic", .clip = "tune", .volumn = 0.5F, .loop = true},
                            {.name = "ClickButton", .clip = "click", .volumn = 0.7F, .pitch = 2},
                            {.name = "ClickButton", .clip = "shadowed"}}});
        };
        Launch();
    }
};

TEST_F(AudioManagerTest, MusicLoopsFromTheStartUntilItIsStopped) {
    AudioManager& audio = AudioManager::Instance();
    EXPECT_TRUE(audio.isPlaying("BackgroundMusic"));
    EXPECT_TRUE(StandIns().audio.IsSounding("tune"));
    audio.Stop("BackgroundMusic");
    EXPECT_FALSE(audio.isPlaying("BackgroundMusic"));
}

TEST_F(AudioManagerTest, AMutedSoundComesBackAtItsOwnVolume) {
    AudioManager& audio = AudioManager::Instance();
    audio.Mute("ClickButton");
    PlayClick();
    EXPECT_TRUE(audio.isMute("ClickButton"));
    EXPECT_EQ(TimesHeard("click"), 0);

    audio.UnMute("ClickButton");
    PlayClick();
    EXPECT_FALSE(audio.isMute("ClickButton"));
    EXPECT_EQ(TimesHeard("click"), 1);
    // The earlier entry wins, so the duplicate's clip is never heard.
    EXPECT_EQ(TimesHeard("shadowed"), 0);
    EXPECT_EQ(StandIns().audio.Played().back().volume, 0.7F);
    EXPECT_EQ(StandIns().audio.Played().back().pitch, 2);
}

TEST_F(AudioManagerTest, AnUnknownNameIsOnlyAWarning) {
    AudioManager& audio = AudioManager::Instance();
    // Names match by case, so this does not find ClickButton.
    audio.Play("clickbutton");
    EXPECT_TRUE(Logged("Sound: clickbutton not found", log::Level::Warning));

    audio.Stop("Gong");
    audio.Mute("Gong");
    audio.UnMute("Gong");
    EXPECT_FALSE(audio.isPlaying("Gong"));
    EXPECT_FALSE(audio.isMute("Gong"));
    // Five calls, five warnings: the two queries warn as well as Stop, Mute and UnMute.
    EXPECT_EQ(TimesLogged("there is no sound of name Gong", log::Level::Warning), 5);
}

} // namespace
} // namespace game
