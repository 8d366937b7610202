/*
 * Runs the popup of one item, where it can be upgraded, downgraded, put on or taken off.
 * `SetUpOnOpenPopup` comes first, as it sets the `_item` that the other steps read. An upgrade or
 * downgrade changes both the item and the resources, saves, and then calls `RedrawItem`, so that
 * the popup, the inventory grid and `ItemPlayerEquip` follow. Prices are looked up in tables by
 * the item's current level, so they have to be read before the level changes.
 */
#include "game/equipment/ItemDetailObject.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "game/core/Text.h"
#include "game/data/tables/ItemTables.h"
#include "game/equipment/DownGradePopupPanel.h"
#include "game/equipment/ItemPlayerEquip.h"
#include "game/equipment/UpgradeAbilityPopupManager.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemGrid.h"
#include "game/widgets/ItemObject.h"
#include "game/widgets/ItemSummary.h"
#include "game/widgets/ResourceElementMyBag.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {
namespace {

constexpr float kUpgradeLockSeconds = 1;
constexpr Color kShortColor = Color::Hex(0xFF3300);

// Each entry stands at the number of its `TypeItem`, so the order must follow that enum. `Shoes`
// appears twice because weapons borrow it.
TypeResource GetTypeResourceByTypeItem(TypeItem kind) {
    // Weapons have no recipe of their own.
    constexpr std::array kRecipes{TypeResource::Shoes, TypeResource::Necklace, TypeResource::Glove,
                                  TypeResource::Armor, TypeResource::Belt,     TypeResource::Shoes};
    return At(kRecipes, kind, "the item kinds");
}

float GetQuantityRecipeByType(TypeItem kind) {
    return ResourceManager::Instance().GetQuantityResourceByType(GetTypeResourceByTypeItem(kind));
}

const DataItemUpgradeCost& Costs() {
    return DataItemInitializer::Instance().DataItemUpgradeCost;
}

} // namespace

void ItemDetailObject::OnCreate() {
    Listen(_links.upgradeButton.onClick, [this] { OnUpgradeItem(); });
    Listen(_links.downGradeButton.onClick, [this] { OnOpenDownGradePanel(); });
    Listen(_links.equipButton.onClick, [this] {
        // The worn state picks the action: a worn item comes off, any other is put on. The item
        // objects are initialized after that change, and the popup closes either way.
        _item->IsWorn() ? OnUnEquipItemEvent() : OnEquipItemEvent();
        PlayerProfile::InitializeAllItemObject();
        Owner().SetActive(false);
    });
    // The battle goes on paying gold behind the popup.
    Listen(ResourceManager::Instance().onResourceAdded, [this] {
        // Until the popup has been opened there may be no `_item`, which `SetUpCost` reads.
        if (Owner().IsShown()) {
            SetUpCost();
        }
    });
}

// Lifts the upgrade lock, so that one left on when the popup was hidden does not carry over to the
// next item.
void ItemDetailObject::OnShow() {
    _enableUprgade = true;
    _links.animator.SetTrigger("Rest");
}

void ItemDetailObject::SetUpOnOpenPopup(const ItemObject& itemObject) {
    _item = itemObject.ItemInformation;
    Owner().SetActive(true);
    SetUpDetail();
    // A worn weapon cannot be taken off here, so its button is hidden. It stays for a weapon that
    // is not worn and for worn items of other kinds.
    _links.equipButton.Owner().SetActive(!(_item->TypeItem == TypeItem::Weapon && _item->IsWorn()));
}

void ItemDetailObject::ClosePopup() {
    PlayClick();
    Owner().SetActive(false);
}

void ItemDetailObject::SetUpDetail() {
    _links.summary.Show(_item);
    SetUpCost();
    _links.recipeImage.SetSprite(At(_links.listRecipe, _item->TypeItem));
    // At level 0 nothing has been paid, and `Refund` would look up index -1.
    _links.downGradeButton.Owner().SetActive(_item->LevelItem > 0);
    _links.elementUpgrade.SetActive(!IsAtMaxLevel());
    _links.notifyMaxLevel.SetActive(IsAtMaxLevel());
    _links.nameStateButton.SetText(Name(_item->ItemState));
}

// Kept apart from `SetUpDetail` so that incoming resources refresh only the price. Owning 3
// recipes where 5 are needed reads 3/5, with the 3 in `kShortColor`.
void ItemDetailObject::SetUpCost() {
    const Price cost = UpgradeCost();
    const float recipes = Owned().recipes;
    const std::string owned = text::General(recipes);
    _links.recipeUpgradeText.SetText((cost.recipes > recipes ? text::Colored(kShortColor, owned) : owned) + "/" +
                                     text::General(cost.recipes));
    _links.costUpgradeText.SetText(text::General(cost.gold));
    // On when an upgrade is impossible, whether for lack of resources or because the item is at
    // its top level.
    _links.stateUpgradeImage.SetActive(!CanPay() || IsAtMaxLevel());
}

// Every click that gets past the lock starts it again, even if nothing was upgraded. Clicks during
// the next second only play the click.
void ItemDetailObject::OnUpgradeItem() {
    PlayClick();
    if (!_enableUprgade) {
        return;
    }
    if (CanPay()) {
        log::Info("upgrade item");
        if (!IsAtMaxLevel()) {
            Upgrade();
        }
    }
    Start(CountDownEnableUpgrade());
}

