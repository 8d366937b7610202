/*
 * Checks clip playback and rig poses by stepping a test stage and reading back events, times and
 * draw calls. The Animator tests build their clips in code, so the expected numbers can be worked
 * out by hand. The rig tests parse JSON or load packaged rigs, then compare poses or drawn bounds.
 * The step counts rely on a stage step of 1/60 s.
 */
#include "engine/Assets.h"
#include "engine/animation/RigView.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "support/Stage.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace engine {
namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // Swing lists its events out of time order, yet "a" at 0 is heard before "b" at 0.5. Fall
        // sets no trigger, so its own name serves as one.
        animator.AddClip({.name = "Idle", .length = 0.5F, .loops = true, .events = {{0, "i"}}})
            .AddClip(
                {.name = "Swing", .length = 1, .next = "Idle", .trigger = "Attack", .events = {{0.5F, "b"}, {0, "a"}}})
            .AddClip({.name = "Fall", .length = 0.05F, .pose = [this](float share) { shares.push_back(share); }});
        animator.onEvent.Add(kWholeScene, [this](const std::string& name) { events += name; });
        stage.Step();
    }

    support::Stage stage;
    Animator& animator = stage.screen.Add<Animator>();
    std::string events;
    std::vector<float> shares;
};

TEST_F(AnimatorTest, AClipRunsAtItsSpeedRestartsAndHandsOverToALoop) {
    animator.speed = 2;
    animator.SetTrigger("Attack");
    EXPECT_EQ(events, "a");
    EXPECT_FLOAT_EQ(animator.StateLength(), 0.5F);
    // At speed 2 a step adds 1/30 s, so 14 steps reach 0.467, just short of "b". The second
    // trigger starts Swing again from 0; otherwise the next 14 steps would pass "b".
    stage.Step(14);
    animator.SetTrigger("Attack");
    stage.Step(14);
    EXPECT_EQ(events, "aa");
    stage.Step();
    EXPECT_EQ(events, "aab");
    // These 15 steps bring Swing to 1 s and so to Idle. The next 36 add 1.2 s, or 2.4 rounds of
    // 0.5 s: "i" is heard as each of three rounds starts, and the pose stands 0.2 s into the
    // third.
    stage.Step(15);
    EXPECT_EQ(animator.Current(), 0);
    stage.Step(36);
    EXPECT_EQ(events, "aabiii");
    EXPECT_NEAR(animator.NormalizedTime(), 2.4, 1e-4);
    EXPECT_NEAR(animator.PoseTime(), 0.2, 1e-4);
    // A clip with a trigger of its own does not answer to its name.
    EXPECT_THROW(animator.SetTrigger("Swing"), Error);
}

TEST_F(AnimatorTest, ATriggersFrameAddsNoTimeAndAFinishedClipStopsPosing) {
    animator.Repeat(0, 100, [this] { animator.SetTrigger("Fall"); });
    stage.Step();
    // Fall lasts three steps, so the shares go up by thirds. Time then runs on past the end, but
    // no further pose is made.
    EXPECT_THAT(shares, testing::ElementsAre(0));
    stage.Step(10);
    EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(1e-4F), {0.F, 1 / 3.F, 2 / 3.F, 1.F}));
    EXPECT_GT(animator.NormalizedTime(), 3);
}

TEST_F(AnimatorTest, OnlyAChangedBoolTriggersAndAListenerMaySwitchClips) {
    animator.AddBool("Angry", "Attack", "Idle");
    // The bool starts out false, so only the first true is a change. A second "a" would mean that
    // the repeated true had restarted Swing.
    for (const bool angry : {false, true, true}) {
        animator.SetBool("Angry", angry);
    }
    animator.onEvent.Add(kWholeScene, [this](const std::string& /*name*/) { animator.SetTrigger("Fall"); });
    stage.Wait(2);
    EXPECT_EQ(events, "ab");
    EXPECT_EQ(animator.Current(), 2);
}

