/*
 * Plays the game through its controls: an errand is a list of addresses tapped in order, starting
 * from and ending at the battle screen. ErrandRunner looks at the scene anew before each tap, lets
 * game time pass while a control is out of reach, and calls _onAction after every tap and every
 * pause.
 */
#include "saves/Errands.h"

#include "playtest/Inspector.h"

#include <algorithm>

namespace saves {
namespace {

constexpr double kPause = 0.25;
constexpr int kPausesForAControl = 8;
constexpr int kStepsBackToBattle = 80;

// The slash makes the whole last name count: "Reward/Close" leads back, a name that merely ends in
// "Close" does not.
bool LeadsBack(const std::string& address) {
    return std::ranges::any_of(std::array{"/Close", "/Skip", "/Continue", "/Cancel"},
                               [&](const char* name) { return address.ends_with(name); });
}

} // namespace

std::span<const Errand> AllErrands() {
    // Being static, the list outlives every caller, so the span and the addresses that Run reports
    // from it stay valid.
    static const std::vector<Errand> errands{
        {"Nav/Character", "Character/Merge", "Merge/Item1", "Merge/Item1", "Merge/Item2", "Merge/Merge"},
        {"Nav/Character", "Character/Merge", "Merge/MergeAll"},
        {"Home/Attack", "Home/Health", "Home/Regen", "Home/Bag"},
        {"Home/Settings", "Settings/Avatar", "Avatars/Tile2"},
        {"Home/Idle", "Idle/Claim"},
        {"Home/Idle", "Idle/Quick", "Quick/Claim"},
        {"Home/Missions", "Missions/Daily", "Missions/Claim0", "Reward/Close", "Missions/Chest0"},
        {"Home/Missions", "Missions/Weekly", "Missions/Claim0", "Reward/Close", "Missions/Chest0"},
        {"Nav/Character", "Character/Slot0", "Item/Upgrade", "Item/Downgrade", "Downgrade/Confirm"},
        {"Nav/Character", "Character/Sort", "Character/Item0", "Item/Upgrade", "Item/Equip"},
        {"Nav/Character", "Character/Power", "Heroes/Card0", "Heroes/Enhance", "Talents/Upgrade"},
        {"Nav/Character", "Character/Power", "Heroes/Card1", "Heroes/Upgrade", "HeroUnlock/Unlock", "Heroes/Swap"},
        {"Nav/Talent", "Books/Book0", "Book/Buy"},
        {"Nav/Shop", "Shop/FreeGems"},
        {"Nav/Shop", "Shop/Offer0", "Offer/Buy"},
        {"Nav/Shop", "Shop/Page1", "Shop/Pack1"},
        {"Nav/Shop", "Shop/Page4", "Shop/Pack4"},
        {"Nav/Shop", "Shop/Gems0"},
        {"Nav/Shop", "Shop/Coins0", "Exchange/Confirm"},
        {"Nav/Shop", "Shop/Gold"},
        {"Nav/Shop", "Shop/Dragon"},
        {"Nav/Shop", "Shop/DragonTen"},
        {"Nav/WorldMap", "WorldMap/Dungeons", "WorldMap/Dungeon0", "Dungeon/Start"},
    };
    return errands;
}

std::optional<std::string_view> ErrandRunner::Run(const Errand& errand) {
    ReturnToBattle();
    // The search does the tapping itself and stops at the first address out of reach, so the later
    // ones are not tried. If Idle/Quick is missed, Quick/Claim is never tapped and Idle/Quick is
    // returned.
    const auto missed = std::ranges::find_if_not(errand, [this](auto address) { return TapOnceInReach(address); });
    ReturnToBattle();
    return missed == errand.end() ? std::nullopt : std::optional(*missed);
}

void ErrandRunner::KeepBusy(engine::Random& random) {
    const std::span<const Errand> errands = AllErrands();
    Run(engine::At(errands, random.Range(0, static_cast<int>(errands.size()))));
    Wait(random.Range(0.F, 8.F));
}

void ErrandRunner::Wait(double seconds) {
    // Time passes in whole pauses, so a wait is rounded up: 0.3 seconds become two pauses, or 0.5.
    // Zero or less passes no time.
    for (; seconds > 0; seconds -= kPause) {
        _game.Wait(kPause);
        _onAction();
    }
}

void ErrandRunner::Tap(std::string_view address) {
    _game.Tap(address);
    _onAction();
}

bool ErrandRunner::TapOnceInReach(std::string_view address) {
    // Looks first and pauses after, up to eight times, so a control that is ready costs no time
    // and a missing one costs two seconds.
    for (int pause = 0; pause < kPausesForAControl; ++pause) {
        if (_game.CanTap(address)) {
            Tap(address);
            return true;
        }
        Wait(kPause);
    }
    return false;
}

void ErrandRunner::ReturnToBattle() {
    for (int step = 0; step < kStepsBackToBattle; ++step) {
        const std::vector<std::string> controls = playtest::Inspector(_game.GetWorld()).Controls();
        const auto has = [&](const std::string& address) { return std::ranges::count(controls, address) > 0; };
        // The order of these cases matters. A spotlight comes first, because a click filter leaves
        // nothing else to tap.
        if (const auto spotlight = _game.Spotlight(); spotlight && has(*spotlight)) {
            Tap(*spotlight);
        } else if (const auto back = std::ranges::find_if(controls, LeadsBack); back != controls.end()) {
            // Must come before the check for Home/Auto, which may still be in reach beside a
            // window that has yet to be closed.
            Tap(*back);
        } else if (has("Home/Auto")) {
            return;
        } else if (has("Nav/Play")) {
            Tap("Nav/Play");
        }
        // Also reached when nothing matched, which gives a screen that is still changing time to
        // show its controls.
        Wait(kPause);
    }
    throw engine::Error("there is no way back to the battle");
}

} // namespace saves
