#pragma once

#include "game/battle/enemies/SoldierMachine.h"

namespace game {

enum class EnemyStateKey { ShowUp, Idle, Move, Attack, Hurt = 6, Die };

/// The foot soldier: walks up to the hero, strikes while it touches him, and flinches at the second skill hit.
class EnemyStateMachine final : public SoldierMachine<EnemyStateKey> {
public:
    using EnemyState = EnemyStateKey;

    explicit EnemyStateMachine(Links links) : SoldierMachine(links) {}
    std::string_view KindName() const override { return "Enemy"; }

private:
    void InitializeStates() override;
};

} // namespace game
