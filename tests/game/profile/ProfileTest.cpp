/*
 * Checks what the player's profile stores and restores: the defaults of a new player, ability
 * levels and the seven currencies. Tests launch on a written profile or on none, change amounts
 * through ResourceManager, and compare the file, the home screen or the state after another
 * launch. Impossible profiles have to stop the launch.
 */
#include "game/data/Limits.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

namespace game {
namespace {

using namespace support;

class ProfileTest : public GameTest {
protected:
    static ResourceManager& Resources() { return ResourceManager::Instance(); }
};

TEST_F(ProfileTest, ANewPlayerGetsTheDefaultsAndKeepsThem) {
    Launch();
    EXPECT_EQ(Text("Home/Gold"), "0");
    EXPECT_EQ(Text("Home/Gems"), "60");
    EXPECT_EQ(TimesLogged("levelCost Atk: 0"), 1);
    EXPECT_EQ(TimesLogged("levelCost Def: 0"), 2);
    EXPECT_FALSE(Logged("init Exist"));
    // Both sides are parsed, so spacing and the order of keys do not matter. It also ties the
    // defaults of the test's Profile to those of the game.
    EXPECT_EQ(ReadJson(kProfileFile), Json::parse(ProfileSave({})));
    EXPECT_EQ(ReadJson(kInventoryFile), Json::parse(R"({"List": [{"IdInformation": 25, "NameItem": "Stick",
        "IdType": 26, "IdSystem": 1, "IdUnlockAbility": 26, "ItemState": 1, "Rank": 1, "Level": 0, "MaxLevel": 9}]})"));

    Restart();
    EXPECT_EQ(TimesLogged("init Exist"), 1);
    EXPECT_EQ(PlayerProfile::Instance().GetAllUnEquipItem().at(0)->NameItem, "Stick");
}

TEST_F(ProfileTest, SavedLevelsGiveTheBaseStatsEvenBeyondTheCostTable) {
    WriteSave(kProfileFile, ProfileSave({.attackLevel = 4, .healthLevel = 9000, .regenLevel = 2}));
    Launch();
    const PlayerProfile& profile = PlayerProfile::Instance();
    EXPECT_EQ(profile.ElementalAttributes.Physic.Attack, 22);
    EXPECT_EQ(profile.ElementalAttributes.HealthRegen.Quantity, 10);
    EXPECT_EQ(profile.AbilityProperties.at(Ability::HEALTH).Level, 9000);
    EXPECT_TRUE(NextAbilityCost(Ability::HEALTH, 498));
    // The cost table ends here: level 498 still has a next cost and 499 has none. A saved level of
    // 9000 lies far beyond it and must load all the same.
    EXPECT_FALSE(NextAbilityCost(Ability::HEALTH, 499));
}

TEST_F(ProfileTest, EachCurrencyIsSavedUnderItsOwnKey) {
    WriteSave(kProfileFile, ProfileSave({.gems = 0, .recipes = 0}));
    Launch();
    for (int type = 0; type < 7; ++type) {
        // Each type gets an amount of its own, 1 to 7, so two swapped keys would show. Gems and
        // recipes are saved as 0 first because their defaults would add to the sums.
        Resources().AddResourceByType(static_cast<TypeResource>(type), static_cast<float>(type + 1));
    }
    EXPECT_EQ(ReadJson(kProfileFile)["PlayerResource"],
              Json::parse(R"({"Gold": 1, "Ruby": 2, "Necklace": 3, "Glove": 4, "Armor": 5, "Belt": 6, "Shoes": 7})"));
    Restart();
    EXPECT_EQ(Resources().GetQuantityResourceByType(TypeResource::Armor), 5);
}

TEST_F(ProfileTest, GainsAreAnnouncedAndSpendingIsNot) {
    Launch();
    int gains = 0;
    Resources().onResourceAdded.Add(kWholeScene, [&gains] { ++gains; });
    Resources().AddResourceByType(TypeResource::Gold, 1234567);
    // The default 60 gems less 57.5 leave 2.5, which shows that fractions survive saving. Spending
    // must not raise the count of gains.
    Resources().MinusResourceByType(TypeResource::Ruby, 57.5F);
    EXPECT_EQ(gains, 1);
    EXPECT_TRUE(Logged("Add gem: 1234567"));
    EXPECT_EQ(Text("Home/Gold"), "1234567");
    Kill();
    Restart();
    EXPECT_EQ(Text("Home/Gems"), "2.5");
}

TEST_F(ProfileTest, ACurrencyStopsAtTheMostThatASaveHolds) {
    WriteSave(kProfileFile, ProfileSave({.gold = 9e14F}));
    Launch();
    // As a table that pays the most it may for a kill would, twice.
    Resources().AddResourceByType(TypeResource::Gold, kLargestAmount);
    // The first addition already reaches the limit and the second must not pass it. A larger
    // amount in the file could be refused by the next launch, which would lock the player out.
    Resources().AddResourceByType(TypeResource::Gold, kLargestAmount);
    EXPECT_EQ(Resources().GetQuantityResourceByType(TypeResource::Gold), kLargestAmount);
    Restart();
    EXPECT_FALSE(IsShown("Failure/Message"));
    EXPECT_EQ(Resources().GetQuantityResourceByType(TypeResource::Gold), kLargestAmount);
}

TEST_F(ProfileTest, AnImpossibleProfileIsRefused) {
    // Each profile has one impossible value, too low or too high, and is otherwise left at the
    // defaults.
    for (const Profile& profile : {Profile{.gold = -1}, Profile{.gems = 1e30F}, Profile{.recipes = -5},
                                   Profile{.attackLevel = -1}, Profile{.regenLevel = 1e30F}}) {
        ExpectFailedStartUp(kProfileFile, ProfileSave(profile));
    }
}

} // namespace
} // namespace game
