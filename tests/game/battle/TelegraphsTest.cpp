/*
 * Spawns the warnings that precede an attack and follows them through marking the floor, hitting
 * the hero and vanishing. The small spawn functions take an object from ProgressAttackSpawner and
 * set its damage and, where needed, its times. The fixture then reads the result from the floor
 * itself, by asking physics for the tiles and checking whether they can attack and what colour
 * they show. All warnings of a test share one floor and one hero, so whatever an attack leaves
 * behind would upset the checks of the next.
 */
#include "engine/drawing/SpriteView.h"
#include "engine/physics/Physics.h"
#include "game/battle/ScreenProperty.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/telegraphs/ArrowAttackArea.h"
#include "game/battle/telegraphs/EllipseAttackArea.h"
#include "game/battle/telegraphs/LavaBoss1.h"
#include "game/battle/telegraphs/ProgressAttackSpawner.h"
#include "game/battle/telegraphs/ProgressBarAttack.h"
#include "game/battle/telegraphs/SquareBackground.h"
#include "support/EmptyField.h"

#include <algorithm>

namespace {

using namespace game;

constexpr Vec2 kHero = PlayerStateMachine::kHome;
constexpr Vec2 kFeet = kHero - Vec2(0, 0.35F);
// The fraction tells cutting off from rounding: the attacks below take 10 from the hero, where
// rounding would take 11.
constexpr float kDamage = 10.9F;
constexpr Color kRed{1, 0, 0, 1};
// Differs from a plain Color() in its alpha alone, and the last test relies on that difference.
constexpr Color kCleared{1, 1, 1, 99 / 255.F};

/// What the tile's sprite shows: nothing while it is hidden.
Color ColorOf(const Collider& tile) {
    const Object* sprite =
        tile.Owner().Search([](const Object& object) { return object.Get<SpriteView>() != nullptr; });
    return sprite->IsShown() ? sprite->Require<SpriteView>().color : Color().WithAlpha(0);
}

Object& Arrow(Vec2 position = kFeet) {
    Object& arrow = ProgressAttackSpawner::Instance().SpawnArrowArea(position);
    arrow.Require<ArrowAttackArea>().ResetProperty(kDamage);
    return arrow;
}

Object& Lava() {
    Object& lava = ProgressAttackSpawner::Instance().SpawnLavaArea(kHero);
    lava.Require<LavaBoss1>().SetProperty(kDamage);
    return lava;
}

Object& Ellipse() {
    Object& object = ProgressAttackSpawner::Instance().SpawnEllipseArea(kFeet + Vec2(1, 0));
    auto& ellipse = object.Require<EllipseAttackArea>();
    ellipse.ResetProperty(kDamage, 1.5F);
    ellipse.StartCountDown(2.5F);
    return object;
}

Object& Bar(Vec2 direction, bool isUseForAttack) {
    // The bar starts 2 to the right of the hero, so the direction {-1, 0} points it at him and {1,
    // 0} away from him.
    Object& object = ProgressAttackSpawner::Instance().Spawn(kHero + Vec2(2, 0));
    auto& bar = object.Require<ProgressBarAttack>();
    bar.ChangeSizeSlider(500);
    bar.ChangeRotationSlider(direction);
    bar.ResetProperty(kDamage, 1.2F, isUseForAttack);
    // The bar is advanced from here, sixty times a second; spawning and sizing it do not set this
    // up.
    bar.Repeat(0, 1 / 60.F, [&bar] { bar.UpdateSlider(); });
    bar.StartCountDown(2);
    return object;
}

class Telegraphs : public support::EmptyField {
protected:
    Physics& GetPhysics() const { return Game().GetWorld().GetPhysics(); }

    std::vector<Collider*> TilesAround(Vec2 position, float radius) const {
        return GetPhysics().OverlapCircle(position, radius, SquareBackground::kTag);
    }

    long Marked() const {
        return std::ranges::count_if(TilesAround(Vec2(0), 20), [](const Collider* tile) {
            return tile->Owner().Require<SquareBackground>().CanAttack();
        });
    }

