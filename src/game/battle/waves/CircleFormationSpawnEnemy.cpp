/*
 * Turns one wave row into enemies around the target. `StartSpawnEnemy` starts a routine on the
 * owner, which works out the points once, looks up the enemy, and then hands one point after
 * another to the spawner of that kind. The points are fixed when the routine begins, so the circle
 * does not follow a target that moves while the wave is being placed.
 */
#include "game/battle/waves/CircleFormationSpawnEnemy.h"

#include "game/battle/ScreenProperty.h"
#include "game/data/tables/BattleTables.h"

#include <cmath>

namespace game {
namespace {

constexpr float kRadius = 1.5F;
constexpr int kAttempts = 100;
constexpr float kSecondsBetweenEnemies = 0.2F;
/// Degrees. A point off the field halves a coarse step, and puts the fine step in place of any other.
constexpr float kCoarseStep = 30;
constexpr float kFineStep = 20;

} // namespace

void WaveTypeSpawner::SpawnWithSpawner(TypeEnemy typeEnemy, Vec2 position,
                                       const EnemyInformationModelData& enemyInformation) const {
    switch (typeEnemy) {
    case TypeEnemy::BasicEnemy:
        _spawners.enemySpawner.SpawnEnemy(position, enemyInformation);
        break;
    case TypeEnemy::EnemyRange:
        _spawners.rangeEnemySpawner.SpawnEnemy(position, enemyInformation);
        break;
    case TypeEnemy::MiniBoss:
        _spawners.miniBossSpawner.SpawnEnemy(position);
        break;
    case TypeEnemy::Boss:
        _spawners.bossSpawner.SpawnEnemy(position);
        break;
    }
}

// Only enemies that have been spawned count, not those that a running routine has yet to place.
bool WaveTypeSpawner::CheckNumberOfEnemyAlive() const {
    return !_spawners.enemySpawner.CheckAnyEnemyAlive() && !_spawners.rangeEnemySpawner.CheckAnyEnemyAlive() &&
           !_spawners.miniBossSpawner.CheckAnyEnemyAlive() && !_spawners.bossSpawner.CheckAnyEnemyAlive();
}

void CircleFormationSpawnEnemy::StartSpawnEnemy(const WaveSpawnEnemyModelData& waveSpawnEnemyModelData) const {
    _owner.Start(SpawnDiscontinuityWithModel(waveSpawnEnemyModelData));
}

// Takes the wave by value, because the routine goes on after the call and the list that held the
// row can be replaced meanwhile.
Routine CircleFormationSpawnEnemy::SpawnDiscontinuityWithModel(WaveSpawnEnemyModelData wave) const {
    const std::vector<Vec2> points = GenerateListPointsInCircle(wave.NumberEnemy);
    // IDs count from 1, so ID 3 takes entry 2.
    const EnemyInformationModelData enemy = GetEnemyInformation(wave.IDEnemy - 1);
    log::Info("enemyinformation: {}", enemy.Attack);
    log::Info("list count: {}", points.size());
    for (const Vec2 point : points) {
        SpawnWithSpawner(static_cast<TypeEnemy>(enemy.Type), point, enemy);
        co_await Seconds(kSecondsBetweenEnemies);
    }
}

std::vector<Vec2> CircleFormationSpawnEnemy::GenerateListPointsInCircle(int numberOfPoints) const {
    std::vector<Vec2> points;
    // Also keeps the division below from a zero count.
    if (numberOfPoints < 1) {
        return points;
    }
    const Vec2 centre = Target().WorldPosition();
    float step = 360 / static_cast<float>(numberOfPoints);
    // The limit ends the search when too few points lie on the field. Angles can pass 360 degrees,
    // so a place may come up twice.
    for (int attempt = 0; attempt < kAttempts && std::ssize(points) < numberOfPoints; ++attempt) {
        const float angle = step * static_cast<float>(attempt) * kRadiansPerDegree;
        const Vec2 point = centre + kRadius * Vec2(std::cos(angle), std::sin(angle));
        if (CheckValidPoint(point)) {
            points.push_back(point);
        } else {
            // The new step applies to the whole attempt number, not just to the next stride. For 4
            // enemies the step starts at 90: if attempt 1 misses at 90 degrees, the step becomes
            // 45 and attempt 2 tries 90 again; that miss makes it 22.5, and attempt 3 tries 67.5.
            step = step >= kCoarseStep ? step / 2 : kFineStep;
        }
    }
    return points;
}

bool CircleFormationSpawnEnemy::CheckValidPoint(Vec2 position) {
    return position.x >= ScreenProperty::LEFT_SCREEN && position.x <= ScreenProperty::RIGHT_SCREEN &&
           position.y >= ScreenProperty::DOWN_SCREEN && position.y <= ScreenProperty::UP_SCREEN;
}

const EnemyInformationModelData& CircleFormationSpawnEnemy::GetEnemyInformation(int index) {
    return At(DataMapSpawnEnemyInitializer::Instance().EnemyInformationData.ListEnemyInformationModelData, index,
              "the enemies");
}

} // namespace game
