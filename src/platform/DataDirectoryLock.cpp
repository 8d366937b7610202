/*
 * Takes an exclusive lock on a folder, creating the folder first if need be. The constructor
 * either ends with the lock held through `_directory` or throws, and closing that descriptor gives
 * the lock up.
 */
#include "platform/DataDirectoryLock.h"

#include "engine/Error.h"
#include "platform/DiskFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <system_error>

namespace platform {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::string& directory, int reason) {
    throw engine::Error(fmt::format("Cannot {} the data folder {}, so the game cannot keep other copies out of it: {}",
                                    action, directory, std::generic_category().message(reason)));
}

int CreateAndOpen(const std::string& directory) {
    CreateFolders(directory);
    // `O_CLOEXEC` keeps the descriptor, and the lock with it, from passing to a program that this
    // process starts.
    const int number = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) {
        Fail("open", directory, errno);
    }
    return number;
}

} // namespace

// The lock is on the directory itself and ends with the process, so a crash leaves nothing stale.
DataDirectoryLock::DataDirectoryLock(const std::string& directory) : _directory(CreateAndOpen(directory)) {
    // `LOCK_NB` makes a held lock fail at once with `EWOULDBLOCK`; otherwise a second copy would
    // wait here.
    if (flock(_directory.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            throw engine::Error("Another copy of Wanderstaff is already running on " + directory);
        }
        Fail("lock", directory, errno);
    }
}

} // namespace platform
