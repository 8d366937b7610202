/*
 * Turns numbers, truth values and colours into label text. Thousands builds on Fixed, so the two
 * round alike.
 */
#include "game/core/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace game::text {

std::string General(float value) {
    // The longest is the smallest negative float, at 48 characters.
    std::array<char, 64> buffer{};
    // Negative zero equals 0, so the choice below swaps it for a plain 0 and the sign is gone.
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.F : value, std::chars_format::fixed);
    return {buffer.data(), written.ptr};
}

std::string Fixed(double value, int decimals) {
    // Left to itself, fmt sends halves to the even neighbour.
    const double scale = std::pow(10.0, decimals);
    // With no decimals, 2.5 becomes 3, and -0.4 becomes -0, which the next line turns into 0.
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Thousands(double value) {
    constexpr std::size_t kGroup = 3;
    std::string digits = Fixed(value, 0);
    const std::size_t signLength = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so places still to come do not shift: "-1234567" becomes "-1234,567",
    // then "-1,234,567". Counting the sign keeps "-123" free of a comma.
    for (std::size_t end = digits.size(); end > signLength + kGroup; end -= kGroup) {
        digits.insert(end - kGroup, ",");
    }
    return digits;
}

std::string_view Bool(bool value) {
    return value ? "True" : "False";
}

std::string Colored(engine::Color color, std::string_view text) {
    // A channel of 0.5 gives 127.5, which rounds to 128 and is written as 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

} // namespace game::text
