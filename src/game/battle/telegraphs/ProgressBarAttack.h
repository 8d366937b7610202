#pragma once

#include "game/battle/telegraphs/AttackArea.h"

namespace game {

/// The lane of the mini-boss's charge or smash, which fills up as a bar. Its attacker sizes it, turns it, sets it up,
/// steps it every frame and removes it with `StartCountDown`.
class ProgressBarAttack : public AttackArea {
public:
    struct Links {
        /// On an object whose space is in pixels, which turns about the lane's start.
        Collider& collider;
        /// A child of that object, with its left edge on the origin.
        Object& track;
        Slider& slider;
    };
    explicit ProgressBarAttack(Links links) : AttackArea(links.collider), _track(links.track), _slider(links.slider) {}

    /// In the bar's own pixels, which the camera shows at a scale of its own: see `FromScreen`.
    void ChangeSizeSlider(float width);
    /// With y upwards, as in the world.
    void ChangeRotationSlider(Vec2 direction);
    /// Only a bar that is used for attack hits when it is full.
    void ResetProperty(float damage, float lengthAnimationClip, bool isUseForAttack);
    void UpdateSlider();

    /// The bar's own pixels that a length on the screen takes, at the scale that the camera draws the bar at.
    float FromScreen(float screenLength) const;
    /// The drawn lane, which the fill runs along.
    const Object& Track() const { return _track; }
    float FillShown() const;

private:
    Object& _track;
    Slider& _slider;
    bool _isUseForAttack = false;
};

} // namespace game
