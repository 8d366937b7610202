#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

/// Keeps each record in a plain JSON file. A record that has not reached its file, because saves are held back,
/// deferred or the write failed, waits in memory and counts as the file's content.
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
    /// Tries the deferred and the failed writes once more.
    void Retry();
    /// While on, a save waits for `Flush`, so that a frame does not wait for the disk.
    void Defer(bool on) { _defers = on; }
    /// Writes the deferred saves in the order they were made, as each would have been written at once, and answers
    /// how many failed. A failed save waits in memory as after any failure. The writes are made while the game goes
    /// on, and those that fail are tried once more by themselves, at the next flush or `Settle`.
    int Flush();
    /// Waits, if `waits`, for the writes that `Flush` began. Those that failed are written once more by themselves, as
    /// after any failure, and the answer is how many failed again.
    int Settle(bool waits = true);
    /// Why a save could not be written, for as long as any waits in memory after a failure.
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    std::string FullPath(std::string_view relativePath) const;
    bool Exists(const std::string& path) const;
    /// The record saved last for a path, if it is not in its file yet.
    const std::string* Unwritten(const std::string& path) const;
    /// False after a failure, which is logged.
    bool Write(const std::string& path, std::string text);
    void RetryFailed();

    engine::Files& _files;
    /// Text by full path.
    std::map<std::string, std::string> _unwritten;
    /// By path and text, in the order they were saved. Each goes to its file by itself, since files written together
    /// must reach the disk in the order that a crash could find them.
    std::vector<std::pair<std::string, std::string>> _deferred;
    std::optional<std::string> _failure;
    bool _isHeld = false;
    bool _defers = false;
};

} // namespace game
