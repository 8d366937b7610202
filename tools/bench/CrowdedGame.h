#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace bench {

/// Opens the character screen on as many items as the state's argument, unless `opensCharacter` is false, taps the
/// controls `before`, then times one more tap with its saves and its frames, the last of them drawn, and, given the
/// address of a cell, the frames after it until that cell's grid has made all its cells. The items are spread over
/// every row and the three ranks that Merge All takes, and the first three are copies of each other.
void TapInCrowdedGame(benchmark::State& state, const std::vector<const char*>& before, const char* timed,
                      bool opensCharacter = true, const char* filled = nullptr);
/// Opens the character screen of such a game and lets the grid that holds the cell `filled` make all its cells, then
/// times a command of `playtest`, from the line that asks to the line of JSON that answers.
void AskCrowdedGame(benchmark::State& state, const char* command, const char* filled);
/// Times a launch on the saves of such a game, to its first frame drawn.
void LaunchCrowdedGame(benchmark::State& state);

void InventorySizes(benchmark::internal::Benchmark* bench);
/// 5,000 and 50,000 items.
void GrowthSizes(benchmark::internal::Benchmark* bench);

} // namespace bench
