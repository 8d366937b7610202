#pragma once

#include "engine/Signal.h"
#include "game/core/Core.h"
#include "game/data/saves/SaveStore.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

enum class StartupState { Running, Succeeded, Failed };

/// Starts the game: brings the writable copy of the table database up to date, reads the tables and initialises every
/// manager in a fixed order. No save or preference is written until all of that has succeeded, so a failed start loses
/// nothing.
class SQLiteDataBase : public SaveStore {
public:
    struct Links {
        /// The folder or URL that holds the packaged database; empty for the packaged folder.
        std::string tables;
    };
    explicit SQLiteDataBase(Links links);

    static SQLiteDataBase& Instance() { return dynamic_cast<SQLiteDataBase&>(SaveStore::Instance()); }
    StartupState State() const { return _state; }

    Signal<> onSucceeded;
    /// Carries the file and the reason in plain words.
    Signal<const std::string&> onFailed;
    /// When the tables begin to come from a URL. Success or failure follows, after a time limit at worst.
    Signal<> onDownloading;

    /// The packaged database as read, or why it could not be downloaded.
    struct PackagedFile {
        std::string bytes;
        /// Empty unless a read by URL failed. Any other failure is raised.
        std::string webError;
    };

protected:
    void OnAttach() override;
    void OnFirstFrame() override;

private:
    Routine RunDbCode(std::string fileName);
    /// Leaves what it read of the first file in `first`.
    Routine CompareChecksumsAsync(std::string filePath1, std::string filePath2, std::function<void(bool)> onComplete,
                                  std::shared_ptr<PackagedFile> first);
    void Initialize();
    void Commit();
    void Fail(const std::string& message);

    Links _links;
    std::string _connectionString;
    StartupState _state = StartupState::Running;
};

} // namespace game
