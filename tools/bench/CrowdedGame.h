#pragma once

#include <benchmark/benchmark.h>
#include <vector>

namespace bench {

/// Opens the character screen on as many items as the state's argument, taps the controls `before`, then times one
/// more tap with its saves and its frames, the last of them drawn. The items are spread over every row and the three
/// ranks that Merge All takes, and the first three are copies of each other.
void TapInCrowdedGame(benchmark::State& state, const std::vector<const char*>& before, const char* timed);

void InventorySizes(benchmark::internal::Benchmark* bench);

} // namespace bench
