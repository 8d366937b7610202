/*
 * Coins, orbs and gems all go through `SpawnPair`, which differs only in tag, parent, target and
 * quantity. When the pool returns null, that pickup or effect is skipped.
 */
#include "game/widgets/GoldDropSpawner.h"

#include "game/widgets/GoldDrop.h"
#include "game/widgets/NormalEffectHitEnemy.h"
#include "game/widgets/ObjectPooler.h"

namespace game {
namespace {

constexpr Vec2 kJumps[] = {{-40, 70}, {40, 70}};

void SpawnPair(std::string_view tag, Object& parent, Vec2 oriPosition, Object& target, float quantity = 0) {
    for (const Vec2 jump : kJumps) {
        if (Object* pickup = ObjectPooler::Instance().SpawnFromPool(tag, oriPosition, parent)) {
            // `oriPosition` is in the parent's space, so it is applied as a local position after
            // the spawn.
            pickup->SetLocalPosition(oriPosition);
            pickup->SetScale(1);
            // The first pickup obtained takes the whole quantity and leaves 0 for the next: 5 gold
            // is split as 5 and 0.
            pickup->Require<GoldDrop>().SetUp(oriPosition + jump, target, std::exchange(quantity, 0));
        }
    }
}

} // namespace

void GoldDropSpawner::SpawnGoldDrop(Vec2 oriPosition, float quantity) {
    SpawnPair(kCoinTag, Owner(), oriPosition, _links.targetGoldObject, quantity);
    log::Info("Spawn Gold Drop");
}

void GoldDropSpawner::SpawnExp(Vec2 oriPosition) {
    SpawnPair(kExpTag, Owner(), oriPosition, _links.targetExpObject);
}

void GoldDropSpawner::SpawnGems(Vec2 oriPosition, const Object& obj) {
    // Goes from the space of `obj` to world space and from there into that of `gemParent`, under
    // which the gems are placed.
    const Vec2 start = _links.gemParent.ToWorld().Inverse() * (obj.ToWorld() * oriPosition);
    SpawnPair(kGemTag, _links.gemParent, start, _links.targetGemsObject);
}

void GoldDropSpawner::SpawnHitEffect(std::string_view tag, Vec2 pos) {
    if (Object* effect = ObjectPooler::Instance().SpawnFromPool(tag, pos, _links.targetParentEffectHit)) {
        effect->Require<NormalEffectHitEnemy>().InitOnStart();
    }
}

} // namespace game
