#pragma once

#include "game/battle/enemies/AttackDrivers.h"
#include "game/battle/enemies/EnemyMachine.h"

namespace game {

/// The boss, who slashes, drops lava, blinks and dodges. It pays nothing but a point for the missions.
class BossStateMachine final : public EnemyMachine<BossStateKey> {
public:
    using StateBoss = BossStateKey;
    static constexpr float kMaxHealth = 5000;

    explicit BossStateMachine(Links links) : EnemyMachine(links) {}
    std::string_view KindName() const override { return "Boss"; }

private:
    void OnCreate() override;
    void InitializeStates() override;
    void OnLeaveField() override;
    void ActiveDamageAtributeAnim(float damage) override;

    std::optional<CastSlashBoss> _slash;
};

} // namespace game
