#pragma once

namespace game {

struct DataItemDrop;

/// Follows every reference between the tables, once all are read. A row that points nowhere, a table too short for the
/// levels that the game reaches, or costs that add up to more than a save holds, is an error now and not in the middle
/// of a battle. The readers have checked each amount by itself.
void CheckTables(const DataItemDrop& drops);

} // namespace game
