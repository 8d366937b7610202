#pragma once

#include "game/core/Core.h"

namespace game {

struct TalentProperty;

enum class TalentStatus { Lock, NeedUpgrade, Unlock };
enum class TalentType { Attack, CooldownSkill, RangeSkill };

/// The percentages of unlocked talents, summed by kind.
struct TalentAddProperty {
    void Add(const TalentProperty& talent);
    /// The three sums, for the log.
    std::string Describe() const;

    float bonusStat = 0;
    float bonusCooldown = 0;
    float bonusRangeSkill = 0;
};

TalentStatus StatusOf(const TalentProperty& talent);

/// One node of a talent tree.
class TalentObject : public Component {
public:
    struct Links {
        Label& detailTalentText;
        Object& lockImage;
        /// Marks the node that the next upgrade unlocks.
        Object& nextMark;
        /// The lit stretch of the path that leads to this node.
        Object& litPath;
    };
    explicit TalentObject(Links links) : _links(links) {}

    void SetupProperty(const TalentProperty& talent);

private:
    Links _links;
};

} // namespace game
