#pragma once

namespace game {
class SQLiteDataBase;
}

namespace scene {

struct Layers;

/// The screen that covers the game, and says why, when start-up fails.
void BuildFailureScreen(const Layers& layers, game::SQLiteDataBase& startup);

} // namespace scene
