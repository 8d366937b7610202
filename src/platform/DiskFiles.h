#pragma once

#include "engine/device/Files.h"
#include "platform/Descriptor.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

/// Makes a folder and those above it. A link or a file in the way is named in the error.
void CreateFolders(const std::string& path);

/// The real file system. A write goes to a temporary file, is flushed to the disk and renamed over the old one.
///
/// Only regular files are read, never more than `kLargestFile`, and a dangling link is an error and not a missing file.
/// The data directory is held open from the first time it is found: files in it are read and written in that folder,
/// even after it is moved, deleted or replaced under its name.
class DiskFiles : public engine::Files {
public:
    /// Far more than any save or table.
    static constexpr std::size_t kLargestFile = std::size_t{64} << 20;

    DiskFiles(const std::string& dataDirectory, const std::string& assetDirectory);
    /// Makes the writes that wait.
    ~DiskFiles() override;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    const std::string& DataDirectory() const override { return _dataDirectory; }
    const std::string& AssetDirectory() const override { return _assetDirectory; }
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    /// Leaves alone a file that already holds these bytes.
    void Write(const std::string& path, std::string_view bytes) override;
    /// Flushes the new files to the disk side by side before replacing the old ones in turn.
    void WriteAll(const std::vector<std::pair<std::string, std::string>>& files) override;
    /// The thread writes what waits by `WriteAll` as it is overridden: those of distinct files together.
    void WriteLater(std::string path, std::string bytes) override;
    std::optional<Unwritten> TakeUnwritten(bool waits) override;
    void CreateDirectory(const std::string& path) override;

protected:
    /// After each file is replaced, on the thread that wrote it.
    virtual void OnReplaced() {}
    /// Makes the writes that wait and ends the thread that makes them. A class that overrides `WriteAll` or
    /// `OnReplaced` calls it in its destructor, as the thread calls them.
    void StopWritingLater() noexcept;

private:
    /// A folder's descriptor, or `AT_FDCWD`, and a name relative to it.
    struct Spot {
        int folder;
        std::string name;
    };

    Spot Locate(const std::string& path) const;
    /// The bytes last asked to be written to `path`, while they are not on the disk.
    std::optional<std::string> Waiting(const std::string& path) const;
    /// Until the writes asked for before are made, or one failed.
    void AwaitWrites(std::unique_lock<std::mutex>& lock);
    void WriteWaiting(const std::stop_token& stop);
    /// The data directory's descriptor, or -1 while there is none.
    int DataFolder() const;

    std::string _dataDirectory;
    std::string _assetDirectory;
    mutable std::mutex _opening;
    mutable std::optional<Descriptor> _dataFolder;

    // What `WriteLater` was asked for: by path and bytes, each in the order asked for.
    mutable std::mutex _waiting;
    std::condition_variable_any _asked;
    std::condition_variable _done;
    /// Not yet begun.
    std::vector<std::pair<std::string, std::string>> _asking;
    /// Being written now.
    std::vector<std::pair<std::string, std::string>> _writing;
    std::optional<Unwritten> _unwritten;
    std::jthread _writer;
};

} // namespace platform
