/*
 * Checks overlap queries and contact callbacks against a real world. Boxes of side 2 hang under
 * one field object and are named by single letters, so a query's result, or the contacts a
 * listener heard, reads as a short string whose order counts too. Queries are asked directly after
 * a change, while contacts are reported only when a physics step runs.
 */
#include "engine/physics/Physics.h"

#include "support/Stage.h"

#include <cmath>
#include <gmock/gmock.h>

namespace engine {
namespace {

/// Writes down its contacts, as "+a" for entering a, "=a" for staying and "-a" for leaving.
class Listener : public Component {
public:
    std::string heard;
    std::function<void(Collider&)> onEnter = [](Collider& /*other*/) {};

private:
    void OnContactEnter(Collider& other) override {
        // Noted before the callback runs, so a contact is on record even if the callback throws.
        heard += '+' + other.Owner().name;
        onEnter(other);
    }
    void OnContactStay(Collider& other) override { heard += '=' + other.Owner().name; }
    void OnContactExit(Collider& other) override { heard += '-' + other.Owner().name; }
};

class PhysicsTest : public testing::Test {
protected:
    Collider& AddBox(const std::string& name, const std::string& tag, Vec2 position = Vec2(0)) {
        Object& object = field.AddChild(name);
        object.tag = tag;
        object.SetLocalPosition(position);
        stage.world.Build([&] { object.Add<Collider>().SetBox({2, 2}); });
        return object.Require<Collider>();
    }

    Listener& AddListener() {
        // Contacts are reported only for pairs of tags asked for here. The shot sits at the
        // origin, where AddBox puts enemies by default, so they overlap from the start.
        physics.ReportContacts("Shot", "Enemy");
        Object& object = AddBox("shot", "Shot").Owner();
        stage.world.Build([&] { object.Add<Listener>(); });
        return object.Require<Listener>();
    }

    static std::string Names(const std::vector<Collider*>& colliders) {
        std::string names;
        for (const Collider* collider : colliders) {
            names += collider->Owner().name;
        }
        return names;
    }

    // With no tag given, colliders of every tag are found.
    std::string Near(Vec2 centre, float radius, std::string_view tag = {}) {
        return Names(physics.OverlapCircle(centre, radius, tag));
    }
    // The frame lasts exactly one physics step, so each call stands for one round of contacts.
    void StepPhysics() { stage.world.RunFrame(World::kPhysicsStep); }

