#include "game/data/saves/SaveStore.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/data/DataError.h"

#include <array>

namespace game {
namespace {

/// In the order of `TypeJsonData`.
constexpr std::array kPaths = {
    "/inventory.json",
    "/daily-item-reward.json",
    "/player-information.json",
    "/book-data.json",
    "/personal-information.json",
    "/player-exp.json",
    "/daily-gems-reward.json",
    "/tutorial-progress-data.json",
    "/mission-daily.json",
    "/mission-weekly.json",
    "/hero.json",
    "/talent.json",
    "/startpack-item.json",
    "/gacha-item-count.json",
    "/meditate-data.json",
    "/discount-daily-data.json",
    "/dungeon-property-data.json",
};

std::string_view PathOf(TypeJsonData type) {
    return At(kPaths, type, "the save files");
}

std::string_view FileNameOf(TypeJsonData type) {
    return PathOf(type).substr(1);
}

} // namespace

bool SaveStore::CheckExistFile(TypeJsonData type) const {
    return _jsonDataService->CheckExistFile(PathOf(type));
}

std::optional<std::string> SaveStore::WriteFailure() const {
    if (_jsonDataService == nullptr) {
        return std::nullopt;
    }
    if (_jsonDataService->Failure()) {
        return _jsonDataService->Failure();
    }
    return GetDevice().preferences.FlushFailure();
}

void SaveStore::Require(bool condition, TypeJsonData type, std::string_view reason, Place place) {
    if (!condition) {
        throw DataError(FileNameOf(type), reason, place);
    }
}

void SaveStore::Blame(TypeJsonData type, const std::function<void()>& apply) {
    try {
        apply();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        throw DataError(FileNameOf(type), error);
    }
}

void SaveStore::OnAttach() {
    _jsonDataService = std::make_unique<JsonDataService>(GetDevice().files);
}

void SaveStore::OnPause(bool paused) {
    if (paused) {
        Retry();
    }
}

void SaveStore::OnQuit() {
    Retry();
}

void SaveStore::Retry() {
    if (_jsonDataService->Retry()) {
        GetDevice().preferences.Flush();
    }
}

void SaveStore::Save(TypeJsonData type, const IDataService::Encoder& encode) {
    // Makes good a flush that failed. It goes first for the idle timer, which counts from a moment kept there, but
    // after the saves made before, which it would pass if one of them had failed on the way to the disk.
    Retry();
    if (!_jsonDataService->SaveData(PathOf(type), encode)) {
        log::Error("Could not save file!");
    }
}

void SaveStore::Load(TypeJsonData type, const IDataService::Decoder& decode) const {
    _jsonDataService->LoadData(PathOf(type), decode);
}

} // namespace game
