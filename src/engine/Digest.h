#pragma once

#include <array>
#include <string_view>

namespace engine {

/// The MD5 digest. It tells files apart, and is no defence against a forged one.
std::array<unsigned char, 16> Md5(std::string_view bytes);

} // namespace engine
