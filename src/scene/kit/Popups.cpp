/*
 * Builds popups, their ribbons and close buttons, and the short notices. A popup is a root that
 * blocks presses and draws the veil, with a panel on it that springs up. SlidingDialog is a Dialog
 * that is moved out of view and then made active.
 */
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/drawing/Graphic.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/widgets/Slide.h"
#include "scene/kit/Kit.h"

#include <algorithm>

namespace scene::kit {
namespace {

/// On a popup's root. It gives way to the veil of a popup in a later layer, or the two would add up to black.
class VeilView : public Graphic {
public:
    void Draw(const Brush& brush) const override {
        if (!IsSuperseded()) {
            brush.Quad(nullptr, brush.Box(), theme::Dim);
        }
    }

private:
    // Walks the screen's layers from the last one back to its own and looks for a veiled popup in
    // view. The root must be a direct child of a layer, and the layer a direct child of the
    // screen, or the walk does not fit. With a veil of 0.7, two at once would leave only 9% of the
    // picture beneath.
    bool IsSuperseded() const {
        const Object* ownLayer = Owner().Parent();
        const Object* screen = ownLayer->Parent();
        for (int position = screen->ChildCount() - 1; &screen->Child(position) != ownLayer; --position) {
            const Object& layer = screen->Child(position);
            for (int child = 0; child < layer.ChildCount(); ++child) {
                // Being active is not enough: a sliding dialog stays active while it is out of
                // view, and must not take the veil from another popup then.
                if (const Object& popup = layer.Child(child); popup.IsInView() && popup.Get<VeilView>() != nullptr) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace

void Veil(Object& root) {
    root.Add<VeilView>();
}

Popup Dialog(Object& parent, std::string name, Vec2 size, std::string title) {
    Object& root = Screen(parent, std::move(name));
    root.SetActive(false);
    root.blocksPointer = true;
    Veil(root);
    Object& panel = Picture(root, Centre(0, 0, size.x, size.y), "ui/panel").Owner();
    SpringUp(panel);
    // The ribbon is 200 narrower than the panel, up to 640: a panel 700 wide gets 500, one 1000
    // wide gets 640.
    return {root, panel, Ribbon(panel, Top(0, 14, std::min(size.x - 200, 640.F), 110), std::move(title))};
}

Popup SlidingDialog(Object& parent, std::string name, Vec2 size, std::string title) {
    const Popup popup = Dialog(parent, std::move(name), size, std::move(title));
    // Slid out before it is made active, so that the panel's spring is not spent before the popup
    // first slides in.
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
    // The larger bottom margin lifts the title above the ribbon's middle. At a height of 110 the
    // margin is about 24 and the lettering about 48.
    return Text(ribbon, "Title", Fill(64, 0, 64, height * 0.22F), theme::White(height * 0.44F), std::move(title));
}

Animator& Notice(Object& parent, std::string name, const Anchors& place, std::string text) {
    Object& notice = Picture(parent, place, "ui/tip").Owner();
    Text(notice, std::move(name), Fill(24, 8, 24, 8), theme::Pale(36).Wrapped(), std::move(text));
    notice.opacity = 0;
    const auto pose = [&notice, isDismissed = false](float share) mutable {
        // Share 0 clears the dismissal, so each new run starts afresh, and a press at that moment
        // does not count. After a later press the notice stays invisible until the clip starts
        // again.
        isDismissed = share > 0 && (isDismissed || notice.GetWorld().GetPointer().WentDown());
        // Of the 1.6 seconds, the first 0.2 swell the notice, the last third lifts it by 60 pixels
        // and the last fifth fades it. This counts on Eased holding its end values for shares
        // outside 0 to 1.
        notice.SetScale(Lerp(0.7F, 1.F, Eased(Ease::Back, share * 8)));
        notice.SetLocalPosition({0, 60 * Eased(Ease::In, share * 3 - 2)});
        notice.opacity = isDismissed ? 0 : 1 - Eased(Ease::Linear, share * 5 - 4);
    };
    return notice.Add<Animator>().AddClip({.name = "Notify", .length = 1.6F, .pose = pose});
}

} // namespace scene::kit
