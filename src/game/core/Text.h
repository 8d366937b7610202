#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>

/// Numbers and colours as labels show them. No number has an exponent, and none reads "-0".
namespace game::text {

/// The shortest text that reads back as the value: "12", "2.5", "0.1".
std::string General(float value);
/// Halves go away from zero.
std::string Fixed(double value, int decimals);
/// A whole number with separators: "12,500". Halves go away from zero.
std::string Thousands(double value);
/// "True" or "False".
std::string_view Bool(bool value);
/// The text between colour tags, for a rich label.
std::string Colored(engine::Color color, std::string_view text);

} // namespace game::text
