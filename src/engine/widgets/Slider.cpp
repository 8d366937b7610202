/*
 * Keeps a value between 0 and its maximum and stretches the fill object to match; changing the
 * maximum or the rounding sets the value again to renew both.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    // In this order the clamp also turns NaN into 0.
    _value = std::min(std::max(0.F, _wholeNumbers ? std::round(value) : value), _maxValue);
    // A maximum of 0 forces the value to 0, so this never divides by 0.
    const float share = _value > 0 ? _value / _maxValue : 0;
    const Anchors& anchors = _fill.GetAnchors();
    _fill.SetAnchors({Vec2(0), {share, 1}, anchors.offsetMin, anchors.offsetMax});
    _fill.SetActive(share > 0);
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = std::max(0.F, maxValue);
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

} // namespace engine
