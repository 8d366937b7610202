#include "CrowdedGame.h"

namespace bench {
namespace {

// How launching and opening the two crowded screens grow with the inventory: ten times the items may take at most
// twelve times as long.
BENCHMARK(LaunchCrowdedGame)->Apply(GrowthSizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, Character, {}, "Nav/Character", false, "Character/Item0")->Apply(GrowthSizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, MergeScreen, {"Nav/Character"}, "Character/Merge", false, "Merge/Item0")
    ->Apply(GrowthSizes);

} // namespace
} // namespace bench
