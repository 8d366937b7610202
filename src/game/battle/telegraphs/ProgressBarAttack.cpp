/*
 * Keeps the lane's track, collider and slider in step, and hits on the frame in which `Fill` ends
 * the motion.
 */
#include "game/battle/telegraphs/ProgressBarAttack.h"

#include "engine/physics/Collider.h"
#include "engine/widgets/Slider.h"

#include <cmath>

namespace game {

void ProgressBarAttack::ChangeSizeSlider(float width) {
    _track.SetWidth(width);
    // The second pair is the box's centre: a width of 200 puts it at (100, 0), so the box starts
    // at the origin as the track does.
    _collider.SetBox({width, _track.Size().y / 2}, {width / 2, 0});
}

void ProgressBarAttack::ChangeRotationSlider(Vec2 direction) {
    const Vec2 unit = Normalized(direction);
    _collider.Owner().SetRotation(std::atan2(unit.y, unit.x) * kDegreesPerRadian);
}

float ProgressBarAttack::FromScreen(float screenLength) const {
    const Affine toScreen = _collider.Owner().ToScreen();
    // If one bar pixel covers 0.5 on the screen, a screen length of 100 takes 200 bar pixels.
    return screenLength / Length(toScreen.x);
}

float ProgressBarAttack::FillShown() const {
    return _slider.Value();
}

void ProgressBarAttack::ResetProperty(float damage, float lengthAnimationClip, bool isUseForAttack) {
    Begin(damage, lengthAnimationClip);
    _isUseForAttack = isUseForAttack;
    _slider.SetValue(0);
}

void ProgressBarAttack::UpdateSlider() {
    if (!_isMoving) {
        return;
    }
    _slider.SetValue(Fill());
    if (!_isMoving && _isUseForAttack) {
        CheckAllPieces();
    }
}

} // namespace game
