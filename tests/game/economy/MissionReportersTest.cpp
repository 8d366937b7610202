/*
 * Plays deeds that can advance a mission, each in a freshly started game, and checks the counts
 * that reach the daily and the weekly file. A deed is a row of a table: the controls to tap, an
 * optional action after them and the counts expected. Comparing the whole set of moved missions
 * also catches a report that is made twice or for the wrong mission.
 */
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/waves/ItemDropManager.h"
#include "game/core/MissionCounter.h"
#include "game/widgets/ObjectPooler.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

namespace game {
namespace {

using namespace support;
using enum MissionId;

using Counts = std::map<MissionId, int>;

/// Whatever a player can do for a mission, followed all the way into both mission files.
class MissionReportersTest : public GameTest {
protected:
    // Three like items, one of them worn, serve both the upgrade and the merge, and the gold and
    // gems pay for the deeds. Removing the mission files starts the counts at 0.
    void LaunchAfresh() {
        _gates.reset();
        for (const char* file : {"mission-daily.json", "mission-weekly.json"}) {
            RemoveSave(file);
        }
        WriteSave("tutorial-progress-data.json", R"({"isCheck": false, "IsComplete": true, "CurrentStepTutorial": 0})");
        WriteSave(kProfileFile, ProfileSave({.gold = 5000, .gems = 5000}));
        WriteSave(kInventoryFile, InventorySave({{.worn = true}, {}, {}}));
        Launch();
        // Spawning is held back so that no wave adds its own counts to a deed; the wave deed lets
        // it go.
        _gates.emplace(false).stopSpawn = true;
    }

    static Object& Spawn(std::string_view tag) {
        const Object& hero = PlayerStateMachine::Instance().Owner();
        return *ObjectPooler::Instance().SpawnFromPool(tag, hero.WorldPosition() + Vec2(2, 0), *hero.Parent());
    }

    void SendOff(std::string_view tag) {
        Object& enemy = Spawn(tag);
        // Gives the enemy one step on the field before it goes. Being destroyed while the game
        // runs is what counts as a defeat.
        Step();
        enemy.Destroy();
    }

    void SkipTheReveal() {
        WaitUntilShown("Chest/Name", 2);
        Tap("Chest/Skip");
    }

    /// Only the missions that have moved.
    Counts Saved(const char* name) const {
        const nlohmann::json file = ReadJson(name);
        // The two files name their list differently, so the key that is present decides.
        const char* list = file.contains("_listMissionItemJson") ? "_listMissionItemJson" : "_listDailyMissionItemJson";
        Counts counts;
        for (const nlohmann::json& row : file.at(list).at("_listItemJson")) {
            if (row.at("_count") != 0) {
                counts[row.at("_id").get<MissionId>()] = row.at("_count");
            }
        }
        return counts;
    }

