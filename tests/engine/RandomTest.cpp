/*
 * Checks the generator's exact output for a fixed seed, and the spread and limits of its ranges.
 * Seeds are fixed, so the statistical checks give the same result on every run.
 */
#include "engine/device/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    Random random(0);
    EXPECT_EQ(random.UniqueKey(), 0xe220a8397b1dcdaf);
    EXPECT_EQ(random.UniqueKey(), 0x6e789e6aa1b965f4);
}

TEST(Random, WholeNumbersAreEvenlySpreadBelowTheUpperEnd) {
    Random random(1);
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[random.Range(-2, 2)];
    }
    EXPECT_EQ(counts.size(), 4U);
    for (const int value : {-2, -1, 0, 1}) {
        EXPECT_NEAR(counts[value], 1000, 100) << value;
    }
    // An empty or reversed range gives its first argument. The widest range has more values than
    // an int can count.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FractionsAndPointsFillTheirRange) {
    constexpr int kDraws = 4000;
    Random random(2);
    float sum = 0;
    float squares = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const float value = random.Range(2.0f, 4.0f);
        ASSERT_TRUE(value >= 2 && value <= 4) << value;
        sum += value;
        // Spread evenly through a ball, the squared distance from the centre averages 3/5; x and y
        // carry two thirds of that, which is 0.4.
        const Vec2 point = random.InsideUnitSphere();
        const float square = point.x * point.x + point.y * point.y;
        ASSERT_LE(square, 1);
        squares += square;
    }
    EXPECT_NEAR(sum / kDraws, 3, 0.05);
    // A flat disc would give 0.5.
    EXPECT_NEAR(squares / kDraws, 0.4, 0.02);
}

} // namespace
} // namespace engine
