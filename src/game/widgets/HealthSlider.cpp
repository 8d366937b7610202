#include "game/widgets/HealthSlider.h"

#include "engine/widgets/Slider.h"

#include <cmath>

namespace game {
namespace {

constexpr float kLerpSpeed = 0.1F;
/// A share of the bar too small to see. Closing a tenth at a time would never end by itself.
constexpr float kClosedGap = 0.001F;

} // namespace

void HealthSlider::SetValueSlider(float currentHealth, float maxHealth) {
    _links.slider.SetMaxValue(maxHealth);
    _links.easeSlider.SetMaxValue(maxHealth);
    _links.slider.SetValue(currentHealth);
    _links.easeSlider.SetValue(_ratio * maxHealth);
    _ratio = currentHealth / maxHealth;
    _currentHealth = currentHealth;
}

void HealthSlider::OnFrame() {
    const float shown = _links.slider.Value();
    const float trailing = _links.easeSlider.Value();
    if (trailing != shown) {
        const bool isClose = std::abs(trailing - shown) < kClosedGap * _links.slider.MaxValue();
        _links.easeSlider.SetValue(isClose ? shown : Lerp(trailing, _currentHealth, kLerpSpeed));
    }
}

} // namespace game
