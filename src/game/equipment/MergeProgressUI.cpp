/*
 * Shows the two sides of the merge panel: the main item beside its result, and the row of slots
 * for its copies. The preview made on choosing goes into the result cell, from which the merge
 * later takes the item it adds. In a row, _listState says which slots are filled, entry by entry
 * alongside _listItemObject; an item pointer in a slot doesn't, as empty slots are given the main
 * item.
 */
#include "game/equipment/MergeProgressUI.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/equipment/ItemDetailMergeScreen.h"
#include "game/equipment/MergeRules.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemObject.h"

#include <algorithm>

namespace game {

void MergeProgressUILeft::SetUpOnChooseItem(const ItemPtr& item) {
    const ItemPtr preview = MakeMergeResult(*item);
    ShowChoice(true);
    _links.resourceItem.Show(item);
    _links.afterMergeItem.Show(preview);
    // The handler holds the preview itself, not the cell, so the card shows this result whatever
    // the cell holds later.
    ListenAlone(_links.afterMergeItem.ItemButton().onClick, [&card = _links.itemDetailMergeScreen, preview] {
        PlayClick();
        card.Owner().SetActive(true);
        card.SetUpDetail(preview);
    });
    SetUpTextUpgrade(*item, *preview);
}

const ItemPtr& MergeProgressUILeft::MainItem() const {
    return _links.resourceItem.ItemInformation;
}

const ItemPtr& MergeProgressUILeft::GetAfterMergeInformation() const {
    return _links.afterMergeItem.ItemInformation;
}

void MergeProgressUILeft::SetUpTextUpgrade(const ItemInformation& ori, const ItemInformation& after) {
    _links.nameItemMerge.SetText(ori.NameItem);
    // The shown level is one above the stored one: a MaxLevelItem of 9 reads 10.
    _links.maxLevelOriText.SetText(std::to_string(ori.MaxLevelItem + 1));
    _links.maxLevelAfterText.SetText(std::to_string(after.MaxLevelItem + 1));
    _links.abilityOriText.SetText(text::General(ori.ItemProperty.BonusAbility.Value));
    _links.abilityAfterText.SetText(text::General(after.ItemProperty.BonusAbility.Value));
    _links.nameAbility.SetText(ori.ItemProperty.BonusAbility.Key == Ability::ATTACK ? "ATTACK" : "HEALTH");
}

void MergeProgressUILeft::ShowChoice(bool isChosen) {
    for (Object* object : {&_links.resourceItem.Owner(), &_links.afterMergeItem.Owner(), &_links.maxLevelHolder,
                           &_links.abilityHolder, &_links.nameItemMerge.Owner(), &_links.nameAbility.Owner()}) {
        object->SetActive(isChosen);
    }
    _links.instructionText.Owner().SetActive(!isChosen);
}

void MergeResourceItem::SetUiOnShowUp(const ItemPtr& item) {
    for (ItemObject* slot : _listItemObject) {
        slot->ItemInformation = item;
        slot->SetUiShowUpResourceItem();
    }
}

void MergeResourceItem::AddResourceMergeItem(const ItemPtr& copy) {
    // Fills the first free slot: with the states true, false the copy goes to position 1. A full
    // row ignores it.
    const auto free = std::find(_listState.begin(), _listState.end(), false);
    if (free == _listState.end()) {
        return;
    }
    *free = true;
    ItemObject& slot = *At(_listItemObject, free - _listState.begin());
    slot.SetDefaultUIState();
    slot.Show(copy);
}

void MergeResourceItem::MinusResourceMergeItem(const ItemPtr& copy) {
    for (std::size_t position = 0; position < _listState.size(); ++position) {
        ItemObject& slot = *At(_listItemObject, position);
        if (slot.ItemInformation == copy) {
            slot.SetUiShowUpResourceItem();
            // The other slots stay where they are, so the next copy fills this gap.
            _listState.at(position) = false;
            return;
        }
    }
    log::Error("out of range");
}

bool MergeResourceItem::CheckExistSlot() const {
    return std::find(_listState.begin(), _listState.end(), false) != _listState.end();
}

ItemList MergeResourceItem::Copies() const {
    ItemList copies;
    for (std::size_t position = 0; position < _listState.size(); ++position) {
        // An empty slot may still point to the main item, which must not be listed as a copy.
        if (_listState.at(position)) {
            copies.push_back(At(_listItemObject, position)->ItemInformation);
        }
    }
    return copies;
}

void MergeResourceItem::ResetListItemObject() {
    // The length is kept, since it has to match the number of slots.
    _listState.assign(_listState.size(), false);
    Owner().SetActive(false);
}

MergeResourceItem& MergeProgressUIRight::GetMergeResourceByType(TypeResourceMerge type) const {
    return type == TypeResourceMerge::One ? _links.oneSlotMergeResourceItem : _links.twoSlotMergeResourceItem;
}

void MergeProgressUIRight::ResetAllResourceMerge() {
    // Both rows are cleared, so it need not be known which one the last main item used.
    _links.oneSlotMergeResourceItem.ResetListItemObject();
    _links.twoSlotMergeResourceItem.ResetListItemObject();
}

} // namespace game
