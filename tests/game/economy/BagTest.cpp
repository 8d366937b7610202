/*
 * Opens the bag with different holdings and checks that its tiles list just the resources the
 * player has, with the first tile selected on opening. Tiles are filled without gaps, so a tile's
 * number says nothing about which resource it shows.
 */
#include "game/profile/ResourceManager.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace {

using namespace game;
using namespace support;

using BagTest = GameTest;

TEST_F(BagTest, EachOpeningListsWhatThePlayerHasAnyOf) {
    WriteSave(kProfileFile, ProfileSave({.gold = 1500, .gems = 30, .recipes = 0}));
    Launch();
    Tap("Home/Bag");
    EXPECT_EQ(Text("Bag/Tile0/Amount"), "x 1500");
    EXPECT_EQ(Text("Bag/Tile1/Amount"), "x 30");
    EXPECT_FALSE(CanTap("Bag/Tile2"));
    // The navigation behind the open bag must not react to taps.
    EXPECT_FALSE(CanTap("Nav/Talent"));
    EXPECT_EQ(Text("Bag/Note"), "Gold is use for upgrade ability");
    Tap("Bag/Tile1");
    EXPECT_EQ(Text("Bag/Note"), "Gem is use for buy item");
    Tap("Bag/Close");

    // Spending all 30 gems removes their tile, and the new resource moves up into Tile1. Its
    // amount keeps its fraction.
    ResourceManager::Instance().MinusResourceByType(TypeResource::Ruby, 30);
    ResourceManager::Instance().AddResourceByType(TypeResource::Shoes, 2.5F);
    Tap("Home/Bag");
    Tap("Bag/Tile1");
    EXPECT_EQ(Text("Bag/Tile1/Amount"), "x 2.5");
    EXPECT_EQ(Text("Bag/Note"), "Recipe is use for upgrade item");
    EXPECT_FALSE(CanTap("Bag/Tile2"));
}

TEST_F(BagTest, AnEmptyBagSaysSo) {
    WriteSave(kProfileFile, ProfileSave({.gems = 0, .recipes = 0}));
    Launch();
    Tap("Home/Bag");
    EXPECT_FALSE(CanTap("Bag/Tile0"));
    EXPECT_EQ(Text("Bag/Empty"), "Your bag is empty");
}

} // namespace
