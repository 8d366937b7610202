/*
 * Plays the hero through the real buttons and checks where he stands, whom he hits, how he heals
 * and how he dies. Most tests launch without waves or equipment and put up posts, still targets
 * whose lost health adds up the damage. A bare-handed hit takes 10, so the totals tell how many
 * swings landed. Swings take time: tests wait for the idle state or a set time before reading a
 * result, and timings just before and after an event pin down when it happens.
 */
#include "engine/Camera.h"
#include "engine/physics/Physics.h"
#include "game/battle/enemies/EnemyMachine.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/hero/SkillVisualController.h"
#include "game/battle/telegraphs/SquareBackground.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "game/core/VibrationSwitch.h"
#include "game/profile/PlayerProfile.h"
#include "game/widgets/ItemObject.h"
#include "scene/battle/Feedback.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace game {
namespace {

enum class PostState { ShowUp };

/// An enemy that stands still and counts the damage it takes.
class Post : public EnemyMachine<PostState> {
public:
    // Far more than a test deals out, so no post dies, and small enough for whole points of damage
    // to stay exact in a float.
    static constexpr float kHealth = 100000;

    explicit Post(Links links) : EnemyMachine(links) {}
    std::string_view KindName() const override { return "Post"; }
    float Taken() const { return kHealth - CurrentHealth(); }

private:
    struct Standing : BaseState<PostState> {
        using BaseState::BaseState;
        // Naming itself as the next state keeps the post in it for good.
        PostState GetNextState() override { return StateKey(); }
    };

    void InitializeStates() override {
        Context().health = Health(kHealth);
        AddState<Standing>("ShowUp", PostState::ShowUp);
    }
    // Does nothing, so a post stays where it is. The death test relies on hitting the same post
    // again after the revival.
    void OnLeaveField() override {}
};

class HeroTest : public support::GameTest {
protected:
    /// Bare-handed, with the waves stopped. `level` counts from 0.
    void LaunchAlone(int level = 0) {
        // Both saves must be written before the launch that reads them.
        WriteSave(support::kExpFile, support::ExpSave(level));
        WriteSave(support::kInventoryFile, support::InventorySave({}));
        Launch();
        SpawnEnemyManager::Instance().Owner().SetActive(false);
        Step();
    }

    static PlayerStateMachine& Machine() { return PlayerStateMachine::Instance(); }
    static Health& HeroHealth() { return PlayerProfile::Instance().ElementalAttributes.Health; }
    static BookAddProperty& Books() { return PlayerProfile::Instance().BookAddProperty; }
    static void PutHeroAt(float x) { Machine().Owner().SetWorldPosition({x, -0.3F}); }
    Vec2 CameraPosition() const { return Game().GetWorld().GetCamera().Owner().WorldPosition(); }

    // Placed beside the hero under the same parent. The collider and animator are added first
    // because the post's links refer to them, and the world owns the post that is returned.
    static Post& PutPost(float x, float y = -0.3F) {
        const Template<Post> build = [x, y](Object& parent) -> Post& {
            Object& post = parent.AddChild("Post");
            post.tag = "Enemy";
            post.SetWorldPosition({x, y});
            auto& collider = post.Add<Collider>();
            collider.SetBox({0.6F, 0.3F}, {0, -0.35F});
            return post.Add<Post>({collider, post.Add<Animator>(), scene::BuildHealthBar(post, 1, 1, "ui/bar-red")});
        };
        return Instantiate(build, *Machine().Owner().Parent());
    }

    static void MarkFloorUnder(Vec2 position) {
        // Takes in every tile that a circle of 0.6 touches, so the tiles around the point may be
        // marked too.
        for (Collider* tile : Machine().GetWorld().GetPhysics().OverlapCircle(position, 0.6F, SquareBackground::kTag)) {
            tile->Owner().Require<SquareBackground>().SetCanAttack();
        }
    }

