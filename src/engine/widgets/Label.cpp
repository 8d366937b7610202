/*
 * Draws text from a layout kept for one box size. New wording or a new style drops that layout,
 * and the next draw or query sets the text again. Colour and opacity go onto a copy of the glyphs
 * at draw time, so a change of colour alone keeps the layout.
 */
#include "engine/widgets/Label.h"

#include "engine/device/Device.h"

namespace engine {

void Label::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _laidBox.reset();
    }
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    _laidBox.reset();
}

const TextLayout& Label::LaidIn(Vec2 box) const {
    if (_laidBox != box) {
        _layout = TextLayout::Of(_text, _style, box, GetDevice().typeface);
        _laidBox = box;
    }
    return _layout;
}

void Label::Draw(const Brush& brush) const {
    const float opacity = _style.color.a * brush.opacity;
    const Rect reach = brush.Box().Grown(_style.outline + _style.size);
    const bool isBoxed = !brush.Box().IsEmpty();
    if (_text.empty() || opacity <= 0 || (isBoxed && !brush.Shows(reach, _style.color))) {
        return;
    }
    const TextLayout& layout = LaidIn(brush.size);
    std::vector<Glyph> glyphs = layout.glyphs;
    for (std::size_t position = 0; position < glyphs.size(); ++position) {
        Color& color = glyphs[position].color;
        color = (layout.isTagged[position] ? color : _style.color).WithAlpha(opacity);
    }
    // The outline shrinks with the text: 4 pixels at a style size of 32 become 2 when the layout
    // settles on 16.
    brush.canvas.DrawGlyphs({.glyphs = glyphs,
                             .size = layout.size,
                             .outline = _style.outline * layout.size / _style.size,
                             .outlineColor = _style.outlineColor.Faded(opacity),
                             .toScreen = brush.toScreen});
}

} // namespace engine
