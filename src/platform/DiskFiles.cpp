#include "platform/DiskFiles.h"

#include "engine/Error.h"
#include "engine/Log.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sys/stat.h>

namespace platform {
namespace {

[[noreturn]] void Refuse(std::string_view action, const std::string& path, std::string_view why,
                         engine::Place place = engine::Place::Here()) {
    throw engine::Error(fmt::format("Cannot {} {}: {}", action, path, why), place);
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, int reason,
                       engine::Place place = engine::Place::Here()) {
    Refuse(action, path, std::generic_category().message(reason), place);
}

std::string Absolute(const std::string& directory) {
    const std::filesystem::path path = std::filesystem::absolute(directory);
    return path.has_filename() ? path : path.parent_path();
}

std::string_view KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return "a file";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return S_ISSOCK(mode) ? "a socket" : "something else";
}

std::string NotAFile(mode_t mode) {
    return fmt::format("it is {}, not a file", KindOf(mode));
}

std::string TooLarge() {
    return fmt::format("it holds more than {} MB, far more than any save or table", DiskFiles::kLargestFile >> 20);
}

/// What a link at `name` leads to, when it leads nowhere.
std::optional<std::string> DanglingTarget(int folder, const std::string& name) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode) ||
        fstatat(folder, name.c_str(), &status, 0) == 0 || errno != ENOENT) {
        return std::nullopt;
    }
    std::array<char, 4096> target{};
    const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size() - 1);
    return length < 0 ? std::string("somewhere") : std::string(target.data(), static_cast<std::size_t>(length));
}

[[noreturn]] void FailToReach(std::string_view action, int folder, const std::string& name, const std::string& path,
                              int reason, engine::Place place = engine::Place::Here()) {
    if (reason == ENOENT) {
        if (const std::optional<std::string> target = DanglingTarget(folder, name)) {
            Refuse(action, path, fmt::format("it is a link to {}, which does not exist", *target), place);
        }
    }
    Fail(action, path, reason, place);
}

std::string ReadAll(int folder, const std::string& name, const std::string& path) {
    // Not blocking, so that a pipe or a device is turned away before anything waits for it.
    const Descriptor file(openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        FailToReach("read", folder, name, path, errno);
    }
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) {
        Fail("read", path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        Refuse("read", path, NotAFile(status.st_mode));
    }
    if (static_cast<std::uintmax_t>(status.st_size) > DiskFiles::kLargestFile) {
        Refuse("read", path, TooLarge());
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 16384> block;
    // The size is checked again as the file is read, since it may be growing.
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
            if (bytes.size() > DiskFiles::kLargestFile) {
                Refuse("read", path, TooLarge());
            }
        } else if (errno != EINTR) {
            Fail("read", path, errno);
        }
    }
    return bytes;
}

/// False after a failure, whose reason is then in errno.
bool WriteFlushed(int folder, const std::string& name, std::string_view bytes) {
    // Whatever holds the name goes first. The draft is then made new and not through a link, so a link planted
    // under its name cannot send the bytes elsewhere; unlinking removes such a link itself and not what it leads to.
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT && errno != EISDIR && errno != EPERM) {
        return false;
    }
    Descriptor file(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.IsOpen()) {
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return fsync(file.Number()) == 0 && file.Close();
}

std::string DraftOf(const std::string& name) {
    return name + ".tmp";
}

/// Flushes the folder that holds `name` in `folder`, so that a rename there outlasts a crash of the system. False
/// after a failure, whose reason is then in errno.
bool FlushFolderOf(int folder, const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos && folder != AT_FDCWD) {
        return fsync(folder) == 0;
    }
    const std::string above = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const Descriptor holder(openat(folder, above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return holder.IsOpen() && fsync(holder.Number()) == 0;
}

[[noreturn]] void FailToWrite(const std::string& path, int reason, engine::Place place = engine::Place::Here()) {
    if (reason == EEXIST) {
        Refuse("write", path, fmt::format("{} is in the way and cannot be removed", DraftOf(path)), place);
    }
    Fail("write", path, reason, place);
}

bool Holds(int folder, const std::string& name, const std::string& path, std::string_view bytes) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) != bytes.size()) {
        return false;
    }
    try {
        return ReadAll(folder, name, path) == bytes;
    } catch (const engine::Error&) {
        return false;
    }
}