// Cost and bonus are read before anything changes. For an item at level 4 this takes price entry 4
// and the bonus of level 5; after `UpgradeAbility` the same call would give the price of the
// following step.
void ItemDetailObject::Upgrade() {
    const Price cost = UpgradeCost();
    const int level = _item->LevelItem + 1;
    const float bonus = GetAbilityByLevel(level);
    // The first list is spent and the second is gained, so it is empty here. A downgrade fills
    // them the other way round.
    ResourceManager::Instance().ChangeResources(
        {{TypeResource::Gold, cost.gold}, {GetTypeResourceByTypeItem(_item->TypeItem), cost.recipes}}, {});
    _item->UpgradeAbility(static_cast<float>(level), bonus);
    RedrawItem();
    // Runs once the resources are spent and the item is raised, so that the check sees the new
    // amounts.
    UpgradeAbilityPopupManager::Instance().CheckAllEnalbeButton();
    PlayerProfile::Instance().SaveItemJsonFile();
    ReportMission(1, MissionId::EnhanceEquipment);
    _links.animator.SetTrigger("ShowUp");
}

Routine ItemDetailObject::CountDownEnableUpgrade() {
    _enableUprgade = false;
    co_await Seconds(kUpgradeLockSeconds);
    _enableUprgade = true;
}

void ItemDetailObject::OnOpenDownGradePanel() {
    PlayClick();
    // Only for display: `OnDowngradeItem` works the refund out again when the player confirms.
    const Price refund = Refund();
    _links.downGradePopupPanel.Owner().SetActive(true);
    _links.downGradePopupPanel.SetUpOnOpen(_item, refund.gold, refund.recipes, _links.recipeImage.GetSprite());
    ListenAlone(_links.downGradePopupPanel.DowngradeButton().onClick, [this] { OnDowngradeItem(); });
}

void ItemDetailObject::OnDowngradeItem() {
    PlayClick();
    // Must be read while the item still has its old level, since `Refund` looks the amounts up by
    // it.
    const Price refund = Refund();
    _item->DownGradeAbility(GetAbilityByLevel(0));
    // Ahead of the refund, so that a kill between the saves cannot pay it twice.
    PlayerProfile::Instance().SaveItemJsonFile();
    ResourceManager::Instance().ChangeResources(
        {}, {{TypeResource::Gold, refund.gold}, {GetTypeResourceByTypeItem(_item->TypeItem), refund.recipes}});
    RedrawItem();
    ShowRefund(refund);
    _links.downGradePopupPanel.Owner().SetActive(false);
    Owner().SetActive(false);
}

// Builds three tiles for the reward screen: the item, the gold and the recipes. It runs after the
// downgrade, so the cell shows the item as it is now, and the amounts have to be passed in because
// they can no longer be worked out from its level.
void ItemDetailObject::ShowRefund(Price refund) {
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    const auto tile = [&](const Sprite& icon, float quantity, TypeResource type) -> Object& {
        ResourceElementMyBag& element = Instantiate(_links.refundTile, Owner());
        element.SetUI(_links.backgroundRefundElementSprite, icon, quantity);
        element.SetMessageText(ResourceNote(type));
        return element.Owner();
    };
    ItemObject& cell = Instantiate(_links.refundCell, Owner());
    cell.Show(_item);
    reward.OnRefundAfterDownGrade(
        {cell.Owner(), tile(_links.iconGoldSprite, refund.gold, TypeResource::Gold),
         tile(_links.recipeImage.GetSprite(), refund.recipes, GetTypeResourceByTypeItem(_item->TypeItem))});
}

void ItemDetailObject::OnEquipItemEvent() {
    log::Info("Eqiup");
    PlayClick();
    ItemPlayerEquip::Instance().OnEquipItem(_item->TypeItem, _item);
}

void ItemDetailObject::OnUnEquipItemEvent() {
    log::Info("UnEquip Event");
    PlayClick();
    ItemPlayerEquip::Instance().OnUnEquipItem(_item->TypeItem);
}

// Call it after the item has changed, since the popup, the grid and `ItemPlayerEquip` are all
// updated from the item itself.
void ItemDetailObject::RedrawItem() {
    SetUpDetail();
    _links.inventoryGrid.Redraw(_item);
    ItemPlayerEquip::Instance().OnItemLevelChanged(*_item);
}

ItemDetailObject::Price ItemDetailObject::UpgradeCost() const {
    const int level = _item->LevelItem;
    // Entry 0 is the price of going from level 0 to 1, so an item at level 4 pays entry 4.
    return {At(Costs().ListItemUpgradeCost, level), At(Costs().ListItemUpgradeRecipe, level)};
}

ItemDetailObject::Price ItemDetailObject::Refund() const {
    // An item at level 5 last paid entry 4, so the refund is looked up at 4. The level must be at
    // least 1, which holds while the downgrade button is hidden at level 0.
    const int lastPaid = _item->LevelItem - 1;
    return {At(Costs().ListCostIncremental, lastPaid), At(Costs().ListRecipeIncremental, lastPaid)};
}

ItemDetailObject::Price ItemDetailObject::Owned() const {
    return {ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Gold),
            GetQuantityRecipeByType(_item->TypeItem)};
}

// Gold and recipes must both suffice, and an exact match is enough. The top level is not
// considered here, so callers also ask `IsAtMaxLevel`.
bool ItemDetailObject::CanPay() const {
    const Price cost = UpgradeCost();
    const Price owned = Owned();
    return owned.gold >= cost.gold && owned.recipes >= cost.recipes;
}

// The level is a parameter because callers want the bonus of a level the item does not have yet:
// the next one for an upgrade, 0 for a downgrade.
float ItemDetailObject::GetAbilityByLevel(int level) const {
    return ItemFactory::GetBonusAbilityInRankAndLevel(_item->TypeItem, _item->RankItem, level).Value;
}

} // namespace game
