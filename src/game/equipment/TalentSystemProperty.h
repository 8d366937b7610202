#pragma once

#include "game/data/saves/SaveRecords.h"
#include "game/equipment/TalentObject.h"

#include <array>

namespace game {

/// One hero's talent tree: five nodes that unlock one after another.
class TalentSystemProperty : public Component {
public:
    static constexpr int kNodes = 5;
    static constexpr int kAbilities = 3;

    /// What a node is in a new game.
    struct Design {
        const char* name;
        TalentType talentType;
        float bonusStat;
        float requiredPieces;
    };
    struct Links {
        std::array<TalentObject*, kNodes> listObjects;
        std::array<Design, kNodes> designs;
        /// For each ability slot, a position among the manager's ability sprites; negative for none.
        std::array<int, kAbilities> icon;
    };
    explicit TalentSystemProperty(Links links) : _links(links) {}

    /// The records of a tree that was never upgraded.
    std::vector<TalentProperty> FreshProperties() const;
    void Load(std::vector<TalentProperty> properties, int count);
    /// Unlocks the next node, if there is one.
    void Upgrade();

    /// The upgrades made. A save may hold more than there are nodes.
    int Count() const { return _count; }
    const std::vector<TalentProperty>& TalentProperties() const { return _listProperties; }
    TalentAddProperty Sums() const;
    /// Null once the tree is complete.
    const TalentProperty* NextTalent() const;
    int Icon(int slot) const { return At(_links.icon, slot); }

private:
    void SetStatus(int node, TalentStatus status);

    Links _links;
    std::vector<TalentProperty> _listProperties;
    int _count = 0;
};

} // namespace game
