/*
 * Times sorting, equipping, upgrading and confirming a downgrade on an open character screen of
 * 250 to 1,000 items.
 */
#include "CrowdedGame.h"

namespace bench {
namespace {

BENCHMARK_CAPTURE(TapInCrowdedGame, Sort, {}, "Character/Sort")->Apply(InventorySizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, Equip, {"Character/Item0"}, "Item/Equip")->Apply(InventorySizes);
BENCHMARK_CAPTURE(TapInCrowdedGame, Upgrade, {"Character/Item0"}, "Item/Upgrade")->Apply(InventorySizes);
// The untimed taps upgrade the item first, which gives the downgrade something to undo.
BENCHMARK_CAPTURE(TapInCrowdedGame, Downgrade, std::vector({"Character/Item0", "Item/Upgrade", "Item/Downgrade"}),
                  "Downgrade/Confirm")
    ->Apply(InventorySizes);

} // namespace
} // namespace bench
