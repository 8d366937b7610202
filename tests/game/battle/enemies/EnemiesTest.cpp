/*
 * Pits one enemy after another against a hero who does not strike back, and measures in game time
 * when states change, wounds land and warnings vanish. Spawn takes an enemy from the pool, places
 * it relative to the hero and stores it in the reference that the other helpers read, so they
 * speak of the latest spawn. Reach and SecondsToNextWound build on SecondsUntil and return the
 * time since their own call, which makes the order of calls in a test its timeline. Distance and
 * earlier wounds steer which attack an enemy chooses.
 */
#include "engine/physics/Physics.h"
#include "game/battle/ScreenProperty.h"
#include "game/battle/enemies/EnemyStateMachine.h"
#include "game/battle/enemies/RangeEnemyStateMachine.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/telegraphs/AttackArea.h"
#include "game/battle/telegraphs/SquareBackground.h"
#include "game/core/MissionCounter.h"
#include "game/widgets/ObjectPooler.h"
#include "support/EmptyField.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kHeroHealth = 400;
constexpr float kSoldierAttack = 7;
// Tolerance for measured times, a little over five frames at 60 frames a second.
constexpr double kFewFrames = 0.09;

// Adds up the points per mission. The test does nothing but construct it to receive them, so it
// has to exist before the enemies go.
struct Missions final : MissionCounter {
    void OnUpgradePointIntoMission(int count, MissionId id) override { points[id] += count; }
    std::map<MissionId, int> points;
};

/// One enemy at a time against a new hero who does not fight back.
class Enemies : public support::EmptyField {
protected:
    static Object& HeroObject() { return PlayerStateMachine::Instance().Owner(); }

    void Spawn(std::string_view tag, Vec2 fromHero) {
        enemy = ObjectPooler::Instance().SpawnFromPool(tag, HeroObject().WorldPosition() + fromHero,
                                                       *HeroObject().Parent());
        // Soldiers and archers get 100 health and are worth 25 gold. The two bosses match neither
        // branch and keep the values they come with.
        if (auto* soldier = enemy->Get<EnemyStateMachine>()) {
            soldier->InitHealthAndAttack(100, kSoldierAttack, 25, 3);
        } else if (auto* archer = enemy->Get<RangeEnemyStateMachine>()) {
            archer->InitHealthAndAttack(100, kSoldierAttack, 25, 3);
        }
        Step();
    }

    // Returns true for the hit that kills and false while the enemy lives on.
    bool Hit(float physical, AttackState kind = AttackState::Normal, float attribute = 0) {
        return enemy->Require<Enemy>().DealDamage({physical, attribute}, kind);
    }
    void SkillHits(int count) {
        for (int hit = 0; hit < count; ++hit) {
            Hit(1, AttackState::Skill_1);
        }
    }

    std::string_view State() const { return enemy->Require<Unit>().StateName(); }
    float EnemyHealth() const { return enemy->Require<Unit>().CurrentHealth(); }
    Vec2 FromHero() const { return enemy->WorldPosition() - HeroObject().WorldPosition(); }
    // Counts from full health, so it adds up over a whole test; a test that wants the loss from
    // one attack has to note the value before it.
    static float HeroLoss() { return kHeroHealth - PlayerStateMachine::Instance().GetCurrentHealth(); }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Game().GetWorld().Time();
        WaitUntil(condition, 20);
        return Game().GetWorld().Time() - start;
    }
    // The time runs from this call and not from the start of the state the enemy is in.
    double Reach(std::string_view state) {
        SCOPED_TRACE(state);
        return SecondsUntil([&] { return State() == state; });
    }
    double SecondsToNextWound() {
        // Noted before the first step, so that wounds already taken do not end the wait.
        const float before = HeroLoss();
        return SecondsUntil([&] { return HeroLoss() > before; });
    }

    // Looks for the areas as well as the marks, since a floor without marks may still have a
    // warning lying over it.
    bool IsFloorClear() const {
        Physics& physics = Game().GetWorld().GetPhysics();
        const Rect everywhere = Rect::Around({0, 0}, {40, 40});
        const std::vector<Collider*> tiles = physics.OverlapBox(everywhere, SquareBackground::kTag);
        return physics.OverlapBox(everywhere, AttackArea::kTag).empty() &&
               std::none_of(tiles.begin(), tiles.end(),
                            [](Collider* tile) { return tile->Owner().Require<SquareBackground>().CanAttack(); });
    }

    Ref<Object> enemy;
};

