#include "scene/battle/Feedback.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/widgets/DamageText.h"
#include "game/widgets/GoldDrop.h"
#include "game/widgets/GoldDropSpawner.h"
#include "game/widgets/NormalEffectHitEnemy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace scene {
namespace {

constexpr int kNumbers = 48;
/// Two for each kill, and each is in the air for about a second.
constexpr int kKillPickups = 48;
constexpr int kGems = 8;

/// Pixels from a unit's position, at full scale: over a soldier's head.
constexpr Vec2 kNumberPlace{0, -200};
/// Where numbers may float, in screen pixels: under the round buttons and the leaders' plates, over the control row,
/// and as far from the screen's edges as the camera shakes.
constexpr Rect kNumberRoom{{24, 436}, {1056, 1124}};
/// Between two numbers, and for the camera, which may still move after they are placed.
constexpr float kNumberGap = 6;
/// A number for which the crowd leaves no place of its own is only a glimmer.
constexpr float kCrowdedOpacity = 0.3F;

/// Where a number is drawn beside the path that its unit gave it: screen pixels, kept until it must move.
struct NumberPlace : Component {
    std::uint64_t serial = 0;
    Vec2 offset{0};
    bool isCrowded = false;
};

/// From an object's own pixels, y downwards, to the screen.
Affine DrawnFrom(const Object& object) {
    return object.ToScreen() * Affine::Of(Vec2(0), 0, {1, -1});
}

float OverlapArea(const Rect& one, const Rect& other) {
    const Rect common = one.Intersection(other);
    return common.IsEmpty() ? 0 : common.Size().x * common.Size().y;
}

/// Keeps every floating number readable: each keeps its own rise, swell and fade from its unit, but is drawn beside
/// that path where the numbers before it, the controls or the screen's edge would hide or cut it. The room that a
/// number takes is what it covers from now until it fades, so that a place once found stays free.
class NumberLayout : public Component {
public:
    explicit NumberLayout(const RigView& hero) : _hero(hero) {}

    static constexpr int kFramesPerHeroPose = 3;

private:
    struct Shown {
        DamageText* number;
        NumberPlace* place;
        Object* words;
        /// On the screen, without the offset.
        Rect room;
    };

    void OnLateFrame() override {
        std::vector<Shown> shown;
        for (Object* child : Owner().Children()) {
            if (!child->IsShown()) {
                continue;
            }
            if (auto* number = child->Get<DamageText>(); number != nullptr) {
                shown.push_back({number, &child->Require<NumberPlace>(), &number->Words().Owner(), {}});
            }
        }
        if (shown.empty()) {
            return; // Posing the hero's figure costs more than all else here.
        }
        std::ranges::sort(shown, {}, [](const Shown& entry) { return entry.number->Serial(); });
        // The player watches the hero: no number hides his head and body. Posing his figure is the dearest part of
        // this, and it moves little in a few frames.
        if (_framesToHeroPose-- <= 0) {
            _heroCovers = _hero.Covered(DrawnFrom(_hero.Owner()));
            _framesToHeroPose = kFramesPerHeroPose - 1;
        }
        std::vector<Rect> taken{_heroCovers};
        for (Shown& entry : shown) {
            if (entry.place->serial != entry.number->Serial()) {
                entry.place->serial = entry.number->Serial();
                entry.place->offset = Vec2(0);
                entry.place->isCrowded = false;
            }
            entry.words->SetLocalPosition(Vec2(0));
            entry.room = Room(*entry.number);
            Place(entry, taken);
            const Vec2 offset = entry.place->offset;
            taken.push_back(Rect{entry.room.min + offset, entry.room.max + offset}.Grown(kNumberGap));
            const Affine toLocal = DrawnFrom(*entry.words->Parent()).Inverse();
            const Vec2 local = toLocal * offset - toLocal * Vec2(0);
            entry.words->SetLocalPosition({local.x, -local.y});
            entry.words->opacity = entry.place->isCrowded ? kCrowdedOpacity : 1;
        }
    }

