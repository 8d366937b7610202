#include "scene/battle/Feedback.h"

#include "game/widgets/DamageText.h"
#include "game/widgets/GoldDrop.h"
#include "game/widgets/GoldDropSpawner.h"
#include "game/widgets/NormalEffectHitEnemy.h"

#include <array>
#include <cmath>

namespace scene {
namespace {

constexpr int kNumbers = 48;
/// Two for each kill, and each is in the air for about a second.
constexpr int kKillPickups = 48;
constexpr int kGems = 8;

/// Pixels from a unit's position, at full scale. Numbers that follow each other take different places, so that those
/// of one hit can all be read.
constexpr std::array<Vec2, 4> kNumberPlaces{{{-60, -200}, {68, -280}, {-68, -280}, {60, -200}}};
static_assert(kNumbers % kNumberPlaces.size() == 0);

/// Pixels from the screen's centre: over the hero's head, so that the pickups do not hide his face.
constexpr Vec2 kPickupOrigin{0, 290};
/// The bars' art is drawn for the interface, and is too heavy for a unit at its full size.
constexpr float kHealthBarScale = 0.55F;

Template<Object> Number() {
    return [made = std::size_t{0}](Object& parent) mutable -> Object& {
        const Vec2 place = kNumberPlaces.at(made++ % kNumberPlaces.size());
        Object& number = parent.AddChild("Number");
        number.layer = kNumberLayer;
        number.Add<DamageText>({
            .textDamage =
                kit::Text(kit::Pixels(number), "Amount", kit::Centre(place.x, place.y, 0, 0), theme::White(88)),
            .darkOutline = theme::Ink,
            .paleOutline = theme::Cream,
        });
        return number;
    };
}

Template<Object> Spark(const char* rig) {
    return [rig](Object& parent) -> Object& {
        Object& spark = parent.AddChild("Spark");
        spark.Add<NormalEffectHitEnemy>({.animator = kit::Figure(kit::Pixels(spark, {0, 0.15F}), rig)});
        return spark;
    };
}

void Spin(Object& icon) {
    kit::Loop(icon, 0.35F, [&icon](float share) {
        icon.SetScale({0.3F + 0.7F * std::abs(std::cos(share * 180 * kRadiansPerDegree)), 1});
    });
}

/// A kill's orbs start where its coins do, so they circle in order to be seen.
void Circle(Object& icon) {
    kit::Loop(icon, 0.8F, [&icon](float share) {
        const float angle = share * 360 * kRadiansPerDegree;
        icon.SetLocalPosition(Vec2(std::sin(angle), std::cos(angle)) * 40.F);
    });
}

void Rock(Object& icon) {
    kit::Loop(icon, 0.5F, [&icon](float share) { icon.SetRotation(14 * std::sin(share * 360 * kRadiansPerDegree)); });
}

Template<Object> Pickup(const char* sprite, float size, void (*animate)(Object& icon)) {
    return [=](Object& parent) -> Object& {
        Object& pickup = parent.AddChild("Pickup");
        animate(kit::Picture(pickup, kit::Centre(0, 0, size, size), sprite).Owner());
        pickup.Add<GoldDrop>();
        return pickup;
    };
}

} // namespace

void BuildFeedback(const Layers& layers, const PickupTargets& targets, std::vector<ObjectPooler::Pool> pools) {
    pools.push_back({DamageText::kPoolTag, Number(), kNumbers});
    pools.push_back({GoldDropSpawner::kNormalHitTag, Spark("hit-normal")});
    pools.push_back({GoldDropSpawner::kSkillHitTag, Spark("hit-skill")});
    pools.push_back({GoldDropSpawner::kCoinTag, Pickup("icons/coin", 68, Spin), kKillPickups});
    pools.push_back({GoldDropSpawner::kExpTag, Pickup("icons/orb", 48, Circle), kKillPickups});
    pools.push_back({GoldDropSpawner::kGemTag, Pickup("icons/gem", 92, Rock), kGems});
    layers.managers.AddChild("Pool").Add<ObjectPooler>({.pools = std::move(pools)});

    Object& spawner = layers.pickups.AddChild("Spawner");
    spawner.SetLocalPosition(kPickupOrigin);
    spawner.Add<GoldDropSpawner>({
        .targetGoldObject = targets.gold,
        .targetGemsObject = targets.gems,
        .targetExpObject = targets.experience,
        .targetParentEffectHit = layers.effects,
        .gemParent = layers.gems,
    });
}

HealthSlider& BuildHealthBar(Object& unit, float height, float width, const Sprite& fill) {
    Object& pixels = kit::Pixels(unit, {0, height});
    pixels.neverMirrors = true;
    const float length = width * kit::kPixelsPerUnit / kHealthBarScale;
    Object& track = kit::Picture(pixels, kit::Centre(0, 0, length, 44), "ui/bar-track").Owner();
    track.SetScale(kHealthBarScale);
    Slider& trailing = kit::BarFill(track, kit::Fill(5), "ui/bar-white");
    Slider& health = kit::BarFill(track, kit::Fill(5), fill);
    trailing.SetValue(1);
    health.SetValue(1);
    return pixels.Add<HealthSlider>({.slider = health, .easeSlider = trailing});
}

} // namespace scene
