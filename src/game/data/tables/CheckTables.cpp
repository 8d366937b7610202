/*
 * Checks the loaded tables against each other and throws a `DataError` at the first value that
 * points nowhere or breaks a limit. `CheckTables` takes the battle and item tables from their
 * single instances, so both must have been read before it runs, while the drops are handed in.
 * `CheckRows` walks a table and gives each record a `Row`, which knows the table's name and the
 * row's number and puts them into the message.
 */
#include "game/data/tables/CheckTables.h"

#include "game/core/Enums.h"
#include "game/data/DataError.h"
#include "game/data/Limits.h"
#include "game/data/tables/BattleTables.h"
#include "game/data/tables/ItemTables.h"
#include "game/data/tables/TableReader.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

/// Some real cells are turned into an `int`, and have to fit one.
constexpr double kLargestNumber = std::numeric_limits<int>::max();

/// One row of a table, which can vouch for the values in it.
struct Row {
    // Not owned. The callers of `CheckRows` pass string literals.
    const char* table;
    int number;

    /// The game cuts the fraction off such a value before it uses it.
    void Refers(std::string_view what, double value, double first, double last) const {
        // The bounds apply to the whole part: with a range of 1 to 3, 3.9 passes as 3 and 0.9
        // fails as 0.
        if (std::trunc(value) < first || std::trunc(value) > last) {
            throw DataError(kDatabaseName, fmt::format("table {}, row {} refers to {} {}, which does not exist", table,
                                                       number, what, value));
        }
    }

    void Require(bool condition, std::string_view fault) const {
        if (!condition) {
            throw DataError(kDatabaseName, fmt::format("table {}, row {} {}", table, number, fault));
        }
    }
    /// Columns count from 1, as a person looking at the table would.
    void Require(bool condition, int column, std::string_view fault) const {
        // `fault` continues the sentence, as in "table ItemDrop, row 7, column 4 is below the
        // first item, in column 3".
        if (!condition) {
            throw DataError(kDatabaseName, fmt::format("table {}, row {}, column {} {}", table, number, column, fault));
        }
    }

    // `first` is the number that the target's first row goes by. Five rows accept 1 to 5 by
    // default, and 0 to 4 when `first` is 0. An empty target accepts nothing, because the last
    // number then falls below the first.
    template <class Target>
    void Refers(std::string_view what, double value, const std::vector<Target>& rows, int first = 1) const {
        Refers(what, value, first, static_cast<double>(rows.size()) + first - 1);
    }
};

template <class Record, class Check>
void CheckRows(const char* table, const std::vector<Record>& records, const Check& check) {
    int number = 0;
    for (const Record& record : records) {
        check(Row{table, ++number}, record);
    }
}

// Follows the chain from the map to its levels, their waves, the enemies in them and the rewards
// of those enemies, so that a battle can look up each step by row number.
void CheckBattle(const DataMapSpawnEnemyInitializer& tables) {
    const auto& enemies = tables.EnemyInformationData.ListEnemyInformationModelData;
    const auto& waves = tables.WaveSpawnEnemyData.ListWaveSpawnEnemyModelData;
    const auto& levels = tables.LevelSpawnEnemyData.ListLevelData;
    const auto& map = At(tables.MapSpawnEnemyData.ListMapData, 0);

    CheckRows("EnemyAbility", enemies, [&](Row row, const EnemyInformationModelData& enemy) {
        // The value is only compared, so a number that names no enemy type just skips the reward
        // check.
        const auto type = static_cast<TypeEnemy>(enemy.Type);
        // No other kind looks its reward up.
        if (type == TypeEnemy::BasicEnemy || type == TypeEnemy::EnemyRange) {
            row.Refers("reward", enemy.IndexReward, tables.RewardEnemyData.ListRewardEnemyModelData);
        }
    });
    CheckRows("WaveSpawnEnemy", waves,
              [&](Row row, const WaveSpawnEnemyModelData& wave) { row.Refers("enemy", wave.IDEnemy, enemies); });
    CheckRows("LevelSpawnEnemy", levels, [&](Row row, const std::vector<int>& level) {
        for (const int wave : level) {
            row.Refers("wave", wave, waves);
        }
    });
    // The map's empty slots were skipped, so its row numbers are no longer known.
    for (const int level : map) {
        RequireTable(level >= 1 && level <= std::ssize(levels), "MapSpawnEnemyInCommon",
                     fmt::format("refers to level {}, which does not exist", level));
    }
    // Also catches a table that has rows but whose slots are all 0, since those were dropped on
    // reading.
    RequireTable(!map.empty(), "MapSpawnEnemyInCommon", "names no level");
    RequireTable(!tables.PlayerExpToLevelUpData.ListExpRequire.empty(), "PlayerExpToLevelUp", "has no rows");
}

