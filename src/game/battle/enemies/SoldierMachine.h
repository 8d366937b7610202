#pragma once

#include "game/battle/enemies/EnemyMachine.h"

namespace game {

/// What a soldier is worth.
struct Bounty {
    float gold = 0;
    float exp = 0;

    void PayGold(const Object& soldier) const;
    void PayExp() const;
};

/// An enemy whose strength and rewards come from its wave. A kill pays the gold; leaving the field, the experience.
template <class EState>
class SoldierMachine : public EnemyMachine<EState> {
public:
    void InitHealthAndAttack(float maxHealth, float attack, float gold, float exp) {
        this->Context().attack = attack;
        this->Context().health = Health(maxHealth);
        _bounty = {.gold = gold, .exp = exp};
    }

protected:
    using EnemyMachine<EState>::EnemyMachine;

private:
    bool OnHealthGone() final {
        if (this->Context().isAlive) {
            _bounty.PayGold(this->Owner());
        }
        return this->Context().isAlive;
    }
    void OnLeaveField() final { _bounty.PayExp(); }

    Bounty _bounty;
};

} // namespace game
