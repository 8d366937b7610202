#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Takes one character off the front of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);
void DropLast(std::string& text);

} // namespace engine::utf8
