/*
 * Checks the settings window: its switches, the player's name, the avatars and the feedback link.
 * Each test opens the window by a fresh launch, so opening it a second time also shows what
 * outlives a restart: the name is read back from its save, while the switches return to on.
 */
#include "engine/widgets/Label.h"
#include "game/core/VibrationSwitch.h"
#include "game/widgets/AudioManager.h"
#include "support/GameTest.h"
#include "support/Json.h"

namespace {

constexpr const char* kFile = "personal-information.json";

class SettingsTest : public support::GameTest {
protected:
    // Launches anew on every call, so changed options take effect and unsaved state is lost. The
    // wait gives the window time to open.
    void Open() {
        Launch();
        Tap("Home/Settings");
        Wait(0.5);
    }
    bool Shows(std::string_view control, std::string_view mark) const { return Find(control).Find(mark).IsActive(); }
    void Rename(const std::string& name) {
        Tap("Settings/EditName");
        Type(name);
    }
};

TEST_F(SettingsTest, SwitchesTurnOffAndOnAndStartFreshAtEveryLaunch) {
    Open();
    const auto expectAll = [this](bool isOn) {
        for (const char* effect : {"ClickButton", "Attack1", "Attack2", "Attack3", "TurnBack", "Skill-1"}) {
            EXPECT_EQ(game::AudioManager::Instance().isMute(effect), !isOn) << effect;
        }
        EXPECT_EQ(StandIns().audio.IsSounding("BackgroundMusic"), isOn);
        EXPECT_EQ(game::VibrationSwitch::IsOn(), isOn);
        for (const char* control : {"Settings/Sound", "Settings/Music", "Settings/Vibrate"}) {
            EXPECT_EQ(Shows(control, "Tick"), isOn) << control;
        }
    };
    // The switches start on, so the rounds turn them off, on and off again. Ending on off gives
    // the relaunch below something to reset.
    for (const bool isOn : {false, true, false}) {
        const int clicks = TimesHeard("ClickButton");
        Tap("Settings/Sound");
        // The click obeys the setting from before the tap: turning the sound off is still heard,
        // turning it on is not.
        EXPECT_EQ(TimesHeard("ClickButton") - clicks, isOn ? 0 : 1);
        Tap("Settings/Music");
        Tap("Settings/Vibrate");
        expectAll(isOn);
    }
    EXPECT_FALSE(CanTap("Nav/Shop"));
    Tap("Settings/Close");
    EXPECT_TRUE(CanTap("Nav/Shop"));
    Open();
    expectAll(true);
}

TEST_F(SettingsTest, AnyNameIsSavedAsTypedAndStaysInItsBoxes) {
    Open();
    EXPECT_EQ(ReadJson(kFile)["Name"], "User Name");
    // In turn these need escaping in JSON, look like markup, take several bytes per character, and
    // are far too wide for the box.
    for (const std::string& name : std::vector<std::string>{" \"Ann\" \\ ", "<color=#ff0000>Red</color>",
                                                            "Nguyễn Thị Hường 🐼", std::string(10000, 'W')}) {
        Rename(name);
        EXPECT_EQ(Text("Home/Name"), name);
        EXPECT_EQ(ReadJson(kFile)["Name"], name);
        // The relaunch makes both labels take the name from the save instead of from the edit just
        // made.
        Open();
        for (const char* address : {"Home/Name", "Settings/Name"}) {
            const auto& label = Get<engine::Label>(address);
            EXPECT_EQ(label.Text(), name);
            // With rich text on, the colour tags would be obeyed instead of shown.
            EXPECT_FALSE(label.Style().isRich);
            // Positions count from the middle of the box, so a box 300 wide ends at 150.
            EXPECT_LE(label.Laid().end.x, label.Owner().Size().x / 2);
        }
    }
}

TEST_F(SettingsTest, EmptyOrAbandonedEditKeepsTheNameAndAPressElsewhereSavesIt) {
    using Kind = engine::InputEvent::Kind;
    Open();
    Rename("Ann");
    // An empty entry is dropped without a message; the "Ann" expected below proves it.
    Rename("");
    Tap("Settings/EditName");
    EXPECT_FALSE(IsShown("Settings/Name"));
    Game().Send({.kind = Kind::Text, .text = "Bob"});
    Game().Send({.kind = Kind::Escape});
    EXPECT_TRUE(IsShown("Settings/Name"));
    EXPECT_EQ(Text("Settings/Name"), "Ann");
    EXPECT_EQ(ReadJson(kFile)["Name"], "Ann");

    Tap("Settings/EditName");
    Game().Send({.kind = Kind::Text, .text = "Cy"});
    // This tap lands outside the name box, which ends the edit and must keep "Cy" as well as put
    // the keyboard away.
    Tap("Settings/Close");
    EXPECT_EQ(ReadJson(kFile)["Name"], "Cy");
    EXPECT_FALSE(StandIns().keyboard.isOn);
}

TEST_F(SettingsTest, UnreadableNameFileEndsStartUp) {
    // The JSON breaks off after the key, so it cannot be parsed.
    ExpectFailedStartUp(kFile, "{\"Name\":");
}

TEST_F(SettingsTest, OnlyAnUnlockedAvatarCanBeChosen) {
    Open();
    Tap("Settings/Avatar");
    Wait(0.5);
    EXPECT_TRUE(Shows("Avatars/Tile0", "Chosen"));
    const int clicks = TimesHeard("ClickButton");
    Tap("Avatars/Tile2");
    // Tile 7 is locked, so the choice must stay on tile 2. Of the three taps up to the closing
    // one, a single click is heard.
    Tap("Avatars/Tile7");
    for (int tile = 0; tile < 8; ++tile) {
        const std::string address = "Avatars/Tile" + std::to_string(tile);
        EXPECT_EQ(Shows(address, "Chosen"), tile == 2) << tile;
        EXPECT_EQ(Shows(address, "Lock"), tile >= 5) << tile;
    }
    Tap("Avatars/Close");
    EXPECT_EQ(TimesHeard("ClickButton"), clicks + 1);
    EXPECT_TRUE(CanTap("Settings/Close"));
}

TEST_F(SettingsTest, FeedbackOpensOnlyAWebAddress) {
    // The button must be out of reach for an address that is missing or that points to a local
    // file.
    for (const char* unusable : {"", "file:///etc/passwd"}) {
        options.feedbackUrl = unusable;
        Open();
        EXPECT_FALSE(CanTap("Settings/Feedback"));
    }
    options.feedbackUrl = "https://example.org/form";
    Open();
    Tap("Settings/Feedback");
    EXPECT_EQ(StandIns().browser.opened, std::vector{options.feedbackUrl});
}

} // namespace
