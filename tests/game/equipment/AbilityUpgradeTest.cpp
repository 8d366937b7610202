/*
 * Buys hero upgrades from the three home screen cards and checks price, effect, sound, notice and
 * save. Each test picks the gold and levels it needs, writes them to the profile and launches
 * through LaunchWith. Refusals are counted by a log message, so the tests can tell one notice from
 * several. The last test ties the displayed attack to the damage used in battle.
 */
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace game {
namespace {

using namespace support;

class AbilityUpgradeTest : public GameTest {
protected:
    void LaunchWith(const Profile& profile) {
        WriteSave(kProfileFile, ProfileSave(profile));
        Launch();
    }
    int Notices() const { return TimesLogged("notify anim"); }
};

TEST_F(AbilityUpgradeTest, EachCardChargesItsOwnPriceRaisesTheHeroAndIsSaved) {
    // Exactly one level of each card: 30 for attack, 25 for health and 40 for regeneration. The
    // attack purchase leaves 95 - 30 = 65.
    LaunchWith({.gold = 30 + 25 + 40});
    support::MissionSpy missions;
    const double attack = Number("Home/AttackValue");
    // Run once after the purchases and again after the relaunch, so the same figures must come
    // back from the save.
    const auto expectOneLevelOfEach = [&] {
        EXPECT_EQ(Text("Home/Gold"), "0");
        EXPECT_EQ(Number("Home/AttackValue"), attack + 3);
        EXPECT_EQ(Text("Home/HealthValue"), "420");
        EXPECT_EQ(PlayerProfile::Instance().ElementalAttributes.HealthRegen.Quantity, 5);
        EXPECT_EQ(Text("Home/Attack/Level"), "Level 1");
        EXPECT_EQ(Text("Home/Health/Bonus"), "+20");
        EXPECT_EQ(Text("Home/Regen/Cost"), "50");
    };

    Tap("Home/Attack");
    EXPECT_EQ(Text("Home/Gold"), "65");
    Tap("Home/Health");
    Tap("Home/Regen");
    expectOneLevelOfEach();
    EXPECT_EQ(missions.counts[MissionId::UpgradeAbility], 3);
    EXPECT_EQ(TimesHeard("ClickButton"), 3);
    EXPECT_EQ(Notices(), 0) << "spending the last gold is not a refusal";

    // A kill gives the game no orderly exit, so the purchases must already be on disk.
    Kill();
    Launch();
    expectOneLevelOfEach();
}

TEST_F(AbilityUpgradeTest, ALockedCardOnlyShowsTheNoticeUntilAGainPaysForIt) {
    LaunchWith({.gold = 29});
    EXPECT_FALSE(IsShown("Home/Notice"));
    // Holding for a whole second must give a single notice and no click sound, although a hold on
    // an affordable card repeats.
    Hold("Home/Attack", 1);
    EXPECT_TRUE(IsShown("Home/Notice"));
    EXPECT_EQ(Notices(), 1);
    EXPECT_EQ(TimesHeard("ClickButton"), 0);
    EXPECT_EQ(Text("Home/Gold"), "29");

    // Brings the gold to the price of 30 during the run; the card has to unlock without a
    // relaunch.
    ResourceManager::Instance().AddResourceByType(TypeResource::Gold, 1);
    Tap("Home/Attack");
    EXPECT_EQ(Text("Home/Attack/Level"), "Level 1");
    EXPECT_EQ(Notices(), 1);
    Tap("Home/Health");
    EXPECT_EQ(Notices(), 2) << "the purchase has locked the other cards too";
}

TEST_F(AbilityUpgradeTest, AHoldBuysFasterAndFasterAndStopsAtTheRelease) {
    LaunchWith({.gold = 10000});
    Game().Press("Home/Attack");
    std::vector<int> gaps;
    // The press itself buys level 1 at once. Otherwise the inner loop would end immediately and
    // the first gap would be 0 rather than 24. Each turn counts the frames until the next level,
    // and the limit of 60 keeps a stalled hold from looping forever.
    for (double level = 1; level < 7; ++level) {
        int frames = 0;
        for (; Number("Home/Attack/Level") == level && frames < 60; ++frames) {
            Step();
        }
        gaps.push_back(frames);
    }
    // The gap halves from 24 frames down to 3 and then stays there.
    EXPECT_EQ(gaps, (std::vector{24, 12, 6, 3, 3, 3}));

    Game().Release();
    Wait(1);
    EXPECT_EQ(Text("Home/Attack/Level"), "Level 7");
    // Only one level may come of this. At the pace the last hold had reached, one every 3 frames,
    // it would buy more.
    Hold("Home/Attack", 0.3);
    EXPECT_EQ(Text("Home/Attack/Level"), "Level 8") << "a new hold starts slowly again";
}

TEST_F(AbilityUpgradeTest, TheLastLevelAndAnyBeyondItAreNotForSale) {
    // Attack starts one below the last level, 499, so a long hold may buy once and must then stop.
    // Health starts beyond the limit and has to stay at 700 rather than be cut down.
    LaunchWith({.gold = 1000000, .attackLevel = 498, .healthLevel = 700});
    Hold("Home/Attack", 1);
    EXPECT_EQ(Text("Home/Attack/Level"), "Level 499");
    const std::string gold = Text("Home/Gold");

    for (const std::string card : {"Home/Attack", "Home/Health"}) {
        Tap(card);
        EXPECT_EQ(Text(card + "/Cost"), "MAX");
    }
    EXPECT_EQ(Text("Home/Health/Level"), "Level 700");
    EXPECT_EQ(Text("Home/Gold"), gold);
    // A card at its maximum is not a refusal for lack of gold, so it shows no notice.
    EXPECT_EQ(Notices(), 0);
}

TEST_F(AbilityUpgradeTest, TheAttackNumberKeepsTheBookBonusAfterAPurchase) {
    LaunchWith({.gold = 30});
    const double plain = Number("Home/AttackValue");
    // Sets the bonus directly on the profile, so the purchase that follows has to work out the
    // number with the bonus included. Showing plain + 3 would mean that it was dropped.
    PlayerProfile::Instance().BookAddProperty.Attack = 50;
    Tap("Home/Attack");
    const double hit = PlayerStateMachine::Instance().Damage().physicDamage;
    EXPECT_GT(Number("Home/AttackValue"), plain + 3);
    EXPECT_EQ(Number("Home/AttackValue"), hit);
    Tap("Nav/Character");
    EXPECT_EQ(Number("Character/AttackValue"), hit) << "the character screen shows the same number";
}

} // namespace
} // namespace game
