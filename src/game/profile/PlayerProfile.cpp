/*
 * Loads the player's abilities and inventory, checks them, and writes them back after changes. The
 * currencies are handed to ResourceManager on load and fetched from it again for each save, since
 * one record holds both. A change to the inventory ends in Refresh, which sorts, marks the grid
 * and saves. Removals go through ExchangeItems, which builds the new list aside and puts it in
 * place only when all the removed items were found.
 */
#include "game/profile/PlayerProfile.h"

#include "game/core/InventoryView.h"
#include "game/core/Text.h"
#include "game/data/Limits.h"
#include "game/data/saves/SaveStore.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/ResourceManager.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace game {
namespace {

constexpr float kBaseAttack = 10;
constexpr float kBaseDefense = 100;
constexpr float kBaseHealth = 400;
constexpr float kElementStrength = 10;

PlayerInformation NewPlayer() {
    return {.AttackStat = {.Bonus = 3},
            .HealthStat = {.Bonus = 20},
            .HealthRegenStat = {.Bonus = 5},
            .PlayerResource = {.Ruby = 60, .Necklace = 20, .Glove = 20, .Belt = 20, .Armor = 20, .Shoes = 20}};
}

ListItemJson NewInventory() {
    // The stick starts out worn: `Unequip` is the state that IsWorn tests for. Levels count from
    // 0, so a MaxLevel of 9 is shown as 10.
    return {{{.IdInformation = 25,
              .NameItem = "Stick",
              .IdType = 26,
              .IdSystem = 1,
              .IdUnlockAbility = 26,
              .ItemState = static_cast<int>(ItemState::Unequip),
              .Rank = static_cast<int>(RankItem::Normal),
              .Level = 0,
              .MaxLevel = 9}}};
}

// Requires level and bonus to lie between 0 and kLargestStat before the level is used to look up a
// price. A level with no next one gets a Cost of 0, so Cost alone does not tell that the ability
// can be raised.
PropertyUpgradeElement CreateProperty(Ability ability, const PlayerStats& stats) {
    SaveStore::Require(stats.Level >= 0 && stats.Level <= kLargestStat, TypeJsonData::PlayerInformation,
                       fmt::format("an ability has level {}", stats.Level));
    SaveStore::Require(stats.Bonus >= 0 && stats.Bonus <= kLargestStat, TypeJsonData::PlayerInformation,
                       fmt::format("an ability has the bonus {}", stats.Bonus));
    log::Info("levelCost {}: {}", ability == Ability::ATTACK ? "Atk" : "Def", text::General(stats.Level));
    return {
        .Cost = NextAbilityCost(ability, stats.Level).value_or(0), .BonusAbility = stats.Bonus, .Level = stats.Level};
}

// Attack adds its bonus for each level to the base: a bonus of 3 at level 4 gives 10 + 3 * 4 = 22.
// Regeneration has no base, so at level 0 it is 0.
ElementalAttributes CreateAttriButesPropertyPlayer(const PlayerStats& attack, const PlayerStats& regen) {
    const auto element = [](AttributeType type) { return Attribute{type, kElementStrength, kElementStrength}; };
    return {.Metal = element(AttributeType::Metal),
            .Wood = element(AttributeType::Wood),
            .Water = element(AttributeType::Water),
            .Fire = element(AttributeType::Fire),
            .Earth = element(AttributeType::Earth),
            .Physic = Physic(kBaseAttack + attack.Bonus * attack.Level, kBaseDefense),
            .Health = Health(kBaseHealth),
            .HealthRegen = HealthRegen(regen.Bonus * regen.Level)};
}

// The sort is stable, so ranks 1, 3, 3 become 3, 3, 1 with the two 3s in their former order. The
// comparison must stay a strict `>`, because `>=` would break what std::stable_sort requires. It
// dereferences the items, so none may be null.
template <class Key>
void SortFalling(ItemList& items, Key ItemInformation::*key) {
    std::stable_sort(items.begin(), items.end(),
                     [key](const ItemPtr& a, const ItemPtr& b) { return (*a).*key > (*b).*key; });
}

} // namespace

