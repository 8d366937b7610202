#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Files;
}

namespace game {

/// Saves and loads records by a path relative to the data directory, which begins with "/".
class IDataService {
public:
    using Encoder = std::function<std::string()>;
    using Decoder = std::function<void(std::string_view)>;

    virtual ~IDataService() = default;

    /// False after a failure, which is logged.
    virtual bool SaveData(std::string_view relativePath, const Encoder& encode) = 0;
    /// An error when the file is missing or `decode` refuses it.
    virtual void LoadData(std::string_view relativePath, const Decoder& decode) const = 0;
    virtual bool CheckExistFile(std::string_view relativePath) const = 0;
};

/// Keeps each record in a plain JSON file. A record that has not reached its file, because saves are held back or the
/// write failed, waits in memory and counts as the file's content.
class JsonDataService : public IDataService {
public:
    explicit JsonDataService(engine::Files& files) : _files(files) {}

    bool SaveData(std::string_view relativePath, const Encoder& encode) override;
    void LoadData(std::string_view relativePath, const Decoder& decode) const override;
    bool CheckExistFile(std::string_view relativePath) const override;

    /// Keeps every save in memory until `Release`.
    void Hold() { _isHeld = true; }
    /// Writes what was held back. A failure is an error, and saves then stay held.
    void Release();
    /// Tries the failed writes once more.
    void Retry();

private:
    std::string FullPath(std::string_view relativePath) const;
    bool Exists(const std::string& path) const;

    engine::Files& _files;
    /// Text by full path.
    std::map<std::string, std::string> _unwritten;
    bool _isHeld = false;
};

} // namespace game
