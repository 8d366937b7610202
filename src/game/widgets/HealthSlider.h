#pragma once

#include "game/core/Core.h"

namespace game {

/// A unit's health bar, with a trailing bar that shows what was just lost.
class HealthSlider : public Component {
public:
    struct Links {
        Slider& slider;
        Slider& easeSlider;
    };
    explicit HealthSlider(Links links) : _links(links) {}

    void SetValueSlider(float currentHealth, float maxHealth);

private:
    void OnFrame() override;

    Links _links;
    float _ratio = 1;
    float _currentHealth = 0;
};

} // namespace game
