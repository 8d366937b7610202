#pragma once

#include "game/core/Core.h"

namespace game {

/// A floor tile, which a telegraph marks red while it is dangerous.
class SquareBackground : public Component {
public:
    static constexpr const char* kTag = "PieceBackground";

    struct Links {
        /// On an object of its own, shown only while the tile is marked: the paving is part of the background.
        SpriteView& spriteRenderer;
        Collider& collider;
    };
    explicit SquareBackground(Links links) : _links(links) {}

    bool CanAttack() const { return _canAttack; }
    void SetCanAttack() { SetMarked(true); }
    void ResetPiece() { SetMarked(false); }
    /// Hits the hero for the damage, rounded down, if he stands on the tile; answers whether he does.
    bool CheckCollidePlayer(float damage) const;

private:
    void OnAttach() override;
    void OnContactStay(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void SetMarked(bool marked);

    Links _links;
    bool _canAttack = false;
};

} // namespace game
