/*
 * Reads UTF-8 text one character at a time from the front and cuts the last character off the end,
 * both by telling continuation bytes from the others.
 */
#include "engine/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    // The mask strips the length marker: for C3 A9, 3 is kept from C3, and 3 << 6 | 0x29 gives
    // 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence stays in the text and is read as the next character.
        if (text.empty() || !IsContinuation(text.front())) {
            return kReplacement;
        }
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : kReplacement;
}

void DropLast(std::string& text) {
    while (!text.empty()) {
        const bool wasWhole = !IsContinuation(text.back());
        text.pop_back();
        if (wasWhole) {
            return;
        }
    }
}

} // namespace engine::utf8
