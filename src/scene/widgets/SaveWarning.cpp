#include "scene/widgets/SaveWarning.h"

#include "engine/widgets/Image.h"
#include "game/widgets/SaveWarning.h"
#include "scene/Layers.h"

namespace scene {

using namespace kit;

void BuildSaveWarning(const Layers& layers) {
    // In the top bar, under the currencies, where it covers nothing on any screen. It takes no presses, so play goes
    // on under it.
    Object& banner = Picture(Screen(layers.notices, "SaveWarning"), TopLeft(785, 138, 560, 48), "ui/tip").Owner();
    Picture(banner, Left(30, 0, 40, 40), "icons/info");
    Label& message =
        Text(banner, "Message", Fill(60, 4, 16, 4), theme::Pale(30).In(theme::Gold).Cut(), "Progress not saved");
    banner.SetActive(false);
    layers.managers.Add<SaveWarning>({.banner = banner, .message = message});
}

} // namespace scene
