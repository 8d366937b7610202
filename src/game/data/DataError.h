#pragma once

#include "game/core/Core.h"

#include <string>
#include <string_view>

namespace game {

/// An error that names the save file or database at fault, in words fit to show to the player.
class DataError : public Error {
public:
    DataError(std::string_view fileName, std::string_view reason, Place where = Place::Here())
        : Error(std::string(fileName) + " cannot be used: " + std::string(reason), where) {}

    /// Blames the file for another error, keeping the place where that was raised.
    DataError(std::string_view fileName, const std::exception& cause, Place where = Place::Here())
        : DataError(fileName, cause.what(), where) {
        if (const auto* ours = dynamic_cast<const Error*>(&cause)) {
            place = ours->place;
        }
    }
};

} // namespace game
