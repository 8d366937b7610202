/*
 * Decides what a new player would tap next, from what the screen shows at that moment. `Act` takes
 * the first case that applies, and whatever covers the screen or leads the player comes before
 * dressing and buying. Longer actions are spread over several calls, and between them the state of
 * the screen, not a stored plan, tells which step is due. Only the reading time of the tutorial is
 * remembered.
 */
#include "pace/ScriptedPlayer.h"

#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/ItemObject.h"

#include <algorithm>

namespace pace {

using namespace game;

namespace {

constexpr double kReadingSeconds = 2;

/// A spare item that gives more than what is worn in its slot.
ItemPtr FindBetterItem() {
    std::map<TypeItem, ItemPtr> best;
    // At equal values the worn item ranks higher, so he doesn't swap back and forth between
    // equals: a worn 10 beats a spare 10 but loses to a spare 12.
    const auto worth = [](const ItemPtr& item) {
        return std::pair(item->ItemProperty.BonusAbility.Value, item->IsWorn());
    };
    for (const ItemPtr& item : PlayerProfile::Instance().ListItemInformation()) {
        ItemPtr& rival = best[item->TypeItem];
        if (!rival || worth(item) > worth(rival)) {
            rival = item;
        }
    }
    const auto spare = std::ranges::find_if(best, [](const auto& entry) { return !entry.second->IsWorn(); });
    return spare != best.end() ? spare->second : nullptr;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(playtest::Driver& driver, bool buys)
    : _driver(driver),
      _buys(buys),
      _reward(driver.Find("Reward")),
      _chest(driver.Find("Chest")),
      _character(driver.Find("Character")),
      _itemDetail(driver.Find("Item")) {}

// The order of the cases is the order of precedence. `Wear` may decline by returning false, and
// then the cases below it get their turn.
void ScriptedPlayer::Act() {
    if (_reward.IsInView()) {
        TryTap("Reward/Close");
    } else if (const auto spotlight = _driver.Spotlight()) {
        FollowSpotlight(*spotlight);
    } else if (_chest.IsInView()) {
        TryTap("Chest/Close");
    } else if (const ItemPtr item = FindBetterItem(); item && Wear(item)) {
        return;
    } else if (_character.IsInView()) {
        // `Wear` taps the same button to open the page; here it is tapped with the page open and
        // nothing left to put on.
        TryTap("Nav/Character");
    } else if (_buys) {
        BuyCheapestLevel();
    }
}

bool ScriptedPlayer::TryTap(std::string_view address) {
    // `Driver::Tap` throws when a control cannot be reached, so this asks first.
    const bool isPossible = _driver.CanTap(address);
    if (isPossible) {
        _driver.Tap(address);
    }
    return isPossible;
}

void ScriptedPlayer::FollowSpotlight(const std::string& address) {
    const double now = _driver.GetWorld().Time();
    // The first call merely starts the clock. The tap comes 2 seconds later, about the eighth
    // glance from then, and clears the clock so that the next message gets its own reading time.
    if (!_readAt) {
        _readAt = now + kReadingSeconds;
    } else if (now >= *_readAt) {
        _readAt.reset();
        // A tap at a position skips the scrolling and the search for a free spot that a tap by
        // address makes.
        _driver.Tap(_driver.Find(address).ScreenRect().Centre());
    }
}

// One call makes one step: open the page, tap the item's cell, then tap Equip. True means that
// this step takes up his turn, even where the button couldn't be tapped yet.
bool ScriptedPlayer::Wear(const ItemPtr& item) {
    if (_itemDetail.IsInView()) {
        TryTap("Item/Equip");
        return true;
    }
    if (!_character.IsInView()) {
        return TryTap("Nav/Character");
    }
    const Object* cell = _character.Search([&](const Object& object) {
        const auto* shown = object.Get<ItemObject>();
        return shown != nullptr && shown->ItemInformation == item && object.IsInView();
    });
    if (cell != nullptr) {
        TryTap(cell->Address());
    }
    return cell != nullptr;
}

void ScriptedPlayer::BuyCheapestLevel() {
    using Card = std::pair<Ability, std::string_view>;
    constexpr std::array<Card, 3> kCards{
        {{Ability::ATTACK, "Home/Attack"}, {Ability::HEALTH, "Home/Health"}, {Ability::REGEN, "Home/Regen"}}};
    // A level without a next cost is priced at infinity, which no amount of gold covers. With
    // prices of 30, 20 and 20 and 25 gold he buys health, the first of the two cheapest.
    const auto price = [](const Card& card) {
        return NextAbilityCost(card.first, PlayerProfile::Instance().AbilityProperties.at(card.first).Level)
            .value_or(std::numeric_limits<float>::infinity());
    };
    const Card cheapest = std::ranges::min(kCards, {}, price);
    if (price(cheapest) <= ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Gold)) {
        TryTap(cheapest.second);
    }
}

} // namespace pace
