#pragma once

#include <string>
#include <vector>

// The records of the save files. A member's name is its JSON key, so renaming one loses the players' progress.
// Enums are kept as the integers that the file holds: whoever loads a record checks their range.
// NOLINTBEGIN(readability-identifier-naming)
namespace game {

struct ItemDataJson {
    /// Counts from 0, while `IdType` and `IdUnlockAbility` count from 1.
    int IdInformation = 0;
    std::string NameItem{};
    int IdType = 0;
    int IdSystem = 0;
    int IdUnlockAbility = 0;
    int ItemState = 0;
    int Rank = 0;
    int Level = 0;
    int MaxLevel = 0;
};

struct ListItemJson {
    std::vector<ItemDataJson> List;
};

struct ListDailyItemJson {
    std::vector<ItemDataJson> ListItem;
    /// For each offer, whether it was bought.
    std::vector<bool> ListState;
};

struct PlayerStats {
    float Level = 0;
    float Bonus = 0;
};

/// `Belt` comes before `Armor` here, unlike in `TypeResource`.
struct PlayerResource {
    float Gold = 0;
    float Ruby = 0;
    float Necklace = 0;
    float Glove = 0;
    float Belt = 0;
    float Armor = 0;
    float Shoes = 0;
};

struct PlayerInformation {
    PlayerStats AttackStat;
    PlayerStats HealthStat;
    PlayerStats HealthRegenStat;
    game::PlayerResource PlayerResource;
};

struct BookDataJson {
    /// The book grid, row by row.
    std::vector<std::vector<int>> ListState;
};

struct PersonalInformation {
    std::string Name;
};

struct PlayerExp {
    int Level = 0;
    int Exp = 0;
};

struct DailyRewardGemsJson {
    /// Whether today's free gems were taken.
    bool isCheck = false;
};

struct TutorialProgressData {
    /// Always false.
    bool isCheck = false;
    bool IsComplete = false;
    int CurrentStepTutorial = 0;
};

struct MissionItemJson {
    int _id = 0;
    std::string _name{};
    int _count = 0;
    int _target = 0;
    /// 0 in progress, 1 claimable, 2 claimed.
    int _state = 0;
    int _missionType = 0;
};

struct ListMissionItemJson {
    std::vector<MissionItemJson> _listItemJson;
};

struct MissionProgressBar {
    /// The number of claimed missions.
    int _count = 0;
};

struct MissionChestJson {
    int _target = 0;
    /// 1 once opened.
    int _check = 0;
};

struct ListMissionChestJson {
    std::vector<MissionChestJson> _listChestJson;
};

/// The daily or the weekly missions. The two files differ only in the keys of these three members.
struct MissionJson {
    ListMissionItemJson missions;
    MissionProgressBar progressBar;
    ListMissionChestJson chests;
};
struct DailyMissionJson : MissionJson {};
struct WeeklyMissionJson : MissionJson {};

struct HeroProperty {
    int IDHero = 0;
    int IsChoose = 0;
    int UnLockHero = 0;
    int Count = 0;
    int Target = 0;
    int ImgHero = 0;
    float Money = 0;
};

struct ListHeroProperties {
    std::vector<HeroProperty> _heroProperties;
};

struct TalentProperty {
    float BonusStat = 0;
    float RequiredCost = 0;
    float Level = 0;
    std::string Name{};
    int Id = 0;
    /// A `TalentStatus`.
    int Type = 0;
    int TalentType = 0;
};

struct ListTalentProperties {
    std::vector<TalentProperty> _talentProperty;
};

struct ListTalentSystem {
    std::vector<ListTalentProperties> _talentSystem;
    /// The upgrades made in each tree.
    std::vector<int> _count;
};

struct ListStartPack {
    /// For each pack, whether it was taken.
    std::vector<bool> _startPack;
};

struct ListCountGachaItem {
    std::vector<int> _listGacha;
};

struct TimeTrackerMeditate {
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    /// The quick earnings left today.
    int _count = 0;
};

struct ListDiscountJson {
    std::vector<int> _listDiscount;
    std::vector<float> _listDiscountPercent;
};

struct DungeonLevelItemProperty {
    int Id = 0;
    int State = 0;
    int IsUnlock = 0;
};

struct ListDungeonLevelItem {
    std::vector<DungeonLevelItemProperty> Property;
};

struct ListDungeonLevelItemProperty {
    std::vector<ListDungeonLevelItem> _listDungeonLevel;
};

} // namespace game
// NOLINTEND(readability-identifier-naming)
