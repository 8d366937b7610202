/*
 * Drives the character screen by taps and checks what its item grid, item popup and hero figures
 * then show. A test writes the save files, launches the game on them and opens the screen, then
 * changes the inventory through the popup or by handing PlayerProfile an item as a battle would.
 * Where a result has to last, the game is killed and launched again on the files that it left.
 */
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/ItemObject.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Saves.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWeapon = 0;
constexpr int kNecklace = 1;
constexpr int kArmor = 3;
constexpr int kBoots = 5;
constexpr Item kStick{.row = kStickRow, .worn = true};

class InventoryPanelTest : public GameTest {
protected:
    void Open(const std::vector<Item>& items, const Profile& profile = {}) {
        WriteSave(kInventoryFile, InventorySave(items));
        WriteSave(kProfileFile, ProfileSave(profile));
        Reopen();
    }
    void Reopen() {
        // The old spy goes before the launch and a new one is made after it, so no spy spans two
        // runs of the game and its settings start afresh.
        _gates.reset();
        Launch();
        _gates.emplace(false);
        _gates->stopSpawn = true;
        Tap("Nav/Character");
    }
    void KillAndReopen() {
        Kill();
        Reopen();
    }
    Object& Grid() const { return *Find("Character/Item0").Parent(); }
    /// The table rows of the items that the grid shows.
    std::vector<int> Rows() const {
        std::vector<int> rows;
        // Finding a cell has to work even when no item is shown, as one test expects an empty list
        // from here. Cells that are hidden stay among the children and are skipped.
        for (const Object* cell : Find("Character").Find("Item#").Parent()->Children()) {
            if (cell->IsActive()) {
                rows.push_back(cell->Require<ItemObject>().ItemInformation->IDInformation);
            }
        }
        return rows;
    }
    /// An item that the battle drops, with the rest of its frame.
    void Drop(int row, RankItem rank = RankItem::Normal) {
        // ItemState::Equip marks an item that can be put on, not one that is worn: drops turn up
        // in the grid with it. The step is needed because the panel rebuilds with the frame, not
        // within the call.
        PlayerProfile::Instance().AddItemInformationToList(
            PlayerProfile::SpawnItemInformation(rank, row, 0, ItemState::Equip));
        Step();
    }
    static float Owned(TypeResource type) { return ResourceManager::Instance().GetQuantityResourceByType(type); }
    // The wait outlasts the lock of about a second that an upgrade puts on the button. With a
    // shorter one the next tap would be ignored.
    void Upgrade(int times = 1) {
        for (int count = 0; count < times; ++count) {
            Tap("Item/Upgrade");
            Wait(1.1);
        }
    }

    std::optional<TutorialSpy> _gates;
};

TEST_F(InventoryPanelTest, TheSortButtonCyclesThreeOrdersThatDropsKeep) {
    Open({kStick, {.row = kBoots}, {.row = kNecklace, .level = 5}, {.row = kArmor, .rank = RankItem::Good}});
    EXPECT_THAT(Rows(), ElementsAre(kArmor, kBoots, kNecklace));

    Tap("Character/Sort");
    EXPECT_EQ(Text("Character/Sort/Caption"), "By Level");
    // The necklace leads with level 5. Armor and boots are both at level 0 and keep the order that
    // the sort by rank gave them.
    EXPECT_THAT(Rows(), ElementsAre(kNecklace, kArmor, kBoots));

    Tap("Character/Sort");
    Drop(kWeapon, RankItem::Better);
    EXPECT_EQ(Text("Character/Sort/Caption"), "By Type");
    // The drop came after the switch to this order and had to be sorted in by it: kind 0 goes
    // last, although its rank is the highest.
    EXPECT_THAT(Rows(), ElementsAre(kBoots, kArmor, kNecklace, kWeapon));

    Tap("Character/Sort");
    EXPECT_EQ(Text("Character/Sort/Caption"), "By Rank");
    EXPECT_THAT(Rows(), ElementsAre(kWeapon, kArmor, kBoots, kNecklace));
}

