#pragma once

namespace game {

struct DataItemDrop;

/// Follows every reference between the tables, once all are read. A row that points nowhere, or a table too short for
/// the levels that the game reaches, is an error now and not in the middle of a battle.
void CheckTables(const DataItemDrop& drops);

} // namespace game
