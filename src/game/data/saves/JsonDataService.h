#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Keeps each record in a plain JSON file, written before `SaveData` returns. A record that has not reached its file,
/// because saves are held back or a write failed, waits in memory and counts as the file's content.
///
/// Records that wait are written in the order they were saved, each after those before it, so that the files only
/// ever pass through states that the game passed through: what an action gives reaches its file before what it gets.
class JsonDataService : public IDataService {
public:
    explicit JsonDataService(engine::Files& files) : _files(files) {}

    /// Writes the records that wait first; while one of them cannot be written, this one waits behind it.
    bool SaveData(std::string_view relativePath, const Encoder& encode) override;
    void LoadData(std::string_view relativePath, const Decoder& decode) const override;
    bool CheckExistFile(std::string_view relativePath) const override;

    /// Keeps every save in memory until `Release`.
    void Hold() { _isHeld = true; }
    /// Writes what was held back. A failure is an error, and saves then stay held.
    void Release();
    /// Tries the records that wait once more, and answers whether none is left.
    bool Retry();
    /// Why a save could not be written, for as long as any waits in memory after a failure.
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    std::string FullPath(std::string_view relativePath) const;
    bool Exists(const std::string& path) const;
    /// The record saved last for a path, if it is not in its file yet.
    const std::string* Unwritten(const std::string& path) const;
    /// Puts a record behind those that wait.
    void Queue(const std::string& path, std::string text);
    /// Writes what waits, in order, up to the first write that fails, which is raised.
    void WriteWaiting();

    engine::Files& _files;
    /// By full path and text, in the order they were saved.
    std::vector<std::pair<std::string, std::string>> _unwritten;
    std::optional<std::string> _failure;
    bool _isHeld = false;
};

} // namespace game
