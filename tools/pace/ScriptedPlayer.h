#pragma once

#include "game/profile/ItemInformation.h"
#include "playtest/Driver.h"

namespace pace {

/// The new player for whom the tables are tuned. He follows the tutorial's spotlight, which leaves Auto on, closes
/// rewards, wears the best item of each kind and buys the cheapest ability level whenever he can, all by tapping.
class ScriptedPlayer {
public:
    /// One who doesn't buy spends only what the tutorial makes him spend.
    ScriptedPlayer(playtest::Driver& driver, bool buys);

    /// Looks at the screen, and makes one tap at most.
    void Act();

private:
    bool TryTap(std::string_view address);
    void FollowSpotlight(const std::string& address);
    bool Wear(const game::ItemPtr& item);
    void BuyCheapestLevel();

    playtest::Driver& _driver;
    bool _buys;
    const engine::Object& _reward;
    const engine::Object& _chest;
    const engine::Object& _character;
    const engine::Object& _itemDetail;
    /// When he will have read the tutorial's message.
    std::optional<double> _readAt;
};

} // namespace pace