    void Swing(std::string_view button) {
        Tap(button);
        WaitUntil([this] { return Hero().state == "Idle"; }, 2);
    }
};

TEST_F(HeroTest, WalksUpToTheNearestEnemyAndHitsThoseInReachLateInTheSwing) {
    LaunchAlone();
    // The hero stops 1.1 short of the nearest post, at x = 1.9 and at its height of 0.2. From
    // there this one is 1.4 away, out of reach.
    const Post& far = PutPost(3.3F, 0.2F);
    const Post& nearest = PutPost(3, 0.2F);
    const Post& beside = PutPost(3.1F, 0.5F);
    // 0.4 above the hero's final height, which is too much, while the 0.3 of `beside` still
    // counts.
    const Post& tooHigh = PutPost(3.1F, 0.6F);
    const Post& otherSide = PutPost(-1);

    Tap("Home/Right");
    Wait(0.28);
    EXPECT_EQ(nearest.Taken(), 0);
    // Appears within reach after the swing has begun but before any damage is done, and is still
    // spared.
    const Post& late = PutPost(2.5F, 0.2F);
    Wait(0.4);

    EXPECT_EQ(Hero().state, "Idle");
    EXPECT_NEAR(Hero().x, 1.9F, 0.001F);
    EXPECT_FLOAT_EQ(Hero().y, 0.2F);
    EXPECT_EQ(nearest.Taken(), 10);
    EXPECT_EQ(beside.Taken(), 10);
    for (const Post* missed : {&far, &tooHigh, &otherSide, &late}) {
        EXPECT_EQ(missed->Taken(), 0);
    }
}

TEST_F(HeroTest, ComboStartsOnItsSecondStepAndStaysPutBesideAnEnemy) {
    LaunchAlone();
    const Post& post = PutPost(-0.5F);
    for (const char* step : {"Attack2", "Attack3", "Attack1"}) {
        EXPECT_EQ(TimesHeard(step), 0);
        Swing("Home/Left");
        EXPECT_EQ(TimesHeard(step), 1);
    }
    EXPECT_EQ(Hero().x, 0);
    EXPECT_EQ(post.Taken(), 30);
}

TEST_F(HeroTest, NoPressIsLostWhateverTheFrameOfTheSwing) {
    LaunchAlone();
    const Post& post = PutPost(0.5F);
    // Tries the second press after 0 to 35 frames of the first swing. Two presses must always land
    // two hits of 10, even when the second comes in mid-swing.
    for (int frames = 0; frames < 36; ++frames) {
        const float before = post.Taken();
        Tap("Home/Right");
        Step(frames);
        Swing("Home/Right");
        EXPECT_EQ(post.Taken() - before, 20) << frames;
    }
}

TEST_F(HeroTest, StepsBackFromAnEmptySideAndNeverLeavesTheField) {
    LaunchAlone();
    Swing("Home/Left");
    EXPECT_FLOAT_EQ(Hero().x, -1);
    // A positive scale means that he still faces right: he backs away from the empty side without
    // turning.
    EXPECT_GT(Machine().Owner().Scale().x, 0);
    EXPECT_EQ(TimesHeard("TurnBack"), 1);

    const float cameraHeight = CameraPosition().y;
    PutHeroAt(6.8F);
    Swing("Home/Right");
    // A full step would end at 7.8, so the field's edge at 7.2 cuts it short.
    EXPECT_FLOAT_EQ(Hero().x, 7.2F);

    PutPost(6.9F, 0.5F);
    Swing("Home/Left");
    EXPECT_FLOAT_EQ(Hero().x, 7.2F);
    Wait(2);
    // The camera has a limit of its own and stops at 4.9 while the hero stands at 7.2.
    EXPECT_NEAR(CameraPosition().x, 4.9F, 0.01F);
    EXPECT_EQ(CameraPosition().y, cameraHeight);
}

TEST_F(HeroTest, AutoChainsSwingsUntilADirectionIsPressed) {
    LaunchAlone();
    Tap("Home/Auto");
    Wait(1);
    EXPECT_EQ(Hero().state, "Idle");

    PutHeroAt(-7.2F);
    const Post& cornered = PutPost(-7.2F);
    const Post& distant = PutPost(0);
    Wait(2.5);
    // Five swings of 10 in 2.5 seconds. With an enemy at hand he does not go after the distant
    // one.
    EXPECT_EQ(cornered.Taken(), 50);
    EXPECT_EQ(distant.Taken(), 0);

    Swing("Home/Right");
    Wait(1);
    EXPECT_EQ(Hero().state, "Idle");
}

TEST_F(HeroTest, AutoStepsOffRedTilesAndLeavesEnemiesOnThemAlone) {
    LaunchAlone();
    // The hero stands at -0.3, and his floor is looked up 0.35 lower, the same drop as a post's
    // collider has.
    MarkFloorUnder({0, -0.65F});
    Tap("Home/Auto");
    Wait(2);
    const float x = Hero().x;
    EXPECT_LE(x, -1);

    MarkFloorUnder({3, -0.65F});
    PutPost(3);
    Wait(2);
    // The only enemy stands on marked floor, so the hero does not go to it.
    EXPECT_EQ(Hero().x, x);
}

TEST_F(HeroTest, SkillsUnlockByLevel) {
    LaunchAlone();
    Game().Press("Home/Skill0");
    Wait(0.3);
    EXPECT_EQ(Text("Home/Skill0/Description"),
              "<color=#ffcc00>Diamond Subdues Demon</color>\n<color=#ff3300>+5% </color>damage\nUnlock at Level 3");
    Game().Release();

    // Levels count from 0, so 2 is the level 3 of the description. Each threshold is tried from
    // both sides: 1 and 2, 6 and 7, 16 and 17.
    for (const auto& [level, unlocked] : {std::pair{1, 0}, {2, 1}, {6, 1}, {7, 2}, {16, 2}, {17, 3}}) {
        SkillVisualController::Instance().ActivateSkillByLevel(level);
        for (int skill = 0; skill < 3; ++skill) {
            EXPECT_EQ(IsShown(fmt::format("Home/Skill{}/Count", skill)), skill < unlocked) << level;
        }
    }
    // 0.4 and 0.6 seconds lie on either side of the countdown's first change.
    Wait(0.4);
    EXPECT_EQ(Text("Home/Skill0/Count"), "3");
    Wait(0.2);
    EXPECT_EQ(Text("Home/Skill0/Count"), "2");
}

TEST_F(HeroTest, ReadySkillsFireInTurnWithALongerReachAndOnlyTheSecondShakes) {
    LaunchAlone(17);
    PlayerProfile::Instance().ElementalAttributes.Physic.Attack = 100;
    PutPost(0.5F);
    // Beyond a plain swing, so only skills add to its damage. The nearer post keeps the hero from
    // walking up to it.
    const Post& distant = PutPost(1.6F);
    Wait(15.1);

    // With an attack of 100 the three skills add 105, 108 and 112. The fourth swing is a plain one
    // and adds nothing here.
    for (const auto& [taken, vibrations] : {std::pair{105, 0}, {213, 1}, {325, 1}, {325, 1}}) {
        Swing("Home/Right");
        EXPECT_EQ(distant.Taken(), taken);
        EXPECT_EQ(StandIns().vibration.count, vibrations);
    }
    // Skills do not move the combo on, so the plain swing is still its opening step.
    EXPECT_EQ(TimesHeard("Attack2"), 1);
}

TEST_F(HeroTest, ShakeEndsWhereItBeganAndObeysTheVibrationSwitch) {
    LaunchAlone(7);
    struct Switch : VibrationSwitch {
    } setting;
    // Turns off the vibration alone: the camera must still shake below.
    setting.isVibrateOn = false;
    Wait(8.1);
    Swing("Home/Left");
    PutPost(-0.5F);
    const float height = CameraPosition().y;

    // The empty swing has sent the first skill to the back of the queue.
    Tap("Home/Right");
    WaitUntil([&] { return CameraPosition().y != height; }, 0.7);
    Wait(0.2);
    // Compared exactly, so a shake that left even a slight drift would fail.
    EXPECT_EQ(CameraPosition().y, height);
    EXPECT_EQ(StandIns().vibration.count, 0);
}

TEST_F(HeroTest, BooksRaiseTheHitAndTheHealthKeepsItsShare) {
    LaunchAlone();
    Books() = {.Attack = 15, .Defence = 10};
    PlayerProfile::Instance().ElementalAttributes.Physic.Attack = 50;
    // 50 raised by 15 percent is 57.5, which counts as 57.
    EXPECT_EQ(Machine().Damage().physicDamage, 57);

    PlayerProfile::Instance().AbilityProperties.at(Ability::HEALTH) = {.BonusAbility = 20, .Level = 8};
    Machine().DealDamage(100);
    Machine().AddHealth();
    // (400 + 20 * 8) raised by 10 percent is 616. The hero had 300 of 400 left, and three quarters
    // of 616 is 462.
    EXPECT_FLOAT_EQ(Machine().GetMaxHealth(), 616);
    EXPECT_EQ(Hero().health, 462);
}

TEST_F(HeroTest, AWornItemCountsOnlyWhileItsCellIsOn) {
    // The weapon comes with the ordinary launch; the bare-handed one would leave the cell empty.
    Launch();
    ItemHolder& weapon = *PlayerProfile::Instance().TypeItemInformation.at(TypeItem::Weapon);
    weapon.ItemInformation->ItemProperty.BonusAbility.Value = 12;
    EXPECT_EQ(Machine().Damage().physicDamage, 22);
    weapon.Owner().SetActive(false);
    EXPECT_EQ(Machine().Damage().physicDamage, 10);
}

TEST_F(HeroTest, HealingRoundsToEvenAndStopsAtTheMaximum) {
    LaunchAlone();
    Books().LifeSteal = 5;
    HeroHealth().Quantity = 1000;
    // With a maximum of 1000 the heal is 5 thousandths of the current health: 2.5 becomes 2 and
    // 3.5 becomes 4, each half going to the even number. From 999 the heal would pass the maximum,
    // so it is cut.
    for (const auto& [before, after] : {std::pair{500.F, 502.F}, {700.F, 704.F}, {999.F, 1000.F}}) {
        HeroHealth().Current = before;
        Machine().LifeSteal();
        EXPECT_EQ(Hero().health, after);
    }

    PlayerProfile::Instance().ElementalAttributes.HealthRegen.Quantity = 30;
    Machine().DealDamage(50);
    Wait(1.6);
    // One regeneration of 30 on 950. The second would give 1010 and stops at 1000.
    EXPECT_EQ(Hero().health, 980);
    Wait(1.5);
    EXPECT_EQ(Hero().health, 1000);
}

TEST_F(HeroTest, DeathEndsTheSwingAndTheRevivedHeroFightsOn) {
    LaunchAlone();
    const Post& post = PutPost(3, 0.4F);
    Tap("Home/Auto");
    Wait(1.1);
    Machine().DealDamage(400);
    EXPECT_EQ(Text("Revival/Time"), "2.0");
    const float taken = post.Taken();
    const int swings = TimesLogged("PlayAnimations");

    Wait(1);
    // Damage to a dead hero must neither restart the countdown nor take his health below 0.
    Machine().DealDamage(50);
    Wait(1);
    EXPECT_EQ(Hero().state, "Die");
    EXPECT_EQ(Hero().health, 0);
    EXPECT_EQ(Text("Revival/Time"), "0.0");
    EXPECT_EQ(TimesLogged("PlayAnimations"), swings);

    WaitUntil([this] { return Hero().state == "Idle"; }, 0.1);
    EXPECT_FALSE(IsShown("Revival/Time"));
    EXPECT_EQ(Hero().health, 400);
    EXPECT_EQ(Vec2(Hero().x, Hero().y), Vec2(0, -0.3F));
    Wait(1);
    // Auto is still on after the revival, so he walks back and lands two more hits within the
    // second.
    EXPECT_EQ(post.Taken(), taken + 20);
}

TEST_F(HeroTest, RevivalClearsTheField) {
    Launch();
    WaitUntil([this] { return !Units("Enemy").empty(); });
    Machine().DealDamage(9999);
    // Gives the death a frame to take hold. The wait below would end at once if the hero still
    // read as idle.
    Step();
    WaitUntil([this] { return Hero().state == "Idle"; }, 2.1);
    EXPECT_TRUE(Units("Enemy").empty());
}

} // namespace
} // namespace game
