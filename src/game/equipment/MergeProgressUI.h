#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

// The two halves of the merge panel.
namespace game {

class ItemDetailMergeScreen;
class ItemObject;

/// The main item, the preview of its result, and what improves from one to the other.
class MergeProgressUILeft : public Component {
public:
    struct Links {
        ItemObject& resourceItem;
        ItemObject& afterMergeItem;
        Label& maxLevelOriText;
        Label& maxLevelAfterText;
        Label& abilityOriText;
        Label& abilityAfterText;
        Label& nameAbility;
        Label& nameItemMerge;
        Label& instructionText;
        Object& maxLevelHolder;
        Object& abilityHolder;
        ItemDetailMergeScreen& itemDetailMergeScreen;
    };
    explicit MergeProgressUILeft(Links links) : _links(links) {}

    void SetUpOnChooseItem(const ItemPtr& item);
    void ResetAllItemObject() { ShowChoice(false); }
    const ItemPtr& MainItem() const;
    const ItemPtr& GetAfterMergeInformation() const;

private:
    void SetUpTextUpgrade(const ItemInformation& ori, const ItemInformation& after);
    void ShowChoice(bool isChosen);

    Links _links;
};

enum class TypeResourceMerge { One, Two };

/// A row of one or two slots for the copies that a merge uses up.
class MergeResourceItem : public Component {
public:
    explicit MergeResourceItem(std::vector<ItemObject*> listItemObject)
        : _listItemObject(std::move(listItemObject)), _listState(_listItemObject.size()) {}

    /// Every slot shows the main item greyed, as a hint of what belongs there.
    void SetUiOnShowUp(const ItemPtr& item);
    /// Does nothing without a free slot.
    void AddResourceMergeItem(const ItemPtr& copy);
    void MinusResourceMergeItem(const ItemPtr& copy);
    bool CheckExistSlot() const;
    /// The chosen copies.
    ItemList Copies() const;
    /// Frees every slot and hides the row.
    void ResetListItemObject();

private:
    std::vector<ItemObject*> _listItemObject;
    /// Whether each slot holds a copy. A free slot still has an item for its picture.
    std::vector<bool> _listState;
};

/// The two rows of slots, of which a merge uses one.
class MergeProgressUIRight : public Component {
public:
    struct Links {
        MergeResourceItem& oneSlotMergeResourceItem;
        MergeResourceItem& twoSlotMergeResourceItem;
    };
    explicit MergeProgressUIRight(Links links) : _links(links) {}

    MergeResourceItem& GetMergeResourceByType(TypeResourceMerge type) const;
    void ResetAllResourceMerge();

private:
    Links _links;
};

} // namespace game