TEST_F(Enemies, AHitIsScaledByItsKindAndRoundedHalfToEven) {
    // A boss, because the hits below take 295.5 in all and a soldier here has 100 health.
    Spawn("Boss", {2, 0});
    // The attribute part is added after scaling and rounding: 100 with Skill_3 gives 112, and 50
    // more makes 162. With Skill_2 an attribute of 2.5 stays 2.5.
    const struct {
        float physical;
        AttackState kind;
        float attribute;
        float taken;
    } hits[] = {
        {12.5F, AttackState::Normal, 0, 12},   {13.5F, AttackState::Normal, 0, 14},
        {100, AttackState::Skill_1, 0, 105},   {100, AttackState::Skill_3, 50, 162},
        {0, AttackState::Skill_2, 2.5F, 2.5F},
    };
    for (const auto& hit : hits) {
        const float before = EnemyHealth();
        EXPECT_FALSE(Hit(hit.physical, hit.kind, hit.attribute));
        EXPECT_EQ(before - EnemyHealth(), hit.taken);
    }
    // Two of the rows carry an attribute part.
    EXPECT_EQ(TimesLogged("atrribute damage anim"), 2);
}

TEST_F(Enemies, OnlySoldiersPayGoldAndOnlyForTheKillingHit) {
    const struct {
        const char* tag;
        double gold;
        double dyingSeconds;
    } kinds[] = {{"Enemy", 25, 0.75}, {"ArrowEnemy", 25, 0.75}, {"MiniBoss", 0, 1}, {"Boss", 0, 0.75}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.tag);
        const double before = Number("Home/Gold");
        Spawn(kind.tag, {2, 0});
        EXPECT_TRUE(Hit(9000));
        EXPECT_EQ(EnemyHealth(), 0);
        EXPECT_FALSE(enemy->Require<Collider>().IsEnabled());
        // A dead soldier answers a further hit with false and a dead boss with true. The gold
        // compared below shows that this hit pays nothing in either case.
        EXPECT_EQ(Hit(1), kind.gold == 0);
        EXPECT_NEAR(SecondsUntil([&] { return !enemy; }), kind.dyingSeconds, kFewFrames);
        Wait(4);
        EXPECT_EQ(Number("Home/Gold") - before, kind.gold);
    }
}

TEST_F(Enemies, BeingClearedAwayCountsForTheMissionsButPaysNoGold) {
    Missions missions;
    for (const char* tag : {"Enemy", "ArrowEnemy", "MiniBoss", "Boss"}) {
        Spawn(tag, {2, 0});
        enemy->Destroy();
    }
    Wait(4);
    EXPECT_EQ(missions.points[MissionId::DefeatEnemies], 2);
    // The mini boss and the boss together yield a single point here.
    EXPECT_EQ(missions.points[MissionId::KillBoss], 1);
    EXPECT_EQ(Number("Home/Exp"), 6);
    EXPECT_EQ(Number("Home/Gold"), 0);
}

TEST_F(Enemies, ASoldierOnTheRightStrikesInRhythmAndMoreSlowlyAfterAFlinch) {
    Spawn("Enemy", {1.8F, 0});
    EXPECT_GT(enemy->Scale().x, 0);
    EXPECT_NEAR(Reach("Move"), 1, kFewFrames);
    EXPECT_NEAR(Reach("Attack"), 2, kFewFrames);
    EXPECT_NEAR(SecondsToNextWound(), 0.6, kFewFrames);
    // The first strike falls 0.6 seconds into the attack, while this is the gap from one strike to
    // the next.
    EXPECT_NEAR(SecondsToNextWound(), 1.2, kFewFrames);
    EXPECT_EQ(HeroLoss(), 2 * kSoldierAttack);

    SkillHits(2);
    Step();
    EXPECT_EQ(State(), "Hurt");
    EXPECT_NEAR(Reach("Idle"), 0.6, kFewFrames);
    // The result is dropped on purpose: the slower rhythm shows in the gap between two strikes, so
    // the first one just sets the starting point.
    SecondsToNextWound();
    EXPECT_NEAR(SecondsToNextWound(), 2.5, kFewFrames);

    // Two such hits made the soldier flinch before. After that flinch, three more leave it in its
    // attack.
    SkillHits(3);
    Step(2);
    EXPECT_EQ(State(), "Attack");
}