TEST_F(InventoryPanelTest, TheGridGrowsByRowsAndScrollsToItsLastItem) {
    Open(std::vector<Item>(5, {.row = kArmor}));
    EXPECT_EQ(Grid().Size().y, 160);
    for (int count = 0; count < 36; ++count) {
        Drop(kBoots);
    }
    // 5 + 36 = 41 items at five to a row need 9 rows, the last with a single item. Nine cells of
    // 160 and the 8 gaps of 50 between them make 1840.
    EXPECT_EQ(Grid().Size().y, 9 * 160 + 8 * 50);
    Tap("Character/Item40");
    EXPECT_EQ(Text("Item/Kind"), "Equipment: Boots");
}

TEST_F(InventoryPanelTest, TheChangesOfAFrameRebuildTheGridOnceBeforeItIsDrawn) {
    Open({kStick, {.row = kArmor}});
    // The panel logs this line once per rebuild, even when the badge stays dark, so counting the
    // line counts the rebuilds.
    const auto rebuilds = [this] { return TimesLogged("Has Merge condition"); };
    ClearLog();
    PlayerProfile& profile = PlayerProfile::Instance();
    for (const int row : {kBoots, kBoots, kBoots}) {
        profile.AddItemInformationToList(
            PlayerProfile::SpawnItemInformation(RankItem::Normal, row, 0, ItemState::Equip));
    }
    // With the three additions this makes four changes in one frame. Drops stand behind items of
    // equal rank, so the last item is one of the boots.
    profile.RemoveInformationFromList(profile.ListItemInformation().back());
    Step();
    EXPECT_EQ(rebuilds(), 1);
    EXPECT_THAT(Rows(), ElementsAre(kArmor, kBoots, kBoots));
    EXPECT_FALSE(Find("Character/Merge").Children().back()->IsActive());

    ClearLog();
    Tap("Character/Sort");
    Drop(kBoots);
    EXPECT_EQ(rebuilds(), 2);
    EXPECT_TRUE(Find("Character/Merge").Children().back()->IsActive());
    Tap("Character/Item0");
    Tap("Item/Equip");
    EXPECT_EQ(rebuilds(), 3);
    EXPECT_THAT(Rows(), ElementsAre(kBoots, kBoots, kBoots));

    // The merge screen has a grid of its own, filled once for each merge.
    Tap("Character/Merge");
    // This grid holds worn items too, here the stick and the armor, so the first boots have to be
    // searched for.
    const std::vector<Object*> cells = Find("Merge/Item0").Parent()->Children();
    const auto boots = std::ranges::find_if(
        cells, [](const Object* cell) { return cell->Require<ItemObject>().ItemInformation->IDInformation == kBoots; });
    // Choosing it leaves only the boots in sight.
    Tap("Merge/Item" + std::to_string(boots - cells.begin()));
    Tap("Merge/Item1");
    Tap("Merge/Item2");
    ClearLog();
    Tap("Merge/Merge");
    EXPECT_EQ(rebuilds(), 1);
    EXPECT_EQ(TimesLogged("List merge all count upgrade"), 1);
    EXPECT_THAT(Rows(), ElementsAre(kBoots));
}

TEST_F(InventoryPanelTest, TheBadgeNeedsThreeAlikeOfALowRank) {
    const auto alike = [](int count, RankItem rank) { return std::vector<Item>(count, {.row = kArmor, .rank = rank}); };
    // Three alike light the badge and two do not. Three of Excellent1 leave it dark although that
    // rank merges with a single copy, because the badge is for low ranks. A worn item counts
    // towards the three, and items of different rows do not add up.
    const std::vector<std::pair<std::vector<Item>, bool>> cases{
        {alike(3, RankItem::Good), true},
        {alike(2, RankItem::Better), false},
        {alike(3, RankItem::Excellent1), false},
        {{{.row = kArmor, .worn = true}, {.row = kArmor}, {.row = kArmor}}, true},
        {{{.row = kBoots}, {.row = kArmor}, {.row = kArmor}}, false},
    };
    for (const auto& [items, isLit] : cases) {
        Open(items);
        EXPECT_EQ(Find("Character/Merge").Children().back()->IsActive(), isLit) << InventorySave(items);
        Kill();
    }
}

