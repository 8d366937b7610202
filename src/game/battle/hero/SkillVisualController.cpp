/*
 * Hands the skills to the discs, unlocks them by level and keeps a first-in, first-out queue of
 * bar positions whose skills are ready. InitAllSkill must run before the locking and unlocking
 * calls, which use the skills.
 */
#include "game/battle/hero/SkillVisualController.h"

#include "game/battle/hero/SkillVisual.h"

#include <algorithm>

namespace game {
namespace {

/// By position in the bar; levels count from 0.
constexpr std::array kUnlockLevels{2, 7, 17};

} // namespace

void SkillVisualController::InitAllSkill(const SkillList& skills) {
    for (std::size_t i = 0; i < _links.listSkillViusal.size(); ++i) {
        _links.listSkillViusal[i]->Init(At(skills, i, "the skills"));
    }
}

void SkillVisualController::LockAllSkillOnStart() {
    for (SkillVisual* visual : _links.listSkillViusal) {
        visual->LockSkill();
    }
}

void SkillVisualController::ActivateSkillByLevel(int level) {
    log::Info("Level unlock Skill: {}", level);
    // Stops at the first level not reached, so the table must ascend: level 7 unlocks the first
    // two discs.
    for (std::size_t i = 0; i < kUnlockLevels.size() && level >= kUnlockLevels[i]; ++i) {
        At(_links.listSkillViusal, i, "the skill bar")->UnlockSkill();
    }
}

// The skill taken stays ready until AfterActivateSkill restarts its cooldown; if a frame passes in
// between, OnFrame queues it again.
ISkillPlayer* SkillVisualController::GetCurrentReadySkill() {
    if (_queueSkillIndex.empty()) {
        return nullptr;
    }
    const std::size_t oldest = _queueSkillIndex.front();
    _queueSkillIndex.erase(_queueSkillIndex.begin());
    return _links.listSkillViusal[oldest]->SkillPlayer();
}

void SkillVisualController::AfterActivateSkill(const ISkillPlayer& skillPlayer) {
    const auto visual = std::ranges::find(_links.listSkillViusal, &skillPlayer, &SkillVisual::SkillPlayer);
    if (visual != _links.listSkillViusal.end()) {
        (*visual)->OnSkillActivate();
    }
}

void SkillVisualController::OnFrame() {
    for (std::size_t i = 0; i < _links.listSkillViusal.size(); ++i) {
        const SkillVisual& visual = *_links.listSkillViusal[i];
        // The count keeps a position from being queued twice while its skill stays ready.
        if (visual.IsSkillInit() && visual.SkillPlayer()->IsReady() && std::ranges::count(_queueSkillIndex, i) == 0) {
            _queueSkillIndex.push_back(i);
        }
    }
}

} // namespace game
