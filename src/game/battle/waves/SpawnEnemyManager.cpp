/*
 * Loads the hero's level and experience, adds rewards to them, and after a reward redraws the bar
 * and saves. Both kinds of reward go through AddExp, which says whether a level is due, and
 * LevelUp, which carries the surplus over. InitByData has to run first, because the level table it
 * copies is what the other steps measure against.
 */
#include "game/battle/waves/SpawnEnemyManager.h"

#include "game/battle/hero/SkillVisualController.h"
#include "game/battle/waves/ItemDropManager.h"
#include "game/battle/waves/MapSpawnEnemy.h"
#include "game/battle/waves/PlayerExpUI.h"
#include "game/battle/waves/PlayerLeveUpEffect.h"
#include "game/core/MissionCounter.h"
#include "game/data/saves/SaveStore.h"
#include "game/data/tables/TableReader.h"
#include "game/widgets/GoldDropSpawner.h"

#include <algorithm>
#include <limits>

namespace game {

void SpawnEnemyManager::InitByData() {
    // Comes first: InitPlayerExp checks the saved level against this table, and SetLevel reads
    // from it.
    _levelExp = DataMapSpawnEnemyInitializer::Instance().PlayerExpToLevelUpData.ListExpRequire;
    // A save that is refused must not leave a battle running behind the failure screen.
    InitPlayerExp();
    _links.mapSpawnEnemy.InitOnStart(0);
}

void SpawnEnemyManager::InitPlayerExp() {
    const PlayerExp saved = SaveStore::Instance().LoadOrCreate(TypeJsonData::PlayerExp, [] { return PlayerExp(); });
    SaveStore::Require(saved.Level >= 0, TypeJsonData::PlayerExp, fmt::format("the hero has level {}", saved.Level));
    SaveStore::Require(saved.Exp >= 0, TypeJsonData::PlayerExp, fmt::format("the hero has {} experience", saved.Exp));
    // Another table might lower the hero, and the next save would keep the loss.
    SaveStore::Require(saved.Level < std::ssize(_levelExp), TypeJsonData::PlayerExp,
                       fmt::format("the hero has level {}, beyond the {} levels of table PlayerExpToLevelUp in {}",
                                   saved.Level, _levelExp.size(), kDatabaseName));
    SetLevel(saved.Level, static_cast<float>(saved.Exp));
    ShowExp();
    SkillVisualController::Instance().LockAllSkillOnStart();
    SkillVisualController::Instance().ActivateSkillByLevel(_indexExp);
}

void SpawnEnemyManager::OnRewardExp(float expReward) {
    if (AddExp(expReward)) {
        _links.playerLeveUpEffect.Owner().SetActive(true);
        _links.playerLeveUpEffect.SetUp();
        // Has to precede the unlock below, which goes by the new level.
        LevelUp();
        SkillVisualController::Instance().ActivateSkillByLevel(_indexExp);
    }
    ShowExp();
    SavePlayerExp();
    if (Owner().IsShown()) {
        ReportMission(1, MissionId::DefeatEnemies);
    }
}

void SpawnEnemyManager::OnRewardExpMeditate(float expReward) {
    if (AddExp(expReward)) {
        LevelUp();
    }
    ShowExp();
    SavePlayerExp();
}

void SpawnEnemyManager::SpawnCoin(Vec2 position, float gold) {
    GoldDropSpawner::Instance().SpawnGoldDrop(position, gold);
    GoldDropSpawner::Instance().SpawnExp(position);
}

void SpawnEnemyManager::ClearAllEnemy() const {
    _links.mapSpawnEnemy.ClearAllEnemy();
}

bool SpawnEnemyManager::AddExp(float exp) {
    // At the last level a reward is dropped, so no further level-up can come due.
    if (IsAtLastLevel()) {
        return false;
    }
    _currentExp += exp;
    return _currentExp >= _maxExp;
}

void SpawnEnemyManager::LevelUp() {
    ItemDropManager::Instance().CheckExistDropLevel(_links.mapSpawnEnemy.Index() - 1);
    // The surplus carries over: 130 experience against a need of 100 leaves 30. Should the next
    // level need only 20, it waits for the next reward, since neither caller repeats the step.
    SetLevel(_indexExp + 1, _currentExp - _maxExp);
}

void SpawnEnemyManager::SetLevel(int level, float exp) {
    _maxExp = At(_levelExp, level, "the hero's levels");
    // Set before the next line, because IsAtLastLevel reads it. At the last level the bar is full,
    // whatever experience was passed in.
    _indexExp = level;
    _currentExp = IsAtLastLevel() ? _maxExp : exp;
}

void SpawnEnemyManager::ShowExp() const {
    _links.playerExpUI.SetUp(static_cast<float>(_indexExp + 1), _currentExp, _maxExp);
}

void SpawnEnemyManager::SavePlayerExp() const {
    // Brings the value into the range of an int before the cast, which then drops the fraction:
    // 12.7 is saved as 12.
    const double exp = std::clamp<double>(_currentExp, 0, std::numeric_limits<int>::max());
    SaveStore::Instance().SaveDataJsonFileByType(PlayerExp{.Level = _indexExp, .Exp = static_cast<int>(exp)},
                                                 TypeJsonData::PlayerExp);
}

} // namespace game
