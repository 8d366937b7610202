#pragma once

namespace playtest {
class Driver;
} // namespace playtest

// What must hold whatever a player does. Each check raises an error that says what does not.
namespace fuzz {

/// No callback has raised an error, no balance is negative, and at most one item of each kind is worn.
void CheckState(const playtest::Driver& game);
/// Gets back to the battle's controls as a player would: along the spotlight, by closing popups and by the Play tab.
void ReturnToBattle(playtest::Driver& game);
/// Plays what is left of the tutorial.
void FinishTutorial(playtest::Driver& game);

/// Waits in the longest frames that the game allows, as on a slow device.
void WaitInLongFrames(playtest::Driver& game, double seconds);

} // namespace fuzz
