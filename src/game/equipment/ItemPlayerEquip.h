#pragma once

#include "engine/Signal.h"
#include "game/core/Core.h"
#include "game/profile/PlayerProfile.h"

#include <array>

namespace game {

class AbilityPlayerUpUI;
class ItemObject;

/// The six equipment slots. It puts items on and takes them off, and keeps the hero's health and both stat panels in
/// step.
class ItemPlayerEquip : public Component, public SingleInstance<ItemPlayerEquip> {
public:
    /// By `TypeItem`.
    using Slots = std::array<ItemObject*, 6>;

    struct Links {
        /// Each is hidden until an item is worn in it.
        Slots listItems;
        AbilityPlayerUpUI& abilityPlayerUpUI;
        AbilityPlayerUpUI& abilityPlayerUpUIHome;
    };
    explicit ItemPlayerEquip(Links links) : _links(links) {}

    /// Enters the slots in the map that the hero reads. Runs once.
    void SetUpOnStart(SlotMap& typeItemInformation);
    /// Brings the slots in line with the inventory, after it was loaded or a merge changed it.
    void SetUpAfterInitializeItem();
    /// Both save the inventory. Rebuilding its grid is the caller's job.
    void OnEquipItem(TypeItem typeItem, ItemPtr itemInformation);
    void OnUnEquipItem(TypeItem typeItem);
    /// After an upgrade or a downgrade of any item, worn or not.
    void OnItemLevelChanged(const ItemInformation& item);
    /// Shows the hero's hit value and maximum health on both panels.
    void UpdateAbilityAndUi();

    /// The cell of a worn item was tapped.
    Signal<ItemObject&> onSlotPressed;

private:
    ItemObject& Slot(TypeItem typeItem) const;
    void ApplyToHero();

    Links _links;
};

} // namespace game
