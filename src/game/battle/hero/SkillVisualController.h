#pragma once

#include "game/battle/hero/ISkillPlayer.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

namespace game {

class SkillVisual;

/// The skill bar: unlocks the skills by the hero's level and queues the ready ones for his next swings.
class SkillVisualController : public Component, public SingleInstance<SkillVisualController> {
public:
    struct Links {
        std::vector<SkillVisual*> listSkillViusal;
    };
    explicit SkillVisualController(Links links) : _links(std::move(links)) {}

    void InitAllSkill(const SkillList& skills);
    void LockAllSkillOnStart();
    /// `level` counts from 0.
    void ActivateSkillByLevel(int level);

    /// Takes the skill that has waited longest off the queue; null when none waits.
    ISkillPlayer* GetCurrentReadySkill();
    void AfterActivateSkill(const ISkillPlayer& skillPlayer);

private:
    void OnFrame() override;

    Links _links;
    std::vector<std::size_t> _queueSkillIndex;
};

} // namespace game
