#pragma once

#include "game/core/Core.h"

namespace game {

/// A floor tile, which a telegraph marks red while it is dangerous.
class SquareBackground : public Component {
public:
    static constexpr const char* kTag = "PieceBackground";
    /// The colour that a warning leaves when it clears the tile.
    static constexpr Color kClearedColor{1, 1, 1, 99 / 255.F};

    struct Links {
        /// On an object of its own, and always shown: only its colour tells a marked tile.
        SpriteView& spriteRenderer;
        Collider& collider;
    };
    explicit SquareBackground(Links links) : _links(links) {}

    bool CanAttack() const { return _canAttack; }
    void SetCanAttack();
    void ResetPiece();
    /// Hits the hero for the damage, rounded down, if he stands on the tile; answers whether he does.
    bool CheckCollidePlayer(float damage) const;

private:
    void OnContactStay(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void SetMarked(bool marked, Color color);

    Links _links;
    bool _canAttack = false;
};

} // namespace game
