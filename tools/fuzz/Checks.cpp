/*
 * Checks the running game's state and steers it back to known ground, reporting whatever fails by
 * throwing an error. FinishTutorial alternates ReturnToBattle with waits until the tutorial ends,
 * and both give up at a limit, so a stuck game ends in an error instead of an endless loop.
 * Waiting moves the calendar and the world together.
 */
#include "fuzz/Checks.h"

#include "game/core/TutorialGates.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"
#include "playtest/StandIns.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace fuzz {

using namespace engine;
using playtest::Driver;
using playtest::Inspector;

namespace {

// At half a second of waiting per step, about 30 seconds of game time before giving up.
constexpr int kMostStepsBack = 60;
// In seconds of game time: half an hour from the call, not from the launch.
constexpr double kLongestTutorial = 30 * 60;

/// In the order in which they are tried.
std::vector<Object*> WaysOut(const Inspector& inspector) {
    const std::optional<std::string> spotlight = inspector.Spotlight();
    std::vector<Object*> ways;
    for (Object* control : inspector.ShownControls()) {
        if (control->name == "Close" || control->name == "Skip" || (spotlight && control->Address() == spotlight)) {
            // Inserting at the front reverses the order: if A and then B are found, the list is B,
            // A, Nav/Play, Nav/Character. The tabs stay the last resort.
            ways.insert(ways.begin(), control);
        }
    }
    // While the tutorial keeps Play locked, the Character tab is closed by its own button.
    ways.insert(ways.end(), {&inspector.Find("Nav/Play"), &inspector.Find("Nav/Character")});
    return ways;
}

} // namespace

void CheckState(const Driver& game) {
    if (game.RaisedErrors() > 0) {
        throw Error("a callback raised an error");
    }
    const game::PlayerResource owned = game::ResourceManager::Instance().Amounts();
    for (const float amount :
         {owned.Gold, owned.Ruby, owned.Necklace, owned.Glove, owned.Belt, owned.Armor, owned.Shoes}) {
        // NaN compares false with 0, so the sign test alone would let it through.
        if (!std::isfinite(amount) || amount < 0) {
            throw Error(fmt::format("a balance is {}", amount));
        }
    }
    std::set<game::TypeItem> wornKinds;
    // Goes by the returned items as the worn ones, despite the method's name.
    for (const game::ItemPtr& item : game::PlayerProfile::Instance().GetAllUnEquipItem()) {
        if (!wornKinds.insert(item->TypeItem).second) {
            throw Error(fmt::format("{} is worn with another item of its kind", item->NameItem));
        }
    }
}

void ReturnToBattle(Driver& game) {
    const Inspector inspector(game.GetWorld());
    for (int step = 0; step < kMostStepsBack; ++step) {
        // Both are needed: the spotlight may still be on while the battle's button can be tapped.
        if (!inspector.Spotlight() && inspector.CanTap("Home/Left")) {
            return;
        }
        // With no way within reach the step only waits, which gives a running animation time to
        // end.
        if (const std::optional<Vec2> way = inspector.ReachFirst(WaysOut(inspector))) {
            game.Tap(*way);
        }
        WaitInLongFrames(game, 0.5);
    }
    throw Error(fmt::format("no way back to the battle; the spotlight is on {}, and within reach are: {}",
                            inspector.Spotlight().value_or("nothing"), fmt::join(inspector.Controls(), " ")));
}

void FinishTutorial(Driver& game) {
    const double limit = game.GetWorld().Time() + kLongestTutorial;
    while (game::TutorialGates::IsRunning()) {
        if (game.GetWorld().Time() > limit) {
            throw Error(
                fmt::format("the tutorial is stuck ahead of step {}", game::TutorialGates::Instance().indexStep));
        }
        ReturnToBattle(game);
        WaitInLongFrames(game, 10);
    }
}

void WaitInLongFrames(Driver& game, double seconds) {
    const auto frame =
        std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(World::kLongestFrame));
    // Rounds to whole frames, so a wait shorter than half a frame runs none. If the longest frame
    // were 0.1 s, 0.5 s would take five.
    for (long left = std::lround(seconds / World::kLongestFrame); left > 0; --left) {
        game.GetStandIns().calendar.Skip(frame);
        game.GetWorld().RunFrame(World::kLongestFrame);
    }
}

} // namespace fuzz
