#pragma once

#include "engine/device/Files.h"

namespace platform {

/// The real file system. A write goes to a temporary file, is flushed to the disk and renamed over the old one.
class DiskFiles : public engine::Files {
public:
    DiskFiles(const std::string& dataDirectory, const std::string& assetDirectory);

    const std::string& DataDirectory() const override { return _dataDirectory; }
    const std::string& AssetDirectory() const override { return _assetDirectory; }
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    /// Leaves alone a file that already holds these bytes.
    void Write(const std::string& path, std::string_view bytes) override;
    /// Flushes the new files to the disk side by side before replacing the old ones in turn.
    void WriteAll(const std::vector<std::pair<std::string, std::string>>& files) override;
    void CreateDirectory(const std::string& path) override;

protected:
    /// After each file is replaced.
    virtual void OnReplaced() {}

private:
    std::string _dataDirectory;
    std::string _assetDirectory;
};

} // namespace platform
