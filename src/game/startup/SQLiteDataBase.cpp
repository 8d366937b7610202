#include "game/startup/SQLiteDataBase.h"

#include "engine/Digest.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Services.h"
#include "game/battle/waves/ItemDropManager.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "game/data/tables/BattleTables.h"
#include "game/data/tables/CheckTables.h"
#include "game/data/tables/ItemTables.h"
#include "game/data/tables/TableReader.h"
#include "game/economy/idle/MeditateManager.h"
#include "game/shell/TutorialManager.h"
#include "game/startup/GameInitializerData.h"

#include <algorithm>

namespace game {
namespace {

Routine ReadPackaged(Ref<SQLiteDataBase> base, std::string path, std::shared_ptr<SQLiteDataBase::PackagedFile> file) {
    if (path.find("://") == std::string::npos) {
        file->bytes = base->GetDevice().files.Read(path);
        co_return;
    }
    const std::unique_ptr<WebRequest> request = base->GetDevice().web.Get(path);
    base->onDownloading();
    while (!request->Poll()) {
        co_await NextFrame();
    }
    file->bytes = request->Body();
    file->webError = request->ErrorText();
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

std::string WithBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

} // namespace

SQLiteDataBase::SQLiteDataBase(Links links) : _links(std::move(links)), _connectionString(kDatabaseName) {}

void SQLiteDataBase::OnAttach() {
    SaveStore::OnAttach();
    // Only `Commit` undoes these two, so after a failure nothing is written for the rest of the run.
    HoldSaves();
    GetDevice().preferences.Freeze();
}

void SQLiteDataBase::OnFirstFrame() {
    Start(RunDbCode(_connectionString));
}

Routine SQLiteDataBase::RunDbCode(std::string fileName) {
    Files& files = GetDevice().files;
    const std::string folder = Join(files.DataDirectory(), "data");
    const std::string destination = Join(folder, fileName);
    const std::string packaged = Join(_links.tables.empty() ? files.AssetDirectory() : _links.tables, fileName);
    bool checksumMatch = false;
    const std::function<void(bool)> report = [&checksumMatch](bool match) {
        checksumMatch = match;
        log::Info("change");
    };

    try {
        GetDevice().preferences.RequireReadable();
        // A launch may have nothing to write, and the player must not find out an hour later that nothing is saved.
        files.CreateDirectory(files.DataDirectory());
        // The comparison keeps what it read, so that a URL is downloaded once.
        const auto file = std::make_shared<PackagedFile>();
        co_await CompareChecksumsAsync(packaged, destination, report, file);
        // The managers rely on the first-frame work of the whole scene, such as the filled pools.
        co_await NextFrame();

        if (!checksumMatch) {
            if (!file->webError.empty()) {
                log::Error("Download failed: {}", file->webError);
                Fail(fmt::format("The game tables cannot be downloaded from {}: {}.", packaged, file->webError));
                co_return;
            }
            log::Info("Loaded db file");
            files.CreateDirectory(folder);
            files.Write(destination, file->bytes);
            log::Info("Copied db file");
        }

        log::Info("DB Path: {}", WithBackslashes(destination));
        _connectionString = std::string(kConnectionPrefix) + destination;
        Initialize();
        Commit();
    } catch (const std::exception& error) {
        log::Info("Failed: {}", error.what());
        log::Info("Failed: {}", Origin(error));
        Fail(error.what());
        co_return;
    }
    log::Info("Success!");
    _state = StartupState::Succeeded;
    onSucceeded();
}

Routine SQLiteDataBase::CompareChecksumsAsync(std::string filePath1, std::string filePath2,
                                              std::function<void(bool)> onComplete,
                                              std::shared_ptr<PackagedFile> first) {
    co_await ReadPackaged(*this, filePath1, first);
    if (!first->webError.empty()) {
        log::Error("Failed to load file 1: {}", first->webError);
        onComplete(false);
        co_return;
    }
    const Files& files = GetDevice().files;
    onComplete(files.Exists(filePath2) && Md5(first->bytes) == Md5(files.Read(filePath2)));
}

void SQLiteDataBase::Initialize() {
    const SharedTableConnection connection(_connectionString);
    ItemDropManager::Instance().InitDataOnStart(_connectionString);
    DataUpgradeAbilityInitializer::Instance().InitDataOnStart(_connectionString);
    DataMapSpawnEnemyInitializer::Instance().InitDataOnStart(_connectionString);
    DataItemInitializer::Instance().InitDataOnStart(_connectionString);
    CheckTables(ItemDropManager::Instance().DataItemDrop);
    TutorialManager::Instance().InitOnStart();
    GameInitializerData::Instance().InitDataOnAwake(_connectionString);
    SpawnEnemyManager::Instance().InitByData();
    MeditateManager::Instance().OnHeroLoaded();
}

void SQLiteDataBase::Commit() {
    // The saves go first: a new day that is noted before its resets are written would never get them. A disk
    // that fills midway leaves each file whole, old or new, and nothing has been played since the old ones were read.
    ReleaseSaves();
    GetDevice().preferences.Thaw();
    GetDevice().preferences.Flush();
}

void SQLiteDataBase::Fail(const std::string& message) {
    _state = StartupState::Failed;
    log::Error("The game cannot start. {}", message);
    onFailed(message);
}

} // namespace game
