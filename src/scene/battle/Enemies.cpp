#include "scene/battle/Enemies.h"

#include "engine/Camera.h"
#include "engine/animation/Ease.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "game/battle/enemies/BossStateMachine.h"
#include "game/battle/enemies/EnemyStateMachine.h"
#include "game/battle/enemies/MiniBossStateMachine.h"
#include "game/battle/enemies/RangeEnemyStateMachine.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "scene/battle/Feedback.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace scene {
namespace {

/// From a unit's position, which is the centre of a soldier's body.
constexpr Vec2 kFeet{0, -0.35F};
constexpr float kFootprintDepth = 0.3F;

/// Enemies of one wave close in on the same spot. Each is drawn a little further out than the one before it, so that
/// a crowd reads as so many figures. World units.
constexpr int kLanes = 4;
constexpr float kLaneStep = 0.16F;
/// World units a second.
constexpr float kLaneSpeed = 1.5F;
/// The screen's pixels in which an enemy's bar stays: clear of the buttons and bars above the field, and of its edges.
constexpr Rect kBarRoom{{12, 436}, {1068, 1120}};
/// What the hero's figure covers, in world units from his position, in every pose but the widest swings.
constexpr Rect kHeroFigure{{-0.55F, -0.4F}, {0.55F, 1.1F}};

/// Lengths are in world units.
struct Body {
    const char* rig;
    /// At most 1, or the hero would stop out of his own reach.
    float footprintWidth;
    float barHeight;
    float barWidth;
    /// The clips in which the body comes into view, and leaves it alive.
    std::string_view entrance = "ShowUp";
    std::string_view exit{};
};

/// The health of an enemy that leads a wave, shown in the interface under the map's bar: over the field it would be
/// lost among the numbers, the crowd and the top of the screen.
class LeaderPlate : public Component {
public:
    LeaderPlate(Object& face, HealthSlider& bar, const LeaderPlate* above) : _face(face), _bar(bar), _above(above) {}

    HealthSlider& Bar() const { return _bar; }
    /// Shows the plate for this enemy until it is gone.
    void Follow(Component& leader) {
        _leader = &leader;
        _bar.SetValueSlider(1, 1);
    }
    bool Shows() const { return _leader && _leader->Owner().IsShown(); }

private:
    static constexpr float kStep = 64;

    void OnLateFrame() override {
        _face.SetActive(Shows());
        _face.SetLocalPosition({0, _above != nullptr && _above->Shows() ? -kStep : 0});
    }

    Object& _face;
    HealthSlider& _bar;
    const LeaderPlate* _above;
    Ref<Component> _leader;
};

LeaderPlate& BuildLeaderPlate(Object& home, const std::string& name, float y, const char* portrait, std::string title,
                              const LeaderPlate* above) {
    Object& plate = home.AddChild(name + "Plate", kit::TopLeft(792, y, 512, 60));
    Object& face = plate.AddChild("Face", kit::Fill());
    face.SetActive(false);
    kit::Picture(face, kit::Left(30, 4, 64, 64), portrait);
    kit::Text(face, name + "Title", kit::Left(178, -16, 160, 36), theme::Light(28).Left(), std::move(title));
    Object& track = kit::Picture(face, kit::Left(290, 14, 436, 34), "ui/bar-track").Owner();
    Slider& trailing = kit::BarFill(track, kit::Fill(5), "ui/bar-white");
    Slider& health = kit::BarFill(track, kit::Fill(5), "ui/bar-red");
    trailing.SetValue(1);
    health.SetValue(1);
    HealthSlider& bar = plate.Add<HealthSlider>({.slider = health, .easeSlider = trailing});
    return plate.Add<LeaderPlate>(face, bar, above);
}

/// Fades a health bar in and out with the body under it.
class BarFader : public Component {
public:
    BarFader(const Animator& figure, const Body& body) : _figure(figure), _body(body) {}

private:
    void OnLateFrame() override {
        const std::string_view clip = At(_figure.Clips(), _figure.Current(), "the clips").name;
        const float progress = Eased(Ease::Linear, (_figure.NormalizedTime() - 0.3F) / 0.25F);
        if (clip == _body.entrance) {
            Owner().opacity = progress;
        } else {
            Owner().opacity = clip == _body.exit || clip == "Die" ? 1 - progress : 1;
        }
    }

