#pragma once

#include "game/core/Core.h"

namespace game {

/// The hero's level and his experience bar.
class PlayerExpUI : public Component {
public:
    struct Links {
        Slider& expSlider;
        Label& levelText;
        Label& currentProgressText;
    };
    explicit PlayerExpUI(Links links) : _links(links) {}

    void SetUp(float level, float currentExp, float maxExp) const;

private:
    Links _links;
};

} // namespace game