void PlayerProfile::LoadPlayerInformation() {
    SaveStore& store = SaveStore::Instance();
    const bool isNew = !store.CheckExistFile(TypeJsonData::PlayerInformation);
    const PlayerInformation saved =
        isNew ? NewPlayer() : store.LoadDataJsonFileByType<PlayerInformation>(TypeJsonData::PlayerInformation);
    ResourceManager::Instance().InitResource(saved.PlayerResource);
    CreatePlayerStats(saved.AttackStat, saved.HealthStat, saved.HealthRegenStat);
    // A new player's profile is saved once it is in use.
    if (isNew) {
        store.SaveDataJsonFileByType(saved, TypeJsonData::PlayerInformation);
    }
}

// Assigns into the existing map entries and attributes instead of replacing the containers, which
// keeps references to them valid.
void PlayerProfile::CreatePlayerStats(const PlayerStats& attack, const PlayerStats& health, const PlayerStats& regen) {
    AbilityProperties[Ability::ATTACK] = CreateProperty(Ability::ATTACK, attack);
    AbilityProperties[Ability::HEALTH] = CreateProperty(Ability::HEALTH, health);
    AbilityProperties[Ability::REGEN] = CreateProperty(Ability::REGEN, regen);
    ElementalAttributes = CreateAttriButesPropertyPlayer(attack, regen);
}

// CreatePlayerStats must have run first, because `at` throws for an ability that is not in the
// map. ResourceManager also calls this after each change of a currency.
void PlayerProfile::SavePlayerInformation() const {
    const auto stats = [this](Ability ability) {
        const PropertyUpgradeElement& element = AbilityProperties.at(ability);
        return PlayerStats{.Level = element.Level, .Bonus = element.BonusAbility};
    };
    SaveStore::Instance().SaveDataJsonFileByType(PlayerInformation{stats(Ability::ATTACK), stats(Ability::HEALTH),
                                                                   stats(Ability::REGEN),
                                                                   ResourceManager::Instance().Amounts()},
                                                 TypeJsonData::PlayerInformation);
}

void PlayerProfile::LoadInventory() {
    bool existed = true;
    // `existed` turns false only if the callback makes the starting inventory, and it decides
    // nothing but the log line below.
    const ListItemJson saved = SaveStore::Instance().LoadOrCreate(TypeJsonData::Item, [&existed] {
        existed = false;
        return NewInventory();
    });
    SaveStore::Blame(TypeJsonData::Item, [&] {
        for (const ItemDataJson& record : saved.List) {
            if (existed) {
                log::Info("init Exist");
            }
            _listItemInformation.push_back(ItemFactory::Instance().InitItemInformationFromJsonData(record));
        }
    });
    // The hero has one place for each kind, so a second worn item would be shown nowhere.
    std::set<TypeItem> wornKinds;
    for (const ItemPtr& item : _listItemInformation) {
        // For an item that is not worn the left side is already true, so its kind is not inserted.
        // One worn and one spare item of a kind pass; a second worn one fails, because `insert`
        // then reports false.
        SaveStore::Require(!item->IsWorn() || wornKinds.insert(item->TypeItem).second, TypeJsonData::Item,
                           fmt::format("it has more than one worn item of the kind {}", Name(item->TypeItem)));
    }
    // Sorts directly instead of through Refresh, so this step neither marks the grid nor writes
    // the file.
    SortListItemInformationByRank();
}

// Writes the items in display order. The next load reads them in that order and sorts stably by
// rank, so it also settles the order of equal ranks.
void PlayerProfile::SaveItemJsonFile() const {
    ListItemJson saved;
    saved.List.reserve(_listItemInformation.size());
    for (const ItemPtr& item : _listItemInformation) {
        saved.List.push_back(ItemFactory::ToJsonData(*item));
    }
    SaveStore::Instance().SaveDataJsonFileByType(saved, TypeJsonData::Item);
}

