#pragma once

#include "game/core/Core.h"

namespace game {

/// The spark of a hit, normal or from a skill. It plays once and destroys itself.
class NormalEffectHitEnemy : public Component {
public:
    struct Links {
        Animator& animator;
    };
    explicit NormalEffectHitEnemy(Links links) : _links(links) {}

    void InitOnStart();

private:
    Routine DestroyLater();

    Links _links;
};

} // namespace game
