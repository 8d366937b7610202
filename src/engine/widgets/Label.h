#pragma once

#include "engine/drawing/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace engine {

/// Text that wraps or shrinks to stay inside its rectangle. It is laid out only when drawn, so setting it is cheap.
class Label : public Graphic {
public:
    explicit Label(const TextStyle& style, std::string text = {}) : _style(style), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    Color GetColor() const { return _style.color; }
    void SetColor(Color color) { _style.color = color; }
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// The text as it is set in a box of the object's present size.
    const TextLayout& Laid() const { return LaidIn(Owner().Size()); }
    void Draw(const Brush& brush) const override;

private:
    const TextLayout& LaidIn(Vec2 box) const;

    TextStyle _style;
    std::string _text;
    mutable TextLayout _layout;
    mutable std::optional<Vec2> _laidBox;
};

} // namespace engine
