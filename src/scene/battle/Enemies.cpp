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

#include <memory>
#include <utility>

namespace scene {
namespace {

/// From a unit's position, which is the centre of a soldier's body.
constexpr Vec2 kFeet{0, -0.35F};
constexpr float kFootprintDepth = 0.3F;

/// Enemies of one wave close in on the same spot. Each is drawn a little further out than the one before it, with
/// its bar a little higher, so that a crowd reads as so many figures and bars. World units.
constexpr int kLanes = 4;
constexpr float kLaneStep = 0.16F;
/// World units a second.
constexpr float kLaneSpeed = 1.5F;
constexpr float kBarStep = 0.14F;
/// The screen's pixels in which an enemy's bar stays: clear of the buttons and bars above the field, and of its edges.
constexpr Rect kBarRoom{{12, 436}, {1068, 1120}};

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

/// Draws an enemy's figure and bar in its lane, and brings the bar back into view where the field's edges or the
/// interface over the field would hide it. Neither changes where the enemy stands.
class Lane : public Component {
public:
    Lane(Object& figure, Object* bar, float barHeight, int lane)
        : _figure(figure), _bar(bar), _barHeight(barHeight), _lane(lane) {}

private:
    void OnLateFrame() override {
        const Object& unit = Owner();
        const float hero = PlayerStateMachine::Instance().Owner().WorldPosition().x;
        const float outwards = unit.WorldPosition().x < hero ? -1.F : 1.F;
        // One that passes the hero glides over to its lane on his other side.
        const float wanted = outwards * kLaneStep * static_cast<float>(_lane);
        _shift += std::clamp(wanted - _shift, -kLaneSpeed * FrameTime(), kLaneSpeed * FrameTime());
        // The figure is mirrored with the unit when it faces the other way.
        const float facing = unit.Scale().x < 0 ? -1.F : 1.F;
        _figure.SetLocalPosition(kFeet + Vec2(facing * _shift, 0));
        if (_bar == nullptr) {
            return;
        }
        Object& bar = *_bar;

        const Vec2 place{_figure.LocalPosition().x * facing, _barHeight + kBarStep * static_cast<float>(_lane)};
        bar.SetLocalPosition(place);
        const Affine toScreen = bar.ToScreen();
        const Rect drawn = toScreen.Bounds(Rect::Around(Vec2(0), bar.Child(0).Size() * bar.Child(0).Scale()));
        // One whose body is off the screen keeps its bar with it.
        const float centre = drawn.Centre().x;
        const bool isInView = centre >= 0 && centre <= kScreenSize.x;
        const Vec2 shift{
            isInView ? std::max(0.F, kBarRoom.min.x - drawn.min.x) - std::max(0.F, drawn.max.x - kBarRoom.max.x) : 0,
            std::max(0.F, kBarRoom.min.y - drawn.min.y) - std::max(0.F, drawn.max.y - kBarRoom.max.y)};
        if (shift != Vec2(0)) {
            const Affine toWorld = unit.ToScreen().Inverse();
            const Vec2 local = toWorld * shift - toWorld * Vec2(0);
            bar.SetLocalPosition(place + Vec2(local.x * facing, local.y));
        }
    }

    Object& _figure;
    Object* _bar;
    float _barHeight;
    /// World units, outwards from the hero.
    float _shift = 0;
    int _lane;
};

/// Keeps an enemy behind the hero unless its feet are clear in front of his, or a crowd would hide him.
class Upstager : public Component {
    void OnLateFrame() override {
        const float hero = PlayerStateMachine::Instance().Owner().LocalPosition().y;
        Owner().layer = Owner().LocalPosition().y < hero - kFootprintDepth ? kForeLayer : 0;
    }
};

template <class Machine>
ObjectPooler::Pool EnemyPool(const std::string& tag, Body body, const std::shared_ptr<int>& spawned,
                             LeaderPlate* plate = nullptr) {
    const auto build = [tag, body, spawned, plate](Object& parent) -> Object& {
        const int lane = std::exchange(*spawned, (*spawned + 1) % kLanes);
        Object& unit = parent.AddChild(tag);
        unit.tag = "Enemy";
        unit.Add<Upstager>();
        auto& collider = unit.Add<Collider>();
        collider.SetBox({body.footprintWidth, kFootprintDepth}, kFeet);
        Object& pixels = kit::Pixels(unit, kFeet);
        Animator& figure = kit::Figure(pixels, body.rig);
        if (plate != nullptr) {
            unit.Add<Lane>(pixels, nullptr, body.barHeight, lane);
            plate->Follow(unit.Add<Machine>({.collider = collider, .animator = figure, .health = plate->Bar()}));
            return unit;
        }
        HealthSlider& bar = BuildHealthBar(unit, body.barHeight, body.barWidth, "ui/bar-red");
        bar.Owner().opacity = 0;
        bar.Owner().Add<BarFader>(figure, body);
        unit.Add<Lane>(pixels, &bar.Owner(), body.barHeight, lane);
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
    const auto spawned = std::make_shared<int>(0);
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
