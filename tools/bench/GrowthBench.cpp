#include "CrowdedGame.h"

namespace bench {
namespace {

// How launching, opening the two crowded screens and the commands of `playtest` on a full grid grow with the
// inventory: ten times the items may take at most twelve times as long.
BENCHMARK(LaunchCrowdedGame)->Apply(GrowthSizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, Character, {}, "Nav/Character", false, "Character/Item0")->Apply(GrowthSizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, MergeScreen, {"Nav/Character"}, "Character/Merge", false, "Merge/Item0")
    ->Apply(GrowthSizes);
BENCHMARK_CAPTURE(AskCrowdedGame, Look, "look", "Character/Item0")->Apply(GrowthSizes);
BENCHMARK_CAPTURE(AskCrowdedGame, TapCell, "tap Character/Item7", "Character/Item0")->Apply(GrowthSizes);

} // namespace
} // namespace bench
