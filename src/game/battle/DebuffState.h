#pragma once

namespace game {

/// Counts the skill hits that a unit has taken since its states last acted on them.
struct DebuffState {
    int numberOfSkillHit = 0;
};

} // namespace game