TEST_F(InventoryPanelTest, TheTutorialSeesOneCellUntilItsLessonIsOver) {
    Open({kStick});
    const Object& first = Find("Character").Find("Item#");
    _gates->isInTutorial = true;
    _gates->indexStep = 10;
    PlayerProfile::InitializeAllItemObject();
    Step();
    // With no unworn item to show, the single cell holds the worn stick. Once armor and boots have
    // dropped, it goes to the armor, the first unworn item.
    EXPECT_THAT(Rows(), ElementsAre(kStickRow));
    Drop(kArmor);
    Drop(kBoots);
    EXPECT_THAT(Rows(), ElementsAre(kArmor));

    const int clicks = TimesHeard("ClickButton");
    Tap("Character/Item0");
    EXPECT_EQ(TimesHeard("ClickButton"), clicks + 1);
    _gates->indexStep = 11;
    Tap("Item/Equip");
    EXPECT_THAT(Rows(), ElementsAre(kBoots));
    // Addresses are compared: the cell found before the lesson began is still cell 0, so a
    // reference to it survives the rebuilds.
    EXPECT_EQ(&Find("Character/Item0"), &first);
}

TEST_F(InventoryPanelTest, ItemsAreWornSwappedAndTakenOffButNeverTheWeapon) {
    Open({kStick, {.row = kWeapon, .rank = RankItem::Good}, {.row = kArmor}});
    for (int count = 0; count < 2; ++count) {
        // Wearing the Good weapon sends the stick back to the grid as cell 0, ahead of the armor.
        // That is why the second pass finds the armor in cell 1.
        Tap(count == 0 ? "Character/Item0" : "Character/Item1");
        EXPECT_EQ(Text("Item/Equip/Caption"), "Equip");
        Tap("Item/Equip");
        EXPECT_FALSE(IsShown("Item"));
    }
    KillAndReopen();
    EXPECT_THAT(Rows(), ElementsAre(kStickRow));
    EXPECT_GT(Number("Character/HealthValue"), 400);

    Tap("Character/Slot0");
    EXPECT_FALSE(IsShown("Item/Equip"));
    Tap("Item/Close");
    Tap("Character/Slot3");
    EXPECT_EQ(Text("Item/Equip/Caption"), "Unequip");
    Tap("Item/Equip");
    EXPECT_THAT(Rows(), ElementsAre(kStickRow, kArmor));
    KillAndReopen();
    EXPECT_THAT(Rows(), ElementsAre(kStickRow, kArmor));
    EXPECT_EQ(Number("Character/HealthValue"), 400);
}

TEST_F(InventoryPanelTest, ADowngradeReturnsAllThatTheUpgradesCostAndTheHealthTheyGave) {
    Open({kStick, {.row = kArmor, .worn = true}}, {.gold = 5000});
    MissionSpy missions;
    const double health = Number("Character/HealthValue");
    Tap("Character/Slot3");
    EXPECT_FALSE(IsShown("Item/Downgrade"));
    const std::string bonus = Text("Item/Bonus");
    Upgrade(9);
    // The screen counts levels from 1 and the item counts from 0, so nine upgrades from level 0
    // show as 10, the top for a Normal item.
    EXPECT_EQ(Text("Item/Level"), "Level: 10/10");
    EXPECT_EQ(Number("Character/Slot3/Level"), 10);
    EXPECT_EQ(Number("Character/HealthValue"), 400 + Number("Item/Bonus"));
    EXPECT_GT(Number("Character/HealthValue"), health);
    EXPECT_TRUE(IsShown("Item/MaxLevel"));
    EXPECT_TRUE(IsShown("Item/Upgrade/Unavailable"));
    EXPECT_FALSE(IsShown("Item/Cost"));
    const float paid = 5000 - Owned(TypeResource::Gold);
    // A tenth try at the top level must cost nothing and count for no mission, so what was paid is
    // measured before it.
    Upgrade();
    EXPECT_EQ(missions.counts[MissionId::EnhanceEquipment], 9);

    KillAndReopen();
    EXPECT_EQ(Owned(TypeResource::Gold), 5000 - paid);
    EXPECT_EQ(Owned(TypeResource::Armor), 19);
    Tap("Character/Slot3");
    Tap("Item/Downgrade");
    Tap("Downgrade/Close");
    EXPECT_EQ(Text("Item/Level"), "Level: 10/10");
    Tap("Item/Downgrade");
    EXPECT_TRUE(testing::Value(Game().Texts("Downgrade/Amount"), testing::Contains("x " + std::to_string(int(paid)))));
    // The place is noted now because the button goes away with its popup. A second tap there must
    // not pay twice, which the 5000 gold and 20 recipes after the relaunch confirm.
    const Vec2 confirm = Find("Downgrade/Confirm").ScreenRect().Centre();
    Tap("Downgrade/Confirm");
    EXPECT_EQ(Text("Reward/Title"), "Refund");
    EXPECT_FALSE(IsShown("Item"));
    EXPECT_EQ(Number("Character/HealthValue"), health);
    Tap(confirm);

    KillAndReopen();
    EXPECT_EQ(Owned(TypeResource::Gold), 5000);
    EXPECT_EQ(Owned(TypeResource::Armor), 20);
    Tap("Character/Slot3");
    EXPECT_EQ(Text("Item/Bonus"), bonus);
}

