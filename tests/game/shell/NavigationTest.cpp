/*
 * Checks that a navigation tab swaps one panel for another, and that the stat card shows the
 * hero's live figures while the home screen stays in use. The open panels are read as one joined
 * string, so a single comparison also catches a second panel left open.
 */
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/core/TabToggles.h"
#include "support/EmptyField.h"

namespace {

using namespace game;

class NavigationTest : public support::EmptyField {
protected:
    /// The names of the panels in view, run together.
    std::string OpenPanels() const {
        std::string open;
        for (const char* name : {"Shop", "Character", "Stats", "Books", "WorldMap"}) {
            // Other objects may bear the same name, so only screens count.
            const Object* panel = Game().GetWorld().Root().Search(
                [name](const Object& object) { return object.isScreen && object.name == name; });
            open += panel->IsInView() ? name : "";
        }
        return open;
    }
};

TEST_F(NavigationTest, ATabOpensItsPanelInPlaceOfTheOpenOneAndClosesItAgain) {
    EXPECT_EQ(OpenPanels(), "");
    // From -1 the expected totals run 1, 3, 5, 7, 9: the first opening clicks once, and each
    // change of panel twice.
    int clicks = -1;
    for (const auto& [tab, panel] : {std::pair{"Nav/Talent", "Books"},
                                     {"Nav/Shop", "Shop"},
                                     {"Nav/WorldMap", "WorldMap"},
                                     {"Nav/Play", "Stats"},
                                     {"Nav/Character", "Character"}}) {
        Tap(tab);
        EXPECT_EQ(OpenPanels(), panel);
        EXPECT_EQ(TimesHeard("ClickButton"), clicks += 2);
    }
    EXPECT_FALSE(CanTap("Home/Auto"));

    Tap("Nav/Character");
    EXPECT_EQ(OpenPanels(), "");
    EXPECT_EQ(TimesHeard("ClickButton"), clicks + 1);
    EXPECT_TRUE(CanTap("Home/Auto"));

    // Opens the panel by a direct call, with no tab tapped.
    TabToggles::Instance().OnClickPlayGameButton();
    EXPECT_EQ(OpenPanels(), "Stats");
}

TEST_F(NavigationTest, TheStatCardFollowsTheHeroAndLeavesTheHomeScreenInUse) {
    Tap("Nav/Play");
    const std::string maximum = Text("Home/HealthValue");
    EXPECT_EQ(Text("Stats/Damage"), "Physic Damage: 10");
    EXPECT_EQ(Text("Stats/Health"), "Current HP: " + maximum);

    PlayerStateMachine::Instance().DealDamage(30);
    Step();
    EXPECT_LT(Hero().health, std::stof(maximum));
    EXPECT_EQ(Number("Stats/Health"), Hero().health);
    EXPECT_EQ(Text("Stats/MaxHealth"), "Max HP: " + maximum);
    // Unlike the character panel, which blocks Home/Auto, this card must leave these within reach.
    for (const char* control : {"Home/Auto", "Home/Left", "Home/Bag"}) {
        EXPECT_TRUE(CanTap(control)) << control;
    }
}

} // namespace
