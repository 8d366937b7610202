#pragma once

namespace game {
class SQLiteDataBase;
}

namespace scene {

struct Layers;

/// What covers the game while start-up runs: a word while the tables are downloaded, and the reason if it fails.
void BuildFailureScreen(const Layers& layers, game::SQLiteDataBase& startup);

} // namespace scene
