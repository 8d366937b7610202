#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/data/saves/JsonDataService.h"
#include "game/data/saves/SaveJson.h"
#include "game/data/saves/SaveRecords.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class TypeJsonData {
    Item,
    DailyItemReward,
    PlayerInformation,
    Book,
    PersonalInformation,
    PlayerExp,
    DailyGemsReward,
    TutorialData,
    DailyMissions,
    WeeklyMissions,
    Hero,
    Talent,
    StartPack,
    GachaItem,
    Meditate,
    DiscountDailyItem,
    DungeonLevelItem,
};

/// The player's progress: one file for each kind, holding one record that is rewritten whole at every change.
class SaveStore : public Component, public SingleInstance<SaveStore> {
public:
    /// A failure is logged and the game plays on. The write is tried again after the next good save and at quit.
    template <class Record>
    void SaveDataJsonFileByType(const Record& data, TypeJsonData type) {
        Save(type, [&data] { return SaveJson<Record>::Write(data); });
    }

    /// An error that names the file when it is missing or does not hold such a record.
    template <class Record>
    Record LoadDataJsonFileByType(TypeJsonData type) const {
        Record record{};
        Load(type, [&record](std::string_view text) { record = SaveJson<Record>::Read(text); });
        return record;
    }

    bool CheckExistFile(TypeJsonData type) const;
    /// Why progress is not reaching the disk, from a save or the preferences, until the failing files are written.
    std::optional<std::string> WriteFailure() const;

    /// The file's record or, when there is no file, the one that `makeDefault` returns, which is saved at once.
    template <class MakeDefault>
    auto LoadOrCreate(TypeJsonData type, const MakeDefault& makeDefault) {
        using Record = decltype(makeDefault());
        if (CheckExistFile(type)) {
            return LoadDataJsonFileByType<Record>(type);
        }
        Record record = makeDefault();
        SaveDataJsonFileByType(record, type);
        return record;
    }

    /// Refuses a file that holds an impossible value. The player reads `reason`: "an item has rank 99".
    static void Require(bool condition, TypeJsonData type, std::string_view reason, Place place = Place::Here());
    /// Runs `apply`, and blames this file for any error that does not name a file yet.
    static void Blame(TypeJsonData type, const std::function<void()>& apply);

protected:
    void OnAttach() override;
    /// The system may end a paused game without a word, so the saves that could not be written are tried again.
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// From here on saves stay in memory, where loads still see them.
    void HoldSaves() { _jsonDataService->Hold(); }
    /// Writes the saves that were held, or raises an error.
    void ReleaseSaves() { _jsonDataService->Release(); }

private:
    void Save(TypeJsonData type, const IDataService::Encoder& encode);
    /// Writes what waits after a failure, and then the preferences, which must not pass the saves made before them.
    void Retry();
    void Load(TypeJsonData type, const IDataService::Decoder& decode) const;

    std::unique_ptr<JsonDataService> _jsonDataService;
};

} // namespace game
