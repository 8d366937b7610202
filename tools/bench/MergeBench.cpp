#include "game/profile/PlayerProfile.h"
#include "playtest/Driver.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace game {
namespace {

constexpr int kRows = 26;

/// A game with the merge screen open on that many items, spread over every row and the three ranks that Merge All
/// takes. Its first three cells are copies of each other.
class OpenMergeScreen {
public:
    explicit OpenMergeScreen(int count)
        : _directory(std::filesystem::temp_directory_path() / ("wanderstaff-merge-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_directory);
        playtest::LaunchOptions options;
        options.dataDirectory = _directory;
        _game = std::make_unique<playtest::Driver>(options);
        ItemList items;
        for (int position = 0; position < count - 1; ++position) {
            const int group = position / 3;
            items.push_back(PlayerProfile::SpawnItemInformation(static_cast<RankItem>(3 - group / kRows % 3),
                                                                group % kRows, 0, ItemState::Equip));
        }
        PlayerProfile::Instance().AddListItemInformationToList(items);
        _game->Tap("Nav/Character");
        _game->Tap("Character/Merge");
    }
    ~OpenMergeScreen() {
        _game.reset();
        std::filesystem::remove_all(_directory);
    }

    playtest::Driver* operator->() const { return _game.get(); }

private:
    std::filesystem::path _directory;
    std::unique_ptr<playtest::Driver> _game;
};

/// Times the last tap, with its save and its frames.
void TapOnMergeScreen(benchmark::State& state, const std::vector<const char*>& before, const char* timed) {
    std::optional<OpenMergeScreen> game;
    while (state.KeepRunning()) {
        state.PauseTiming();
        game.emplace(static_cast<int>(state.range()));
        for (const char* control : before) {
            (*game)->Tap(control);
        }
        state.ResumeTiming();
        (*game)->Tap(timed);
    }
}

void InventorySizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(250)->Arg(500)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(TapOnMergeScreen, Choose, {}, "Merge/Item0")->Apply(InventorySizes);
BENCHMARK_CAPTURE(TapOnMergeScreen, Merge, std::vector({"Merge/Item0", "Merge/Item1", "Merge/Item2"}), "Merge/Merge")
    ->Apply(InventorySizes);
BENCHMARK_CAPTURE(TapOnMergeScreen, MergeAll, {}, "Merge/MergeAll")->Apply(InventorySizes);

} // namespace
} // namespace game
