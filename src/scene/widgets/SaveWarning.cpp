#include "scene/widgets/SaveWarning.h"

#include "game/widgets/SaveWarning.h"
#include "scene/Layers.h"

namespace scene {

using namespace kit;

void BuildSaveWarning(const Layers& layers) {
    // Between the wave's bar and the ground, clear of the side buttons, the hero and the fight's controls. It takes no
    // presses, so play goes on under it.
    Object& banner = Picture(Screen(layers.notices, "SaveWarning"), Top(100, 400, 800, 150), "ui/tip").Owner();
    Picture(banner, Left(60, 0, 72, 72), "icons/info");
    Label& message =
        Text(banner, "Message", Fill(112, 12, 28, 56), theme::Pale(32).Wrapped().Cut(), "Progress can't be saved");
    Text(banner, "Advice", Fill(112, 96, 28, 12), theme::Pale(28).In(theme::Gold),
         "Play goes on, and is saved as soon as it can be");
    banner.SetActive(false);
    layers.managers.Add<SaveWarning>({.banner = banner, .message = message});
}

} // namespace scene
