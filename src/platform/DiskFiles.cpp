#include "platform/DiskFiles.h"

#include "engine/Error.h"
#include "platform/Descriptor.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <thread>
#include <vector>

namespace platform {
namespace {

/// Each flush mostly waits for the disk, so a few go side by side.
constexpr std::size_t kMostDrafters = 8;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int reason,
                       engine::Place place = engine::Place::Here()) {
    throw engine::Error(fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(reason)), place);
}

std::string Absolute(const std::string& directory) {
    const std::filesystem::path path = std::filesystem::absolute(directory);
    return path.has_filename() ? path : path.parent_path();
}

/// Nothing after a failure, whose reason is then in errno.
std::optional<std::string> ReadAll(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return bytes;
}

/// False after a failure, whose reason is then in errno.
bool WriteFlushed(const std::string& path, std::string_view bytes) {
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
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

std::string DraftOf(const std::string& path) {
    return path + ".tmp";
}

bool Holds(const std::string& path, std::string_view bytes) {
    std::error_code error;
    return std::filesystem::file_size(path, error) == bytes.size() && ReadAll(path) == bytes;
}

} // namespace

DiskFiles::DiskFiles(const std::string& dataDirectory, const std::string& assetDirectory)
    : _dataDirectory(Absolute(dataDirectory)), _assetDirectory(Absolute(assetDirectory)) {}

bool DiskFiles::Exists(const std::string& path) const {
    if (access(path.c_str(), F_OK) == 0) {
        return true;
    }
    // A save that is merely out of reach must not pass for a first launch.
    if (errno != ENOENT && errno != ENOTDIR) {
        Fail("look for", path, errno);
    }
    return false;
}

std::string DiskFiles::Read(const std::string& path) const {
    std::optional<std::string> bytes = ReadAll(path);
    if (!bytes) {
        Fail("read", path, errno);
    }
    return std::move(*bytes);
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
    if (Holds(path, bytes)) {
        return;
    }
    // The name is fixed, so the next write clears away what a crash left behind.
    const std::string draft = DraftOf(path);
    if (!WriteFlushed(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(draft.c_str());
        Fail("write", path, reason);
    }
    OnReplaced();
}

void DiskFiles::WriteAll(const std::vector<std::pair<std::string, std::string>>& files) {
    // For each file: 0 when it is drafted, -1 when it already holds its bytes, or the reason the draft failed.
    std::vector<int> drafted(files.size());
    std::atomic<std::size_t> next = 0;
    const auto draft = [&] {
        for (std::size_t index = next++; index < files.size(); index = next++) {
            const auto& [path, bytes] = files[index];
            if (Holds(path, bytes)) {
                drafted[index] = -1;
            } else if (!WriteFlushed(DraftOf(path), bytes)) {
                drafted[index] = errno;
            }
        }
    };
    {
        // This thread is one of them.
        std::vector<std::jthread> drafters(std::clamp<std::size_t>(files.size(), 1, kMostDrafters) - 1);
        for (std::jthread& drafter : drafters) {
            drafter = std::jthread(draft);
        }
        draft();
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::string& path = files[index].first;
        const std::string draftPath = DraftOf(path);
        int reason = drafted[index];
        if (reason == 0 && std::rename(draftPath.c_str(), path.c_str()) != 0) {
            reason = errno;
        }
        if (reason > 0) {
            for (std::size_t rest = index; rest < files.size(); ++rest) {
                unlink(DraftOf(files[rest].first).c_str());
            }
            Fail("write", path, reason);
        }
        if (reason == 0) {
            OnReplaced();
        }
    }
}

void DiskFiles::CreateDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Fail("create the folder", path, error.value());
    }
    if (access(path.c_str(), W_OK) != 0) {
        Fail("write to the folder", path, errno);
    }
}

} // namespace platform
