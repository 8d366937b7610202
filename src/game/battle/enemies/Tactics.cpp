#include "game/battle/enemies/Tactics.h"

#include "engine/device/Random.h"

namespace game {
namespace {

constexpr float kFar = 3;
constexpr float kNear = 1;
constexpr float kTouching = 0.5F;

constexpr float kSecondPhaseBelow = 0.8F;
constexpr float kMiniBossThirdPhaseBelow = 0.6F;
constexpr float kBossThirdPhaseBelow = 0.5F;

/// Whether the hero is further away than that.
bool CalculateDistance(Situation situation, float distanceCheck) {
    return situation.distanceToHero > distanceCheck;
}

/// The first move, unless that was the last one.
template <class EState>
EState Alternate(EState previous, EState first, EState second) {
    return previous == first ? second : first;
}

BossStateKey ChangeStateFirstPhase(Situation situation, BossStateKey previous) {
    using enum BossStateKey;
    if (CalculateDistance(situation, kFar)) {
        return Walk;
    }
    if (CalculateDistance(situation, kNear)) {
        return Alternate(previous, Walk, Blink);
    }
    return situation.isHeroAttacking ? Alternate(previous, Blink, Slash) : Slash;
}

BossStateKey ChangeStateSecondPhase(Situation situation, BossStateKey previous, engine::Random& random) {
    using enum BossStateKey;
    if (CalculateDistance(situation, kNear)) {
        return Lava;
    }
    if (CalculateDistance(situation, kTouching)) {
        return Alternate(previous, Lava, Blink);
    }
    if (situation.isHeroAttacking && previous != Dodge) {
        return Dodge;
    }
    return random.Range(1, 4) == 1 ? Blink : Slash;
}

BossStateKey ChangeStateThirdPhase(Situation situation, BossStateKey previous) {
    using enum BossStateKey;
    return CalculateDistance(situation, kNear) ? Alternate(previous, Blink, Lava) : Alternate(previous, Dodge, Slash);
}

} // namespace

MiniBossStateKey ChooseMiniBossMove(Situation situation, MiniBossStateKey previous) {
    using enum MiniBossStateKey;
    if (CalculateDistance(situation, kFar)) {
        return Walk;
    }
    if (situation.healthShare < kMiniBossThirdPhaseBelow) {
        return Alternate(previous, Smash, Charge);
    }
    const MiniBossStateKey attack = situation.healthShare < kSecondPhaseBelow ? Charge : Smash;
    if (CalculateDistance(situation, kNear)) {
        return Alternate(previous, Walk, attack);
    }
    return situation.isHeroAttacking ? Alternate(previous, Run, attack) : attack;
}

BossStateKey GetNextStateByCurrentHealth(Situation situation, BossStateKey previous, engine::Random& random) {
    if (situation.healthShare >= kSecondPhaseBelow) {
        return ChangeStateFirstPhase(situation, previous);
    }
    if (situation.healthShare >= kBossThirdPhaseBelow) {
        return ChangeStateSecondPhase(situation, previous, random);
    }
    return ChangeStateThirdPhase(situation, previous);
}

} // namespace game
