/*
 * Builds buttons, text fields and scroll areas from objects, pictures and labels. Control gives
 * the bare pressable object, and BlankButton dresses it with a body and a child named "Face". The
 * text, price and icon buttons put their content on that face, so that it sinks with the press.
 * RoundButton goes straight to Control and therefore has no face.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "game/widgets/ButtonScaler.h"
#include "scene/kit/Kit.h"

#include <algorithm>
#include <array>

namespace scene::kit {
namespace {

// Kept in the order of Tone, whose value picks the entry: Tone::Red is the third, "ui/button-red".
constexpr std::array kToneSprites{"ui/button-jade", "ui/button-gold", "ui/button-red", "ui/button-wood"};
constexpr float kLip = 12;
constexpr float kPressDepth = 8;

} // namespace

Button& Control(Object& parent, std::string name, const Anchors& place) {
    Object& control = parent.AddChild(std::move(name), place);
    control.Add<ButtonScaler>();
    return control.Add<Button>();
}

Button& BlankButton(Object& parent, std::string name, const Anchors& place, Tone tone) {
    Button& button = Control(parent, std::move(name), place);
    const std::string sprite = At(kToneSprites, tone);
    Image& body = Picture(button.Owner(), Fill(), sprite);
    Object& face = button.Owner().AddChild("Face", Fill(0, 0, 0, kLip));
    // The sprite name is copied into the callback because the local is gone when it runs later,
    // while the body and the face are children of the button itself. Being unusable wins over
    // being pressed: the button is then grey and does not sink.
    button.onLookChanged.Add(kWholeScene, [&button, &body, &face, sprite] {
        const bool isSunk = button.IsPressed() && button.IsUsable();
        body.SetSprite(!button.IsUsable() ? "ui/button-grey" : isSunk ? sprite + "-pressed" : sprite);
        // The engine counts y upwards, so the minus moves the content down.
        face.SetLocalPosition({0, isSunk ? -kPressDepth : 0});
    });
    return button;
}

Object& Face(const Button& button) {
    return button.Owner().Find("Face");
}

Button& TextButton(Object& parent, std::string name, const Anchors& place, std::string caption, Tone tone,
                   float textSize) {
    Button& button = BlankButton(parent, std::move(name), place, tone);
    Text(Face(button), "Caption", Fill(16, 0, 16, 0), theme::White(textSize), std::move(caption));
    return button;
}

Button& PriceButton(Object& parent, std::string name, const Anchors& place, const Sprite& icon, std::string price,
                    Tone tone) {
    Button& button = BlankButton(parent, std::move(name), place, tone);
    // On a button 420 wide the margin is 95, which centres the icon and price as a group 230 wide.
    // Below a width of 258 the margin stays at 14 and the price gets less room.
    const float margin = std::max(14.F, (button.Owner().Size().x - 230) / 2);
    Picture(Face(button), Left(margin + 30, 0, 62, 62), icon);
    Text(Face(button), "Caption", Fill(margin + 60, 0, margin, 0), theme::White(44), std::move(price));
    return button;
}

// Goes by the label's name, so it is for buttons made with a caption: TextButton, PriceButton and
// RoundButton.
Label& Caption(const Button& button) {
    return button.Owner().Find("Caption").Require<Label>();
}

Button& IconButton(Object& parent, std::string name, const Anchors& place, const Sprite& icon, Tone tone) {
    Button& button = BlankButton(parent, std::move(name), place, tone);
    Picture(Face(button), Fill(button.Owner().Size().y * 0.09F), icon);
    return button;
}

Button& RoundButton(Object& parent, std::string name, const Anchors& place, const Sprite& icon, std::string caption) {
    Button& button = Control(parent, std::move(name), place);
    Object& object = button.Owner();
    Picture(object, Fill(), "ui/button-round");
    Picture(object, Fill(12, 8, 12, 16), icon);
    // The centre lies 8 pixels below the button's bottom edge, so 29 of the plate's 42 pixels hang
    // out under it.
    Object& plate = Picture(object, Bottom(0, 8, 146, 42), "ui/well").Owner();
    Text(plate, "Caption", Fill(6, 0, 6, 0), theme::Pale(28), std::move(caption));
    return button;
}

TextField& Field(Object& parent, std::string name, const Anchors& place, float textSize) {
    Object& field = parent.AddChild(std::move(name), place);
    Picture(field, Fill(), "ui/round", theme::DeepJade);
    Picture(field, Fill(5), "ui/round", theme::Cream);
    Label& label = Text(field, "Text", Fill(20, 0, 20, 0), theme::Dark(textSize).In(theme::Ink).Left().Cut());
    // The caret is a child of the label and grows with the lettering: 48 pixels high for text of
    // 40.
    Object& caret = Solid(label.Owner(), Centre(2, 0, 4, textSize * 1.2F), theme::DeepJade).Owner();
    return field.Add<TextField>({.label = label, .caret = caret});
}

ScrollView& Scroll(Object& parent, const Anchors& place, Axis axis) {
    return parent.AddChild("Scroll", place).Add<ScrollView>(axis);
}

} // namespace scene::kit
