/*
 * Drives a state machine with two scripted states and checks the exact order in which it calls
 * them. The test, the machine's states and the fixture share one Script: the test sets the next
 * key or a failure in it, and the states append the calls they receive, each with the number of
 * its key. CallsOf runs frames and empties that log, so an expectation covers just the frames
 * since the last one. A separate test covers the rounding of skill damage.
 */
#include "game/battle/StateManager.h"

#include "engine/physics/Physics.h"
#include "game/battle/PlayerDamage.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

enum class Key { Rest, Run };

struct Script {
    Key next = Key::Rest;
    bool failsToEnter = false;
    std::string calls;
};

class ScriptedState : public UnitState<Key, Script> {
public:
    using UnitState::UnitState;

    void EnterState() override {
        // Logged before the throw, so that a failed entry still shows among the calls.
        Note("enter");
        if (_context.failsToEnter) {
            throw Error("a state failed on purpose");
        }
    }
    void ExitState() override { Note("exit"); }
    void UpdateState() override { Note("update"); }
    Key GetNextState() override {
        Note("ask");
        return _context.next;
    }
    void OnContactEnter(Collider& /*other*/) override { Note("touch"); }
    void OnContactStay(Collider& /*other*/) override { Note("stay"); }
    void OnContactExit(Collider& /*other*/) override { Note("part"); }

private:
    void Note(const char* call) { _context.calls += fmt::format("{}{} ", call, static_cast<int>(StateKey())); }
};

class Machine : public StateManager<Key> {
public:
    void InitializeStates(Script& script) {
        AddState<ScriptedState>("Rest", script, Key::Rest);
        AddState<ScriptedState>("Run", script, Key::Run);
        SetCurrentState(Key::Rest);
    }
    std::string_view KindName() const override { return "Dummy"; }
    float CurrentHealth() const override { return 1; }
};

class StateManagerTest : public testing::Test {
protected:
    std::string CallsOf(int frames) {
        stage.Step(frames);
        return std::exchange(script.calls, {});
    }

    Collider& AddBody(Object& object, const std::string& tag) {
        object.tag = tag;
        auto& collider = object.Add<Collider>();
        collider.SetBox({1, 1});
        return collider;
    }

    // Declared ahead of the stage and so destroyed after it, because the states living in that
    // world write to the script.
    Script script;
    support::Stage stage;
    Machine& machine = stage.world.Root().AddChild("Unit").Add<Machine>();
};

TEST_F(StateManagerTest, AFrameUpdatesOrChangesStateNeverBoth) {
    stage.Step(2);
    machine.InitializeStates(script);
    // The log has no enter0: SetCurrentState makes Rest current without entering it. The two
    // frames before it ran with no state at all.
    EXPECT_EQ(CallsOf(1), "ask0 update0 ");
    script.next = Key::Run;
    EXPECT_EQ(CallsOf(1), "ask0 exit0 enter1 ");
    EXPECT_EQ(machine.StateName(), "Run");
    EXPECT_EQ(CallsOf(1), "ask1 update1 ");
    script.next = Key::Rest;
    EXPECT_EQ(CallsOf(1), "ask1 exit1 enter0 ");
}

TEST_F(StateManagerTest, AnErrorInAChangeOfStateDoesNotFreezeTheUnit) {
    machine.InitializeStates(script);
    script = {.next = Key::Run, .failsToEnter = true};
    // Run is already current when its entry throws, so the second frame asks and updates it
    // instead of trying the change again.
    EXPECT_EQ(CallsOf(2), "ask0 exit0 enter1 ask1 update1 ");
    EXPECT_EQ(stage.world.RaisedErrors(), 1);
}

TEST_F(StateManagerTest, ContactsReachTheCurrentStateAndAreDroppedWithoutOne) {
    AddBody(machine.Owner(), "Player");
    Collider& other = AddBody(stage.world.Root().AddChild("Other"), "Enemy");
    stage.world.GetPhysics().ReportContacts("Player", "Enemy");
    EXPECT_EQ(CallsOf(5), "");

    machine.InitializeStates(script);
    // The bodies have overlapped since before there was a state, so Rest is expected to hear a
    // stay. A substring is enough, as asks and updates share the log.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "stay0", CallsOf(2));
    script.next = Key::Run;
    stage.Step();
    other.SetEnabled(false);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "part1", CallsOf(2));
    other.SetEnabled(true);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "touch1", CallsOf(2));
    EXPECT_EQ(stage.world.RaisedErrors(), 0);
}

TEST(PlayerDamageTest, SkillFactorsRoundHalvesToEven) {
    using enum AttackState;
    // The rows at 100 show the factors 1.05, 1.08 and 1.12. Halves go to the even neighbour: 150
    // gives 157.5 and then 158, while 250 gives 262.5 and then 262.
    const std::tuple<float, AttackState, float> cases[] = {
        {7, Normal, 7},      {10, Skill_1, 10},   {10, Skill_2, 11},   {150, Skill_1, 158},
        {250, Skill_1, 262}, {100, Skill_1, 105}, {100, Skill_2, 108}, {100, Skill_3, 112},
    };
    for (const auto& [damage, kind, taken] : cases) {
        EXPECT_EQ(PlayerDamage{.physicDamage = damage}.PhysicDamageOf(kind), taken) << damage;
    }
}

} // namespace
} // namespace game
