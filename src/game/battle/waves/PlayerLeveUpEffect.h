#pragma once

#include "game/core/Core.h"

namespace game {

/// The light around the hero when he gains a level. Whoever shows its object calls `SetUp`; it hides by itself.
class PlayerLeveUpEffect : public Component {
public:
    struct Links {
        Animator& animator;
    };
    explicit PlayerLeveUpEffect(Links links) : _links(links) {}

    void SetUp();

private:
    void ActiveAnim() const;
    Routine CloseAfterAnimation(float totalTime);

    Links _links;
};

} // namespace game
