/*
 * Turns short descriptions of a player into the texts of save files, by filling the game's own
 * records and letting SaveJson write them.
 */
#include "support/Saves.h"

#include "game/data/saves/SaveJson.h"
#include "game/data/tables/ItemTables.h"

namespace support {

using namespace game;

std::string ProfileSave(const Profile& profile) {
    const float recipes = profile.recipes;
    return SaveJson<PlayerInformation>::Write(
        {.AttackStat = {profile.attackLevel, 3},
         .HealthStat = {profile.healthLevel, 20},
         .HealthRegenStat = {profile.regenLevel, 5},
         .PlayerResource = {profile.gold, profile.gems, recipes, recipes, recipes, recipes, recipes}});
}

// Row 3 gives an IdInformation of 3, but an IdType and an IdUnlockAbility of 4. A rank whose value
// is 2 gets a MaxLevel of one less than twice kLevelsPerRank. The level is written as given and is
// not held to that maximum.
ItemDataJson ItemRecord(const Item& item) {
    const int rank = static_cast<int>(item.rank);
    return {.IdInformation = item.row,
            .NameItem = "Item " + std::to_string(item.row),
            .IdType = item.row + 1,
            .IdSystem = 1,
            .IdUnlockAbility = item.row + 1,
            .ItemState = item.worn ? 1 : 0,
            .Rank = rank,
            .Level = item.level,
            .MaxLevel = rank * kLevelsPerRank - 1};
}

std::string InventorySave(const std::vector<Item>& items) {
    ListItemJson inventory;
    for (const Item& item : items) {
        inventory.List.push_back(ItemRecord(item));
    }
    return SaveJson<ListItemJson>::Write(inventory);
}

std::string ExpSave(int level, int exp) {
    return SaveJson<PlayerExp>::Write({.Level = level, .Exp = exp});
}

} // namespace support