/// Makes `name` in `folder` and the folders above it that are missing. `path` names it for the player.
void MakeFolders(int folder, const std::string& name, const std::string& path) {
    std::size_t end = 0;
    do {
        end = name.find('/', end + 1);
        const std::string step = name.substr(0, end);
        if (step.empty() || step.ends_with('/') || step.ends_with("/.") || step == ".") {
            continue;
        }
        if (mkdirat(folder, step.c_str(), 0777) == 0) {
            continue;
        }
        // A folder above may refuse to be made and still exist, so only the last step's failure counts.
        if (errno != EEXIST) {
            if (end == std::string::npos) {
                Fail("create the folder", path, errno);
            }
            continue;
        }
        struct stat status {};
        const bool isReached = fstatat(folder, step.c_str(), &status, 0) == 0;
        if (isReached && S_ISDIR(status.st_mode)) {
            continue;
        }
        const int reason = errno;
        const std::string shown = folder == AT_FDCWD ? step : path.substr(0, path.size() - name.size()) + step;
        const std::string it = shown == path ? "it" : shown;
        if (isReached) {
            Refuse("create the folder", path, fmt::format("{} is {}, not a folder", it, KindOf(status.st_mode)));
        }
        if (const std::optional<std::string> target = DanglingTarget(folder, step)) {
            Refuse("create the folder", path, fmt::format("{} is a link to {}, which does not exist", it, *target));
        }
        Fail("create the folder", path, reason);
    } while (end != std::string::npos);
}

} // namespace

void CreateFolders(const std::string& path) {
    MakeFolders(AT_FDCWD, path, path);
}

DiskFiles::DiskFiles(const std::string& dataDirectory, const std::string& assetDirectory)
    : _dataDirectory(Absolute(dataDirectory)), _assetDirectory(Absolute(assetDirectory)) {
    DataFolder();
}

int DiskFiles::DataFolder() const {
    const std::lock_guard lock(_opening);
    if (!_dataFolder) {
        const int number = open(_dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (number < 0) {
            return -1;
        }
        _dataFolder.emplace(number);
    }
    return _dataFolder->Number();
}

DiskFiles::Spot DiskFiles::Locate(const std::string& path) const {
    const std::size_t length = _dataDirectory.size();
    if (!path.starts_with(_dataDirectory) || (path.size() > length && path[length] != '/')) {
        return {AT_FDCWD, path};
    }
    const int folder = DataFolder();
    if (folder < 0) {
        return {AT_FDCWD, path};
    }
    const std::size_t start = path.find_first_not_of('/', length);
    return {folder, start == std::string::npos ? "." : path.substr(start)};
}

bool DiskFiles::Exists(const std::string& path) const {
    const Spot spot = Locate(path);
    if (faccessat(spot.folder, spot.name.c_str(), F_OK, 0) == 0) {
        return true;
    }
    const int reason = errno;
    // A save that is merely out of reach must not pass for a first launch.
    if (reason != ENOTDIR && (reason != ENOENT || DanglingTarget(spot.folder, spot.name))) {
        FailToReach("read", spot.folder, spot.name, path, reason);
    }
    return false;
}

std::string DiskFiles::Read(const std::string& path) const {
    const Spot spot = Locate(path);
    return ReadAll(spot.folder, spot.name, path);
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
    const Spot spot = Locate(path);
    if (Holds(spot.folder, spot.name, path, bytes)) {
        // Unless its folder could not be flushed when it was renamed.
        if (_unflushed != path) {
            return;
        }
    } else {
        // The name is fixed, so the next write clears away what a crash left behind.
        const std::string draft = DraftOf(spot.name);
        if (!WriteFlushed(spot.folder, draft, bytes) ||
            renameat(spot.folder, draft.c_str(), spot.folder, spot.name.c_str()) != 0) {
            const int reason = errno;
            unlinkat(spot.folder, draft.c_str(), 0);
            FailToWrite(path, reason);
        }
    }
    if (!FlushFolderOf(spot.folder, spot.name)) {
        _unflushed = path;
        Fail("write", path, errno);
    }
    if (_unflushed == path) {
        _unflushed.reset();
    }
}

void DiskFiles::CreateDirectory(const std::string& path) {
    Spot spot = Locate(path);
    if (spot.folder == AT_FDCWD) {
        MakeFolders(AT_FDCWD, path, path);
        // The data directory is held from the moment it exists.
        spot = Locate(path);
    } else if (spot.name != ".") {
        MakeFolders(spot.folder, spot.name, path);
    }
    if (faccessat(spot.folder, spot.name.c_str(), W_OK, 0) != 0) {
        Fail("write to the folder", path, errno);
    }
}

} // namespace platform