    std::optional<TutorialSpy> _gates;
};

TEST_F(MissionReportersTest, EachDeedReachesBothFilesOnce) {
    const auto chest = [](int gems) {
        return Counts{{GetEquipment, 1}, {SpendGems, gems}, {OpenChest, 1}, {BuyAtStore, 1}};
    };
    const Counts tenDraw{{GetEquipment, 10}, {SpendGems, 2500}, {OpenChest, 10}, {BuyAtStore, 10}};
    // The daily list stops counting at its targets, here 3, 1 and 1, because the draws are
    // reported one by one. The gems come as a single report, which counts in full when it starts
    // below the target.
    const Counts tenDrawDaily{{GetEquipment, 3}, {SpendGems, 2500}, {OpenChest, 1}, {BuyAtStore, 1}};
    // Whatever the first pause or the quit settles early, the later steps must not report it
    // again.
    const auto pauseTwiceAndQuit = [this] {
        Pause();
        Pause();
        Quit();
    };
    const struct {
        const char* deed;
        std::vector<const char*> taps;
        Counts weekly;
        // An empty action by default, so the loop can call it for each row.
        std::function<void()> then = [] {};
        /// Where its lower targets cut the counts short.
        std::optional<Counts> daily{};
    } deeds[] = {
        {"abilities", {"Home/Attack", "Home/Health", "Home/Regen"}, {{UpgradeAbility, 3}}},
        {"upgrade", {"Nav/Character", "Character/Slot0", "Item/Upgrade"}, {{EnhanceEquipment, 1}}},
        {"merge",
         {"Nav/Character", "Character/Merge", "Merge/Item0", "Merge/Item1", "Merge/Item2", "Merge/Merge"},
         {{MergeEquipment, 1}}},
        {"book", {"Nav/Talent", "Books/Book0", "Book/Buy"}, {{SpendGems, 10}}},
        {"offer", {"Nav/Shop", "Shop/Offer0", "Offer/Buy"}, {{GetEquipment, 1}}},
        {"gold", {"Nav/Shop", "Shop/Coins1", "Exchange/Confirm"}, {{SpendGems, 150}, {BuyAtStore, 1}}},
        {"gem pack", {"Nav/Shop", "Shop/Gems0", "Purchase/Close"}, {{BuyAtStore, 1}}, pauseTwiceAndQuit},
        {"gem pack, paused", {"Nav/Shop", "Shop/Gems0"}, {{BuyAtStore, 1}}, pauseTwiceAndQuit},
        {"gem pack, quit", {"Nav/Shop", "Shop/Gems0"}, {{BuyAtStore, 1}}, [this] { Quit(); }},
        {"starter pack", {"Nav/Shop", "Shop/Pack0", "Purchase/Close"}, {}},
        {"silver chest", {"Nav/Shop", "Shop/Silver"}, chest(50)},
        {"gold chest", {"Nav/Shop", "Shop/Gold"}, chest(250)},
        {"dragon chest", {"Nav/Shop", "Shop/Dragon"}, chest(250)},
        {"ten-draw", {"Nav/Shop", "Shop/DragonTen"}, tenDraw, [this] { SkipTheReveal(); }, tenDrawDaily},
        {"ten-draw, paused", {"Nav/Shop", "Shop/DragonTen"}, tenDraw, pauseTwiceAndQuit, tenDrawDaily},
        {"ten-draw, quit", {"Nav/Shop", "Shop/DragonTen"}, tenDraw, [this] { Quit(); }, tenDrawDaily},
        {"drop",
         {},
         {{GetEquipment, 1}},
         [] {
             const ItemDropManager& drops = ItemDropManager::Instance();
             drops.DropNewItem(drops.DataItemDrop.ListItemDrop.front());
         }},
        {"wave",
         {},
         {{PassWaves, 1}},
         [this] {
             // The wave's report has been made by the time its first enemy stands on the field.
             _gates->stopSpawn = false;
             WaitUntil([this] { return !Units("Enemy").empty(); });
         }},
        {"soldier", {}, {{DefeatEnemies, 1}}, [this] { SendOff("Enemy"); }},
        {"archer", {}, {{DefeatEnemies, 1}}, [this] { SendOff("ArrowEnemy"); }},
        {"boss", {}, {{KillBoss, 1}}, [this] { SendOff("Boss"); }},
        {"quit with a boss on the field",
         {},
         {},
         [this] {
             // Unlike in the boss deed, this one goes with the whole game, which must not count as
             // a kill.
             Spawn("Boss");
             Step();
             Quit();
         }},
    };
    for (const auto& [deed, taps, weekly, then, daily] : deeds) {
        SCOPED_TRACE(deed);
        LaunchAfresh();
        for (const char* control : taps) {
            Tap(control);
        }
        then();
        EXPECT_EQ(Saved("mission-weekly.json"), weekly);
        EXPECT_EQ(Saved("mission-daily.json"), daily.value_or(weekly));
        // Some deeds have quit the game already, which leaves nothing to kill.
        if (Game().IsRunning()) {
            Kill();
        }
    }
}

} // namespace
} // namespace game
