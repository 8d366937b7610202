#pragma once

#include "game/core/Enums.h"
#include "game/data/saves/SaveRecords.h"

#include <string>
#include <vector>

// The texts of save files, for setting a test up before it launches:
// `WriteSave(kProfileFile, ProfileSave({.gold = 500, .attackLevel = 40}))`.
namespace support {

inline constexpr const char* kProfileFile = "player-information.json";
inline constexpr const char* kInventoryFile = "inventory.json";
inline constexpr const char* kExpFile = "player-exp.json";

/// Rows of the item table. Rows 0 to 24 go round the six kinds, starting with a weapon.
inline constexpr int kStickRow = 25;

/// The defaults are those of a new player.
struct Profile {
    float gold = 0;
    float gems = 60;
    /// Of each of the five.
    float recipes = 20;
    float attackLevel = 0;
    float healthLevel = 0;
    float regenLevel = 0;
};

struct Item {
    int row = 0;
    game::RankItem rank = game::RankItem::Normal;
    int level = 0;
    bool worn = false;
};

std::string ProfileSave(const Profile& profile);
/// The items are named "Item <row>", which the game ignores for the name in its catalogue.
std::string InventorySave(const std::vector<Item>& items);
game::ItemDataJson ItemRecord(const Item& item);
/// `level` is as the file holds it.
std::string ExpSave(int level, int exp = 0);

} // namespace support