    const Animator& _figure;
    Body _body;
};

/// An enemy's figure and bar, drawn apart from where it stands; `CrowdLayout` places them.
struct Lane : Component {
    Lane(Object& figure, Object* bar, float barHeight, int lane, std::uint64_t arrival)
        : figure(figure), bar(bar), barHeight(barHeight), lane(lane), arrival(arrival) {}

    Object& figure;
    Object* bar;
    float barHeight;
    int lane;
    /// Those who came first keep their bars' places.
    std::uint64_t arrival;
    /// World units, outwards from the hero.
    float shift = 0;
    /// Screen pixels from the bar's own place, over the figure.
    Vec2 barOffset{0};
};

/// Keeps a crowd readable. Each enemy's figure glides to its lane, and each bar is drawn over its figure or, where an
/// earlier bar, the hero's figure or his bar is in the way, at the nearest place that is free. Bars are measured on the
/// screen as they are drawn, so that their spacing holds at the field's scale. Nothing changes where an enemy stands.
class CrowdLayout : public Component {
    static constexpr float kBarGap = 4;
    /// How far a bar may be drawn from its place: rows of its own height, and half its width aside.
    static constexpr int kRowsUp = 16;
    static constexpr int kRowsDown = 3;
    static constexpr int kColumns = 6;
    /// Where a crowd leaves no room, what the hero hides of a bar counts this many times what another bar hides.
    static constexpr float kBehindHero = 4;

    struct Placed {
        Lane* lane;
        /// On the screen, over its figure.
        Rect natural;
    };

    void OnLateFrame() override {
        const Object& hero = PlayerStateMachine::Instance().Owner();
        const float heroX = hero.WorldPosition().x;
        std::vector<Placed> bars;
        for (Object* child : Owner().Children()) {
            auto* lane = child->IsShown() ? child->Get<Lane>() : nullptr;
            if (lane == nullptr) {
                continue;
            }
            const float facing = Glide(*lane, heroX);
            if (lane->bar != nullptr && lane->bar->IsShown() && lane->bar->opacity > 0) {
                lane->bar->SetLocalPosition({lane->figure.LocalPosition().x * facing, lane->barHeight});
                bars.push_back({lane, Drawn(*lane->bar)});
            }
        }
        if (bars.empty()) {
            return;
        }
        std::ranges::sort(bars, {}, [](const Placed& placed) { return placed.lane->arrival; });
        const Camera& camera = GetWorld().GetCamera();
        const Vec2 at = hero.WorldPosition();
        const Rect heroFigure = camera.View().Bounds({at + kHeroFigure.min, at + kHeroFigure.max});
        std::vector<Rect> taken;
        if (const Object* heroBar = hero.Search([](const Object& part) { return part.Get<HealthSlider>() != nullptr; });
            heroBar != nullptr && heroBar->IsShown()) {
            taken.push_back(Drawn(*heroBar).Grown(kBarGap));
        }
        for (const Placed& placed : bars) {
            Lane& lane = *placed.lane;
            // One wholly off the screen leaves the room to those in view.
            if (placed.natural.Intersection({Vec2(0), kScreenSize}).IsEmpty()) {
                lane.barOffset = Vec2(0);
                continue;
            }
            lane.barOffset = Place(placed.natural, lane.barOffset, heroFigure, taken);
            const Rect moved{placed.natural.min + lane.barOffset, placed.natural.max + lane.barOffset};
            taken.push_back(moved.Grown(kBarGap));
            if (lane.barOffset != Vec2(0)) {
                Object& bar = *lane.bar;
                const Affine toLocal = Unmirrored(bar.Parent()->ToScreen()).Inverse();
                const Vec2 local = toLocal * lane.barOffset - toLocal * Vec2(0);
                bar.SetLocalPosition(bar.LocalPosition() + local);
            }
        }
    }

