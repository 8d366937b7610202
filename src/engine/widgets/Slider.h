#pragma once

#include "engine/Object.h"

namespace engine {

/// A value from 0 to a maximum, shown as the share of its parent's width that the fill object takes.
class Slider : public Component {
public:
    explicit Slider(Object& fill) : _fill(fill) {}

    float Value() const { return _value; }
    /// Clamped to the maximum, so set that first.
    void SetValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);
    void SetWholeNumbers(bool wholeNumbers);

private:
    void OnAttach() override { SetValue(_value); }

    Object& _fill;
    float _value = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
};

} // namespace engine