TEST_F(Enemies, ASoldierOnTheLeftPausesAfterEachStrikeAndMissesAHeroWhoLeaves) {
    Spawn("Enemy", {-1, 0});
    EXPECT_LT(enemy->Scale().x, 0);
    Reach("Attack");
    EXPECT_NEAR(Reach("Idle"), 1.2, kFewFrames);
    Reach("Attack");
    // A strike lands 0.6 seconds into an attack, so the hero is gone before this one does, and the
    // loss below remains that of the first strike.
    HeroObject().SetWorldPosition({-3, -0.3F});
    EXPECT_LT(Reach("Idle"), kFewFrames);
    Wait(1);
    EXPECT_EQ(HeroLoss(), kSoldierAttack);
    // The hero is now on the other side, so the soldier has turned round.
    EXPECT_GT(enemy->Scale().x, 0);
}

TEST_F(Enemies, AnArrowOutlivesItsArcherButIsNotShotByADeadOne) {
    Spawn("ArrowEnemy", {2, 0});
    // The sign is the reverse of a soldier's: an archer to the right of the hero has a negative
    // scale.
    EXPECT_LT(enemy->Scale().x, 0);
    EXPECT_NEAR(Reach("Attack"), 1.2, kFewFrames);
    // The arrow leaves between 0.9 and 1.1 seconds into the attack. An archer killed at 0.9 has
    // not shot yet. One killed at 1.1 has, and its arrow lands another 1.1 seconds later, 2.2
    // seconds after the attack began.
    Wait(0.9);
    Hit(100);
    Wait(3);
    EXPECT_EQ(HeroLoss(), 0);

    Spawn("ArrowEnemy", {2, 0});
    Reach("Attack");
    Wait(1.1);
    Hit(100);
    EXPECT_NEAR(SecondsToNextWound(), 1.1, kFewFrames);
    EXPECT_EQ(HeroLoss(), kSoldierAttack);
}

TEST_F(Enemies, ACrowdedArcherBlinksWithinTheFieldAndNeverTwiceInARow) {
    HeroObject().SetWorldPosition({ScreenProperty::RIGHT_SCREEN, 0});
    Spawn("ArrowEnemy", {-0.5F, 0});
    for (int round = 0; round < 4; ++round) {
        for (const char* expected : {"Blink", "Attack"}) {
            Reach("Idle");
            // Put back to the same crowded distance before every choice, so Blink and Attack
            // alternate although the archer's position is the same.
            enemy->SetWorldPosition(HeroObject().WorldPosition() - Vec2(0.4F, 0));
            WaitUntil([&] { return State() != "Idle"; });
            ASSERT_EQ(State(), expected);
            Reach("Idle");
            // The hero stands on the right edge, so any place to his right would lie outside the
            // field.
            EXPECT_LE(FromHero().x, 0);
            // A blink moves the archer at least 0.1 up or down, while an attack leaves it nearly
            // level with the hero.
            EXPECT_EQ(std::abs(FromHero().y) >= 0.1F, expected == std::string_view("Blink"));
        }
    }
}

TEST_F(Enemies, TheMiniBossWalksUpAndSmashes) {
    Spawn("MiniBoss", {3.5F, 0});
    EXPECT_NEAR(Reach("Walk"), 1.8, kFewFrames);
    Reach("Smash");
    EXPECT_NEAR(SecondsToNextWound(), 1.2, kFewFrames);
    EXPECT_EQ(HeroLoss(), kHeroHealth / 10);
    EXPECT_NEAR(Reach("Idle"), 1, kFewFrames);
    enemy->Destroy();
    // This smash has run its course, so destroying the boss does not hurry its warning away: the
    // floor takes 2 seconds to clear, against 0.5 after an attack cut short.
    EXPECT_NEAR(SecondsUntil([&] { return IsFloorClear(); }), 2, kFewFrames);
}

TEST_F(Enemies, AChargeOverrunsANearHeroHurtsOnceAndStaysOnTheFloor) {
    // Places are relative to the hero. From 0.5 on his right the charge runs 1.5 and ends 1 beyond
    // him; from 2.5 away it ends on him; from 0.2 above it runs 0.8 down.
    const struct {
        Vec2 start;
        Vec2 end;
    } dashes[] = {{{0.5F, 0}, {-1, 0}}, {{2.5F, 0}, {0, 0}}, {{0, 0.2F}, {0, -0.6F}}};
    for (const auto& dash : dashes) {
        const float before = HeroLoss();
        Spawn("MiniBoss", dash.start);
        // The wound makes the mini boss charge; unhurt and near the hero, it smashes.
        Hit(900);
        Reach("Charge");
        Wait(0.9);
        EXPECT_EQ(HeroLoss(), before);
        Reach("Idle");
        EXPECT_LT(Distance(FromHero(), dash.end), 0.01F);
        // One tenth of the hero's health for the whole charge, although it passes through him.
        EXPECT_EQ(HeroLoss() - before, kHeroHealth / 10);
        enemy->Destroy();
    }
}

