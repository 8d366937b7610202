#pragma once

#include "engine/Error.h"
#include "engine/device/Files.h"

#include <map>
#include <variant>

namespace platform {

/// Preferences kept in "preferences.json" in the data directory. A file that is read whole but does not parse reads as
/// empty; one that cannot be read is refused by `RequireReadable`.
class FilePreferences : public engine::Preferences {
public:
    explicit FilePreferences(engine::Files& files);

    std::optional<std::string> GetString(const std::string& key) const override;
    std::optional<int> GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void Flush() override;
    std::optional<std::string> FlushFailure() const override { return _failure; }
    void RequireReadable() const override;
    void Freeze() override { _frozen = true; }
    void Thaw() override { _frozen = false; }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    template <class T>
    std::optional<T> Get(const std::string& key) const;
    void Set(const std::string& key, Value value);

    engine::Files& _files;
    std::string _path;
    std::map<std::string, Value> _values;
    /// Why the file could not be read, if it could not.
    std::optional<engine::Error> _unreadable;
    bool _changed = false;
    std::optional<std::string> _failure;
    bool _frozen = false;
};

} // namespace platform
