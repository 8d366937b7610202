#include "platform/DataDirectoryLock.h"

#include "engine/Error.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>

namespace platform {
namespace {

int CreateAndOpen(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    return open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

// The lock is on the directory itself and ends with the process, so a crash leaves nothing stale.
DataDirectoryLock::DataDirectoryLock(const std::string& directory) : _directory(CreateAndOpen(directory)) {
    if (_directory.IsOpen() && flock(_directory.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw engine::Error("Another copy of Wanderstaff is already running on " + directory);
    }
}

} // namespace platform
