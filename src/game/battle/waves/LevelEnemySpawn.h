#pragma once

#include "game/data/tables/BattleTables.h"

namespace game {

class CircleFormationSpawnEnemy;
class MapSpawnEnemy;

/// Walks the waves of the level being played, and holds them back where the tutorial has something to show.
class LevelEnemySpawn {
public:
    using Waves = std::vector<WaveSpawnEnemyModelData>;

    LevelEnemySpawn(MapSpawnEnemy& mapSpawnEnemy, const CircleFormationSpawnEnemy& circleFormationSpawnEnemy,
                    Waves listIndexWave);

    void Step(float frameTime);
    /// The last wave of the level before still decides when the first of these comes.
    void SetListWaveSpawnEnemyModelData(Waves waves) { _listWaveSpawnEnemyModelData = std::move(waves); }

private:
    bool IsNextWaveDue(float frameTime);
    bool CheckIsLastWave() const { return _index == _listWaveSpawnEnemyModelData.size(); }
    void SpawnWaveInLevel();

    MapSpawnEnemy& _mapSpawnEnemy;
    const CircleFormationSpawnEnemy& _circleFormationSpawnEnemy;
    Waves _listWaveSpawnEnemyModelData;
    std::size_t _index = 0;
    int _conditionNextWave = 0;
    double _currentTime = 0;
};

} // namespace game
