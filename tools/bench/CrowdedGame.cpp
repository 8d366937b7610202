#include "CrowdedGame.h"

#include "engine/World.h"
#include "engine/device/Canvas.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "playtest/Driver.h"

#include <filesystem>
#include <fstream>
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
        benchmark::DoNotOptimize(vertices.data());
    }
    void DrawGlyphs(const engine::GlyphRun& run) override { benchmark::DoNotOptimize(run.glyphs.data()); }
};

class CrowdedGame {
public:
    explicit CrowdedGame(int count)
        : _directory(std::filesystem::temp_directory_path() / ("wanderstaff-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_directory);
        std::ofstream(_directory / playtest::kTutorialSave) << playtest::kCompletedTutorial;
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
        ResourceManager::Instance().AddResourceByType(TypeResource::Gold, 1000);
        _game->Tap("Nav/Character");
    }
    ~CrowdedGame() {
        _game.reset();
        std::filesystem::remove_all(_directory);
    }

    void Tap(const char* control) const { _game->Tap(control); }
    void Draw() const {
        NullCanvas canvas;
        _game->GetWorld().Draw(canvas);
    }

private:
    std::filesystem::path _directory;
    std::unique_ptr<playtest::Driver> _game;
};

} // namespace

void TapInCrowdedGame(benchmark::State& state, const std::vector<const char*>& before, const char* timed) {
    std::optional<CrowdedGame> game;
    while (state.KeepRunning()) {
        state.PauseTiming();
        game.emplace(static_cast<int>(state.range()));
        for (const char* control : before) {
            game->Tap(control);
        }
        state.ResumeTiming();
        game->Tap(timed);
        game->Draw();
    }
}

void InventorySizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(250)->Arg(500)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);
}

} // namespace bench
