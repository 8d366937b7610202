#include "game/data/saves/SaveStore.h"

#include "engine/World.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/data/DataError.h"

#include <array>
#include <utility>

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
    // Where the frame loop finishes each frame once it is drawn, the saves wait until then.
    if (GetWorld().FinishesFramesLater()) {
        _jsonDataService->Defer(true);
    }
}

void SaveStore::OnPause(bool paused) {
    _isPausing = paused;
}

void SaveStore::OnFrameFinished() {
    Report(_jsonDataService->Flush());
    if (std::exchange(_isPausing, false)) {
        FinishWrites();
    }
}

void SaveStore::Report(int failures) {
    for (; failures > 0; --failures) {
        log::Error("Could not save file!");
    }
}

void SaveStore::OnQuit() {
    // No frame follows, so what the other quit calls save is written at once.
    _jsonDataService->Defer(false);
    _jsonDataService->Retry();
}

void SaveStore::Save(TypeJsonData type, const IDataService::Encoder& encode) {
    // Makes good a flush that failed. It goes first for the idle timer, which counts from a moment kept there, but
    // after the saves made before, which it would pass if one of them had failed on the way to the disk.
    Report(_jsonDataService->Settle(false));
    GetDevice().preferences.Flush();
    if (!_jsonDataService->SaveData(PathOf(type), encode)) {
        log::Error("Could not save file!");
    }
}

void SaveStore::Load(TypeJsonData type, const IDataService::Decoder& decode) const {
    _jsonDataService->LoadData(PathOf(type), decode);
}

} // namespace game
