#pragma once

#include <string>
#include <string_view>

namespace game {

/// Turns the root record of a save file into indented JSON and back.
template <class Record>
struct SaveJson {
    /// An error for a number that is not finite, which could never be read back.
    static std::string Write(const Record& record);
    /// A missing key reads as zero and an unknown one is ignored. Any other misfit is an error that gives the reason.
    static Record Read(std::string_view text);
};

} // namespace game
