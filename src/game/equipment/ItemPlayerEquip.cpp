/*
 * Moves items in and out of the equipment slots by writing their ItemState, then saves the
 * inventory and refreshes the hero and the stat panels. A worn item carries the state Unequip, and
 * one in the bag carries Equip. SetUpOnStart connects the taps, and SetUpAfterInitializeItem fills
 * the slots from the profile.
 */
#include "game/equipment/ItemPlayerEquip.h"

#include "engine/widgets/Button.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/core/Text.h"
#include "game/equipment/AbilityPlayerUpUI.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemObject.h"

#include <algorithm>

namespace game {

void ItemPlayerEquip::SetUpOnStart(SlotMap& typeItemInformation) {
    // The counter turns array positions into TypeItem values, so listItems must keep the order of
    // that enum: position 0 becomes the type with value 0.
    int type = 0;
    for (ItemObject* slot : _links.listItems) {
        typeItemInformation[static_cast<TypeItem>(type++)] = slot;
        Listen(slot->ItemButton().onClick, [this, slot] {
            PlayClick();
            onSlotPressed(*slot);
        });
    }
}

void ItemPlayerEquip::SetUpAfterInitializeItem() {
    const PlayerProfile& profile = PlayerProfile::Instance();
    const ItemList& inventory = profile.ListItemInformation();
    for (ItemObject* slot : _links.listItems) {
        // A merge may have used up the item this slot still points to, so the slot is emptied and
        // hidden before the worn items are shown.
        if (slot->ItemInformation && std::ranges::find(inventory, slot->ItemInformation) == inventory.end()) {
            slot->ItemInformation.reset();
            slot->Owner().SetActive(false);
        }
    }
    for (const ItemPtr& item : profile.GetAllUnEquipItem()) {
        ItemObject& slot = Slot(item->TypeItem);
        slot.Owner().SetActive(true);
        slot.Show(item);
    }
    ApplyToHero();
}

void ItemPlayerEquip::OnEquipItem(TypeItem typeItem, ItemPtr itemInformation) {
    ItemObject& slot = Slot(typeItem);
    slot.Owner().SetActive(true);
    // The old item is released before the new one is marked, so putting on the item the slot
    // already holds still leaves it worn.
    if (slot.ItemInformation) {
        slot.ItemInformation->ItemState = ItemState::Equip;
    } else {
        log::Info("item start null");
    }
    itemInformation->ItemState = ItemState::Unequip;
    slot.Show(std::move(itemInformation));
    PlayerProfile::Instance().SaveItemJsonFile();
    ApplyToHero();
}

void ItemPlayerEquip::OnUnEquipItem(TypeItem typeItem) {
    ItemObject& slot = Slot(typeItem);
    if (!slot.ItemInformation) {
        throw Error("took an item off an empty slot");
    }
    // The slot is hidden below but keeps its pointer to the item.
    slot.ItemInformation->ItemState = ItemState::Equip;
    slot.Owner().SetActive(false);
    PlayerProfile::Instance().SaveItemJsonFile();
    ApplyToHero();
}

void ItemPlayerEquip::OnItemLevelChanged(const ItemInformation& item) {
    // A spare item is not shown in a slot, so for it only the panels are refreshed.
    if (item.IsWorn()) {
        Slot(item.TypeItem).SetUpUIForItem();
        PlayerStateMachine::Instance().AddHealth();
    }
    UpdateAbilityAndUi();
}

void ItemPlayerEquip::UpdateAbilityAndUi() {
    const PlayerStateMachine& hero = PlayerStateMachine::Instance();
    const float attack = hero.Damage().physicDamage;
    const float health = hero.GetMaxHealth();
    log::Info("Quantity: {}", text::General(health));
    for (AbilityPlayerUpUI* panel : {&_links.abilityPlayerUpUI, &_links.abilityPlayerUpUIHome}) {
        panel->UpdateAttackAbility(attack);
        panel->UpdateHealthAbility(health);
    }
}

ItemObject& ItemPlayerEquip::Slot(TypeItem typeItem) const {
    return *At(_links.listItems, typeItem, "the equipment slots");
}

void ItemPlayerEquip::ApplyToHero() {
    PlayerStateMachine::Instance().AddHealth();
    UpdateAbilityAndUi();
}

} // namespace game
