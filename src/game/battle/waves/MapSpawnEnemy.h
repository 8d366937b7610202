#pragma once

#include "game/battle/waves/CircleFormationSpawnEnemy.h"
#include "game/battle/waves/LevelEnemySpawn.h"

namespace game {

class NoticeNewWaveEnemy;
class ProgressSpawnEnemy;

/// Plays the levels of a map one after the other, each after a notice and a pause, and starts over after the last.
class MapSpawnEnemy : public Component {
public:
    struct Links {
        EnemySpawners spawners;
        /// The hero, whom every wave surrounds.
        const Object& target;
        ProgressSpawnEnemy& progressSpawnEnemy;
        NoticeNewWaveEnemy& noticeNewWaveEnemy;
    };
    explicit MapSpawnEnemy(Links links);

    void InitOnStart(int indexMap);
    /// Holds the waves and opens the next level.
    void OnNextLevel();
    /// The level and the wave stay where they are.
    void ClearAllEnemy() const;

    bool IsNextLevel() const { return _isNextLevel; }
    /// The level being played, counted from 1; 0 while the very first one opens.
    int Index() const { return _index; }

private:
    void OnFrame() override;
    Routine SpawnAtStart();
    void SetNoticeInfo() const;
    void SpawnLevelEnemy();
    /// Puts the map's progress bar at the first level.
    void InitPlayerExpUI() const;
    /// Counted from 0.
    int NextPosition() const { return _index < std::ssize(_listLevelInMap) ? _index : 0; }

    Links _links;
    CircleFormationSpawnEnemy _circleFormationSpawnEnemy;
    std::optional<LevelEnemySpawn> _levelEnemySpawn;
    std::vector<int> _listLevelInMap;
    bool _isNextLevel = false;
    int _index = 0;
};

} // namespace game
