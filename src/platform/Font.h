#pragma once

#include "engine/device/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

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

private:
    struct Faces;

    char32_t OrStandIn(char32_t character) const;

    std::unique_ptr<Faces> _faces;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<char32_t, std::unique_ptr<GlyphShape>> _shapes;
};

} // namespace platform
