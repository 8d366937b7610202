/*
 * Times turning save records into text and back without a game running: a small player record is
 * encoded, and a large inventory is both encoded and decoded.
 */
#include "game/data/saves/SaveJson.h"
#include "game/data/saves/SaveRecords.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

// All 1,000 entries are equal, so the time divided by 1,000 is the cost of one item: 500 µs would
// mean 0.5 µs each.
ListItemJson CrowdedInventory() {
    return {std::vector<ItemDataJson>(1000, {24, "Jade Bamboo Staff", 25, 1, 25, 0, 12, 100, 119})};
}

void EncodePlayerInformation(benchmark::State& state) {
    const PlayerInformation player{{120, 2}, {80, 10}, {40, 0.5F}, {1234567, 4200, 20, 20, 20, 20, 20}};
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(SaveJson<PlayerInformation>::Write(player));
    }
}
BENCHMARK(EncodePlayerInformation)->Unit(benchmark::kMicrosecond);

void EncodeCrowdedInventory(benchmark::State& state) {
    const ListItemJson inventory = CrowdedInventory();
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(SaveJson<ListItemJson>::Write(inventory));
    }
}
BENCHMARK(EncodeCrowdedInventory)->Unit(benchmark::kMicrosecond);

void DecodeCrowdedInventory(benchmark::State& state) {
    // Encoded once, ahead of the loop, so that only reading is timed, on text in the writer's
    // current format.
    const std::string text = SaveJson<ListItemJson>::Write(CrowdedInventory());
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(SaveJson<ListItemJson>::Read(text));
    }
}
BENCHMARK(DecodeCrowdedInventory)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