TEST_F(InventoryPanelTest, AnUpgradeLocksTheButtonForASecondOrUntilThePopupIsReopened) {
    Open({kStick}, {.gold = 5000});
    EXPECT_THAT(Rows(), IsEmpty());
    Tap("Character/Slot0");
    Tap("Item/Upgrade");
    Wait(0.8);
    Tap("Item/Upgrade");
    EXPECT_EQ(Number("Item/Level"), 2);
    // Together with the 0.8 seconds this reaches the end of the lock. The ignored tap in between
    // must not start the lock afresh, or the next one would fail too.
    Wait(0.2);
    Tap("Item/Upgrade");
    EXPECT_EQ(Number("Item/Level"), 3);
    Tap("Item/Close");
    Tap("Character/Slot0");
    Tap("Item/Upgrade");
    EXPECT_EQ(Number("Item/Level"), 4);
}

TEST_F(InventoryPanelTest, AnUpgradeNeedsBothGoldAndTheRecipeOfItsKind) {
    Open({{.row = kWeapon, .level = 8}}, {.recipes = 0});
    ResourceManager& resources = ResourceManager::Instance();
    Tap("Character/Item0");
    const auto cost = static_cast<float>(Number("Item/Cost"));
    resources.AddResourceByType(TypeResource::Gold, cost);
    EXPECT_EQ(Text("Item/Recipes"), "<color=#ff3300>0</color>/1");
    Upgrade();
    resources.MinusResourceByType(TypeResource::Gold, 1);
    // A weapon takes its recipe from the Shoes count. The first try had the gold but no recipe;
    // the second has the recipe but is one gold short.
    resources.AddResourceByType(TypeResource::Shoes, 1);
    Upgrade();
    EXPECT_EQ(Number("Item/Level"), 9);
    EXPECT_TRUE(IsShown("Item/Upgrade/Unavailable"));

    resources.AddResourceByType(TypeResource::Gold, 1);
    EXPECT_FALSE(IsShown("Item/Upgrade/Unavailable"));
    Upgrade();
    EXPECT_EQ(Number("Item/Level"), 10);
    EXPECT_EQ(Owned(TypeResource::Gold), 0);
    EXPECT_EQ(Owned(TypeResource::Shoes), 0);
}

TEST_F(InventoryPanelTest, ThePopupStaysWithItsItemWhenADropTakesTheCell) {
    Open({kStick, {.row = kArmor}}, {.gold = 5000});
    Tap("Character/Item0");
    // Epic1 outranks the armor, so the boots take cell 0 and push the armor to cell 1. If the
    // popup went by cell number, the upgrade would land on the boots.
    Drop(kBoots, RankItem::Epic1);
    Upgrade();
    EXPECT_EQ(Number("Character/Item0/Level"), 1);
    EXPECT_EQ(Number("Character/Item1/Level"), 2);
    Tap("Item/Equip");
    EXPECT_THAT(Rows(), ElementsAre(kBoots));
    EXPECT_EQ(Number("Character/Slot3/Level"), 2);
}

} // namespace
} // namespace game
