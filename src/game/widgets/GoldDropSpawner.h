#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

namespace game {

/// Spawns the pickups that fly to the top bar, two at a time, and the sparks of hits.
class GoldDropSpawner : public Component, public SingleInstance<GoldDropSpawner> {
public:
    static constexpr const char* kCoinTag = "GoldDrop";
    static constexpr const char* kExpTag = "ExpReward";
    static constexpr const char* kGemTag = "GemsReward";
    static constexpr const char* kNormalHitTag = "EffectHitNormal";
    static constexpr const char* kSkillHitTag = "EffectHitSkill";

    struct Links {
        Object& targetGoldObject;
        Object& targetGemsObject;
        Object& targetExpObject;
        Object& targetParentEffectHit;
        /// Lies over the reward popup and stays when that closes.
        Object& gemParent;
    };
    explicit GoldDropSpawner(Links links) : _links(links) {}

    /// These two take a position in the spawner's own space. The first coin carries all the gold.
    void SpawnGoldDrop(Vec2 oriPosition, float quantity);
    void SpawnExp(Vec2 oriPosition);
    /// The position is in the space of `obj`. The gems are only for show.
    void SpawnGems(Vec2 oriPosition, const Object& obj);

    /// These two take a world position.
    void SpawnNormalHitEffect(Vec2 pos) { SpawnHitEffect(kNormalHitTag, pos); }
    void SpawnSkillHitEffect(Vec2 pos) { SpawnHitEffect(kSkillHitTag, pos); }

private:
    void SpawnHitEffect(std::string_view tag, Vec2 pos);

    Links _links;
};

} // namespace game
