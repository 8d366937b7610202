/*
 * Plays the merge screen by tapping numbered cells and checks which items are used up, what comes
 * out and what the save file holds afterwards. A test opens the screen on a written inventory,
 * picks a main item and then its copies, and merges them, or lets Merge All do the choosing.
 * Results are read from pictures and labels on the screen, from the mission counts and from the
 * inventory that a fresh launch loads.
 */
#include "engine/widgets/Image.h"
#include "game/core/Text.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/Ranks.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Saves.h"

#include <algorithm>
#include <fmt/core.h>
#include <random>

namespace game {
namespace {

using namespace support;
using enum RankItem;

constexpr int kStaffRow = 0;
constexpr int kArmorRow = 3;

using Texts = std::vector<std::string>;

class MergeTest : public GameTest {
protected:
    /// The grid shows the items by falling rank, and otherwise in the order given.
    void OpenWith(const std::vector<Item>& items) {
        WriteSave(kInventoryFile, InventorySave(items));
        Launch();
        Tap("Nav/Character");
        Tap("Character/Merge");
    }
    // A number means the cell's place at the moment of its tap. The first pick hides items of
    // other kinds and renumbers the rest, so the same item may need another number for the next
    // pick.
    void Pick(std::initializer_list<int> cells) {
        for (const int cell : cells) {
            Tap(fmt::format("Merge/Item{}", cell));
        }
    }
    static const ItemList& Inventory() { return PlayerProfile::Instance().ListItemInformation(); }
    /// What the file holds, as a launch after a power cut finds it.
    Texts Saved() {
        Kill();
        Launch();
        Texts items;
        for (const ItemPtr& item : Inventory()) {
            // Gives rank, row and level counted from 0, as in "Better 0 6 worn". The order is that
            // of the list after loading, with the highest rank first.
            items.push_back(fmt::format("{} {} {}{}", Name(item->RankItem), item->IDInformation, item->LevelItem,
                                        item->IsWorn() ? " worn" : ""));
        }
        return items;
    }
    int CountShown(std::string_view prefix) const {
        int count = 0;
        // Stops at the first number that is not shown, so it relies on shown elements being
        // numbered from 0 without a gap.
        while (IsShown(fmt::format("{}{}", prefix, count))) {
            ++count;
        }
        return count;
    }
    bool Shows(std::string_view address, const Sprite& sprite) const {
        return Find(address).Search([&](const Object& object) {
            // A cell can hold a lock or tick that is hidden at the moment, so being present is not
            // enough. Objects without an Image are ruled out before the sprite is read.
            return object.IsShown() && object.Get<Image>() != nullptr && object.Get<Image>()->GetSprite() == sprite;
        }) != nullptr;
    }
};

TEST_F(MergeTest, ThreeItemsBecomeOneWithTheMainItemsLevelAndState) {
    OpenWith({{kStaffRow, Good, 2}, {kStaffRow, Good, 6, true}, {kStaffRow, Good, 9}, {kArmorRow}});
    MissionSpy missions;
    const auto bonus = [](RankItem rank) {
        return ItemFactory::GetBonusAbilityInRankAndLevel(TypeItem::Weapon, rank, 6).Value;
    };
    Pick({1});
    EXPECT_EQ(Text("Merge/Needed"), "Necessary items: 2x Good " + Inventory().at(1)->NameItem);
    EXPECT_EQ(Text("Merge/MaxLevelBefore") + ">" + Text("Merge/MaxLevelAfter"), "20>30");
    EXPECT_EQ(Text("Merge/Bonus"), "ATTACK");
    EXPECT_EQ(Text("Merge/BonusBefore"), text::General(bonus(Good)));
    EXPECT_EQ(Text("Merge/BonusAfter"), text::General(bonus(Better)));

    Tap("Merge/Preview");
    EXPECT_EQ(Text("MergeResult/Level"), "Level:7/30");
    EXPECT_FALSE(CanTap("Merge/Item0"));
    Tap("MergeResult/Close");

    Pick({0, 2});
    Tap("Merge/Merge");
    EXPECT_EQ(CountShown("Reward/Level"), 1);
    EXPECT_EQ(missions.counts[MissionId::MergeEquipment], 1);
    EXPECT_TRUE(IsShown("Merge/Instruction"));
    EXPECT_EQ(CountShown("Merge/Item"), 2);
    EXPECT_EQ(Number("Character/AttackValue"), static_cast<int>(10 + bonus(Better)));
    // The merged staff keeps level 6 and the worn state of the item picked first. The copy at
    // level 9 is used up without passing on its higher level.
    EXPECT_EQ(Saved(), (Texts{"Better 0 6 worn", "Normal 3 0"}));
}

TEST_F(MergeTest, OnlyTrueCopiesFillTheSlotsAndEveryChoiceCanBeUndone) {
    OpenWith({{kStaffRow, Good}, {kArmorRow}, {kStaffRow}, {kStaffRow}, {kStaffRow}, {kStaffRow}, {kStickRow}});
    Pick({2});
    // Of the seven items the armor is hidden, being of another kind. The Good staff and the stick
    // are weapons as well and stay in sight, but locked, as they differ in rank or row.
    EXPECT_EQ(CountShown("Merge/Item"), 6);
    EXPECT_TRUE(Shows("Merge/Item0", "icons/lock"));
    EXPECT_TRUE(Shows("Merge/Item1", "icons/tick"));
    EXPECT_TRUE(Shows("Merge/Item5", "icons/lock"));

    const int clicks = TimesHeard("ClickButton");
    Pick({0, 5, 2});
    EXPECT_FALSE(IsShown("Merge/Merge"));
    Pick({3, 4});
    EXPECT_EQ(TimesHeard("ClickButton"), clicks + 3);
    EXPECT_TRUE(IsShown("Merge/Merge"));
    EXPECT_FALSE(Shows("Merge/Item4", "icons/tick"));

    Pick({2});
    EXPECT_FALSE(IsShown("Merge/Merge"));
    EXPECT_FALSE(Shows("Merge/Item2", "icons/tick"));

    Pick({1});
    EXPECT_EQ(CountShown("Merge/Item"), 7);
    EXPECT_FALSE(IsShown("Merge/Preview"));
    // The cells are back in their first numbering: 2 is the main staff again and 4 a single copy.
    // Merging needs two, so the button could appear only if a copy from the cancelled choice still
    // counted.
    Pick({2, 4});
    EXPECT_FALSE(IsShown("Merge/Merge")) << "a copy outlived the cancel";
}

TEST_F(MergeTest, ACopyCanBeGivenBackAfterChangingSlots) {
    OpenWith({{kStaffRow}, {kStaffRow, Normal, 1}, {kStaffRow, Normal, 2}, {kStaffRow, Normal, 3}});
    // After main item 0, the copies go {1}, {1,2}, {2}, {}, {2}, {}, {3}, {3,1}. A second tap
    // gives a copy back whichever slot it is in, and the staff at level 2 is the one left over.
    Pick({0, 1, 2, 1, 2, 2, 2, 3, 1});
    Tap("Merge/Merge");
    EXPECT_EQ(Saved(), (Texts{"Good 0 0", "Normal 0 2"}));
}

TEST_F(MergeTest, AWornCopyIsUsedUpAndTheHighestRankIsRefused) {
    OpenWith({{kArmorRow, Legend5}, {kArmorRow, Legend4, 3}, {kArmorRow, Legend4, 50, true}});
    EXPECT_TRUE(Shows("Merge/Item0", "icons/lock"));
    EXPECT_FALSE(CanTap("Merge/Item0"));

    // Legend4 needs one copy, not two. The main item is unworn and the copy is worn, so the result
    // is unworn, the armor slot empties and health falls to 400.
    Pick({1, 2});
    Tap("Merge/Merge");
    Tap("Reward/Close");
    EXPECT_FALSE(CanTap("Merge/Item1"));
    Tap("Merge/Close");
    EXPECT_FALSE(IsShown("Character/Slot3"));
    EXPECT_EQ(Number("Character/HealthValue"), 400);
    EXPECT_EQ(Saved(), (Texts{"Legend5 3 0", "Legend5 3 3"}));
}

TEST_F(MergeTest, ADropDuringAChoiceNeitherChangesItNorIsLost) {
    OpenWith({{kStaffRow}, {kStaffRow}, {kStaffRow}});
    Pick({0, 1});
    PlayerProfile::Instance().AddItemInformationToList(
        PlayerProfile::SpawnItemInformation(Epic1, kArmorRow, 0, ItemState::Equip));
    // The Epic1 armor now heads the inventory, but the open merge grid has not moved: cell 2 is
    // still the third staff.
    Pick({2});
    Tap("Merge/Merge");
    EXPECT_EQ(Saved(), (Texts{"Epic1 3 0", "Good 0 0"}));
}

TEST_F(MergeTest, MergeAllMergesEachLowGroupOnceAndCountsForNoMission) {
    std::vector<Item> items(3, {kArmorRow, Excellent1});
    items.insert(items.end(), 3, {kArmorRow, Better, 4});
    items.insert(items.end(), 2, {kStaffRow, Good});
    for (int level = 1; level <= 5; ++level) {
        items.push_back({kStickRow, Normal, level, level == 1});
    }
    OpenWith(items);
    MissionSpy missions;
    EXPECT_TRUE(Shows("Merge/MergeAll", "ui/red-dot"));
    Pick({0, 1});
    Tap("Merge/MergeAll");
    // Outlasts the two-second lock, so the lock seen further down means that nothing is left to
    // merge, not that the timer is still running.
    Wait(2.1);
    EXPECT_EQ(CountShown("Reward/Level"), 2);
    EXPECT_EQ(missions.counts[MissionId::MergeEquipment], 0);
    Tap("Reward/Close");
    EXPECT_FALSE(IsShown("Merge/Merge"));
    EXPECT_EQ(Text("Character/Slot0/Level"), "Lv 2/20");

    EXPECT_TRUE(Shows("Merge/MergeAll", "icons/lock"));
    EXPECT_FALSE(Shows("Merge/MergeAll", "ui/red-dot"));
    Tap("Merge/MergeAll");
    // The three Better armors became one Excellent1, which did not merge on with the three already
    // there. Three of the five sticks became a Good one, with the level and worn state of the
    // first. Two staffs were too few. So 13 items became 9.
    EXPECT_EQ(Saved(), (Texts{"Excellent1 3 0", "Excellent1 3 0", "Excellent1 3 0", "Excellent1 3 4", "Good 0 0",
                              "Good 0 0", "Good 25 1 worn", "Normal 25 4", "Normal 25 5"}));
}

TEST_F(MergeTest, TheLockAfterMergeAllEndsAfterTwoSecondsOrWhenTheScreenIsShownAgain) {
    OpenWith(std::vector<Item>(12, {kStaffRow}));
    Tap("Merge/MergeAll");
    Tap("Reward/Close");
    Wait(1.7);
    const int clicks = TimesHeard("ClickButton");
    Tap("Merge/MergeAll");
    // A press merges one trio of the group, 12 - 3 + 1 = 10, and the press during the lock takes
    // no more. The next two presses that count leave 8 and then 6.
    EXPECT_EQ(Inventory().size(), 10);
    EXPECT_EQ(TimesHeard("ClickButton"), clicks);
    EXPECT_FALSE(CanTap("Merge/Close"));

    Wait(0.3);
    Tap("Merge/MergeAll");
    Tap("Reward/Close");
    EXPECT_EQ(Inventory().size(), 8);

    Find("Merge").SetActive(false);
    Tap("Character/Merge");
    EXPECT_TRUE(CanTap("Merge/Close"));
    Tap("Merge/MergeAll");
    EXPECT_EQ(Inventory().size(), 6);
}

TEST_F(MergeTest, NoOrderOfTapsMakesOrLosesAnItem) {
    const auto worth = [] {
        int total = 0;
        for (const ItemPtr& item : Inventory()) {
            int normals = 1;
            // Climbs the ranks below the item's own and multiplies by the items that each step
            // uses, the main one included. A Good item is worth 3 Normal ones and a Better one 9,
            // so merging leaves the total unchanged.
            for (int rank = 1; rank < static_cast<int>(item->RankItem); ++rank) {
                normals *= MergeCopyCount(static_cast<RankItem>(rank)) + 1;
            }
            total += normals;
        }
        return total;
    };
    OpenWith(std::vector<Item>(15, {kStaffRow}));
    MissionSpy missions;
    std::mt19937 random(5);
    for (int tap = 0; tap < 300; ++tap) {
        const std::array<std::string, 4> controls{fmt::format("Merge/Item{}", random() % Inventory().size()),
                                                  "Merge/Merge", "Reward/Close", "Merge/MergeAll"};
        // Merge All has its turn at tap 150 alone, and otherwise the first three controls are
        // drawn at random. The fixed seed repeats the same draws, so a failing tap number can be
        // reached again.
        const std::string& control = controls.at(tap == 150 ? 3 : random() % 3);
        if (CanTap(control)) {
            Tap(control);
        }
        ASSERT_EQ(worth(), 15) << "after tap " << tap;
    }
    EXPECT_GT(missions.counts[MissionId::MergeEquipment], 0);
}

} // namespace
} // namespace game
