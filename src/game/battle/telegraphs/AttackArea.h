#pragma once

#include "game/core/Core.h"

namespace game {

class SquareBackground;

/// What all telegraphs do: mark the tiles under their collider's bounds, hit the hero once if he stands on one of
/// them, and clear the marks. Marks are not counted, so where two overlap the first clearing wins.
class AttackArea : public Component {
public:
    static constexpr const char* kTag = "AttackArea";

    /// Clears the marks and destroys the telegraph after that many seconds.
    void StartCountDown(float time) { Start(DisableObjectAfterDelay(time)); }

protected:
    explicit AttackArea(Collider& collider) : _collider(collider) {}

    void Begin(float damage, float totalTime);
    /// Marks the tiles once, as soon as the telegraph has run for a moment.
    void MarkWhenDue();
    /// One frame of a warning that fills up over its duration. Answers the filled share, and stops when it is full.
    float Fill();
    void CheckAllPieces() const;
    void ResetAllPiece();

    Collider& _collider;
    bool _isMoving = false;
    float _currentTime = 0;
    float _totalTime = 0;

private:
    void MarkAllPiece();
    Routine DisableObjectAfterDelay(float time);

    bool _enableMark = true;
    float _damage = 0;
    std::vector<Ref<SquareBackground>> _listCollider2Ds;
};

} // namespace game
