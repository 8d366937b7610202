#pragma once

#include "engine/drawing/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/Core.h"
#include "scene/kit/Places.h"
#include "scene/kit/Theme.h"

#include <functional>
#include <string>

// A screen includes the widgets that it goes on to set up itself.
namespace engine {
class TextField;
} // namespace engine

namespace scene {
using namespace game;
} // namespace scene

/// The pieces that screens are made of, in the game's look. Each adds a child to the parent it is given.
namespace scene::kit {

constexpr float kPixelsPerUnit = 192;

// ---- Pictures and text

/// An object whose name begins the addresses of the controls and labels under it.
Object& Screen(Object& parent, std::string name, const Anchors& place = Fill());
Image& Picture(Object& parent, const Anchors& place, const Sprite& sprite = {}, Color color = {});
Image& Solid(Object& parent, const Anchors& place, Color color);
/// A nine-sliced surface over a soft shadow. The answer is the object that holds both, for content to go on.
Object& Raised(Object& parent, const Anchors& place, const Sprite& sprite);
Label& Text(Object& parent, std::string name, const Anchors& place, const TextStyle& style, std::string text = {});
/// A dark pill with an icon over its left end and a number in it.
Label& Counter(Object& parent, std::string name, const Anchors& place, const Sprite& icon, float textSize = 40);
/// A dark track with one of the "ui/bar-..." fills.
Slider& Bar(Object& parent, const Anchors& place, const Sprite& fill);
/// A fill alone, for stacking several on one track.
Slider& BarFill(Object& parent, const Anchors& place, const Sprite& fill);
/// A hidden, pulsing dot on the parent's top right corner.
Object& RedDot(Object& parent);
/// Slowly turning rays.
Image& Rays(Object& parent, const Anchors& place, Color color);

// ---- Controls

enum class Tone { Jade, Gold, Red, Wood };

/// A button with press feedback and no look of its own.
Button& Control(Object& parent, std::string name, const Anchors& place);
/// A raised button that sinks when pressed and turns grey when unusable. Its content goes on its `Face`.
Button& BlankButton(Object& parent, std::string name, const Anchors& place, Tone tone = Tone::Jade);
Object& Face(const Button& button);
Button& TextButton(Object& parent, std::string name, const Anchors& place, std::string caption, Tone tone = Tone::Jade,
                   float textSize = 40);
/// The caption is a price, beside the icon of what is paid.
Button& PriceButton(Object& parent, std::string name, const Anchors& place, const Sprite& icon, std::string price,
                    Tone tone = Tone::Jade);
Label& Caption(const Button& button);
Button& IconButton(Object& parent, std::string name, const Anchors& place, const Sprite& icon, Tone tone = Tone::Jade);
/// A round medallion with an icon, and a caption under it.
Button& RoundButton(Object& parent, std::string name, const Anchors& place, const Sprite& icon, std::string caption);
/// A line to type in, on a light ground.
TextField& Field(Object& parent, std::string name, const Anchors& place, float textSize);
ScrollView& Scroll(Object& parent, const Anchors& place, Axis axis = Axis::Vertical);

// ---- Popups

struct Popup {
    /// The whole screen, dimmed and blocking presses. This is what is shown, hidden or slid.
    Object& root;
    /// The framed parchment. Content keeps 48 pixels from its sides, 90 from its top and 56 from its bottom.
    Object& panel;
    Label& title;
};

/// Dims all that lies under a popup, whose root fills one of the screen's layers.
void Veil(Object& root);
/// A hidden popup with its title on a ribbon. It springs up whenever it comes into view.
Popup Dialog(Object& parent, std::string name, Vec2 size, std::string title);
/// The same, but active and slid out of view.
Popup SlidingDialog(Object& parent, std::string name, Vec2 size, std::string title);
/// The red cross named "Close" on a panel's corner.
Button& CloseButton(Object& panel);
Label& Ribbon(Object& parent, const Anchors& place, std::string title, const Sprite& sprite = "ui/ribbon");
/// A message that floats up and fades on the trigger "Notify". The next press dismisses it, so that it never lingers
/// over what that press opens.
Animator& Notice(Object& parent, std::string name, const Anchors& place, std::string text);

// ---- Motion

/// Poses something over and over while the object is shown.
Animator& Loop(Object& object, float seconds, std::function<void(float share)> pose);
/// Makes the object swell into place whenever it comes into view.
void SpringUp(Object& object, float fromScale = 0.9F);

// ---- In the world

/// A child whose own space is in pixels, at an offset in world units.
Object& Pixels(Object& parent, Vec2 offset = Vec2(0));
/// Puts a rig on a new child of an object whose space is in pixels.
Animator& Figure(Object& pixels, std::string rig, const Anchors& place = {});
SpriteView& Scenery(Object& pixels, const Sprite& sprite);

} // namespace scene::kit
