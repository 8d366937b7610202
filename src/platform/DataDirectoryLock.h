#pragma once

#include "platform/Descriptor.h"

#include <string>

namespace platform {

/// Keeps other copies of the game out of a data directory for as long as it lives.
class DataDirectoryLock {
public:
    /// Creates the directory, and throws when another copy holds it. One that cannot be made or opened stays
    /// unlocked: start-up then fails on it and tells the player why.
    explicit DataDirectoryLock(const std::string& directory);

private:
    Descriptor _directory;
};

} // namespace platform
