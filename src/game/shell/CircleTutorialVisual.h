#pragma once

#include "engine/drawing/Sprite.h"
#include "game/core/Core.h"

#include <array>

namespace game {

/// The outline round the tutorial's target and the hand that points at it. It sits on the overlay's hole, and so has
/// the target's place and size.
class CircleTutorialVisual : public Component {
public:
    struct Links {
        Image& circleImage;
        /// Points upwards, and is turned over where that would take it off the screen.
        Object& handImage;
        std::array<Sprite, 2> listSpriteCircleImage;
    };
    explicit CircleTutorialVisual(Links links) : _links(std::move(links)) {}

    /// A shape without a sprite shows neither circle nor hand.
    void SetShape(int indexShape);

private:
    void OnLateFrame() override;

    Links _links;
};

} // namespace game
