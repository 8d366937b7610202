#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

/// A fresh, empty directory that goes with all that it holds when the test is over.
class TempDirectory {
public:
    TempDirectory() : _path(std::filesystem::temp_directory_path() / "wanderstaff-XXXXXX") {
        if (mkdtemp(_path.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), _path);
        }
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    /// Absolute, without a separator at the end.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
