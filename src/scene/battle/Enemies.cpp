#include "scene/battle/Enemies.h"

#include "engine/animation/Ease.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemies/BossStateMachine.h"
#include "game/battle/enemies/EnemyStateMachine.h"
#include "game/battle/enemies/MiniBossStateMachine.h"
#include "game/battle/enemies/RangeEnemyStateMachine.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "scene/battle/Feedback.h"

namespace scene {
namespace {

/// From a unit's position, which is the centre of a soldier's body.
constexpr Vec2 kFeet{0, -0.35F};
constexpr float kFootprintDepth = 0.3F;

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

/// Keeps an enemy behind the hero unless its feet are clear in front of his, or a crowd would hide him.
class Upstager : public Component {
    void OnLateFrame() override {
        const float hero = PlayerStateMachine::Instance().Owner().LocalPosition().y;
        Owner().layer = Owner().LocalPosition().y < hero - kFootprintDepth ? kForeLayer : 0;
    }
};

template <class Machine>
ObjectPooler::Pool EnemyPool(const std::string& tag, Body body) {
    const auto build = [tag, body](Object& parent) -> Object& {
        Object& unit = parent.AddChild(tag);
        unit.tag = "Enemy";
        unit.Add<Upstager>();
        auto& collider = unit.Add<Collider>();
        collider.SetBox({body.footprintWidth, kFootprintDepth}, kFeet);
        Animator& figure = kit::Figure(kit::Pixels(unit, kFeet), body.rig);
        HealthSlider& bar = BuildHealthBar(unit, body.barHeight, body.barWidth, "ui/bar-red");
        bar.Owner().opacity = 0;
        bar.Owner().Add<BarFader>(figure, body);
        unit.Add<Machine>({.collider = collider, .animator = figure, .health = bar});
        return unit;
    };
    return {.tag = tag, .prefab = build};
}

} // namespace

std::vector<ObjectPooler::Pool> EnemyPools() {
    return {
        EnemyPool<EnemyStateMachine>("Enemy",
                                     {.rig = "bandit", .footprintWidth = 0.6F, .barHeight = 0.95F, .barWidth = 0.6F}),
        EnemyPool<RangeEnemyStateMachine>(
            "ArrowEnemy",
            {.rig = "archer", .footprintWidth = 0.6F, .barHeight = 0.95F, .barWidth = 0.6F, .exit = "Blink"}),
        EnemyPool<MiniBossStateMachine>(
            "MiniBoss", {.rig = "brute", .footprintWidth = 0.9F, .barHeight = 1.55F, .barWidth = 1.1F, .exit = "Run"}),
        EnemyPool<BossStateMachine>(
            "Boss", {.rig = "boss", .footprintWidth = 1, .barHeight = 1.92F, .barWidth = 1.4F, .entrance = "Blink"}),
    };
}

} // namespace scene