    support::Stage stage;
    Physics& physics = stage.world.GetPhysics();
    Object& field = stage.world.Root().AddChild("Field");
};

TEST_F(PhysicsTest, QueriesMeetTheTrueShapeAndNotItsBoundsOrSkin) {
    Collider& collider = AddBox("a", "");
    EXPECT_EQ(Names(physics.OverlapBox({{0.999F, 0}, {3, 1}})), "a");
    EXPECT_EQ(Names(physics.OverlapBox({{1.001F, 0}, {3, 1}})), "");
    // The nearest corner is (1, 1), at a distance of 0.7071, so the two radii fall on either side
    // of it.
    EXPECT_EQ(Near({1.5F, 1.5F}, 0.71F), "a");
    EXPECT_EQ(Near({1.5F, 1.5F}, 0.70F), "");

    collider.SetPolygon({{0, 0}, {4, 0}, {0, 4}});
    // Mirrored, the triangle has its corners at (0, 0), (-4, 0) and (0, 4). The point (-3, 3) is
    // within its bounds but 1.41 from the slanted side, and (1, 1) is where the triangle lay
    // before.
    collider.Owner().SetScale({-1, 1});
    EXPECT_EQ(Near({-1, 1}, 0), "a");
    EXPECT_EQ(Near({-3, 3}, 0.5F), "");
    EXPECT_EQ(Near({1, 1}, 0.5F), "");

    collider.SetCircle(1, {1, 0});
    collider.Owner().SetScale(-2);
    // The scale takes the centre to (-2, 0) and the radius to 2; a negative scale must not give a
    // negative radius. The point (-3.9, 1.9) is within these bounds but 2.69 from the centre.
    EXPECT_EQ(collider.Bounds(), (Rect{{-4, -2}, {0, 2}}));
    EXPECT_EQ(Near({-3.9F, 0}, 0), "a");
    EXPECT_EQ(Near({-3.9F, 1.9F}, 0), "");
}

TEST_F(PhysicsTest, ShapesOnTheSameSpotOverlapFarFromTheOrigin) {
    Object& object = AddBox("a", "").Owner();
    for (int step = 0; step < 200; ++step) {
        // The last step lies near x = 27325, where neighbouring floats are about 0.002 apart.
        object.SetLocalPosition(Vec2(137.31F, -41.77F) * static_cast<float>(step));
        ASSERT_EQ(Names(physics.OverlapBox(Rect::Around(object.WorldPosition(), {3.3F, 1.7F}))), "a") << step;
    }
}

TEST_F(PhysicsTest, FlatShapesWorkAndBrokenNumbersFindNothing) {
    Collider& collider = AddBox("a", "");
    collider.SetBox({0, 0});
    EXPECT_EQ(Names(physics.OverlapBox({{-1, 0}, {1, 0}})), "a");
    EXPECT_EQ(Near({NAN, 0}, 5), "");
    EXPECT_EQ(Near({0, 0}, -5), "");
    // A collider at a broken position is not found, but it must come back once its position is a
    // number again.
    collider.Owner().SetLocalPosition({NAN, 0});
    EXPECT_EQ(Near({0, 0}, 5), "");
    collider.Owner().SetLocalPosition({1, 0});
    EXPECT_EQ(Near({0, 0}, 5), "a");
    EXPECT_THROW(collider.SetPolygon(std::vector<Vec2>(9)), Error);
}

TEST_F(PhysicsTest, QueriesFollowTagsMovesAndSwitchesInOrderOfAppearance) {
    Collider& first = AddBox("a", "Enemy", {5, 0});
    Collider& floor = AddBox("b", "Floor");
    Collider& last = AddBox("c", "Enemy", {-5, 0});
    EXPECT_EQ(Near({0, 0}, 100), "abc");
    EXPECT_EQ(Near({0, 0}, 100, "Enemy"), "ac");
    for (const float x : {50.F, 100.F}) {
        field.SetLocalPosition({x, 0});
        EXPECT_EQ(Near({x, 0}, 1), "b");
    }
    first.Owner().SetActive(false);
    floor.SetEnabled(false);
    EXPECT_EQ(Near({100, 0}, 10), "c");
    floor.SetEnabled(true);
    first.Owner().SetActive(true);
    // Switching on counts as appearing anew: "c" stayed on throughout, then came the floor, then
    // the first box.
    EXPECT_EQ(Near({100, 0}, 10), "cba");
    last.Owner().Destroy();
    stage.Step();
    EXPECT_EQ(Near({100, 0}, 10), "ba");
}

TEST_F(PhysicsTest, AContactEntersStaysAndExits) {
    Listener& listener = AddListener();
    Object& enemy = AddBox("a", "Enemy").Owner();
    AddBox("b", "Floor");
    const auto afterStep = [&] {
        StepPhysics();
        return std::exchange(listener.heard, "");
    };
    EXPECT_EQ(afterStep(), "+a");
    EXPECT_EQ(afterStep(), "=a");
    enemy.SetActive(false);
    enemy.SetActive(true);
    // Off and on again between two steps is an exit and a fresh entry, not a stay.
    EXPECT_EQ(afterStep(), "-a+a");
    // The boxes reach 1 to each side, so they part at a distance of 2.
    enemy.SetLocalPosition({2.01F, 0});
    EXPECT_EQ(afterStep(), "-a");
    enemy.SetLocalPosition({1.99F, 0});
    EXPECT_EQ(afterStep(), "+a");
    enemy.Destroy();
    // A destroyed collider brings no exit, as there is nothing left to hand to the listener.
    EXPECT_EQ(afterStep(), "");
}

TEST_F(PhysicsTest, ACallbackMayDestroyRaiseOrSwitchItsColliderOff) {
    Listener& listener = AddListener();
    for (const char* name : {"a", "b", "c", "d"}) {
        AddBox(name, "Enemy");
    }
    listener.onEnter = [&](Collider& other) {
        if (other.Owner().name == "a") {
            other.Owner().Destroy();
            field.Find("b").Destroy();
            throw Error("expected by the test");
        }
        listener.Owner().Require<Collider>().SetEnabled(false);
    };
    StepPhysics();
    StepPhysics();
    // "b" was destroyed before its turn, and "d" is not entered because the shot's collider was
    // off by then. The error thrown for "a" is counted by the world and does not stop "c" from
    // being reported.
    EXPECT_EQ(listener.heard, "+a+c-c");
    EXPECT_EQ(stage.world.RaisedErrors(), 1);
}

} // namespace
} // namespace engine
