/*
 * Builds the save of a rich player, and carries whole data directories between disk and memory for
 * the tests. MakeRichSave writes some files by hand, has the game run once over them, and then
 * edits the mission files. The folder it returns is a plain map, which Restore can put back as
 * often as needed and Differences can compare.
 */
#include "saves/SavesTest.h"

#include "game/startup/SQLiteDataBase.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <fstream>
#include <set>

namespace saves {

using namespace support;

bool IsLongRun() {
    // Only the presence of the variable counts, so a value of 0 turns the long run on as well.
    return std::getenv("WANDERSTAFF_LONG_RUN") != nullptr;
}

std::vector<std::string> Differences(const Folder& one, const Folder& other) {
    std::vector<std::pair<std::string, std::string>> files;
    // Both maps are sorted by name, as the algorithm requires. A file whose bytes differ comes out
    // twice, once from each side, and the set below reduces that to one name.
    std::set_symmetric_difference(one.begin(), one.end(), other.begin(), other.end(), std::back_inserter(files));
    std::set<std::string> names;
    for (const auto& file : files) {
        names.insert(file.first);
    }
    return {names.begin(), names.end()};
}

Folder SavesTest::MakeRichSave() {
    std::vector<Item> items{{.row = kStickRow, .rank = game::RankItem::Good, .level = 3, .worn = true}};
    for (const int row : {1, 2, 3}) {
        items.insert(items.end(), 3, {.row = row});
    }
    WriteSave(kInventoryFile, InventorySave(items));
    WriteSave(kProfileFile, ProfileSave({.gold = 2e6, .gems = 1e5, .attackLevel = 60, .healthLevel = 60}));
    WriteSave(kExpFile, ExpSave(18));
    WriteSave("tutorial-progress-data.json", R"({"isCheck": false, "IsComplete": true, "CurrentStepTutorial": 18})");
    WriteSave("meditate-data.json", R"({"_hours": 12, "_minutes": 0, "_seconds": 0, "_count": 3})");
    Launch();
    Quit();

    // Enough are claimed for the first chest, and the others can be.
    const auto finishMissions = [](nlohmann::json& record) {
        for (nlohmann::json& part : record) {
            if (part.contains("_listItemJson")) {
                for (nlohmann::json& mission : part["_listItemJson"]) {
                    mission["_count"] = mission["_target"];
                    mission["_state"] = mission["_id"] < 6 ? 1 : 2;
                }
            }
        }
    };
    EditJson("mission-daily.json", finishMissions);
    EditJson("mission-weekly.json", finishMissions);
    return AllSaves();
}

void SavesTest::Restore(const Folder& folder) const {
    // Removes everything first, so files that the folder does not have, such as drafts, do not
    // survive.
    for (const auto& file : AllSaves()) {
        RemoveSave(file.first);
    }
    for (const auto& [name, bytes] : folder) {
        // The temporary stream closes at the end of the statement, so the bytes are handed over
        // before a launch can read them.
        std::ofstream(SavePath(name), std::ios::binary) << bytes;
    }
}

bool SavesTest::HasStarted() {
    return game::SQLiteDataBase::Instance().State() == game::StartupState::Succeeded;
}

} // namespace saves
