#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Whole files by full path. A failure is an `Error` whose message names the path and the reason in plain words.
class Files {
public:
    virtual ~Files() = default;

    /// The writable folder, and the read-only packaged one. Both are absolute and end without a separator.
    virtual const std::string& DataDirectory() const = 0;
    virtual const std::string& AssetDirectory() const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    /// Replaces the file in one step: after a failure or a crash it holds either the old bytes or the new.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Replaces each as `Write` does, in this order; a failure is raised once those before it are written.
    virtual void WriteAll(const std::vector<std::pair<std::string, std::string>>& files) = 0;

    /// Writes that `WriteLater` could not make: the one that failed and those asked for after it, in their order.
    struct Unwritten {
        std::string reason;
        std::vector<std::pair<std::string, std::string>> files;
    };
    /// Replaces the file as `Write` does, on another thread, and returns at once unless many such writes wait. The
    /// files are replaced in the order asked for, and `Write` and `WriteAll` first wait for those asked for before.
    /// Until it is written, reading the file reads these bytes. After a failure nothing more is written this way
    /// until `TakeUnwritten`.
    virtual void WriteLater(std::string path, std::string bytes) = 0;
    /// After a failure, the writes that `WriteLater` could not make, which it then forgets; nothing otherwise. With
    /// `waits`, first waits until every write asked for is made or has failed.
    virtual std::optional<Unwritten> TakeUnwritten(bool waits) = 0;
    /// A folder that is already there is fine, as long as it can be written to.
    virtual void CreateDirectory(const std::string& path) = 0;
};

/// A small key/value store. Changes last only once they are flushed.
class Preferences {
public:
    virtual ~Preferences() = default;

    /// Nothing for a key that is absent or holds the other type.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    /// A failure is logged, and the next flush tries again.
    virtual void Flush() = 0;
    /// Why the latest flush failed, until one succeeds.
    virtual std::optional<std::string> FlushFailure() const = 0;
    /// Raises the error that kept the stored preferences from being read, if one did. Such preferences are never
    /// flushed, so that nothing is written over them.
    virtual void RequireReadable() const = 0;
    /// Makes every flush do nothing until `Thaw`.
    virtual void Freeze() = 0;
    virtual void Thaw() = 0;
};

} // namespace engine
