/*
 * Builds a playable game on a throwaway data directory, crowds its inventory and times a tap, a
 * command or a launch on it. Each iteration gets a fresh game while the clock is paused, so
 * neither the set-up nor the changes of an earlier iteration weigh on the result. Only one such
 * game may live in a process at a time, as the directory is named by process id and the items go
 * into process-wide instances.
 */
#include "CrowdedGame.h"

#include "engine/World.h"
#include "engine/device/Canvas.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "playtest/Driver.h"
#include "playtest/Interpreter.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace bench {
namespace {

using namespace game;

constexpr int kRows = 26;

/// Takes the frame's triangles and letters and puts them nowhere: the walk over the scene is timed, not the pixels,
/// which a display's renderer fills at a cost that does not grow with the inventory.
class NullCanvas : public engine::Canvas {
public:
    void SetClip(const engine::Rect&) override {}
    void DrawTriangles(const engine::SpriteInfo*, std::span<const engine::Vertex> vertices, engine::Color,
                       float) override {
        // Without this use the compiler could drop the work that prepares the vertices, which is
        // part of what is timed.
        benchmark::DoNotOptimize(vertices.data());
    }
    void DrawGlyphs(const engine::GlyphRun& run) override { benchmark::DoNotOptimize(run.glyphs.data()); }
};

class CrowdedGame {
public:
    CrowdedGame(int count, bool opensCharacter)
        : _directory(std::filesystem::temp_directory_path() / ("wanderstaff-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_directory);
        // Must be on disk before the driver is constructed on this directory.
        std::ofstream(_directory / playtest::kTutorialSave) << playtest::kCompletedTutorial;
        _options.dataDirectory = _directory;
        _game = std::make_unique<playtest::Driver>(_options);
        ItemList items;
        for (int position = 0; position < count - 1; ++position) {
            // Three copies per group, then the next row, then after 26 groups the next rank down.
            // Position 80 is group 26, so rank 2 and row 0; group 78 starts again at rank 3. For a
            // count of 250 the loop makes 249 items, or 83 groups.
            const int group = position / 3;
            items.push_back(PlayerProfile::SpawnItemInformation(static_cast<RankItem>(3 - group / kRows % 3),
                                                                group % kRows, 0, ItemState::Equip));
        }
        PlayerProfile::Instance().AddListItemInformationToList(items);
        ResourceManager::Instance().AddResourceByType(TypeResource::Gold, 1000);
        if (opensCharacter) {
            _game->Tap("Nav/Character");
        } else {
            _game->Step();
        }
    }
    ~CrowdedGame() {
        // Members outlive the destructor's body, so without this the driver would still be running
        // when its directory is removed.
        _game.reset();
        std::filesystem::remove_all(_directory);
    }

    void Tap(const char* control) const { _game->Tap(control); }
    /// Answers a command as `playtest` does, its line of JSON included.
    std::string Answer(const std::string& command) const {
        std::istringstream input(command);
        std::ostringstream output;
        playtest::RunCommands(*_game, input, output);
        return output.str();
    }
    void Quit() const { _game->Quit(); }
    /// On the saves that the last game left.
    void Launch() {
        // Plain assignment would construct the new driver while the old one still lived.
        _game.reset();
        _game = std::make_unique<playtest::Driver>(_options);
    }
    void Draw() const {
        NullCanvas canvas;
        _game->GetWorld().Draw(canvas);
    }
    /// The cells' parent, found early: a lookup by address goes through all the cells.
    const engine::Object& GridOf(const char* cell) const { return *_game->Find(cell).Parent(); }
    /// Plays and draws frames until the grid has made all the cells it will make.
    void Fill(const engine::Object& content) const {
        // Starting at -1 forces at least one frame; the loop ends at the first frame that adds no
        // child.
        for (int count = -1; count != content.ChildCount();) {
            count = content.ChildCount();
            _game->Step();
            Draw();
        }
    }

private:
    std::filesystem::path _directory;
    playtest::LaunchOptions _options;
    std::unique_ptr<playtest::Driver> _game;
};

} // namespace

void TapInCrowdedGame(benchmark::State& state, const std::vector<const char*>& before, const char* timed,
                      bool opensCharacter, const char* filled) {
    // Declared outside the loop so that a game is torn down in the paused part of the next
    // iteration, or after the last, not on the clock.
    std::optional<CrowdedGame> game;
    while (state.KeepRunning()) {
        state.PauseTiming();
        game.reset();
        game.emplace(static_cast<int>(state.range()), opensCharacter);
        // Looked up before the taps, so the cell must exist by then even if its screen is still
        // closed. The pointer is good for this iteration's game only.
        const engine::Object* grid = filled != nullptr ? &game->GridOf(filled) : nullptr;
        for (const char* control : before) {
            game->Tap(control);
        }
        state.ResumeTiming();
        game->Tap(timed);
        game->Draw();
        if (grid != nullptr) {
            game->Fill(*grid);
        }
    }
}

void AskCrowdedGame(benchmark::State& state, const char* command, const char* filled) {
    std::optional<CrowdedGame> game;
    while (state.KeepRunning()) {
        state.PauseTiming();
        game.reset();
        game.emplace(static_cast<int>(state.range()), true);
        // The full grid is part of the set-up here, so the command alone is timed.
        game->Fill(game->GridOf(filled));
        state.ResumeTiming();
        benchmark::DoNotOptimize(game->Answer(command));
    }
}

void LaunchCrowdedGame(benchmark::State& state) {
    std::optional<CrowdedGame> game;
    while (state.KeepRunning()) {
        state.PauseTiming();
        game.reset();
        game.emplace(static_cast<int>(state.range()), false);
        // Leaves the saves that the launch reads. The driver that has quit is freed inside Launch,
        // on the clock.
        game->Quit();
        state.ResumeTiming();
        game->Launch();
        game->Draw();
    }
}

// The count is fixed because the library would choose one from the timed part alone, while the
// paused set-up costs far more.
void InventorySizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(250)->Arg(500)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);
}

void GrowthSizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(5000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace bench
