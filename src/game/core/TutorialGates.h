#pragma once

#include "game/core/SingleInstance.h"

#include <array>

namespace game {

/// The controls that the tutorial keeps locked until it has introduced them.
enum class Lock { Shop, Character, Play, AbilityCards, Talent, WorldMap, Missions, Idle };
constexpr std::size_t kLockCount = 8;

/// A wave attempt at which the battle stops for a lesson.
struct WaveGate {
    int attempt;
    Lock lock;
    /// Pays for what the tutorial is about to have the player buy.
    float gold = 0;
};
constexpr std::array<WaveGate, 4> kWaveGates{{
    {6, Lock::AbilityCards, 60},
    {16, Lock::Character},
    {26, Lock::Shop},
    {36, Lock::Talent},
}};

/// The side of the tutorial that the battle, the inventory, the missions and the chests see.
class TutorialGates : public SingleInstance<TutorialGates> {
public:
    static bool IsRunning() { return HasInstance() && Instance().isInTutorial; }

    virtual void UnlockButton(Lock lock) = 0;
    virtual void TurnOnMaskClickFilter() = 0;

    bool isInTutorial = true;
    /// Holds the waves back.
    bool stopSpawn = false;
    /// Wave attempts so far.
    int numberWaveCount = 0;
    /// The next step to show.
    int indexStep = 0;

protected:
    ~TutorialGates() = default;
};

} // namespace game
