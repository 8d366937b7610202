#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct UnitView {
    /// "Hero", or an enemy's pool tag.
    std::string kind;
    float x = 0;
    float y = 0;
    std::string state;
    float health = 0;
    /// The clip of its figure and the moment of it on show, for telling frames apart.
    std::string clip;
    float clipTime = 0;
    /// Where the unit's feet are on the screen, in pixels of the 1080 x 1920 screen.
    engine::Vec2 onScreen;
    /// The screen's rectangle that its drawn figure covers, y downwards.
    engine::Rect box;
    /// The screen's rectangle of its health bar over the field; empty while the bar is hidden or more than half faded,
    /// and for a leader, whose health is shown in the interface.
    engine::Rect bar;
    /// Where its figure is drawn among the figures of the others: a unit drawn later covers those drawn before it.
    int drawn = 0;
};

/// A floating number or word.
struct NumberView {
    /// The same through one flight, and new at every spawn, also of a number taken back from the air.
    std::uint64_t id = 0;
    std::string text;
    /// Its letters and their outline, on the screen.
    engine::Rect box;
};

/// The lane of a charge or smash, laid on the floor.
struct BarWarningView {
    /// The screen's rectangle that its drawn lane covers, y downwards.
    engine::Rect box;
    /// The share of the lane that has filled.
    float fill = 0;
};

/// What a player can see and do at one moment.
struct View {
    /// Game seconds since the launch.
    double time = 0;
    /// The addresses that a tap would reach, also after scrolling.
    std::vector<std::string> controls;
    /// The part of each of those controls that lies on the screen, by address.
    std::map<std::string, engine::Rect> rects;
    /// The texts on the screen, by address.
    std::map<std::string, std::string> labels;
    std::vector<UnitView> units;
    /// The floating numbers drawn at more than half their opacity.
    std::vector<NumberView> numbers;
    /// Those that would be, but that a crowd leaves only as a glimmer.
    std::vector<NumberView> faintNumbers;
    std::vector<BarWarningView> barWarnings;
    /// The control in the hole of a click filter, while there is one.
    std::optional<std::string> spotlight;
};

} // namespace playtest
