/*
 * Pins down the exact text that numbers, colored labels and enum names turn into, including ties,
 * negative zero and values outside an enum.
 */
#include "game/core/Text.h"

#include "engine/Error.h"
#include "game/core/Enums.h"

#include <gtest/gtest.h>

namespace game::text {
namespace {

TEST(TextTest, NumbersHaveNoExponentNoNegativeZeroAndRoundHalvesAway) {
    // 2.5 and 0.25 are exact in binary, so they are true ties: rounding halves to even would give
    // 2 and 0.2 instead. 999.5 must be rounded before it is grouped, or it would miss its comma.
    const std::pair<std::string, std::string> cases[] = {
        {General(12), "12"},
        {General(0.1F), "0.1"},
        {General(49.99F), "49.99"},
        {General(-0.F), "0"},
        {General(1e9F), "1000000000"},
        {General(1e-5F), "0.00001"},
        {Fixed(2.5, 0), "3"},
        {Fixed(-2.5, 0), "-3"},
        {Fixed(0.25, 1), "0.3"},
        {Fixed(2, 1), "2.0"},
        {Fixed(-0.04, 1), "0.0"},
        {Thousands(999), "999"},
        {Thousands(999.5), "1,000"},
        {Thousands(1234566.5), "1,234,567"},
        {Thousands(-123456), "-123,456"},
        {Colored(engine::Color::Hex(0x06dbff), "Stick"), "<color=#06dbff>Stick</color>"},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(shown, expected);
    }
}

TEST(TextTest, NamesLineUpWithTheirMembersAndAStrayValueIsAnError) {
    EXPECT_EQ(Name(RankItem::Normal), "Normal");
    EXPECT_EQ(Name(RankItem::Legend5), "Legend5");
    EXPECT_EQ(Name(TypeItem::Boots), "Boots");
    EXPECT_EQ(Name(AbilityUnlock::BonusExp), "BonusExp");
    // Neither 0 nor 16 has a name, and both must throw rather than index past a list of names.
    EXPECT_THROW(Name(RankItem{0}), engine::Error);
    EXPECT_THROW(Name(RankItem{16}), engine::Error);
}

} // namespace
} // namespace game::text
