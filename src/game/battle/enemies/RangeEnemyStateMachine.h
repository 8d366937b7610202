#pragma once

#include "game/battle/enemies/SoldierMachine.h"

namespace game {

enum class RangeEnemyStateKey { ShowUp, Idle, Blink, Attack, Die };

/// The archer: shoots from where it stands, and blinks away when the hero is upon it.
class RangeEnemyStateMachine final : public SoldierMachine<RangeEnemyStateKey> {
public:
    using RangeEnemyState = RangeEnemyStateKey;

    explicit RangeEnemyStateMachine(Links links) : SoldierMachine(links) {}
    std::string_view KindName() const override { return "ArrowEnemy"; }

private:
    void InitializeStates() override;
};

} // namespace game
