#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    /// Replaces the file in one step, before it returns: after a failure or a crash it holds either the old bytes or
    /// the new, and once it returns the new bytes outlast a crash of the system too.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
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
