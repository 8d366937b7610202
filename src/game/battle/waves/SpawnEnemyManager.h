#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

namespace game {

class MapSpawnEnemy;
class PlayerExpUI;
class PlayerLeveUpEffect;

/// Starts the battle and keeps the hero's level and experience. The waves' routines run on its object, so hiding that
/// stops them.
class SpawnEnemyManager : public Component, public SingleInstance<SpawnEnemyManager> {
public:
    struct Links {
        MapSpawnEnemy& mapSpawnEnemy;
        PlayerExpUI& playerExpUI;
        PlayerLeveUpEffect& playerLeveUpEffect;
    };
    explicit SpawnEnemyManager(Links links) : _links(links) {}

    /// Needs every table and the hero.
    void InitByData();

    /// For a soldier that has left the field. Like the next, it raises the level by one at most.
    void OnRewardExp(float expReward);
    /// For idle earnings and dungeons: no effect, no skill unlock and no mission progress.
    void OnRewardExpMeditate(float expReward);
    /// The hero's level, counted from 0, once `InitByData` has loaded it.
    int Level() const { return _indexExp; }
    /// Sends a kill's coins and experience orbs to the top bar.
    static void SpawnCoin(Vec2 position, float gold);
    void ClearAllEnemy() const;

private:
    void InitPlayerExp();
    /// Answers whether a level-up is due.
    bool AddExp(float exp);
    void LevelUp();
    void SetLevel(int level, float exp);
    bool IsAtLastLevel() const { return _indexExp + 1 >= std::ssize(_levelExp); }
    void ShowExp() const;
    void SavePlayerExp() const;

    Links _links;
    /// The hero's level, counted from 0.
    int _indexExp = 0;
    float _currentExp = 0;
    float _maxExp = 0;
    std::vector<float> _levelExp;
};

} // namespace game
