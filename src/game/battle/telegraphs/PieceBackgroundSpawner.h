#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"

namespace game {

/// Lays the battlefield's floor tiles on its first frame.
class PieceBackgroundSpawner : public Component {
public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 30;

    struct Links {
        Template<Object> tile;
        Vec2 sizePiece;
        /// The centre of the top left tile.
        Vec2 oriPos;
    };
    explicit PieceBackgroundSpawner(Links links) : _links(std::move(links)) {}

private:
    void OnFirstFrame() override { GenerateCheckBackground(); }
    void GenerateCheckBackground();

    Links _links;
};

} // namespace game
