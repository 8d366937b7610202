#pragma once

#include "support/GameTest.h"
#include "support/PackagedTables.h"
#include "support/Saves.h"

namespace support {

/// The busiest fight the game can show: a swarm of swordsmen and archers with the mini-boss and the boss among them,
/// all at once and slow to die, against a hero strong enough to stand it, on Auto.
class BusyFight : public GameTest {
protected:
    void LaunchBusyFight() {
        options.tables = _tables.Edited(R"(
            UPDATE WaveSpawnEnemy SET IDEnemy = 3, NumberEnemy = 8, ConditionNextWave = 1 WHERE Id = 1;
            UPDATE WaveSpawnEnemy SET IDEnemy = 12, NumberEnemy = 4, ConditionNextWave = 1 WHERE Id = 2;
            UPDATE WaveSpawnEnemy SET IDEnemy = 16, NumberEnemy = 1, ConditionNextWave = 1 WHERE Id = 3;
            UPDATE WaveSpawnEnemy SET IDEnemy = 17, NumberEnemy = 1, ConditionNextWave = 1 WHERE Id = 4;
            UPDATE WaveSpawnEnemy SET IDEnemy = 4, NumberEnemy = 8, ConditionNextWave = 1 WHERE Id > 4;
            UPDATE EnemyAbility SET Hp = Hp * 20;)");
        WriteSave(kProfileFile, ProfileSave({.attackLevel = 24, .healthLevel = 120, .regenLevel = 96}));
        WriteSave(kExpFile, ExpSave(18));
        Launch();
        Tap("Home/Auto");
    }

private:
    PackagedTables _tables;
};

} // namespace support
