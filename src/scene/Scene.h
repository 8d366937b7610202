#pragma once

#include <string>

namespace engine {
class World;
}

namespace scene {

struct Settings {
    /// The folder or URL that holds the packaged `KT9.db`; empty for the packaged folder.
    std::string tables;
    std::string feedbackUrl;
};

/// Builds and wires the game's one scene. Start-up begins on the world's first frame.
void BuildScene(engine::World& world, const Settings& settings);

} // namespace scene
