#pragma once

#include "engine/device/Random.h"
#include "playtest/Driver.h"

#include <span>

namespace saves {

/// The taps of one visit to a screen, starting from the battle.
using Errand = std::vector<std::string_view>;

/// Between them they open every screen and change every save file. A rich player can run them all, in this order.
std::span<const Errand> AllErrands();

/// Runs errands by tapping, and follows the tutorial's spotlight when there is one.
class ErrandRunner {
public:
    /// `onAction` is called after every tap and every quarter of a second of waiting.
    explicit ErrandRunner(
        playtest::Driver& game, std::function<void()> onAction = [] {})
        : _game(game), _onAction(std::move(onAction)) {}

    /// Gives up at a control that stays out of reach, and answers its address. Either way it returns to the battle.
    std::optional<std::string_view> Run(const Errand& errand);
    /// A random errand, then a few seconds of fighting.
    void KeepBusy(engine::Random& random);
    void Wait(double seconds);

private:
    void Tap(std::string_view address);
    bool TapOnceInReach(std::string_view address);
    void ReturnToBattle();

    playtest::Driver& _game;
    std::function<void()> _onAction;
};

} // namespace saves