    /// Moves the figure towards its lane and answers which way the enemy faces.
    float Glide(Lane& lane, float heroX) const {
        const Object& unit = lane.Owner();
        const float outwards = unit.WorldPosition().x < heroX ? -1.F : 1.F;
        // One that passes the hero glides over to its lane on his other side.
        const float wanted = outwards * kLaneStep * static_cast<float>(lane.lane);
        const float step = kLaneSpeed * FrameTime();
        lane.shift += std::clamp(wanted - lane.shift, -step, step);
        // The figure is mirrored with the unit when it faces the other way.
        const float facing = unit.Scale().x < 0 ? -1.F : 1.F;
        lane.figure.SetLocalPosition(kFeet + Vec2(facing * lane.shift, 0));
        return facing;
    }

    /// A bar is never mirrored: its place is taken in its parent's space as if that were not mirrored either.
    static Affine Unmirrored(Affine toScreen) {
        if (toScreen.x.x < 0) {
            toScreen.x = -toScreen.x;
        }
        return toScreen;
    }

    /// The track of a bar, on the screen.
    static Rect Drawn(const Object& bar) {
        const Object& track = bar.Child(0);
        return bar.ToScreen().Bounds(Rect::Around(Vec2(0), track.Size() * track.Scale()));
    }

    /// The cheapest free place near the bar's own, which is where it was while that stays free and near; or, when the
    /// crowd leaves none, the one that overlaps the others least.
    static Vec2 Place(const Rect& natural, Vec2 previous, const Rect& heroFigure, const std::vector<Rect>& taken) {
        const Vec2 size = natural.Size();
        // One whose body is off the screen keeps its bar with it.
        const bool isInView = natural.Centre().x >= 0 && natural.Centre().x <= kScreenSize.x;
        const auto clamped = [&natural, isInView](Vec2 offset) {
            const Rect at{natural.min + offset, natural.max + offset};
            const float aside = std::max(0.F, kBarRoom.min.x - at.min.x) - std::max(0.F, at.max.x - kBarRoom.max.x);
            return offset + Vec2(isInView ? aside : 0,
                                 std::max(0.F, kBarRoom.min.y - at.min.y) - std::max(0.F, at.max.y - kBarRoom.max.y));
        };
        const auto moved = [&natural](Vec2 offset) { return Rect{natural.min + offset, natural.max + offset}; };
        std::vector<std::pair<float, Vec2>> places;
        places.reserve(std::size_t{kRowsUp + kRowsDown + 1} * std::size_t{2 * kColumns + 1});
        for (int row = -kRowsDown; row <= kRowsUp; ++row) {
            for (int column = -kColumns; column <= kColumns; ++column) {
                const Vec2 offset = clamped({static_cast<float>(column) * (size.x / 2 + kBarGap),
                                             -static_cast<float>(row) * (size.y + kBarGap)});
                places.emplace_back(std::abs(offset.y) + 2 * std::abs(offset.x) + 0.5F * Length(offset - previous),
                                    offset);
            }
        }
        const auto isFree = [&](Vec2 offset) {
            const Rect rect = moved(offset);
            return rect.Intersection(heroFigure).IsEmpty() && std::ranges::none_of(taken, [&rect](const Rect& other) {
                       return !rect.Intersection(other).IsEmpty();
                   });
        };
        // The cheapest first, and of those that cost the same the first made. A heap finds it without sorting every
        // place, as the first few are mostly free, and each bar of every frame asks.
        std::vector<std::pair<float, std::size_t>> cheapest;
        cheapest.reserve(places.size());
        for (std::size_t index = 0; index < places.size(); ++index) {
            cheapest.emplace_back(places[index].first, index);
        }
        std::ranges::make_heap(cheapest, std::ranges::greater());
        while (!cheapest.empty()) {
            std::ranges::pop_heap(cheapest, std::ranges::greater());
            const Vec2 offset = places[cheapest.back().second].second;
            cheapest.pop_back();
            if (isFree(offset)) {
                return offset;
            }
        }
        std::ranges::stable_sort(places, {}, &std::pair<float, Vec2>::first);
        Vec2 leastCrowded{0};
        float leastOverlap = std::numeric_limits<float>::infinity();
        for (const auto& [cost, offset] : places) {
            const Rect behind = moved(offset).Intersection(heroFigure);
            float overlap = behind.IsEmpty() ? 0 : kBehindHero * behind.Size().x * behind.Size().y;
            for (const Rect& other : taken) {
                const Rect common = moved(offset).Intersection(other);
                overlap += common.IsEmpty() ? 0 : common.Size().x * common.Size().y;
            }
            if (overlap < leastOverlap) {
                leastOverlap = overlap;
                leastCrowded = offset;
            }
        }
        return leastCrowded;
    }
};

template <class Machine>
ObjectPooler::Pool EnemyPool(const std::string& tag, Body body, const std::shared_ptr<std::uint64_t>& spawned,
                             LeaderPlate* plate = nullptr) {
    const auto build = [tag, body, spawned, plate](Object& parent) -> Object& {
        const auto arrival = static_cast<std::uint64_t>((*spawned)++);
        const int lane = static_cast<int>(arrival % kLanes);
        Object& unit = parent.AddChild(tag);
        unit.tag = "Enemy";
        auto& collider = unit.Add<Collider>();
        collider.SetBox({body.footprintWidth, kFootprintDepth}, kFeet);
        Object& pixels = kit::Pixels(unit, kFeet);
        Animator& figure = kit::Figure(pixels, body.rig);
        if (plate != nullptr) {
            unit.Add<Lane>(pixels, nullptr, body.barHeight, lane, arrival);
            plate->Follow(unit.Add<Machine>({.collider = collider, .animator = figure, .health = plate->Bar()}));
            return unit;
        }
        HealthSlider& bar = BuildHealthBar(unit, body.barHeight, body.barWidth, "ui/bar-red");
        bar.Owner().opacity = 0;
        bar.Owner().layer = kCrowdBarLayer;
        bar.Owner().Add<BarFader>(figure, body);
        unit.Add<Lane>(pixels, &bar.Owner(), body.barHeight, lane, arrival);
        unit.Add<Machine>({.collider = collider, .animator = figure, .health = bar});
        return unit;
    };
    return {.tag = tag, .prefab = build};
}

} // namespace