// Each call sorts and saves. For several items, AddListItemInformationToList does so once.
void PlayerProfile::AddItemInformationToList(ItemPtr item) {
    _listItemInformation.push_back(std::move(item));
    Refresh();
}

void PlayerProfile::AddListItemInformationToList(const ItemList& items) {
    ExchangeItems({}, items);
}

// The answer of ExchangeItems is dropped: an item that is not in the inventory leaves only a log
// entry, with no sort and no save.
void PlayerProfile::RemoveInformationFromList(const ItemPtr& item) {
    ExchangeItems({item}, {});
}

// Matches items by pointer, so another item with equal fields does not count. Copies are counted
// too: removing {A, A} from {A, B} lowers A's count from 2 to 1, the map is not empty, and the
// call fails.
bool PlayerProfile::ExchangeItems(const ItemList& removed, const ItemList& added) {
    std::unordered_map<const ItemInformation*, int> toRemove;
    for (const ItemPtr& item : removed) {
        ++toRemove[item.get()];
    }
    ItemList next;
    next.reserve(_listItemInformation.size() + added.size());
    for (const ItemPtr& item : _listItemInformation) {
        const auto match = toRemove.find(item.get());
        if (match == toRemove.end()) {
            next.push_back(item);
        } else if (--match->second == 0) {
            // Erasing a finished count keeps any later entry of the same item, and lets an empty
            // map mean that everything was found.
            toRemove.erase(match);
        }
    }
    if (!toRemove.empty()) {
        log::Error("No itemInformationExist");
        return false;
    }

    for (std::size_t count = 0; count < removed.size(); ++count) {
        log::Info("Remove Item Information");
    }
    for (const ItemPtr& item : added) {
        log::Info("Add List item information");
        next.push_back(item);
    }
    // Replaced only after `removed` and `added` have been read, so a caller may pass the
    // inventory's own list as either.
    _listItemInformation = std::move(next);
    Refresh();
    return true;
}

// The sort comes before the save so that the file gets the new order.
void PlayerProfile::Refresh() {
    (this->*_sort)();
    InitializeAllItemObject();
    SaveItemJsonFile();
}

// Does not save, so the file keeps the old order until the next change of the inventory.
void PlayerProfile::SortBy(Sort sort) {
    _sort = sort;
    (this->*_sort)();
    InitializeAllItemObject();
}

void PlayerProfile::InitializeAllItemObject() {
    // Before an inventory view exists there is nothing to mark, and a change is still sorted and
    // saved.
    if (InventoryView::HasInstance()) {
        InventoryView::Instance().MarkChanged();
    }
}

// Rank comes before index here, while the factory takes the index first.
ItemPtr PlayerProfile::SpawnItemInformation(RankItem rankItem, int index, int level, ItemState itemState) {
    return ItemFactory::Instance().InitItemInformation(index, rankItem, level, itemState);
}

// The result is a new list in display order, but its items are shared with the inventory, so
// changing one changes it in both.
ItemList PlayerProfile::GetAllUnEquipItem() const {
    ItemList worn;
    for (const ItemPtr& item : _listItemInformation) {
        log::Info("loop");
        if (item->IsWorn()) {
            worn.push_back(item);
        }
    }
    log::Info("list count: {}", worn.size());
    return worn;
}

void PlayerProfile::SortListItemInformationByRank() {
    SortFalling(_listItemInformation, &ItemInformation::RankItem);
}

void PlayerProfile::SortListItemInformationByLevel() {
    SortFalling(_listItemInformation, &ItemInformation::LevelItem);
}

// Kinds with the higher enum value come first. Within a kind the previous order stays, so sorting
// by rank and then by type leaves each kind sorted by rank.
void PlayerProfile::SortListItemInformationByType() {
    SortFalling(_listItemInformation, &ItemInformation::TypeItem);
}

} // namespace game
