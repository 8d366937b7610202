#pragma once

#include "game/battle/enemies/EnemyMachine.h"

namespace game {

class MiniBossChargeState;
class MiniBossSmashState;

enum class MiniBossStateKey { ShowUp, Idle, Smash, Charge, Walk, Run, Die };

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

    MiniBossSmashState* _smash = nullptr;
    MiniBossChargeState* _charge = nullptr;
};

} // namespace game
