#pragma once

#include "engine/device/Canvas.h"
#include "platform/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class GlyphShape;

/// The game's one font: its measures, and the shapes of its letters. Both are worked out when first asked for.
class Font : public engine::Typeface {
public:
    /// Raises an error when the packaged folder has no readable font.
    explicit Font(const std::string& assetDirectory);
    ~Font() override;

    float Advance(char32_t character) const override;
    float Kerning(char32_t left, char32_t right) const override;
    const GlyphShape& Shape(char32_t character);
    /// Traces the shapes of those that have none yet, side by side.
    void TraceAhead(const std::vector<char32_t>& characters);

private:
    struct Faces;
    /// A letter drawn large, and where its pen stands in the picture.
    struct Letter {
        Bitmap picture;
        engine::Vec2 pen;
    };

    char32_t OrStandIn(char32_t character) const;
    std::optional<Letter> Render(char32_t character) const;

    std::unique_ptr<Faces> _faces;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<char32_t, std::unique_ptr<GlyphShape>> _shapes;
};

} // namespace platform
