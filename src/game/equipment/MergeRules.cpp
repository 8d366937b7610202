/*
 * Sorts items into mergeable groups by rank and name, and builds the item that a merge yields.
 */
#include "game/equipment/MergeRules.h"

#include "game/profile/PlayerProfile.h"
#include "game/profile/Ranks.h"

namespace game {
namespace {

// A group needs the main item besides its copies, hence the strict comparison: with a copy count
// of 2, three items complete it.
bool IsComplete(const ItemList& group) {
    return !group.empty() && std::ssize(group) > MergeCopyCount(group.front()->RankItem);
}

} // namespace

bool CanBeMerged(const ItemInformation& item) {
    return item.RankItem < RankItem::Legend5;
}

// Call it for an item that passes CanBeMerged, since one past the highest rank is not a rank.
ItemPtr MakeMergeResult(const ItemInformation& main) {
    const auto nextRank = static_cast<RankItem>(static_cast<int>(main.RankItem) + 1);
    return PlayerProfile::SpawnItemInformation(nextRank, main.IDInformation, main.LevelItem, main.ItemState);
}

std::vector<ItemList> MergeAllGroups(const ItemList& list) {
    std::vector<ItemList> groups;
    std::map<std::pair<RankItem, std::string_view>, std::size_t> positions;
    for (const ItemPtr& item : list) {
        if (item->RankItem >= RankItem::Excellent1) {
            continue;
        }
        // The current size is the position that a new group will take. A key seen before keeps its
        // first position.
        const auto [entry, isNew] = positions.try_emplace({item->RankItem, item->NameItem}, groups.size());
        ItemList& group = isNew ? groups.emplace_back() : At(groups, entry->second);
        // A full group takes no more, so one call yields at most one merge per rank and name,
        // however many items are left over.
        if (!IsComplete(group)) {
            group.push_back(item);
        }
    }
    std::erase_if(groups, [](const ItemList& group) { return !IsComplete(group); });
    return groups;
}

} // namespace game
