#pragma once

namespace engine {
class Random;
}

// How the two bosses pick their next move after a pause.
namespace game {

enum class MiniBossStateKey { ShowUp, Idle, Smash, Charge, Walk, Run, Die };
enum class BossStateKey { ShowUp, Idle, Walk, Blink, Dodge, Slash, Lava, Hurt, Die };

/// What a boss goes by.
struct Situation {
    /// Its health over its maximum.
    float healthShare;
    float distanceToHero;
    bool isHeroAttacking;
};

MiniBossStateKey ChooseMiniBossMove(Situation situation, MiniBossStateKey previous);
BossStateKey GetNextStateByCurrentHealth(Situation situation, BossStateKey previous, engine::Random& random);

} // namespace game
