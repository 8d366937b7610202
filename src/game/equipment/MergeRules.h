#pragma once

#include "game/profile/ItemInformation.h"

// What can be merged, and into what.
namespace game {

/// False at the highest rank.
bool CanBeMerged(const ItemInformation& item);
/// The main item at the next rank, with its level and state. It is not added to the inventory.
ItemPtr MakeMergeResult(const ItemInformation& main);
/// The merges that Merge All would make: for each name and low rank with enough items, the first few of them, main
/// item first. They come in the list order of their main items.
std::vector<ItemList> MergeAllGroups(const ItemList& list);

} // namespace game
