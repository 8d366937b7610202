#pragma once

#include "engine/device/Canvas.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

class GlyphShape;

/// The game's one font: its measures, and the shapes of its letters. Measures are worked out when first asked for. The
/// shapes of the plain letters, figures and signs are traced on a thread of their own from the start, while the window
/// opens, and any other shape when first asked for.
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

    using Shapes = std::unordered_map<char32_t, std::unique_ptr<GlyphShape>>;

    std::unique_ptr<Faces> _faces;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kernings;
    Shapes _shapes;
    /// Owns the tracing face until it is taken.
    std::future<Shapes> _plainShapes;
};

} // namespace platform
