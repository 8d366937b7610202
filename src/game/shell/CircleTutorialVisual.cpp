/*
 * Chooses the outline for a shape and turns the hand to fit the screen.
 */
#include "game/shell/CircleTutorialVisual.h"

#include "engine/Camera.h"
#include "engine/widgets/Image.h"

namespace game {
namespace {

constexpr float kRoomForHand = 180;

} // namespace

void CircleTutorialVisual::SetShape(int indexShape) {
    // With two sprites, shapes 0 and 1 are shown and 2 hides both.
    const bool isShown = indexShape < std::ssize(_links.listSpriteCircleImage);
    _links.circleImage.Owner().SetActive(isShown);
    _links.handImage.SetActive(isShown);
    if (isShown) {
        _links.circleImage.SetSprite(At(_links.listSpriteCircleImage, indexShape));
    }
}

void CircleTutorialVisual::OnLateFrame() {
    // On a screen 1000 high, a target ending at 850 gives 1030 and turns the hand.
    _links.handImage.SetRotation(Owner().ScreenRect().max.y + kRoomForHand > kScreenSize.y ? 180 : 0);
}

} // namespace game