TEST(RigTest, BonesTurnAboutTheirPivotsUnderParentsListedLater) {
    const support::Stage stage;
    const Rig rig = Rig::Parse(R"({
        "bones": [{"name": "hand", "parent": "arm", "x": 5, "alpha": 0.5}, {"name": "arm", "pivot": [10, 0]}],
        "clips": [{"name": "Wave", "length": 2, "tracks": {"arm": {
            "rotate": [[0, 0], [2, 180, "linear"]], "alpha": [[0, 0.5], [2, 0, "step"]], "y": [[0, 0], [4, 32]]}}}]})",
                               stage.world.GetAssets());
    // After 1 s the arm has turned 90 degrees and moved 5 in y, an eased quarter of the way to 32
    // (linear would give 8). The hand's (15, 0) is (20, 0) in the arm; turned about (10, 0) it is
    // (10, 10), and with the move (10, 15).
    const Rig::PosedBone hand = rig.Pose(rig.Sample(0, 1)).front();
    EXPECT_LT(Distance(hand.transform * Vec2(15, 0), {10, 15}), 1e-4);
    EXPECT_FLOAT_EQ(hand.alpha, 0.25F);
    // A step key holds its value until the next key's time. Clip -1 gives the rest pose.
    EXPECT_EQ(rig.Pose(rig.Sample(0, 2)).front().alpha, 0);
    EXPECT_EQ(rig.Pose(rig.Sample(-1, 1)).front().transform.origin, Vec2(5, 0));
}

TEST(RigTest, AMistakeIsNamedInTheError) {
    const support::Stage stage;
    const std::string clip = R"({"bones": [{"name": "a"}], "clips": [{"name": "Walk", "length": 1, )";
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"bones": [{"name": "a", "parent": "ghost"}]})", "ghost"},
        {R"({"bones": [{"name": "a", "sprite": "no/picture"}]})", "no/picture"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "ring"},
        {R"({"bones": [], "start": "Nap"})", "Nap"},
        {clip + R"("tracks": {"tail": {}}}]})", "tail"},
        {clip + R"("tracks": {"a": {"spin": [[0, 0]]}}}]})", "spin"},
        {clip + R"("tracks": {"a": {"x": [[0, 0, "bounce"]]}}}]})", "bounce"},
        {clip + R"("tracks": {"a": {"x": [[1, 0], [0, 0]]}}}]})", "order"},
        {clip + R"("tracks": {"a": {"x": [[1]]}}}]})", "Walk"},
        {clip + R"("next": "Run"}]})", "Run"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Rig::Parse(mistake.first, stage.world.GetAssets()); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(mistake.second)));
    }
}

TEST(RigTest, EveryPackagedRigLoadsAndDrawsAllItsClips) {
    support::Stage stage;
    int rigs = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(stage.world.GetDevice().files.AssetDirectory() + "/rigs")) {
        SCOPED_TRACE(file.path());
        Object& object = stage.screen.AddChild("Figure");
        Animator& animator = object.Add<RigView>(file.path().stem().string()).GetAnimator();
        for (const Clip& clip : animator.Clips()) {
            animator.SetTrigger(clip.trigger);
            stage.Wait(clip.length / 3);
            EXPECT_FALSE(stage.Draw().empty()) << clip.name;
        }
        object.Destroy();
        ++rigs;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(rigs, 0);
    EXPECT_EQ(stage.world.RaisedErrors(), 0);
}

TEST(RigTest, AChangeOfClipFadesFromThePoseOnShow) {
    support::Stage stage;
    Animator& animator = stage.screen.AddChild("Figure").Add<RigView>("hero").GetAnimator();
    const auto torsoPlace = [&] {
        float sum = 0;
        for (const auto& call : stage.Draw()) {
            sum += call.sprite.ends_with("torso") ? call.bounds.min.x + 3 * call.bounds.min.y : 0;
        }
        return sum;
    };
    const float rest = torsoPlace();
    const std::string start = At(animator.Clips(), animator.Current()).trigger;
    animator.SetTrigger(animator.Clips().back().trigger);
    stage.Wait(animator.Clips().back().length / 2);
    const float moved = torsoPlace();
    ASSERT_GT(std::abs(moved - rest), 1);

    animator.SetTrigger(start);
    // Speed 0 holds the start clip at its first moment, but the fade runs on regardless and is
    // over within 0.1 s.
    animator.speed = 0;
    EXPECT_NEAR(torsoPlace(), moved, 0.01);
    stage.Wait(0.1);
    EXPECT_NEAR(torsoPlace(), rest, 0.01);
}

} // namespace
} // namespace engine
