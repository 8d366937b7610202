#pragma once

#include "game/core/Core.h"

namespace game {

struct EnemyInformationModelData;

/// Puts enemies of one kind on the field and keeps track of those that are still there.
class Spawner : public Component {
public:
    struct Links {
        Object& parent;
    };
    explicit Spawner(Links links) : _parent(links.parent) {}

    /// One that is still dying counts.
    bool CheckAnyEnemyAlive() const;
    void ClearListEnemy();

protected:
    /// Null when the tag has no pool.
    Object* Spawn(const std::string& tag, Vec2 position);

private:
    Object& _parent;
    std::vector<Ref<Object>> _listEnemySpawn;
};

class EnemySpawner : public Spawner {
public:
    using Spawner::Spawner;
    void SpawnEnemy(Vec2 position, const EnemyInformationModelData& row);
};

class RangeEnemySpawner : public Spawner {
public:
    using Spawner::Spawner;
    void SpawnEnemy(Vec2 position, const EnemyInformationModelData& row);
};

class MiniBossSpawner : public Spawner {
public:
    using Spawner::Spawner;
    void SpawnEnemy(Vec2 position) { Spawn("MiniBoss", position); }
};

class BossSpawner : public Spawner {
public:
    using Spawner::Spawner;
    void SpawnEnemy(Vec2 position) { Spawn("Boss", position); }
};

/// One spawner for each kind of enemy.
struct EnemySpawners {
    EnemySpawner& enemySpawner;
    RangeEnemySpawner& rangeEnemySpawner;
    MiniBossSpawner& miniBossSpawner;
    BossSpawner& bossSpawner;
};

} // namespace game
