#pragma once

#include "game/battle/AttackState.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// A stronger swing that becomes ready again after a cooldown on the game clock.
class ISkillPlayer {
public:
    virtual ~ISkillPlayer() = default;

    /// Starts the cooldown, if the skill is ready.
    virtual void Activate() = 0;
    virtual float Cooldown() const = 0;
    virtual bool IsReady() const = 0;
    /// Its hits shake the camera and the device.
    virtual bool IsVibrate() const = 0;
    virtual game::AttackState AttackState() const = 0;
    /// The hero's animation trigger.
    virtual const std::string& NameAnimation() const = 0;
    virtual float GetRemainingCooldown() const = 0;
    /// These two are rich text.
    virtual std::string ToStringLock() const = 0;
    virtual std::string ToStringUnlock() const = 0;
};

using SkillList = std::vector<std::shared_ptr<ISkillPlayer>>;

} // namespace game
