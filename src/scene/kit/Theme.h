#pragma once

#include "engine/widgets/TextLayout.h"

/// The game's colours and lettering.
namespace scene::theme {

using engine::Color;

constexpr Color Ink = Color::Hex(0x3A1F16);
constexpr Color Cream = Color::Hex(0xFFF6E0);
constexpr Color Parchment = Color::Hex(0xF3DCAA);
constexpr Color Tan = Color::Hex(0xCFA468);
constexpr Color Brown = Color::Hex(0x5E3A24);
constexpr Color Well = Color::Hex(0x4A2A1C);
constexpr Color Jade = Color::Hex(0x2FB68C);
constexpr Color DeepJade = Color::Hex(0x13805C);
constexpr Color Gold = Color::Hex(0xFFCB3D);
constexpr Color Vermilion = Color::Hex(0xF2542D);
/// A price that the player cannot pay.
constexpr Color Short = Color::Hex(0xFF9C8C);
/// What a popup lays over the game.
constexpr Color Dim = Color::Hex(0x1C0E08, 0.7F);

constexpr float kSmallestText = 28;
constexpr float kSmallestControl = 88;

/// A text style that is refined in a chain: `theme::Dark(32).Left().Wrapped()`.
struct Type : engine::TextStyle {
    Type Left() const { return With(&Type::align, engine::Align::Start); }
    Type Right() const { return With(&Type::align, engine::Align::End); }
    Type Top() const { return With(&Type::verticalAlign, engine::Align::Start); }
    Type Wrapped() const { return With(&Type::wraps, true); }
    Type Rich() const { return With(&Type::isRich, true); }
    Type In(Color textColor) const { return With(&Type::color, textColor); }
    /// For text of any length, such as the player's own: cut short, never tiny.
    Type Cut() const { return With(&Type::smallestSize, kSmallestText); }

private:
    template <class T>
    Type With(T TextStyle::*member, T value) const {
        Type changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// Cream with an ink outline: reads on anything.
inline Type Light(float size) {
    return {{.size = size, .color = Cream, .outline = 1.2F + size * 0.085F, .outlineColor = Ink}};
}

/// The same in white, for buttons and titles.
inline Type White(float size) {
    return Light(size).In(Color());
}

/// Brown without an outline, for parchment.
inline Type Dark(float size) {
    return {{.size = size, .color = Brown}};
}

/// Cream without an outline, for dark wells.
inline Type Pale(float size) {
    return Dark(size).In(Cream);
}

} // namespace scene::theme
