/*
 * Runs one measure, picked by the first argument, in the folder given as the second, and holds
 * helpers that the measures share: a ready-made save, percentiles, memory readings and the result
 * line. The save has to be written before a game opens its folder. A missed limit shows in the
 * printed line alone; the exit status turns to failure when an exception reaches main.
 */
#include "Measures.h"
#include "engine/Error.h"
#include "support/Saves.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <map>

namespace measure {

void WriteVeteran(const std::string& folder, int itemCount) {
    constexpr int kRows = 26;
    std::vector<support::Item> items{{.row = support::kStickRow, .worn = true}};
    // The rank changes after 26 groups: group 0 gets 3, group 26 gets 2, group 52 gets 1, and
    // group 78 starts again at 3.
    for (int group = 0; std::ssize(items) < itemCount; ++group) {
        // In threes, and in the three ranks that Merge All takes.
        items.insert(items.end(), 3,
                     {.row = group % kRows, .rank = static_cast<game::RankItem>(3 - group / kRows % 3)});
    }
    // Whole groups can overshoot: for 60 items the loop stops at 1 + 20 * 3 = 61, and the last one
    // is cut off.
    items.resize(static_cast<std::size_t>(itemCount));

    std::filesystem::create_directories(folder);
    const auto write = [&](const char* file, const std::string& text) { std::ofstream(folder + '/' + file) << text; };
    write(support::kInventoryFile, support::InventorySave(items));
    write(support::kProfileFile,
          support::ProfileSave({.gold = 1e6, .gems = 1e5, .attackLevel = 80, .healthLevel = 400, .regenLevel = 400}));
    write(support::kExpFile, support::ExpSave(20));
    write("tutorial-progress-data.json", R"({"isCheck":false,"IsComplete":true,"CurrentStepTutorial":18})");
}

void Report(std::string_view what, std::string_view figure, bool isMet) {
    fmt::print("{:<7}{:<24}{}\n", isMet ? "met" : "MISSED", what, figure);
}

double Percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    // The index is rounded down: of 9 values, 50 percent picks index 8 * 50 / 100 = 4, the median,
    // and 100 percent the largest. There must be at least one value.
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * percent / 100));
}

double OwnMemory(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) {
            // Steps over the key and its colon; stod then passes the blanks and stops at the unit.
            // The kernel counts in KiB, so 20480 becomes 20.
            return std::stod(line.substr(key.size() + 1)) / 1024;
        }
    }
    throw engine::Error(fmt::format("the system does not tell {}", key));
}

} // namespace measure

int main(int argc, char** argv) try {
    using namespace measure;
    const std::map<std::string, void (*)(const std::string&)> measures{{"launch", Launch}, {"screens", Screens},
                                                                       {"fight", Fight},   {"inventory", Inventory},
                                                                       {"battle", Battle}, {"soak", Soak}};
    if (argc != 3 || !measures.contains(argv[1])) {
        throw engine::Error("give one of launch, screens, fight, inventory, battle or soak, and an empty folder");
    }
    measures.at(argv[1])(argv[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "measure: {}\n", error.what());
    return EXIT_FAILURE;
}
