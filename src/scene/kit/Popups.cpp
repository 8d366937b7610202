#include "engine/animation/Ease.h"
#include "game/widgets/Slide.h"
#include "scene/kit/Kit.h"

#include <algorithm>

namespace scene::kit {

Popup Dialog(Object& parent, std::string name, Vec2 size, std::string title) {
    Object& root = Screen(parent, std::move(name));
    root.SetActive(false);
    root.blocksPointer = true;
    Solid(root, Fill(), theme::Dim);
    Object& panel = Picture(root, Centre(0, 0, size.x, size.y), "ui/panel").Owner();
    SpringUp(panel);
    return {root, panel, Ribbon(panel, Top(0, 14, std::min(size.x - 200, 640.F), 110), std::move(title))};
}

Popup SlidingDialog(Object& parent, std::string name, Vec2 size, std::string title) {
    const Popup popup = Dialog(parent, std::move(name), size, std::move(title));
    SlideOut(popup.root);
    popup.root.SetActive(true);
    return popup;
}

Button& CloseButton(Object& panel) {
    Button& button = Control(panel, "Close", TopRight(-30, 24, 96, 96));
    Picture(button.Owner(), Fill(), "ui/close");
    return button;
}

Label& Ribbon(Object& parent, const Anchors& place, std::string title, const Sprite& sprite) {
    Object& ribbon = Picture(parent, place, sprite).Owner();
    const float height = ribbon.Size().y;
    return Text(ribbon, "Title", Fill(64, 0, 64, height * 0.22F), theme::White(height * 0.44F), std::move(title));
}

Animator& Notice(Object& parent, std::string name, const Anchors& place, std::string text) {
    Object& notice = Picture(parent, place, "ui/tip").Owner();
    Text(notice, std::move(name), Fill(24, 8, 24, 8), theme::Pale(36).Wrapped(), std::move(text));
    notice.opacity = 0;
    return notice.Add<Animator>().AddClip({.name = "Notify", .length = 1.6F, .pose = [&notice](float share) {
                                               notice.SetScale(Lerp(0.7F, 1.F, Eased(Ease::Back, share * 8)));
                                               notice.SetLocalPosition({0, 60 * Eased(Ease::In, share * 3 - 2)});
                                               notice.opacity = 1 - Eased(Ease::Linear, share * 5 - 4);
                                           }});
}

} // namespace scene::kit
