#pragma once

#include "game/battle/waves/EnemySpawners.h"
#include "game/core/Enums.h"

namespace game {

struct WaveSpawnEnemyModelData;

/// The base of wave formations: knows whom a wave surrounds, and which spawner makes each kind of enemy.
class WaveTypeSpawner {
public:
    WaveTypeSpawner(const Object& target, EnemySpawners spawners) : _target(target), _spawners(spawners) {}

    /// A value that names no kind spawns nothing.
    void SpawnWithSpawner(TypeEnemy typeEnemy, Vec2 position, const EnemyInformationModelData& enemyInformation) const;
    /// True when the field is empty.
    bool CheckNumberOfEnemyAlive() const;

protected:
    const Object& Target() const { return _target; }

private:
    const Object& _target;
    EnemySpawners _spawners;
};

/// Places a wave on a circle around the hero, one enemy after the other.
class CircleFormationSpawnEnemy : public WaveTypeSpawner, public ComponentPart {
public:
    /// A wave runs on `owner`, the component that holds this, and stops with it.
    CircleFormationSpawnEnemy(Component& owner, const Object& target, EnemySpawners spawners)
        : WaveTypeSpawner(target, spawners), _owner(owner) {}

    void StartSpawnEnemy(const WaveSpawnEnemyModelData& waveSpawnEnemyModelData) const;
    /// Only points on the battlefield, so there may be fewer than asked for.
    std::vector<Vec2> GenerateListPointsInCircle(int numberOfPoints) const;
    static bool CheckValidPoint(Vec2 position);
    static const EnemyInformationModelData& GetEnemyInformation(int index);

private:
    Routine SpawnDiscontinuityWithModel(WaveSpawnEnemyModelData wave) const;

    Component& _owner;
};

} // namespace game
