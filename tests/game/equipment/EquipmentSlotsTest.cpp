/*
 * Tests how worn items fill the character's slots and feed the attack and health numbers. Every
 * test starts from the same three-item inventory, changes it through the equipment and profile
 * singletons, and compares the screens with the bonuses of the items themselves. Relaunching after
 * a kill shows which changes were saved.
 */
#include "game/equipment/ItemPlayerEquip.h"
#include "game/widgets/ItemObject.h"
#include "game/widgets/Slide.h"
#include "support/GameTest.h"
#include "support/Saves.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using namespace support;

constexpr int kWeaponRow = 0;
constexpr int kArmorRow = 3;

class EquipmentSlotsTest : public GameTest {
protected:
    // The stick starts out worn, while the better weapon and the armour are merely owned, so each
    // test begins with the weapon slot filled and the armour slot empty.
    void SetUp() override {
        WriteSave(kInventoryFile, InventorySave({{.row = kStickRow, .worn = true},
                                                 {.row = kWeaponRow, .rank = RankItem::Epic1, .level = 20},
                                                 {.row = kArmorRow, .rank = RankItem::Better}}));
        Open();
    }
    void Open() {
        Launch();
        SlideIn(Find("Character"));
    }
    // Searches the current list on every call, because a relaunch or a merge replaces the items.
    // The row must be present, as the result is dereferenced directly, and the first match wins if
    // a row occurs twice.
    static ItemPtr Owned(int row) {
        const ItemList& items = PlayerProfile::Instance().ListItemInformation();
        return *std::ranges::find(items, row, &ItemInformation::IDInformation);
    }
    static float Bonus(int row) { return Owned(row)->ItemProperty.BonusAbility.Value; }
    static void Wear(int row) { ItemPlayerEquip::Instance().OnEquipItem(Owned(row)->TypeItem, Owned(row)); }
    // The hero alone has 10 attack and 400 health. The sum is rounded down as a whole, and both
    // screens must agree on it.
    void ExpectBonuses(float attack, float health) const {
        for (const std::string screen : {"Home", "Character"}) {
            EXPECT_EQ(Number(screen + "/AttackValue"), std::floor(10 + attack)) << screen;
            EXPECT_EQ(Number(screen + "/HealthValue"), std::floor(400 + health)) << screen;
        }
    }
};

TEST_F(EquipmentSlotsTest, WearingReplacesTheSlotsItemAndSurvivesARestart) {
    ExpectBonuses(Bonus(kStickRow), 0);
    EXPECT_FALSE(IsShown("Character/Slot3"));

    Wear(kWeaponRow);
    Wear(kArmorRow);
    ExpectBonuses(Bonus(kWeaponRow), Bonus(kArmorRow));

    Kill();
    Open();
    EXPECT_FALSE(Owned(kStickRow)->IsWorn());
    // The slot shows the saved level plus one: 20 in the inventory reads as 21.
    EXPECT_EQ(Number("Character/Slot0/Level"), 21);
    EXPECT_TRUE(IsShown("Character/Slot3"));
    ExpectBonuses(Bonus(kWeaponRow), Bonus(kArmorRow));
}

TEST_F(EquipmentSlotsTest, AnItemThatIsTakenOffCountsForNothing) {
    Wear(kArmorRow);
    ItemPlayerEquip::Instance().OnUnEquipItem(TypeItem::Armor);
    // Removes the stick that SetUp put on, so both slots end up empty and only the hero's own
    // values remain.
    ItemPlayerEquip::Instance().OnUnEquipItem(TypeItem::Weapon);
    EXPECT_FALSE(IsShown("Character/Slot0"));
    ExpectBonuses(0, 0);

    Kill();
    Open();
    ExpectBonuses(0, 0);
}

TEST_F(EquipmentSlotsTest, AfterAMergeNoSlotKeepsAnItemThatWasUsedUp) {
    Wear(kArmorRow);
    // The merge uses up both worn items. Its result has the stick's row, so from here on
    // Owned(kStickRow) finds the new item, which is spawned as not worn.
    const ItemPtr result = PlayerProfile::SpawnItemInformation(RankItem::Good, kStickRow, 0, ItemState::Unequip);
    ASSERT_TRUE(PlayerProfile::Instance().ExchangeItems({Owned(kStickRow), Owned(kArmorRow)}, {result}));
    // Sets the slots up again from the changed inventory. Afterwards the armour slot must be empty
    // and the weapon slot must hold the merge result.
    ItemPlayerEquip::Instance().SetUpAfterInitializeItem();

    EXPECT_FALSE(IsShown("Character/Slot3"));
    ExpectBonuses(Bonus(kStickRow), 0);
    ItemPtr pressed;
    ItemPlayerEquip::Instance().onSlotPressed.Add(kWholeScene,
                                                  [&](const ItemObject& cell) { pressed = cell.ItemInformation; });
    Tap("Character/Slot0");
    // Compares pointers, so the slot must hold the very item in the inventory and not a stale one
    // of the same row.
    EXPECT_EQ(pressed, result);
}

} // namespace
} // namespace game
