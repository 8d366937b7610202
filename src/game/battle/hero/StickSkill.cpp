/*
 * Measures each skill's cooldown against the world's clock instead of counting it down, and builds
 * the skill texts and the hero's set. The skills keep a reference to that clock, so it must
 * outlive them.
 */
#include "game/battle/hero/StickSkill.h"

#include "engine/World.h"
#include "game/core/Text.h"

#include <algorithm>

namespace game {

void StickSkill::Activate() {
    // A call during the cooldown changes nothing, so it cannot prolong the wait.
    if (IsReady()) {
        log::Info("Fireball Activated");
        _lastActivatedTime = _clock.Time();
    }
}

float StickSkill::GetRemainingCooldown() const {
    // Activated at 10 with a cooldown of 3, a skill has 1 left at 12 and 0 from 13 on. The initial
    // minus infinity also gives 0, so a new skill is ready.
    return static_cast<float>(std::max(_lastActivatedTime + Cooldown() - _clock.Time(), 0.0));
}

std::string StickSkill::ToStringLock() const {
    return fmt::format("{}\nUnlock at Level {}", ToStringUnlock(), _values.levelUnlock);
}

std::string StickSkill::ToStringUnlock() const {
    return fmt::format("{}\n{}damage", text::Colored(Color::Hex(0xFFCC00), _values.nameSkill),
                       text::Colored(Color::Hex(0xFF3300), "+" + text::General(_values.bonusAbility) + "% "));
}

SkillList MakeHeroSkills(const World& clock) {
    using Values = StickSkill::Values;
    return {
        std::make_shared<StickSkill_1>(clock, Values{"Diamond Subdues Demon", "Skill-2", 5, 3, 3, false}),
        std::make_shared<StickSkill_2>(clock, Values{"Eight Steps to Subdue the Dragon", "Skill-1", 8, 8, 8, true}),
        std::make_shared<StickSkill_3>(clock,
                                       Values{"Sweeping Across the Six Harmonies", "Skill-3", 12, 18, 15, false}),
    };
}

} // namespace game
