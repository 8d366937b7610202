/*
 * Checks when components get their calls, how destruction and errors cut calls and routines short,
 * and how routines, tweens and positions keep time and place. A witness writes its calls to a log
 * that the fixture owns, and can destroy its object or fail from inside a chosen call. Tests run
 * frames on the stage and then compare the log, emptying it between phases. Where errors are
 * expected, the global log output is redirected first and put back afterwards, and the world's
 * error count is compared.
 */
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/animation/Tween.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes every call that it gets, and lets a test act inside any of them.
struct Witness : Component {
    explicit Witness(Calls& log) : calls(log) {}
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnHide() override { Note("hide"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    /// Destroys its own object, and notes how far it then gets.
    Routine DestroyItsObject() {
        Owner().Destroy();
        // Reached even though the object is already destroyed, because a routine is cut off at its
        // wait and not in the middle of a step. The log is read through `this` here, so the
        // component must stay in memory until then.
        calls.push_back("reached its next wait");
        co_await NextFrame();
        calls.push_back("woke");
    }
    // Logs before it acts, so the call is on record even when the action destroys the witness or
    // throws.
    void Note(const std::string& call) {
        calls.push_back(call);
        if (call == actIn) {
            action();
        }
    }

    Calls& calls;
    std::string actIn;
    std::function<void()> action;
};

class WorldTest : public testing::Test {
protected:
    Witness& AddWitness(bool active = true) {
        const Template<Witness> build = [&](Object& parent) -> Witness& {
            Object& object = parent.AddChild("Witness");
            // Set before the component is added, so that an inactive witness is hidden from its
            // very first call.
            object.SetActive(active);
            return object.Add<Witness>(calls);
        };
        return Instantiate(build, stage.world.Root());
    }
    Calls Taken() { return std::exchange(calls, {}); }

    // Declared before the stage and so destroyed after it: witnesses that live until the stage
    // goes hold a reference to this log.
    Calls calls;
    support::Stage stage;
};

// Shares ownership of the count, since the routine goes on after the call that made it has
// returned. The count is the number of waits completed.
Routine Count(int waits, float seconds, std::shared_ptr<int> count) {
    for (int wait = 0; wait < waits; ++wait) {
        co_await Seconds(seconds);
        ++*count;
    }
}

// Waits first, so that the error arises when the routine is resumed by a frame and not inside
// `Start`. Position -1 is refused by `At`.
Routine FailAfterAFrame(Ref<Witness> witness) {
    co_await NextFrame();
    At(witness->calls, -1);
}

Routine AwaitFailing(Ref<Witness> witness) {
    co_await FailAfterAFrame(witness);
    witness->calls.push_back("went on");
}

// Stops the routines of the component that is running it, itself included, and then fails while it
// is still in its step.
Routine StopAndFail(Ref<Witness> witness) {
    witness->StopRoutines();
    At(witness->calls, -1);
    co_return;
}

Routine AwaitStoppingAndFailing(Ref<Witness> witness) {
    co_await StopAndFail(witness);
}

/// Takes its target by reference, which the build lets pass only as the first parameter, as a member routine's own.
Routine Chase(Witness& target) {
    for (;;) {
        target.Owner().SetLocalPosition(target.Owner().LocalPosition() + Vec2(1, 0));
        co_await NextFrame();
    }
}

// Each use of the `Ref` checks that the target still exists, so the first frame after its
// destruction raises an error that ends the loop.
Routine Follow(Ref<Object> target) {
    for (;;) {
        target->SetLocalPosition(target->LocalPosition() + Vec2(1, 0));
        co_await NextFrame();
    }
}

TEST_F(WorldTest, AHiddenObjectIsCreatedAtOnceAndStartsWhenFirstShown) {
    Object& object = AddWitness(false).Owner();
    stage.Step();
    EXPECT_THAT(Taken(), ElementsAre("create"));

    object.SetActive(true);
    stage.Step();
    EXPECT_THAT(Taken(), ElementsAre("show", "first", "frame", "late"));

    object.SetActive(false);
    stage.Step(2);
    object.SetActive(true);
    stage.Step();
    // No "first" this time: that call comes once in a component's life, not at each showing. The
    // two hidden frames left nothing in the log.
    EXPECT_THAT(Taken(), ElementsAre("hide", "show", "frame", "late"));

    stage.world.Quit();
    stage.Step();
    // After quitting, the step runs no frame calls, and quitting itself brings neither "hide" nor
    // "destroy".
    EXPECT_THAT(Taken(), ElementsAre("quit"));
}

TEST_F(WorldTest, DestroyingFromInsideAnyCallHidesOnceAndEmptiesReferences) {
    for (const std::string call : {"first", "frame", "late", "hide"}) {
        SCOPED_TRACE(call);
        Witness& witness = AddWitness();
        const Ref<Witness> component = witness;
        const Ref<Object> child = witness.Owner().AddChild("Child");
        witness.actIn = call;
        witness.action = [&] { witness.Owner().Destroy(); };
        // Hiding is not part of a plain frame, so this case sets it off by hand. The object is
        // then destroyed while it is being hidden, and must not be hidden a second time.
        if (call == "hide") {
            witness.Owner().SetActive(false);
        }
        stage.Step(2);

        EXPECT_EQ(std::ranges::count(calls, "hide"), 1);
        EXPECT_EQ(Taken().back(), "destroy");
        EXPECT_FALSE(component);
        EXPECT_FALSE(child);
        EXPECT_THROW(component->Owner(), Error);
    }
    EXPECT_EQ(stage.world.RaisedErrors(), 0);
}

TEST_F(WorldTest, AnErrorEndsOnlyTheCallOrRoutineThatRaisedIt) {
    Calls logged;
    log::Redirect([&](log::Level, std::string_view line) { logged.emplace_back(line); });
    Witness& witness = AddWitness();
    witness.actIn = "first";
    witness.action = [this] { At(calls, 99, "the calls"); };
    const Ref<RunningRoutine> routine = witness.Start(AwaitFailing(witness));
    stage.Step();
    // Put back before `logged` goes out of scope, because the redirect holds a reference to it.
    log::Redirect({});

    // The error in "first" does not cost the witness its "frame" and "late" in the same step.
    // "went on" is absent because the inner routine's error passes through the `co_await` and ends
    // the outer one too.
    EXPECT_THAT(calls, ElementsAre("create", "show", "first", "frame", "late"));
    EXPECT_FALSE(routine);
    EXPECT_EQ(stage.world.RaisedErrors(), 2);
    EXPECT_THAT(logged.at(0), testing::ContainsRegex("the calls has no position 99.*WorldTest.cpp"));
}

TEST_F(WorldTest, AnErrorIsReportedFromAStoppedRoutineAndEndsNoRepeatingCall) {
    log::Redirect([](log::Level, std::string_view) {});
    Witness& witness = AddWitness();
    witness.Start(AwaitStoppingAndFailing(witness));
    EXPECT_EQ(stage.world.RaisedErrors(), 1);

    witness.Repeat(1, 1, [this] { At(calls, -1); });
    stage.Wait(3.5);
    log::Redirect({});
    // One error from the routine, then one from each repeat at 1, 2 and 3 seconds.
    EXPECT_EQ(stage.world.RaisedErrors(), 4);
}

TEST_F(WorldTest, NothingIsPutUnderADestroyedObjectToBeFreedWithoutItsDestroyCall) {
    Object& gone = stage.world.Root().AddChild("Gone");
    gone.Destroy();
    EXPECT_THROW(AddWitness().Owner().SetParent(gone), Error);
}

TEST_F(WorldTest, ARunOfWaitsDoesNotDriftAtAnyFrameRate) {
    for (const double frame : {1.0 / 60, 1.0 / 47, 1.0 / 144}) {
        const auto count = std::make_shared<int>(0);
        const double start = stage.world.Time();
        AddWitness().Start(Count(41, 0.05F, count));
        while (*count < 41) {
            stage.world.RunFrame(frame);
        }
        EXPECT_GE(stage.world.Time() - start, 2.05 - 1e-3);
        // 41 waits of 0.05 make 2.05 seconds, and the last may end at most one frame late. If each
        // wait began at the frame that ended the one before, 47 frames a second would round every
        // wait up to 3 frames, about 2.62 seconds in all.
        EXPECT_LT(stage.world.Time() - start, 2.05 + frame - 1e-3);
    }
}

TEST_F(WorldTest, RoutinesStopWhenHiddenAndDoNotStartWhileHidden) {
    Witness& witness = AddWitness();
    const auto count = std::make_shared<int>(0);
    witness.Start(Count(10, 0.1F, count));
    stage.Wait(0.25);
    witness.Owner().SetActive(false);
    // Starting on a hidden object gives an empty reference. Showing the object again does not
    // bring back the first routine either, so the count stays at the 2 waits that fitted into 0.25
    // seconds.
    EXPECT_FALSE(witness.Start(Count(10, 0.1F, count)));
    witness.Owner().SetActive(true);
    stage.Wait(1);
    EXPECT_EQ(*count, 2);

    Taken();
    witness.Start(witness.DestroyItsObject());
    stage.Step(2);
    EXPECT_THAT(calls, ElementsAre("hide", "destroy", "reached its next wait"));
}

// A routine that reaches another object holds a `Ref`, and ends with an error once the object is gone. One that
// holds a reference to a component runs on that component alone, and so never outlives it.
TEST_F(WorldTest, ARoutineReachesAnotherObjectOnlyThroughARef) {
    log::Redirect([](log::Level, std::string_view) {});
    Witness& follower = AddWitness();
    Witness& target = AddWitness();
    // The same routine is refused on the follower and accepted on the target, since the component
    // it refers to must be the one that runs it.
    EXPECT_THROW(follower.Start(Chase(target)), Error);
    EXPECT_TRUE(target.Start(Chase(target)));

    const Ref<RunningRoutine> following = follower.Start(Follow(target.Owner()));
    stage.Step();
    target.Owner().Destroy();
    stage.Step(2);
    log::Redirect({});
    EXPECT_FALSE(following);
    // Only `Follow` counts. The refused start threw straight to its caller, and the target's own
    // chase stopped quietly with its component.
    EXPECT_EQ(stage.world.RaisedErrors(), 1);
}

TEST_F(WorldTest, ATweenMovesWaitsAndThenCalls) {
    Witness& witness = AddWitness();
    Calls done;
    witness.Start(
        Tween().MoveLocal({40, 70}, 0.5F, Ease::Linear).Interval(0.25F).Call([&] { done.push_back("done"); }));
    stage.Step(15);
    EXPECT_NEAR(witness.Owner().LocalPosition().x, 20, 0.01);
    // Frames last 1/60 second. 15 + 29 = 44 frames end just short of the 0.75 seconds that the
    // move and the interval take, so the call comes on the 45th.
    stage.Step(29);
    EXPECT_EQ(witness.Owner().LocalPosition(), Vec2(40, 70));
    EXPECT_THAT(done, IsEmpty());
    stage.Step();
    EXPECT_THAT(done, ElementsAre("done"));
}

TEST_F(WorldTest, TheInterfaceFollowsTheCameraAndReparentingKeepsTheWorldPosition) {
    Object& box = stage.AddBox("Box", {540, 768}, {384, 192});
    // The box's centre (732, 864) lies 192 right of and 96 above the centre of the 1080 by 1920
    // screen. At 192 pixels to a world unit that is (1, 0.5).
    EXPECT_NEAR(Distance(box.WorldPosition(), {1, 0.5F}), 0, 1e-5);
    stage.camera.SetLocalPosition({3, 0});
    EXPECT_NEAR(Distance(box.WorldPosition(), {4, 0.5F}), 0, 1e-5);
    EXPECT_NEAR(Distance(box.ScreenRect().min, {540, 768}), 0, 1e-2);

    Object& coin = stage.world.Root().AddChild("Coin");
    coin.SetLocalPosition({5, 0.5F});
    coin.SetParent(box);
    // The coin is one world unit to the right of the box, which is 192 in the box's own units.
    EXPECT_NEAR(Distance(coin.LocalPosition(), {192, 0}), 0, 1e-2);
}

} // namespace
} // namespace engine
