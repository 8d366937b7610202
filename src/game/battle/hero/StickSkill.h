#pragma once

#include "game/battle/hero/ISkillPlayer.h"
#include "game/core/Core.h"

#include <limits>

namespace game {

/// The hero's staff skills, which differ only in their values and their kind of hit.
class StickSkill : public ISkillPlayer {
public:
    struct Values {
        std::string nameSkill;
        std::string nameAnimation;
        /// Percent, for the description.
        float bonusAbility;
        /// The level as it is shown, from 1.
        int levelUnlock;
        /// The cooldown in seconds.
        float timeCount;
        bool isVibrate;
    };

    void Activate() override;
    float Cooldown() const override { return _values.timeCount; }
    bool IsReady() const override { return GetRemainingCooldown() <= 0; }
    bool IsVibrate() const override { return _values.isVibrate; }
    game::AttackState AttackState() const override { return _attackState; }
    const std::string& NameAnimation() const override { return _values.nameAnimation; }
    float GetRemainingCooldown() const override;
    std::string ToStringLock() const override;
    std::string ToStringUnlock() const override;

protected:
    StickSkill(const World& clock, Values values, game::AttackState attackState)
        : _clock(clock), _values(std::move(values)), _attackState(attackState) {}

private:
    const World& _clock;
    Values _values;
    game::AttackState _attackState;
    double _lastActivatedTime = -std::numeric_limits<double>::infinity();
};

template <AttackState Kind>
class StickSkillOf final : public StickSkill {
public:
    StickSkillOf(const World& clock, Values values) : StickSkill(clock, std::move(values), Kind) {}
};

// NOLINTBEGIN(readability-identifier-naming)
using StickSkill_1 = StickSkillOf<AttackState::Skill_1>;
using StickSkill_2 = StickSkillOf<AttackState::Skill_2>;
using StickSkill_3 = StickSkillOf<AttackState::Skill_3>;
// NOLINTEND(readability-identifier-naming)

/// The hero's three skills, in the order of the bar.
SkillList MakeHeroSkills(const World& clock);

} // namespace game
