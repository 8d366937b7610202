/*
 * Decides on each frame whether the next wave is due. `Step` waits for the condition that the
 * latest wave left behind, then spawns the next wave or, when the list has run out, calls
 * `MapSpawnEnemy::OnNextLevel`, which holds the steps until a new list is in place.
 */
#include "game/battle/waves/LevelEnemySpawn.h"

#include "game/battle/waves/MapSpawnEnemy.h"
#include "game/core/MissionCounter.h"
#include "game/core/Text.h"
#include "game/core/TutorialGates.h"
#include "game/profile/ResourceManager.h"

#include <algorithm>

namespace game {
namespace {

/// Any other condition waits for an empty field.
constexpr int kTimerCondition = 1;
constexpr double kTimerSeconds = 2;

bool IsSpawnStopped() {
    return TutorialGates::HasInstance() && TutorialGates::Instance().stopSpawn;
}

/// Counts a wave attempt, and answers whether the tutorial takes its turn in place of the wave.
bool CloseGate(TutorialGates& tutorial) {
    // Attempts that a gate holds back count too, so the retry has a higher number and does not
    // meet the same gate again.
    const int attempt = ++tutorial.numberWaveCount;
    const auto* gate = std::find_if(kWaveGates.begin(), kWaveGates.end(),
                                    [attempt](const WaveGate& each) { return each.attempt == attempt; });
    if (gate == kWaveGates.end()) {
        return false;
    }
    tutorial.stopSpawn = true;
    tutorial.TurnOnMaskClickFilter();
    tutorial.UnlockButton(gate->lock);
    if (gate->gold > 0) {
        ResourceManager::Instance().AddResourceByType(TypeResource::Gold, gate->gold);
        log::Info("Turn on unmask");
    }
    return true;
}

} // namespace

LevelEnemySpawn::LevelEnemySpawn(MapSpawnEnemy& mapSpawnEnemy,
                                 const CircleFormationSpawnEnemy& circleFormationSpawnEnemy, Waves listIndexWave)
    : _mapSpawnEnemy(mapSpawnEnemy),
      _circleFormationSpawnEnemy(circleFormationSpawnEnemy),
      _listWaveSpawnEnemyModelData(std::move(listIndexWave)) {}

void LevelEnemySpawn::Step(float frameTime) {
    // The due check comes last because it advances the timer: time spent between levels or in a
    // tutorial stop is not counted.
    if (_mapSpawnEnemy.IsNextLevel() || IsSpawnStopped() || !IsNextWaveDue(frameTime)) {
        return;
    }
    _currentTime = 0;
    // Reached only when the last wave's own condition is met, so a level does not end the moment
    // that wave is spawned.
    if (CheckIsLastWave()) {
        _index = 0;
        _mapSpawnEnemy.OnNextLevel();
    } else {
        SpawnWaveInLevel();
    }
}

bool LevelEnemySpawn::IsNextWaveDue(float frameTime) {
    if (_conditionNextWave != kTimerCondition) {
        return _circleFormationSpawnEnemy.CheckNumberOfEnemyAlive();
    }
    _currentTime += frameTime;
    // The allowance lets frame times that add up to a hair under 2 seconds count as 2.
    return _currentTime + kRoundingAllowance >= kTimerSeconds;
}

void LevelEnemySpawn::SpawnWaveInLevel() {
    log::Info("stop Spawn: {}", text::Bool(IsSpawnStopped()));
    if (TutorialGates::IsRunning() && CloseGate(TutorialGates::Instance())) {
        // Index and condition stay as they were, so the same wave is tried again after the stop; a
        // timed one waits its 2 seconds anew.
        return;
    }
    const WaveSpawnEnemyModelData& wave = At(_listWaveSpawnEnemyModelData, _index, "the level's waves");
    _conditionNextWave = wave.ConditionNextWave;
    _circleFormationSpawnEnemy.StartSpawnEnemy(wave);
    ++_index;
    ReportMission(1, MissionId::PassWaves);
}

} // namespace game