    /// Red while marked, and otherwise as a warning's clearing leaves them, from the start on.
    long MiscolouredTiles() const {
        return std::ranges::count_if(TilesAround(Vec2(0), 20), [](const Collider* tile) {
            return ColorOf(*tile) != (tile->Owner().Require<SquareBackground>().CanAttack() ? kRed : kCleared);
        });
    }
};

TEST_F(Telegraphs, EachMarksAtOnceHitsOnceOnTimeAndCleansUp) {
    const struct {
        const char* name;
        Object& (*spawn)();
        double hitTime;
        double lifetime;
        float damage;
    } cases[] = {
        {"arrow", []() -> Object& { return Arrow(); }, 1.2, 2, 10},
        {"lava", Lava, 1.1, 3, 10},
        {"ellipse", Ellipse, 1.5, 2.5, 10},
        {"smash",
         []() -> Object& {
             return Bar({-1, 0}, true);
         },
         1.2, 2, 10},
        {"smash the other way",
         []() -> Object& {
             return Bar({1, 0}, true);
         },
         1.2, 2, 0},
        {"charge",
         []() -> Object& {
             return Bar({-1, 0}, false);
         },
         1.2, 2, 0},
    };
    for (const auto& attack : cases) {
        SCOPED_TRACE(attack.name);
        const float health = Hero().health;
        EXPECT_EQ(MiscolouredTiles(), 0);
        // A Ref turns false once its object is destroyed, which is how the end of the lifetime is
        // seen below.
        const Ref<Object> telegraph = attack.spawn();
        // The checks sit closely around the two deadlines. For the arrow, which hits at 1.2 and
        // lives for 2 seconds, they fall at 0.1, 1.15, 1.3, 1.9 and 2.1: marked, unhurt, hurt,
        // still there, gone.
        Wait(0.1);
        EXPECT_GT(Marked(), 1);
        EXPECT_EQ(MiscolouredTiles(), 0);
        Wait(attack.hitTime - 0.15);
        EXPECT_EQ(Hero().health, health);
        Wait(0.15);
        EXPECT_EQ(Hero().health, health - attack.damage);
        Wait(attack.lifetime - attack.hitTime - 0.2);
        EXPECT_TRUE(telegraph);
        Wait(0.2);
        EXPECT_FALSE(telegraph);
        EXPECT_EQ(Marked(), 0);
        EXPECT_EQ(MiscolouredTiles(), 0);
        // Compared again after the end, so a second hit later in the lifetime would show.
        EXPECT_EQ(Hero().health, health - attack.damage);
    }
}

TEST_F(Telegraphs, MissAHeroWhoHasLeftAndTheFirstClearingWins) {
    const float health = Hero().health;
    Arrow();
    Wait(0.6);
    // This arrow covers the same tiles as the first, 0.6 seconds later. The check at 1.3 seconds
    // comes after the first one's hit at 1.2 and before this one's at 1.8, and the shared tiles
    // are already unmarked.
    Arrow();
    Arrow({30, 0});
    PlayerStateMachine::Instance().Owner().SetWorldPosition(kHero + Vec2(2, 0));
    Wait(0.7);
    EXPECT_EQ(Marked(), 0);
    EXPECT_EQ(MiscolouredTiles(), 0);
    Wait(2);
    EXPECT_EQ(Hero().health, health);
}

TEST_F(Telegraphs, TheFloorLiesUnderEveryCornerOfTheField) {
    for (const float x : {ScreenProperty::LEFT_SCREEN, ScreenProperty::RIGHT_SCREEN}) {
        for (const float y : {ScreenProperty::UP_SCREEN, ScreenProperty::DOWN_SCREEN}) {
            // Radius 0 asks for the tiles at a single point, taken 0.35 below the corner just as
            // the feet lie below the hero.
            EXPECT_FALSE(TilesAround({x, y - 0.35F}, 0).empty()) << x << ", " << y;
        }
    }
}

TEST_F(Telegraphs, WhereContactsAreReportedAMarkedTileHurtsEveryStepUntilItsAreaLeaves) {
    // Contacts are switched on per pair of tags: tile and hero for the wounds, tile and area for
    // the moment the area leaves.
    GetPhysics().ReportContacts(SquareBackground::kTag, "Player");
    GetPhysics().ReportContacts(SquareBackground::kTag, AttackArea::kTag);
    const float health = Hero().health;
    Object& area = ProgressAttackSpawner::Instance().SpawnArrowArea(kFeet);
    Wait(0.1);
    EXPECT_EQ(Hero().health, health);

    const Collider& tile = *TilesAround(kFeet, 0).at(0);
    tile.Owner().Require<SquareBackground>().SetCanAttack();
    for (int step = 0; step < 2; ++step) {
        // A frame exactly one physics step long keeps frames and steps equal, so the two frames
        // cost 20 health each.
        Game().GetWorld().RunFrame(World::kPhysicsStep);
    }
    EXPECT_EQ(Hero().health, health - 40);

    area.SetWorldPosition({30, 0});
    Step(2);
    EXPECT_EQ(Marked(), 0);
    // Unlike a warning's own clearing, an area that moves off leaves the tile opaque.
    EXPECT_TRUE(ColorOf(tile) == Color());
    // Counted as miscoloured because its alpha is 1 and not 99 / 255. A count of one also shows
    // that no other tile was left changed.
    EXPECT_EQ(MiscolouredTiles(), 1);
}

} // namespace
