/*
 * Checks the short-lived visuals of a fight: pooled objects, the trailing health bar, floating
 * numbers, hit sparks and flying rewards. The first two tests step a bare stage, while the rest
 * run in an empty field of the game and look objects up from the world's root. Timing carries most
 * of the checks, with one look shortly before an effect should end and another after it. Gold is
 * read from the home screen, also after a restart, to show that it was saved.
 */
#include "scene/battle/Feedback.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/widgets/DamageText.h"
#include "game/widgets/GoldDropSpawner.h"
#include "support/EmptyField.h"
#include "support/Stage.h"

namespace {

using namespace game;

Object& Blank(Object& parent) {
    return parent.AddChild("Blank");
}

TEST(ObjectPooler, HandsOutARingOrFreshObjectsButNeverADestroyedOne) {
    support::Stage stage;
    // Ring has a size of 2 and reuses its objects in turn, while Fresh gives no size and makes a
    // new object for each spawn.
    auto& pool =
        stage.world.Root().AddChild("Pool").Add<ObjectPooler>({.pools = {{"Ring", Blank, 2}, {"Fresh", Blank}}});
    stage.Step();
    const auto spawn = [&](const char* tag) { return pool.SpawnFromPool(tag, {1, 2}, stage.screen); };

    Object* first = spawn("Ring");
    Object* second = spawn("Ring");
    EXPECT_NE(first, second);
    // With two objects in the ring, the third spawn comes round to the first again.
    EXPECT_EQ(spawn("Ring"), first);
    EXPECT_EQ(first->Parent(), &stage.screen);
    EXPECT_LT(Distance(first->WorldPosition(), {1, 2}), 1e-4);

    // Destroying an object behind the pool's back leaves a hole in the ring. The next spawn lands
    // on that slot and must still return a live, shown object.
    second->Destroy();
    stage.Step();
    EXPECT_TRUE(spawn("Ring")->IsShown());

    EXPECT_NE(spawn("Fresh"), spawn("Fresh"));
    EXPECT_EQ(spawn("Unknown"), nullptr);
}

TEST(HealthSlider, TheTrailingBarStartsFromTheOldShareAndCatchesUp) {
    support::Stage stage;
    HealthSlider& bar = scene::BuildHealthBar(stage.world.Root(), 1, 0.6F, "ui/bar-red");
    const Slider& trailing = bar.Owner().Find("Bar").Require<Slider>();
    bar.SetValueSlider(50, 100);
    bar.SetValueSlider(20, 200);
    // The old share was 50/100, which on the new maximum of 200 is 100. The trailing bar starts
    // there, not at the old value 50, and then falls towards 20.
    EXPECT_FLOAT_EQ(trailing.Value(), 100);
    stage.Step();
    EXPECT_FLOAT_EQ(trailing.Value(), 92);
    stage.Wait(1.5);
    EXPECT_EQ(trailing.Value(), 20);
}

class Feedback : public support::EmptyField {
protected:
    Object& Root() const { return Game().GetWorld().Root(); }

    // Returns null when no object of that name is shown, which the tests use to check that
    // everything has gone.
    Object* FirstShown(std::string_view name) const {
        return Root().Search([name](const Object& object) { return object.name == name && object.IsShown(); });
    }
};

TEST_F(Feedback, ANumberRisesSwellsAndFadesInItsOwnColourEachTimeItIsUsed) {
    Object& unit = Root().AddChild("Unit");
    // A hundred red numbers at once make the pool reuse its objects, so the green one below would
    // betray a colour, scale or position left from an earlier use.
    for (int shown = 0; shown < 100; ++shown) {
        ShowFloatingNumber(unit, 7, {1, 0, 0, 1});
    }
    Wait(1.4);
    ASSERT_EQ(FirstShown("Number"), nullptr);

    ShowFloatingNumber(unit, 2.5F, {0, 1, 0, 1});
    const Object& number = *FirstShown("Number");
    const Label& label = number.Find("Amount").Require<Label>();
    EXPECT_EQ(label.Text(), "2.5");
    Wait(0.5);
    EXPECT_NEAR(number.Scale().x, 1, 0.02);
    EXPECT_NEAR(number.WorldPosition().y, 0.37, 0.01);
    Wait(0.7);
    // The alpha is fading at this moment, so the colour is compared with its alpha set to 1 and
    // the fade is checked on its own.
    EXPECT_EQ(label.GetColor().WithAlpha(1), (Color{0, 1, 0, 1}));
    EXPECT_NEAR(label.GetColor().a, 0.4, 0.06);
    Wait(0.2);
    EXPECT_FALSE(number.IsShown());
}

TEST_F(Feedback, SparksDestroyThemselves) {
    GoldDropSpawner::Instance().SpawnNormalHitEffect({1, 0});
    GoldDropSpawner::Instance().SpawnSkillHitEffect({-1, 0});
    Wait(1.4);
    EXPECT_EQ(Root().Find("Effects").ChildCount(), 2);
    Wait(0.2);
    EXPECT_EQ(Root().Find("Effects").ChildCount(), 0);
}

TEST_F(Feedback, CoinsJumpApartAndPayOnceOnArrivalWhileOrbsAndGemsPayNothing) {
    auto& spawner = GoldDropSpawner::Instance();
    spawner.SpawnGoldDrop({5, 0}, 12);
    spawner.SpawnExp({0, 0});
    Object& popup = Root().Find("RewardLayer").AddChild("Popup");
    spawner.SpawnGems({0, 0}, popup);
    // The popup the gems came from goes while they are in flight. They live on in GemLayer, so
    // closing a popup does not cut them off.
    popup.Destroy();
    Wait(0.4);
    EXPECT_LT(Distance(spawner.Owner().Child(0).LocalPosition(), {-35, 70}), 0.01);
    EXPECT_LT(Distance(spawner.Owner().Child(1).LocalPosition(), {45, 70}), 0.01);
    EXPECT_TRUE(Root().Find("GemLayer").Child(0).IsShown());
    // The coins are still in the air, and gold is paid on arrival.
    EXPECT_EQ(Number("Home/Gold"), 0);

    Wait(1);
    EXPECT_EQ(FirstShown("Pickup"), nullptr);
    Restart();
    // Exactly the 12 of the drop, so neither the orbs nor the gems added to it and no coin paid
    // twice.
    EXPECT_EQ(Number("Home/Gold"), 12);
}

TEST_F(Feedback, NoGoldIsLostToACrowdedPoolOrToQuitting) {
    for (int kill = 0; kill < 100; ++kill) {
        GoldDropSpawner::Instance().SpawnGoldDrop({0, 0}, 3);
    }
    Wait(2);
    EXPECT_EQ(Number("Home/Gold"), 300);

    GoldDropSpawner::Instance().SpawnGoldDrop({0, 0}, 7);
    // Quits while the coins are still flying. Their 7 must be paid all the same, giving 300 + 7
    // after the restart.
    Wait(0.3);
    Restart();
    EXPECT_EQ(Number("Home/Gold"), 307);
}

} // namespace