    static Rect Room(const DamageText& number) {
        const Label& words = number.Words();
        const TextLayout& laid = words.Laid();
        if (laid.glyphs.empty()) {
            return {};
        }
        const float outline = words.Style().outline * laid.size / words.Style().size;
        const Rect letters{{laid.glyphs.front().position.x, laid.end.y - (TextLayout::kCapHeight * laid.size)},
                           {laid.end.x, laid.end.y}};
        const Rect now = DrawnFrom(words.Owner()).Bounds(letters.Grown(outline));
        // It swells about the number's origin, and rises.
        const Vec2 origin = DrawnFrom(number.Owner()) * Vec2(0);
        const float scale = std::abs(number.Owner().Scale().x);
        const float swell = scale > 0.01F ? std::max(1.F, number.PeakScale() / scale) : 1.F;
        const Rect peak{origin + (now.min - origin) * swell, origin + (now.max - origin) * swell};
        const float rise = number.RemainingRise() * std::abs(number.Owner().Parent()->ToScreen().y.y);
        const Rect joined{{std::min(now.min.x, peak.min.x), std::min(now.min.y, peak.min.y) - rise},
                          {std::max(now.max.x, peak.max.x), std::max(now.max.y, peak.max.y)}};
        return joined;
    }

    static bool Fits(const Rect& room, const std::vector<Rect>& taken) {
        return kNumberRoom.Intersection(room) == room &&
               std::ranges::none_of(taken, [&room](const Rect& other) { return !room.Intersection(other).IsEmpty(); });
    }

    /// Keeps the number's place while it is free, or takes the nearest free one.
    static void Place(Shown& entry, const std::vector<Rect>& taken) {
        NumberPlace& place = *entry.place;
        const Rect room = entry.room;
        const auto moved = [&room](Vec2 offset) { return Rect{room.min + offset, room.max + offset}; };
        if (!place.isCrowded && Fits(moved(place.offset), taken)) {
            return;
        }
        const Vec2 size = room.Size();
        // Red to the left of the hero and green to his right, so that the colours keep apart.
        const Color color = entry.number->Words().GetColor();
        const float side = color.g < 0.5F ? -1 : color.r < 0.5F ? 1 : 0;
        std::optional<Vec2> best;
        float bestCost = 0;
        Vec2 leastCrowded = place.offset;
        float leastOverlap = std::numeric_limits<float>::infinity();
        for (int row = -4; row <= 3; ++row) {
            for (int column = -5; column <= 5; ++column) {
                Vec2 offset{column * (size.x / 2 + kNumberGap), row * (size.y * 0.55F + kNumberGap)};
                // Clamped into the room, which also brings back what the screen's edge would cut.
                const Rect at = moved(offset);
                offset.x += std::max(0.F, kNumberRoom.min.x - at.min.x) - std::max(0.F, at.max.x - kNumberRoom.max.x);
                offset.y += std::max(0.F, kNumberRoom.min.y - at.min.y) - std::max(0.F, at.max.y - kNumberRoom.max.y);
                const Rect clamped = moved(offset);
                const float cost = Length(offset - place.offset) * 0.3F + std::abs(offset.x - side * size.x * 0.6F) +
                                   std::abs(offset.y) * 1.2F + (offset.y > 0 ? offset.y : 0);
                if (Fits(clamped, taken)) {
                    if (!best || cost < bestCost) {
                        best = offset;
                        bestCost = cost;
                    }
                    continue;
                }
                float overlap = 0;
                for (const Rect& other : taken) {
                    overlap += OverlapArea(clamped, other);
                }
                if (kNumberRoom.Intersection(clamped) == clamped && overlap < leastOverlap) {
                    leastOverlap = overlap;
                    leastCrowded = offset;
                }
            }
        }
        place.isCrowded = !best.has_value();
        place.offset = best.value_or(leastCrowded);
    }

    const RigView& _hero;
    Rect _heroCovers;
    int _framesToHeroPose = 0;
};

/// Pixels from the screen's centre: over the hero's head, so that the pickups do not hide his face.
constexpr Vec2 kPickupOrigin{0, 290};
/// The bars' art is drawn for the interface, and is too heavy for a unit at its full size.
constexpr float kHealthBarScale = 0.55F;

Template<Object> Number() {
    return [](Object& parent) -> Object& {
        Object& number = parent.AddChild("Number");
        number.layer = kNumberLayer;
        number.Add<NumberPlace>();
        number.Add<DamageText>({
            .textDamage = kit::Text(kit::Pixels(number), "Amount", kit::Centre(kNumberPlace.x, kNumberPlace.y, 0, 0),
                                    theme::White(88)),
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

void ArrangeNumbers(const Layers& layers, const RigView& hero) {
    layers.units.Add<NumberLayout>(hero);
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
