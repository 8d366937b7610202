#pragma once

#include "engine/device/Files.h"
#include "platform/Descriptor.h"

#include <mutex>
#include <optional>

namespace platform {

/// Makes a folder and those above it. A link or a file in the way is named in the error.
void CreateFolders(const std::string& path);

/// The real file system. A write goes to a temporary file, is flushed to the disk and renamed over the old one, and
/// then the folder is flushed, so that the new name lasts too. All of it happens inside the call.
///
/// Only regular files are read, never more than `kLargestFile`, and a dangling link is an error and not a missing file.
/// The data directory is held open from the first time it is found: files in it are read and written in that folder,
/// even after it is moved, deleted or replaced under its name.
class DiskFiles : public engine::Files {
public:
    /// Far more than any save or table.
    static constexpr std::size_t kLargestFile = std::size_t{64} << 20;

    DiskFiles(const std::string& dataDirectory, const std::string& assetDirectory);
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    const std::string& DataDirectory() const override { return _dataDirectory; }
    const std::string& AssetDirectory() const override { return _assetDirectory; }
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    /// Leaves alone a file that already holds these bytes.
    void Write(const std::string& path, std::string_view bytes) override;
    void CreateDirectory(const std::string& path) override;

private:
    /// A folder's descriptor, or `AT_FDCWD`, and a name relative to it.
    struct Spot {
        int folder;
        std::string name;
    };

    Spot Locate(const std::string& path) const;
    /// The data directory's descriptor, or -1 while there is none.
    int DataFolder() const;

    std::string _dataDirectory;
    std::string _assetDirectory;
    mutable std::mutex _opening;
    mutable std::optional<Descriptor> _dataFolder;
    /// A file whose rename is in place but whose folder could not be flushed after it.
    std::optional<std::string> _unflushed;
};

} // namespace platform
