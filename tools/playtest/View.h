#pragma once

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
};

/// What a player can see and do at one moment.
struct View {
    /// Game seconds since the launch.
    double time = 0;
    /// The addresses that a tap would reach, also after scrolling.
    std::vector<std::string> controls;
    /// The texts on the screen, by address.
    std::map<std::string, std::string> labels;
    std::vector<UnitView> units;
    /// The control in the hole of a click filter, while there is one.
    std::optional<std::string> spotlight;
};

} // namespace playtest
