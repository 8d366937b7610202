/*
 * Adds the visible pieces of a screen, from plain pictures and text up to counters, bars and rigs,
 * as children of the object given. The larger pieces are put together from Picture and Text. Later
 * children lie over earlier ones, so the order of the calls is the order of the layers.
 */
#include "engine/animation/RigView.h"
#include "engine/drawing/SpriteView.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "scene/kit/Kit.h"

#include <cmath>

namespace scene::kit {

Object& Screen(Object& parent, std::string name, const Anchors& place) {
    Object& screen = parent.AddChild(std::move(name), place);
    screen.isScreen = true;
    return screen;
}

Image& Picture(Object& parent, const Anchors& place, const Sprite& sprite, Color color) {
    auto& image = parent.AddChild("Picture", place).Add<Image>();
    image.SetSprite(sprite);
    image.color = color;
    return image;
}

Image& Solid(Object& parent, const Anchors& place, Color color) {
    Image& image = Picture(parent, place, {}, color);
    image.isSolid = true;
    return image;
}

Object& Raised(Object& parent, const Anchors& place, const Sprite& sprite) {
    Object& holder = parent.AddChild("Surface", place);
    // Reaches 24 pixels out below but only 8 above, so the shadow seems to fall downwards. It is
    // added first to lie under the surface.
    Picture(holder, Fill(-16, -8, -16, -24), "ui/shadow");
    Picture(holder, Fill(), sprite);
    return holder;
}

Label& Text(Object& parent, std::string name, const Anchors& place, const TextStyle& style, std::string text) {
    return parent.AddChild(std::move(name), place).Add<Label>(style, std::move(text));
}

Label& Counter(Object& parent, std::string name, const Anchors& place, const Sprite& icon, float textSize) {
    Object& well = Picture(parent, place, "ui/well").Owner();
    // In a well 64 high the icon is about 83 across and sticks out some 25 pixels to the left, and
    // the label begins about 55 pixels in. The icon must stay the well's first child, since the
    // top bar looks it up there.
    const float iconSize = well.Size().y * 1.3F;
    Picture(well, Left(iconSize * 0.2F, 0, iconSize, iconSize), icon);
    return Text(well, std::move(name), Fill(iconSize * 0.66F, 0, 14, 0), theme::Pale(textSize));
}

Slider& Bar(Object& parent, const Anchors& place, const Sprite& fill) {
    // The inset of 4 pixels leaves the track showing as a rim around the fill.
    return BarFill(Picture(parent, place, "ui/bar-track").Owner(), Fill(4), fill);
}

Slider& BarFill(Object& parent, const Anchors& place, const Sprite& fill) {
    Object& lane = parent.AddChild("Bar", place);
    return lane.Add<Slider>(Picture(lane, Fill(), fill).Owner());
}

Object& RedDot(Object& parent) {
    Object& dot = Picture(parent, TopRight(-10, 10, 40, 40), "ui/red-dot").Owner();
    // Picture gives its child the name "Picture", so the dot gets one of its own to be told apart.
    dot.name = "RedDot";
    // One whole sine wave a second: the scale runs between 0.9 and 1.1 and is back at 1 at both
    // ends, so the loop has no jump.
    Loop(dot, 1, [&dot](float share) { dot.SetScale(1 + 0.1F * std::sin(share * 360 * kRadiansPerDegree)); });
    dot.SetActive(false);
    return dot;
}

Image& Rays(Object& parent, const Anchors& place, Color color) {
    Image& rays = Picture(parent, place, "ui/rays", color);
    // One full turn in 24 seconds, or 15 degrees a second.
    Loop(rays.Owner(), 24, [&rays](float share) { rays.Owner().SetRotation(-360 * share); });
    return rays;
}

Object& Pixels(Object& parent, Vec2 offset) {
    Object& pixels = parent.AddChild("Pixels");
    pixels.SetLocalPosition(offset);
    // Something 192 pixels wide under this object measures one world unit. The offset is not
    // shrunk, as it lies in the parent's space.
    pixels.SetScale(1 / kPixelsPerUnit);
    return pixels;
}

Animator& Figure(Object& pixels, std::string rig, const Anchors& place) {
    return pixels.AddChild("Figure", place).Add<RigView>(std::move(rig)).GetAnimator();
}

SpriteView& Scenery(Object& pixels, const Sprite& sprite) {
    auto& view = pixels.AddChild("Scenery").Add<SpriteView>();
    view.SetSprite(sprite);
    return view;
}

} // namespace scene::kit
