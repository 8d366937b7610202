#pragma once

#include "playtest/Driver.h"

#include <chrono>
#include <map>
#include <random>

namespace fuzz {

struct Plan {
    /// An empty directory.
    std::string dataDirectory;
    std::uint64_t seed = 1;
    /// Starts past the tutorial with money, levels and items, in place of a new game.
    bool isRich = false;
    /// Tells of every action on standard error.
    bool traces = false;
};

/// Does whatever a finger, a keyboard and the system can do to the game, and raises an error at the first thing that
/// goes wrong. A plan repeats exactly. It takes over the log for as long as it lives.
class RandomPlayer {
public:
    explicit RandomPlayer(Plan plan);
    ~RandomPlayer();

    /// Leaves the fight to Auto until an enemy of this kind is on the field. Restarts, which begin the map afresh, come
    /// too often for random play to meet a boss by itself.
    void AdvanceTo(std::string_view enemyKind);
    void Play(int actions);
    /// The game must still lead through the tutorial, start again, and let the player back to the battle.
    void Finish();

    playtest::Driver& Game() const { return *_game; }
    int ActionsDone() const { return _actionsDone; }
    /// How often each control of the scene has been pressed. The entries of a list count as one, as in "Merge/Item#".
    const std::map<std::string, int>& Presses() const { return _presses; }

private:
    void Begin();
    void Launch();
    void MakeRich();
    void Act();
    void Check() const;
    void Trace(std::string_view what) const;

    void TapControl();
    void TapAgain();
    void TapAlong();
    void TapAnywhere();
    void Hold();
    void Drag();
    void Wheel();
    void Type();
    void Wait();
    void Pause();
    void Flurry();
    void Restart();

    void Press(engine::Vec2 position);
    /// Scrolls to a control that can be pressed, favouring those that have been pressed least.
    engine::Vec2 AnyControl();
    engine::Vec2 AnyPoint();
    engine::InputEvent AnyKey();
    std::chrono::seconds AnyAbsence();
    int Below(int limit);
    float Share();

    Plan _plan;
    std::mt19937_64 _random;
    playtest::LaunchOptions _launch;
    std::unique_ptr<playtest::Driver> _game;
    std::map<std::string, int> _presses;
    std::string _errorLine;
    engine::Vec2 _lastPress{0};
    int _actionsDone = 0;
};

} // namespace fuzz
