#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

#include <array>

namespace game {

class DownGradePopupPanel;
class ItemGrid;
class ItemObject;
class ItemSummary;
class ResourceElementMyBag;

/// The popup in which an owned item is worn, taken off, upgraded and downgraded. It holds on to the item and not to
/// the pressed cell, which a drop may give to another item while the popup is open.
class ItemDetailObject : public Component {
public:
    struct Links {
        ItemSummary& summary;
        /// Takes the triggers "ShowUp" and "Rest".
        Animator& animator;
        Image& recipeImage;
        Label& costUpgradeText;
        Label& recipeUpgradeText;
        Label& nameStateButton;
        Button& equipButton;
        Button& upgradeButton;
        Button& downGradeButton;
        /// Says that an upgrade is not possible.
        Object& stateUpgradeImage;
        Object& notifyMaxLevel;
        Object& elementUpgrade;
        ItemGrid& inventoryGrid;
        DownGradePopupPanel& downGradePopupPanel;
        /// By `TypeItem`.
        std::array<Sprite, 6> listRecipe;
        Sprite backgroundRefundElementSprite;
        Sprite iconGoldSprite;
        Template<ItemObject> refundCell;
        Template<ResourceElementMyBag> refundTile;
    };
    explicit ItemDetailObject(Links links) : _links(std::move(links)) {}

    /// Shows the popup with the cell's item.
    void SetUpOnOpenPopup(const ItemObject& itemObject);
    void ClosePopup();

private:
    struct Price {
        float gold;
        float recipes;
    };

    void OnCreate() override;
    void OnShow() override;
    void SetUpDetail();
    void SetUpCost();
    void OnUpgradeItem();
    void Upgrade();
    Routine CountDownEnableUpgrade();
    void OnOpenDownGradePanel();
    void OnDowngradeItem();
    void ShowRefund(Price refund);
    void OnEquipItemEvent();
    void OnUnEquipItemEvent();
    void RedrawItem();

    Price UpgradeCost() const;
    Price Refund() const;
    Price Owned() const;
    bool CanPay() const;
    bool IsAtMaxLevel() const { return _item->LevelItem >= _item->MaxLevelItem; }
    float GetAbilityByLevel(int level) const;

    Links _links;
    ItemPtr _item;
    bool _enableUprgade = true;
};

} // namespace game
