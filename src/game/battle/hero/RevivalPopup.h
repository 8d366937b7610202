#pragma once

#include "game/core/Core.h"

namespace game {

/// Counts down over the fallen hero, then has the battle bring him back.
class RevivalPopup : public Component {
public:
    static constexpr float kSeconds = 2;

    struct Links {
        Label& timeCountText;
        Slider& slider;
    };
    explicit RevivalPopup(Links links) : _links(links) {}

    void StartCountDown();

private:
    Routine CountDown();

    Links _links;
};

} // namespace game