std::vector<ObjectPooler::Pool> EnemyPools(const Layers& layers) {
    LeaderPlate& miniBoss = BuildLeaderPlate(layers.home, "MiniBoss", 336, "brute/brute-head", "Mini Boss", nullptr);
    LeaderPlate& boss = BuildLeaderPlate(layers.home, "Boss", 336, "boss/boss-head", "Boss", &miniBoss);
    // Enemies of every kind take the lanes in turn.
    const auto spawned = std::make_shared<std::uint64_t>(0);
    layers.units.Add<CrowdLayout>();
    return {
        EnemyPool<EnemyStateMachine>(
            "Enemy", {.rig = "bandit", .footprintWidth = 0.6F, .barHeight = 0.95F, .barWidth = 0.6F}, spawned),
        EnemyPool<RangeEnemyStateMachine>(
            "ArrowEnemy",
            {.rig = "archer", .footprintWidth = 0.6F, .barHeight = 0.95F, .barWidth = 0.6F, .exit = "Blink"}, spawned),
        EnemyPool<MiniBossStateMachine>(
            "MiniBoss", {.rig = "brute", .footprintWidth = 0.9F, .barHeight = 1.55F, .barWidth = 1.1F, .exit = "Run"},
            spawned, &miniBoss),
        EnemyPool<BossStateMachine>(
            "Boss", {.rig = "boss", .footprintWidth = 1, .barHeight = 1.92F, .barWidth = 1.4F, .entrance = "Blink"},
            spawned, &boss),
    };
}

} // namespace scene