TEST_F(Enemies, RunsAndDodgesEndOnTheBattlefield) {
    HeroObject().SetWorldPosition({6.5F, -0.3F});
    Spawn("Boss", {-0.5F, 0});
    Hit(3000);
    Reach("Dodge");
    Reach("Idle");
    // The dodge starts at x = 6, half a unit from the hero, and ends exactly on the edge and not
    // beyond it.
    EXPECT_FLOAT_EQ(enemy->WorldPosition().x, ScreenProperty::RIGHT_SCREEN);
    enemy->Destroy();

    HeroObject().SetWorldPosition({5, -0.3F});
    Spawn("MiniBoss", {0.7F, 0});
    Wait(1.6);
    Tap("Home/Right");
    Reach("Run");
    EXPECT_FALSE(enemy->Require<Collider>().IsEnabled());
    Reach("ShowUp");
    EXPECT_TRUE(enemy->Require<Collider>().IsEnabled());
    EXPECT_FLOAT_EQ(enemy->WorldPosition().x, ScreenProperty::RIGHT_SCREEN);
}

TEST_F(Enemies, AnAttackCutShortLeavesNoWarningBehind) {
    const struct {
        const char* tag;
        float wound;
        const char* attack;
    } attacks[] = {{"MiniBoss", 0, "Smash"}, {"MiniBoss", 900, "Charge"}, {"Boss", 0, "Slash"}};
    for (const auto& attack : attacks) {
        for (const bool isKilled : {true, false}) {
            SCOPED_TRACE(testing::Message() << attack.attack << (isKilled ? ", killed" : ", cleared"));
            Spawn(attack.tag, {0.9F, 0});
            // A wound of 0 leaves the boss at full health, which selects its unhurt attack.
            Hit(attack.wound);
            Reach(attack.attack);
            // Late enough for the warning to be out and early enough that nothing has landed: the
            // last check expects no loss from all six rounds.
            Wait(0.3);
            if (isKilled) {
                Hit(9000);
            } else {
                enemy->Destroy();
            }
            EXPECT_NEAR(SecondsUntil([&] { return IsFloorClear(); }), 0.5, kFewFrames);
            Wait(1);
        }
    }
    EXPECT_EQ(HeroLoss(), 0);
}

TEST_F(Enemies, ThreeSkillHitsBreakOffASlashAndTheNextOneIsWhole) {
    Spawn("Boss", {0.8F, 0});
    // These two hits and the one made 2.1 seconds into the slash add up to three, so the count
    // carries over from one state to the next.
    SkillHits(2);
    Reach("Slash");
    Wait(2.1);
    SkillHits(1);
    Step();
    EXPECT_EQ(State(), "Hurt");
    Reach("Slash");
    EXPECT_EQ(HeroLoss(), 0);
    // A full 2.75 seconds from the start of the new slash. One resumed where it broke off, at 2.1,
    // would strike after 0.65.
    EXPECT_NEAR(SecondsToNextWound(), 2.75, kFewFrames);
    EXPECT_EQ(HeroLoss(), kHeroHealth / 10);
}

TEST_F(Enemies, AWoundedBossDropsLavaFromAfarThenBlinksInAndSlashes) {
    HeroObject().SetWorldPosition({6, -0.3F});
    Spawn("Boss", {-3, 0});
    Hit(1500);
    Reach("Lava");
    EXPECT_NEAR(SecondsToNextWound(), 1.6, kFewFrames);
    EXPECT_EQ(HeroLoss(), 26);

    // Brings the wounds to 3000, at which the boss blinks towards a distant hero; with 1500 it
    // dropped lava.
    Hit(1500);
    Reach("Blink");
    EXPECT_NEAR(Reach("Slash"), 0.7, kFewFrames);
    // Accepts a place about 0.8 to 1.5 to the left of the hero.
    EXPECT_NEAR(FromHero().x, -1.15F, 0.351F);
    EXPECT_GT(enemy->Scale().x, 0);
}

} // namespace
} // namespace game
