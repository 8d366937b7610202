#pragma once

#include "platform/Descriptor.h"

#include <string>

namespace platform {

/// Keeps other copies of the game out of a data directory for as long as it lives.
class DataDirectoryLock {
public:
    /// Creates the directory. Throws when another copy holds it, or when it cannot be made, opened or locked: the game
    /// never runs on a directory that it has not locked.
    explicit DataDirectoryLock(const std::string& directory);

private:
    Descriptor _directory;
};

} // namespace platform
