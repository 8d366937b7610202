/*
 * Lays the floor row by row, with y falling as the row grows, so the last tile lies (29, -6) tile
 * sizes from `oriPos`.
 */
#include "game/battle/telegraphs/PieceBackgroundSpawner.h"

namespace game {

void PieceBackgroundSpawner::GenerateCheckBackground() {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Instantiate(_links.tile, Owner()).SetWorldPosition(_links.oriPos + _links.sizePiece * Vec2(column, -row));
        }
    }
}

} // namespace game
