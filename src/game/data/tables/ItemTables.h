#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

#include <array>
#include <string>
#include <vector>

// The tables of the equipment. A reference to another table is a row number counted from 1, unless it says otherwise.
// NOLINTBEGIN(readability-identifier-naming)
namespace game {

inline constexpr int kRankCount = 15;
/// An item of rank r has r times this many levels.
inline constexpr int kLevelsPerRank = 10;

struct TablePair {
    float Key = 0;
    float Value = 0;
};

struct ItemInformationData {
    std::string NameItem;
    float IDType = 0;
    float System = 0;
    float IDUnlockAbility = 0;
};

struct DataAbilityTypeItem {
    /// An `AbilityUnlock` and its amount.
    std::vector<TablePair> AbilityTypeItem;
    void GetDataFromTable(const std::string& connectionString);
};

struct DataSystemTypeItem {
    /// A `TypeItem` and the number of its icon, counted from 1.
    std::vector<TablePair> SystemTypeItem;
    void GetDataFromTable(const std::string& connectionString);
};

struct DataUnlockAbilityByRank {
    /// For each row, pairs of a `RankItem` and a position in `AbilityTypeItem`, counted from 0.
    std::vector<std::vector<TablePair>> UnlockAbilityByRank;
    void GetDataFromTable(const std::string& connectionString);
};

struct DataItemInformation {
    std::vector<ItemInformationData> ListItemInformationData;
    void GetDataFromTable(const std::string& connectionString);
};

/// The bonuses of one kind of item.
struct DataEquipmentAbility {
    const char* table;
    /// Entry L of list r - 1 is the bonus at rank r and level L.
    std::vector<std::vector<float>> ListAbilityByRank{};
    void GetDataFromTable(const std::string& connectionString);
};

struct DataItemUpgradeCost {
    /// Entry L is the price of going from level L to the next.
    std::vector<float> ListItemUpgradeCost;
    std::vector<float> ListItemUpgradeRecipe;
    /// Entry L is the sum of the prices 0 to L.
    std::vector<float> ListCostIncremental;
    std::vector<float> ListRecipeIncremental;
    void GetDataFromTable(const std::string& connectionString);
};

/// Holds the eleven item tables. Reading them again replaces them, so keep no reference into one during start-up.
class DataItemInitializer : public Component, public SingleInstance<DataItemInitializer> {
public:
    void InitDataOnStart(const std::string& connectString);

    game::DataAbilityTypeItem DataAbilityTypeItem;
    game::DataSystemTypeItem DataSystemTypeItem;
    game::DataUnlockAbilityByRank DataUnlockAbilityByRank;
    game::DataItemInformation DataItemInformation;
    DataEquipmentAbility DataWeaponAbility{"WeaponEquipmentAbility"};
    DataEquipmentAbility DataNecklaceAbility{"NecklaceEquipmentAbility"};
    DataEquipmentAbility DataShoesAbility{"ShoesEquipmentAbility"};
    DataEquipmentAbility DataArmorAbility{"ArmorEquipmentAbility"};
    DataEquipmentAbility DataBeltAbility{"BeltEquipmentAbility"};
    DataEquipmentAbility DataGloveAbility{"GloveEquipmentAbility"};
    game::DataItemUpgradeCost DataItemUpgradeCost;

    auto EquipmentAbilities() {
        return std::array{&DataWeaponAbility, &DataNecklaceAbility, &DataShoesAbility,
                          &DataArmorAbility,  &DataBeltAbility,     &DataGloveAbility};
    }
};

} // namespace game
// NOLINTEND(readability-identifier-naming)
