/*
 * Runs a map as a loop: a notice, a pause, the level's waves, and then `OnNextLevel`, called by
 * the wave walker, for the next round. `_isNextLevel` keeps the walker still during the pause.
 * `_index` moves on only after the pause, so the notice and the level that follows agree on the
 * position. `InitOnStart` has to come first, since it loads the list of levels.
 */
#include "game/battle/waves/MapSpawnEnemy.h"

#include "game/battle/waves/NoticeNewWaveEnemy.h"
#include "game/battle/waves/ProgressSpawnEnemy.h"
#include "game/core/TutorialGates.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 1.5F;
constexpr int kWorldMapLevel = 7;
constexpr int kMiniBossLevel = 13;
constexpr int kBossLevel = 19;

// Goes by the place in the map, counted from 1, and not by the level number that the map holds
// there.
std::string_view AnnouncedFoe(int level) {
    switch (level) {
    case kMiniBossLevel:
        return "Mini Boss";
    case kBossLevel:
        return "Boss";
    default:
        return "Enemy";
    }
}

LevelEnemySpawn::Waves WavesOfLevel(int levelNumber) {
    const auto& tables = DataMapSpawnEnemyInitializer::Instance();
    LevelEnemySpawn::Waves waves;
    // Level and wave numbers count from 1: wave number 4 takes entry 3 of the wave table.
    for (const int waveNumber : At(tables.LevelSpawnEnemyData.ListLevelData, levelNumber - 1, "the levels")) {
        log::Info("index level enemy: {}", waveNumber - 1);
        waves.push_back(At(tables.WaveSpawnEnemyData.ListWaveSpawnEnemyModelData, waveNumber - 1, "the waves"));
    }
    return waves;
}

} // namespace

MapSpawnEnemy::MapSpawnEnemy(Links links)
    : _links(links), _circleFormationSpawnEnemy(*this, links.target, links.spawners) {}

void MapSpawnEnemy::InitOnStart(int indexMap) {
    _listLevelInMap = At(DataMapSpawnEnemyInitializer::Instance().MapSpawnEnemyData.ListMapData, indexMap, "the maps");
    // The bar is on show during the first opening too.
    InitPlayerExpUI();
    Start(SpawnAtStart());
}

void MapSpawnEnemy::OnNextLevel() {
    // Set before the routine starts, so the walker spawns nothing during the notice.
    _isNextLevel = true;
    Start(SpawnAtStart());
}

void MapSpawnEnemy::ClearAllEnemy() const {
    _links.spawners.enemySpawner.ClearListEnemy();
    _links.spawners.bossSpawner.ClearListEnemy();
    _links.spawners.miniBossSpawner.ClearListEnemy();
    _links.spawners.rangeEnemySpawner.ClearListEnemy();
}

void MapSpawnEnemy::OnFrame() {
    // Empty until the first opening is over.
    if (_levelEnemySpawn) {
        _levelEnemySpawn->Step(FrameTime());
    }
}

Routine MapSpawnEnemy::SpawnAtStart() {
    SetNoticeInfo();
    co_await Seconds(kOpeningSeconds);
    // No wait separates this from the new list, so the walker cannot step through the old one in
    // between.
    _isNextLevel = false;
    SpawnLevelEnemy();
}

void MapSpawnEnemy::SetNoticeInfo() const {
    const int level = NextPosition() + 1;
    _links.noticeNewWaveEnemy.OnNewLevel(fmt::format("Level {} {} is Coming!", level, AnnouncedFoe(level)));
}

void MapSpawnEnemy::SpawnLevelEnemy() {
    const int position = NextPosition();
    const int levelNumber = At(_listLevelInMap, position, "the map");
    // The level now being played, counted from 1, is also the next position counted from 0. In a
    // map of 20 levels, position 19 sets 20, which `NextPosition` turns into 0, and the map starts
    // over.
    _index = position + 1;
    if (_index == kWorldMapLevel && TutorialGates::HasInstance()) {
        TutorialGates::Instance().UnlockButton(Lock::WorldMap);
    }

    LevelEnemySpawn::Waves waves = WavesOfLevel(levelNumber);
    if (_levelEnemySpawn) {
        // The walker put its index back to 0 before it asked for this level, so the new list
        // begins at its first wave.
        _levelEnemySpawn->SetListWaveSpawnEnemyModelData(std::move(waves));
        log::Info("list wave spawm ");
    } else {
        log::Info("init levelEnemySpawn");
        _levelEnemySpawn.emplace(*this, _circleFormationSpawnEnemy, std::move(waves));
    }
    // Position 0 comes up again after the last level, and the bar then starts over.
    if (position == 0) {
        InitPlayerExpUI();
    } else {
        _links.progressSpawnEnemy.SetSValueSlider();
    }
    log::Info("init levelEnemySpawn");
}

void MapSpawnEnemy::InitPlayerExpUI() const {
    _links.progressSpawnEnemy.InitValue(static_cast<float>(_listLevelInMap.size()));
}

} // namespace game
