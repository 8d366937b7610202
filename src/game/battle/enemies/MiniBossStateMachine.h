#pragma once

#include "game/battle/enemies/AttackDrivers.h"
#include "game/battle/enemies/EnemyMachine.h"

namespace game {

/// The brute, who smashes and charges along a bar laid on the floor. It pays nothing.
class MiniBossStateMachine final : public EnemyMachine<MiniBossStateKey> {
public:
    using MiniBossState = MiniBossStateKey;
    static constexpr float kMaxHealth = 3000;

    explicit MiniBossStateMachine(Links links) : EnemyMachine(links) {}
    std::string_view KindName() const override { return "MiniBoss"; }

private:
    void OnCreate() override;
    void InitializeStates() override;
    void OnLeaveField() override;

    std::optional<CastSmashMiniBoss> _smash;
    std::optional<CastChargeMiniBoss> _charge;
};

} // namespace game
