/*
 * Times opening the merge screen, choosing an item, merging three and merging all.
 */
#include "CrowdedGame.h"

namespace bench {
namespace {

BENCHMARK_CAPTURE(TapInCrowdedGame, MergeOpen, {}, "Character/Merge")->Apply(InventorySizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, MergeChoose, {"Character/Merge"}, "Merge/Item0")->Apply(InventorySizes);
// The three copies are chosen off the clock, so timing starts at the tap that merges them.
BENCHMARK_CAPTURE(TapInCrowdedGame, Merge,
                  std::vector({"Character/Merge", "Merge/Item0", "Merge/Item1", "Merge/Item2"}), "Merge/Merge")
    ->Apply(InventorySizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, MergeAll, {"Character/Merge"}, "Merge/MergeAll")->Apply(InventorySizes);

} // namespace
} // namespace bench