void CheckCatalogue(const DataItemInitializer& tables, const DataItemDrop& drops) {
    const auto& items = tables.DataItemInformation.ListItemInformationData;
    const auto& kinds = tables.DataSystemTypeItem.SystemTypeItem;
    const auto& unlockRows = tables.DataUnlockAbilityByRank.UnlockAbilityByRank;
    const auto& abilities = tables.DataAbilityTypeItem.AbilityTypeItem;

    RequireTable(!items.empty(), "ItemInformation", "has no rows");
    CheckRows("ItemInformation", items, [&](Row row, const ItemInformationData& item) {
        row.Refers("item type", item.IDType, kinds);
        row.Refers("unlock row", item.IDUnlockAbility, unlockRows);
        // Not a row number: it may be negative or zero, and only has to fit an `int`.
        row.Refers("system", item.System, -kLargestNumber, kLargestNumber);
    });
    CheckRows("SystemItemType", kinds, [](Row row, TablePair kind) {
        // Relies on `Boots` being the last value of `TypeItem`. A kind added after it is refused
        // until this bound moves.
        row.Refers("kind", kind.Key, 0, static_cast<int>(TypeItem::Boots));
        row.Refers("icon", kind.Value, 1, kLargestNumber);
    });
    CheckRows("UnlockAbilityByRank", unlockRows, [&](Row row, const std::vector<TablePair>& unlocks) {
        for (const TablePair unlock : unlocks) {
            row.Refers("rank", unlock.Key, 1, kRankCount);
            // Abilities are numbered from 0, unlike the other references here: ten rows accept 0
            // to 9.
            row.Refers("ability", unlock.Value, abilities, 0);
        }
    });
    CheckRows("AbilityTypeItem", abilities, [](Row row, TablePair ability) {
        // `BonusExp` has to stay the last value of `AbilityUnlock` for this bound to hold.
        row.Refers("ability kind", ability.Key, 0, static_cast<int>(AbilityUnlock::BonusExp));
    });
    CheckRows("ItemDrop", drops.ListItemDrop, [&](Row row, const ModelItemDropData& drop) {
        row.Refers("item", drop.StartIndex, items);
        row.Require(drop.EndIndex >= drop.StartIndex, 4, "is below the first item, in column 3");
        // The end is exclusive, so the last item to look for is `EndIndex - 1`. A range of 3 to 6
        // drops items 3, 4 and 5, and with 50 items an end of 51 is allowed. Equal ends drop
        // nothing and skip the check, which would otherwise refuse 1 to 1 for naming item 0.
        if (drop.EndIndex != drop.StartIndex) {
            row.Refers("item", drop.EndIndex - 1.0, items);
        }
        row.Refers("rank", drop.Rank, 1, kRankCount);
    });
}

// Makes sure that the level tables are long enough for the highest level of every rank, and that
// the summed upgrade costs stay within `kLargestAmount`.
void CheckItemLevels(DataItemInitializer& tables) {
    for (const DataEquipmentAbility* bonuses : tables.EquipmentAbilities()) {
        for (int rank = 1; rank <= kRankCount; ++rank) {
            // Higher ranks reach higher levels: rank 1 needs `kLevelsPerRank` rows, rank 3 three
            // times as many. The lists are indexed from 0, hence `rank - 1`.
            RequireTable(std::ssize(At(bonuses->ListAbilityByRank, rank - 1)) >= std::ptrdiff_t{rank} * kLevelsPerRank,
                         bonuses->table, fmt::format("has too few levels for rank {}", rank));
        }
    }
    constexpr int kLevels = kRankCount * kLevelsPerRank;
    const DataItemUpgradeCost& costs = tables.DataItemUpgradeCost;
    RequireTable(std::ssize(costs.ListItemUpgradeCost) >= kLevels, "ItemUpgradeCost",
                 fmt::format("has fewer than {} rows", kLevels));
    // A downgrade pays back all that the levels below cost.
    CheckRows("ItemUpgradeCost", costs.ListCostIncremental, [](Row row, float sum) {
        row.Require(sum <= kLargestAmount, 2, fmt::format("brings the sum of the costs above {}", kLargestAmount));
    });
    CheckRows("ItemUpgradeCost", costs.ListRecipeIncremental, [](Row row, float sum) {
        row.Require(sum <= kLargestAmount, 3, fmt::format("brings the sum of the costs above {}", kLargestAmount));
    });
}

} // namespace

void CheckTables(const DataItemDrop& drops) {
    CheckBattle(DataMapSpawnEnemyInitializer::Instance());
    CheckCatalogue(DataItemInitializer::Instance(), drops);
    CheckItemLevels(DataItemInitializer::Instance());
}

} // namespace game
