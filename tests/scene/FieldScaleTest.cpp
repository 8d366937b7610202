#include "engine/Camera.h"
#include "engine/animation/RigView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/enemies/AttackDrivers.h"
#include "game/battle/enemies/Enemy.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/telegraphs/SquareBackground.h"
#include "game/widgets/ObjectPooler.h"
#include "platform/Bitmap.h"
#include "support/EmptyField.h"
#include "support/TempDirectory.h"

#include <algorithm>

namespace game {
namespace {

/// The camera shows the field smaller than its art is drawn: measures taken on the screen and in the world must meet.
class FieldScale : public support::EmptyField {
protected:
    static Object& HeroObject() { return PlayerStateMachine::Instance().Owner(); }

    Ref<Object> SpawnMiniBoss(float distance) {
        Ref<Object> boss = ObjectPooler::Instance().SpawnFromPool(
            "MiniBoss", HeroObject().WorldPosition() + Vec2(distance, 0), *HeroObject().Parent());
        Step();
        // Into the phase that charges.
        boss->Require<Enemy>().DealDamage({900, 0}, AttackState::Normal);
        return boss;
    }

    bool IsHeroOnMarkedTile() const {
        const Collider& feet = HeroObject().Require<Collider>();
        const std::vector<Collider*> tiles =
            Game().GetWorld().GetPhysics().OverlapBox(feet.Bounds(), SquareBackground::kTag);
        return std::ranges::any_of(
            tiles, [](const Collider* tile) { return tile->Owner().Require<SquareBackground>().CanAttack(); });
    }

    float OnScreenX(const Object& object) const {
        return Game().GetWorld().GetCamera().WorldToScreen(object.WorldPosition()).x;
    }
};

// However far the hero stands, the lane that warns of the charge, and the tiles that it marks, reach the end of the
// dash. No choice falls on a charge from further than 3 units, so the longest one is run by the charge's own driver,
// on a stand-in with the mini-boss's figure.
TEST_F(FieldScale, AChargeWarnsAlongTheWholeDash) {
    constexpr float kFewPixels = 10;
    for (const float distance : {1.5F, 3.F, 6.F}) {
        SCOPED_TRACE(distance);
        std::optional<EnemyContext> context;
        std::optional<CastChargeMiniBoss> charge;
        Ref<Object> boss;
        if (distance <= 3) {
            boss = SpawnMiniBoss(distance);
            WaitUntil([&] { return boss->Require<Unit>().StateName() == "Charge"; });
        } else {
            boss = HeroObject().Parent()->AddChild("StandIn");
            boss->SetWorldPosition(HeroObject().WorldPosition() + Vec2(distance, 0));
            Object& figure = boss->AddChild("Figure");
            figure.SetScale(1 / 192.F);
            context.emplace(EnemyContext{.collider = boss->Add<Collider>(),
                                         .animator = figure.Add<engine::RigView>("brute").GetAnimator(),
                                         .target = HeroObject(),
                                         .transform = *boss,
                                         .hero = PlayerStateMachine::Instance()});
            charge.emplace(*context);
            charge->CalculateWidthSlider();
            boss->Require<Collider>().Repeat(0, 1 / 60.F, [&charge] { charge->UpdateProgressBar(); });
        }
        Wait(0.2);
        EXPECT_TRUE(IsHeroOnMarkedTile());

        WaitUntil([&] { return charge ? charge->IsCompleted() : boss->Require<Unit>().StateName() == "Idle"; });
        const playtest::View view = Look();
        ASSERT_EQ(view.barWarnings.size(), 1U);
        EXPECT_NEAR(OnScreenX(*boss), OnScreenX(HeroObject()), 1);
        EXPECT_NEAR(view.barWarnings[0].box.min.x, OnScreenX(*boss), kFewPixels);
        boss->Destroy();
        Wait(1);
    }
}

// The floor's joints are painted on the edges of its tiles, so that a marked tile covers one slab. Along the nearest
// row, under everyone's feet, the picture is darker on the tiles' edges than half a tile away.
TEST_F(FieldScale, ThePaintedJointsLieOnTheTiles) {
    TempDirectory folder;
    const std::string path = folder.Path() + "/field.png";
    Game().Shot(path);
    const platform::Bitmap shot = platform::Bitmap::Load(path);
    const float shrink = static_cast<float>(shot.Width()) / engine::kScreenSize.x;
    const engine::Camera& camera = Game().GetWorld().GetCamera();
    const auto toShot = [&](Vec2 world) { return camera.WorldToScreen(world) * shrink; };

    const std::vector<Collider*> tiles =
        Game().GetWorld().GetPhysics().OverlapBox(Rect::Around({0, 0}, {40, 40}), SquareBackground::kTag);
    const float lowest =
        std::ranges::min(tiles, {}, [](const Collider* tile) { return tile->Bounds().min.y; })->Bounds().min.y;
    const float height = tiles.front()->Bounds().Size().y;
    // Clear of the joints across.
    const int top = static_cast<int>(std::ceil(toShot({0, lowest + height * 0.8F}).y));
    const int bottom = static_cast<int>(std::floor(toShot({0, lowest + height * 0.2F}).y));
    const auto darkness = [&](float x) {
        const int column = static_cast<int>(std::lround(x));
        float darkest = 0;
        for (int near = column - 1; near <= column + 1; ++near) {
            float sum = 0;
            for (int row = top; row <= bottom; ++row) {
                const platform::Bitmap::Pixel pixel = shot.At(near, row);
                sum += 765.F - pixel.r - pixel.g - pixel.b;
            }
            darkest = std::max(darkest, sum / static_cast<float>(3 * (bottom - top + 1)));
        }
        return darkest;
    };
    float edges = 0;
    float middles = 0;
    int count = 0;
    for (const Collider* tile : tiles) {
        const Rect bounds = tile->Bounds();
        const float edge = toShot(bounds.min).x;
        const float middle = toShot(bounds.Centre()).x;
        if (bounds.min.y > lowest + 0.01F || edge < 2 || middle > static_cast<float>(shot.Width()) - 2) {
            continue;
        }
        edges += darkness(edge);
        middles += darkness(middle);
        ++count;
    }
    ASSERT_GT(count, 10);
    // Where the painting runs apart from the tiles, their edges fall on joints only about the middle of the field.
    EXPECT_GT((edges - middles) / static_cast<float>(count), 12);
}

} // namespace
} // namespace game
