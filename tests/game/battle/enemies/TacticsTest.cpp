/*
 * Runs two move choosers over tables that pair a situation and the previous move with the move
 * that must follow. Many rows sit right beside a threshold, so a comparison that turns from
 * inclusive to exclusive fails a row. The boss chooser also takes a random source: its table rows
 * expect one fixed answer, and a branch that does draw is sampled in bulk afterwards.
 */
#include "game/battle/enemies/Tactics.h"

#include "engine/device/Random.h"

#include <gtest/gtest.h>

namespace game {
namespace {

template <class EState>
struct Choice {
    Situation situation;
    EState previous;
    EState expected;
};

std::string Describe(Situation situation) {
    return testing::PrintToString(
        std::tuple(situation.healthShare, situation.distanceToHero, situation.isHeroAttacking));
}

TEST(Tactics, MiniBossGoesByHealthDistanceAndItsLastMove) {
    using enum MiniBossStateKey;
    // From Walk at full health, distance 3 gives Smash but 3.1 gives Walk. The health pairs 0.8
    // and 0.79, and 0.6 and 0.59, probe their limits the same way.
    const Choice<MiniBossStateKey> choices[] = {
        {{1, 3.1F, false}, Walk, Walk},    {{1, 3, false}, Walk, Smash},       {{1, 1.1F, false}, Smash, Walk},
        {{0.8F, 1, false}, Smash, Smash},  {{1, 1, true}, Walk, Run},          {{1, 1, true}, Run, Smash},
        {{0.79F, 2, false}, Walk, Charge}, {{0.6F, 1, false}, Charge, Charge}, {{0.6F, 1, true}, Run, Charge},
        {{0.59F, 1, true}, Charge, Smash}, {{0.59F, 3, false}, Smash, Charge}, {{0.1F, 3.1F, true}, Smash, Walk},
    };
    for (const auto& [situation, previous, expected] : choices) {
        EXPECT_EQ(ChooseMiniBossMove(situation, previous), expected) << Describe(situation);
    }
}

TEST(Tactics, BossGoesByHealthDistanceAndItsLastMove) {
    using enum BossStateKey;
    const Choice<BossStateKey> choices[] = {
        {{1, 3.1F, false}, Walk, Walk},     {{1, 3, false}, Walk, Blink},       {{0.8F, 1.1F, false}, Idle, Walk},
        {{1, 1, false}, Slash, Slash},      {{1, 1, true}, Slash, Blink},       {{1, 1, true}, Blink, Slash},
        {{0.79F, 1.1F, false}, Lava, Lava}, {{0.5F, 1, false}, Lava, Blink},    {{0.5F, 0.6F, true}, Blink, Lava},
        {{0.5F, 0.5F, true}, Slash, Dodge}, {{0.49F, 1.1F, true}, Lava, Blink}, {{0.49F, 4, false}, Blink, Lava},
        {{0.49F, 1, false}, Slash, Dodge},  {{0.49F, 1, true}, Dodge, Slash},
    };
    // The fixed seed makes the sampling below repeat exactly from run to run.
    engine::Random random(1);
    for (const auto& [situation, previous, expected] : choices) {
        EXPECT_EQ(GetNextStateByCurrentHealth(situation, previous, random), expected) << Describe(situation);
    }

    std::map<BossStateKey, int> afterDodge;
    for (int draw = 0; draw < 900; ++draw) {
        ++afterDodge[GetNextStateByCurrentHealth({0.6F, 0.5F, true}, Dodge, random)];
    }
    // A chance of one in three gives 900 / 3 = 300 with a standard deviation of about 14, so 50 is
    // a wide margin.
    EXPECT_NEAR(afterDodge[Blink], 300, 50);
    // The sum shows that no third move was ever drawn.
    EXPECT_EQ(afterDodge[Blink] + afterDodge[Slash], 900);
}

} // namespace
} // namespace game
