#include "scene/battle/Feedback.h"

#include "engine/Camera.h"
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

/// World units over a unit's position, and so over a soldier's head: where its numbers appear.
constexpr float kNumberLift = 1;
/// World units: the farthest from there that a number is drawn aside, about a soldier's width, so that it is still
/// seen whose it is.
constexpr float kNumberReach = 1.3F;
/// Where numbers may float, in screen pixels: under the round buttons and the leaders' plates, over the control row,
/// and as far from the screen's edges as the camera shakes.
constexpr Rect kNumberRoom{{24, 436}, {1056, 1124}};
/// Screen pixels between two numbers, and for the camera, which may still move after they are placed.
constexpr float kNumberGap = 6;
/// A number for which the crowd leaves no place of its own is only a glimmer, though no smaller than the interface's
/// smallest text, in screen pixels.
constexpr float kCrowdedOpacity = 0.3F;
constexpr float kCrowdedHeight = 28;

/// Which flight of its number was placed, and whether the crowd left it a place of its own.
struct NumberPlace : Component {
    std::uint64_t serial = 0;
    bool isCrowded = false;
};

/// From an object's own pixels, y downwards, to the screen.
Affine DrawnFrom(const Object& object) {
    return object.ToScreen() * Affine::Of(Vec2(0), 0, {1, -1});
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

float OverlapArea(const Rect& one, const Rect& other) {
    const Rect common = one.Intersection(other);
    return common.IsEmpty() ? 0 : common.Size().x * common.Size().y;
}

/// The screen's rectangle of a label's letters and their outline.
Rect Letters(const Label& words) {
    const TextLayout& laid = words.Laid();
    if (laid.glyphs.empty()) {
        return {};
    }
    const float outline = words.Style().outline * laid.size / words.Style().size;
    const Rect letters{{laid.glyphs.front().position.x, laid.end.y - (TextLayout::kCapHeight * laid.size)},
                       {laid.end.x, laid.end.y}};
    return DrawnFrom(words.Owner()).Bounds(letters.Grown(outline));
}

/// Keeps every floating number readable and beside its unit. A number appears over its unit's head, or, where the
/// numbers before it, the hero's figure, the controls or the screen's edge leave no room, a little aside; that place is
/// chosen once, and from there it rises, swells and fades on its own. The room that a number takes is what it covers
/// from now until it fades, so that a place once found stays free. Where no place is free, it is drawn faint.
class NumberLayout : public Component {
public:
    explicit NumberLayout(const RigView& hero) : _hero(hero) {}

    static constexpr int kFramesPerHeroPose = 3;

private:
    struct Shown {
        DamageText* number;
        NumberPlace* place;
        const Label* words;
    };

    void OnLateFrame() override {
        std::vector<Shown> shown;
        for (Object* child : Owner().Children()) {
            if (!child->IsShown()) {
                continue;
            }
            if (auto* number = child->Get<DamageText>(); number != nullptr) {
                shown.push_back({number, &child->Require<NumberPlace>(), &number->Words()});
            }
        }
        if (shown.empty()) {
            return; // Posing the hero's figure costs more than all else here.
        }
        std::ranges::sort(shown, {}, [](const Shown& entry) { return entry.number->Serial(); });
        // The player watches the hero: no number appears over his head and body. Posing his figure is the dearest
        // part of this, and it moves little in a few frames.
        if (_framesToHeroPose-- <= 0) {
            _heroCovers = _hero.Covered(DrawnFrom(_hero.Owner()));
            _framesToHeroPose = kFramesPerHeroPose - 1;
        }
        // Those in flight keep their places, and those that have just appeared find theirs around them, in order. Only
        // the screen's edge, which stops a number that the camera carries, can bring an older one into a number's
        // room: that one is then a glimmer.
        std::vector<Rect> taken;
        for (const Shown& entry : shown) {
            if (entry.place->serial == entry.number->Serial()) {
                const Rect room = KeptOnScreen(*entry.number);
                if (!entry.place->isCrowded && std::ranges::any_of(taken, [&room](const Rect& other) {
                        return !room.Intersection(other).IsEmpty();
                    })) {
                    entry.place->isCrowded = true;
                    entry.words->Owner().opacity = kCrowdedOpacity;
                }
                if (!entry.place->isCrowded) {
                    taken.push_back(room.Grown(kNumberGap));
                }
            }
        }
        taken.push_back(_heroCovers);
        for (const Shown& entry : shown) {
            if (entry.place->serial != entry.number->Serial()) {
                Appear(entry, taken);
            }
            if (entry.place->isCrowded) {
                KeepLegible(*entry.number);
            }
        }
    }

    static void Appear(const Shown& entry, std::vector<Rect>& taken) {
        NumberPlace& place = *entry.place;
        place.serial = entry.number->Serial();
        entry.words->Owner().SetScale(1);
        // The number rises in the field's units, which the camera draws at a scale of its own.
        Object& number = entry.number->Owner();
        const Affine fieldToScreen = number.Parent()->ToScreen();
        const Affine screenToField = fieldToScreen.Inverse();
        const Vec2 lift = fieldToScreen * Vec2(0, kNumberLift) - fieldToScreen * Vec2(0);
        const float reach = Length(fieldToScreen * Vec2(kNumberReach, 0) - fieldToScreen * Vec2(0));
        const Rect room = Moved(Room(*entry.number), lift);
        // Red to the left of the hero and green to his right, so that the colours keep apart.
        const Color color = entry.words->GetColor();
        const float side = color.g < 0.5F ? -1 : color.r < 0.5F ? 1 : 0;
        const std::optional<Vec2> free = FreePlace(room, side, reach, taken);
        place.isCrowded = !free.has_value();
        const Vec2 offset = free.value_or(LeastCrowded(room, reach, taken));
        if (!place.isCrowded) {
            taken.push_back(Moved(room, offset).Grown(kNumberGap));
        }
        entry.words->Owner().opacity = place.isCrowded ? kCrowdedOpacity : 1;
        number.SetLocalPosition(number.LocalPosition() + screenToField * (lift + offset) - screenToField * Vec2(0));
    }

    /// A number hangs in the field, so the camera's glide carries it sideways, but the screen's edge stops it. Answers
    /// its room.
    static Rect KeptOnScreen(const DamageText& number) {
        const Rect room = Room(number);
        const Rect now = Letters(number.Words());
        const float push =
            std::max(0.F, kNumberGap - now.min.x) - std::max(0.F, now.max.x - (kScreenSize.x - kNumberGap));
        if (push == 0) {
            return room;
        }
        Object& owner = number.Owner();
        const Affine screenToField = owner.Parent()->ToScreen().Inverse();
        owner.SetLocalPosition(owner.LocalPosition() + screenToField * Vec2(push, 0) - screenToField * Vec2(0));
        return Moved(room, {push, 0});
    }

    /// It shrinks as it fades, and one that is taken back from the air shrinks through nothing: a faint one is drawn
    /// larger, and the right way round, where it would otherwise be too small to read.
    static void KeepLegible(const DamageText& number) {
        Object& letters = number.Words().Owner();
        Object& owner = number.Owner();
        const float scale = owner.Scale().x;
        letters.SetScale(1);
        owner.SetScale(1);
        const float fullHeight = Letters(number.Words()).Size().y;
        owner.SetScale(scale);
        const float height = fullHeight * std::abs(scale);
        if (height > 0 && height < kCrowdedHeight) {
            letters.SetScale(std::copysign(kCrowdedHeight / height, scale));
        } else if (scale < 0) {
            letters.SetScale(-1);
        }
    }

    /// What the number covers from now until it fades.
    static Rect Room(const DamageText& number) {
        const Rect now = Letters(number.Words());
        // It swells about the number's origin, and rises.
        const Vec2 origin = DrawnFrom(number.Owner()) * Vec2(0);
        const float scale = std::abs(number.Owner().Scale().x);
        const float swell = scale > 0.01F ? std::max(1.F, number.PeakScale() / scale) : 1.F;
        const Rect peak{origin + (now.min - origin) * swell, origin + (now.max - origin) * swell};
        const float rise = number.RemainingRise() * std::abs(number.Owner().Parent()->ToScreen().y.y);
        return {{std::min(now.min.x, peak.min.x), std::min(now.min.y, peak.min.y) - rise},
                {std::max(now.max.x, peak.max.x), std::max(now.max.y, peak.max.y)}};
    }

    /// The places within reach, brought back into the numbers' room where they would leave it.
    template <class Visit>
    static void ForEachPlace(const Rect& room, float reach, Visit visit) {
        const Vec2 step{std::max(room.Size().x / 5, kNumberGap), std::max(room.Size().y / 5, kNumberGap)};
        const int columns = static_cast<int>(reach / step.x);
        const int rows = static_cast<int>(reach / step.y);
        for (int row = -rows; row <= rows; ++row) {
            for (int column = -columns; column <= columns; ++column) {
                Vec2 offset{static_cast<float>(column) * step.x, static_cast<float>(row) * step.y};
                if (Length(offset) > reach) {
                    continue;
                }
                const Rect at = Moved(room, offset);
                offset.x += std::max(0.F, kNumberRoom.min.x - at.min.x) - std::max(0.F, at.max.x - kNumberRoom.max.x);
                offset.y += std::max(0.F, kNumberRoom.min.y - at.min.y) - std::max(0.F, at.max.y - kNumberRoom.max.y);
                visit(offset, Moved(room, offset));
            }
        }
    }

    /// The free place nearest to the colour's side, rather above than below.
    static std::optional<Vec2> FreePlace(const Rect& room, float side, float reach, const std::vector<Rect>& taken) {
        std::optional<Vec2> best;
        float bestCost = 0;
        ForEachPlace(room, reach, [&](Vec2 offset, const Rect& at) {
            const bool fits =
                kNumberRoom.Intersection(at) == at &&
                std::ranges::none_of(taken, [&at](const Rect& other) { return !at.Intersection(other).IsEmpty(); });
            const float cost =
                std::abs(offset.x - side * room.Size().x * 0.6F) + std::abs(offset.y) * 1.2F + std::max(0.F, offset.y);
            if (fits && (!best || cost < bestCost)) {
                best = offset;
                bestCost = cost;
            }
        });
        return best;
    }

    static Vec2 LeastCrowded(const Rect& room, float reach, const std::vector<Rect>& taken) {
        Vec2 best{0};
        float leastOverlap = std::numeric_limits<float>::infinity();
        ForEachPlace(room, reach, [&](Vec2 offset, const Rect& at) {
            float overlap = 0;
            for (const Rect& other : taken) {
                overlap += OverlapArea(at, other);
            }
            if (overlap < leastOverlap) {
                leastOverlap = overlap;
                best = offset;
            }
        });
        return best;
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
            .textDamage = kit::Text(kit::Pixels(number), "Amount", kit::Centre(0, 0, 0, 0), theme::White(88)),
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
