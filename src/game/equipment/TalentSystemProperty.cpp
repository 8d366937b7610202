/*
 * Holds one hero's talent records and the number of upgrades made, and redraws a node whenever its
 * record changes. Load replaces both at once, and Upgrade moves them forward together. Sums and
 * NextTalent go by the states in the records, not by the count alone.
 */
#include "game/equipment/TalentSystemProperty.h"

#include <algorithm>

namespace game {

std::vector<TalentProperty> TalentSystemProperty::FreshProperties() const {
    std::vector<TalentProperty> properties;
    for (int node = 0; node < kNodes; ++node) {
        const Design& design = At(_links.designs, node);
        properties.push_back({
            .BonusStat = design.bonusStat,
            .RequiredCost = design.requiredPieces,
            .Name = design.name,
            .Id = node,
            .Type = static_cast<int>(node == 0 ? TalentStatus::NeedUpgrade : TalentStatus::Lock),
            .TalentType = static_cast<int>(design.talentType),
        });
    }
    return properties;
}

// Expects at least five records, one for each node in order, as the loop reads them by position.
void TalentSystemProperty::Load(std::vector<TalentProperty> properties, int count) {
    _listProperties = std::move(properties);
    _count = count;
    for (int node = 0; node < kNodes; ++node) {
        At(_links.listObjects, node)->SetupProperty(At(_listProperties, node));
    }
}

// The count is also the position of the node to unlock. From a count of 1, node 1 is unlocked and
// node 2 becomes the next; from 4, node 4 is unlocked and no node is marked after it.
void TalentSystemProperty::Upgrade() {
    if (_count >= kNodes) {
        return;
    }
    SetStatus(_count, TalentStatus::Unlock);
    if (++_count < kNodes) {
        SetStatus(_count, TalentStatus::NeedUpgrade);
    }
}

void TalentSystemProperty::SetStatus(int node, TalentStatus status) {
    TalentProperty& talent = At(_listProperties, node);
    talent.Type = static_cast<int>(status);
    At(_links.listObjects, node)->SetupProperty(talent);
}

TalentAddProperty TalentSystemProperty::Sums() const {
    TalentAddProperty sums;
    for (const TalentProperty& talent : _listProperties) {
        if (StatusOf(talent) == TalentStatus::Unlock) {
            sums.Add(talent);
        }
    }
    return sums;
}

// The pointer leads into the tree's own list, so it must not be kept across a Load. The result is
// also null when no record is marked as next.
const TalentProperty* TalentSystemProperty::NextTalent() const {
    const auto next = std::ranges::find(_listProperties, TalentStatus::NeedUpgrade, StatusOf);
    return _count < kNodes && next != _listProperties.end() ? &*next : nullptr;
}

} // namespace game
