#pragma once

#include "game/battle/PlayerDamage.h"
#include "game/battle/enemies/EnemyContext.h"

namespace game {

class HealthSlider;

/// The side of an enemy that is the same in all four kinds: it takes the hero's hits. Found with `Get<Enemy>()`.
class Enemy {
public:
    struct Links {
        Collider& collider;
        Animator& animator;
        HealthSlider& health;
    };

    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    /// Takes one hit and answers whether it killed.
    bool DealDamage(PlayerDamage playerDamage, AttackState attackState);

protected:
    explicit Enemy(Links links) : _links(links) {}
    virtual ~Enemy() = default;

    /// Finds the hero. From here on there is a context.
    void CreateContext(Object& self);
    EnemyContext& Context() const { return *_context; }

    virtual void ActiveDamageAtributeAnim(float damage);
    /// A hit has left it without health. Answers whether that hit counts as the kill.
    virtual bool OnHealthGone() { return true; }

private:
    void ActiveDamageAnim(float damage);

    Links _links;
    std::unique_ptr<EnemyContext> _context;
};

} // namespace game
