#include "scene/battle/Backgrounds.h"

#include "engine/World.h"
#include "engine/drawing/Graphic.h"
#include "engine/drawing/SpriteView.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

/// The paving's slabs are painted narrower by as much, so that its joints still lie on the floor's tiles.
constexpr float kSceneryWidening = 1.16F;
constexpr float kSkyStretch = 1.42F;
/// Art pixels above the field's far edge.
constexpr float kSkyLowerEdge = 160;

/// What floats in the air under one sky. Speeds are pixels and degrees a second, with y downwards.
struct Weather {
    const char* sky;
    const char* mote;
    Vec2 wind;
    float spin;
};

constexpr std::array<Weather, 4> kWeathers{{
    {"field/top", "ornaments/petal", {-70, 55}, 110},
    {"dungeon-coin/top", "ornaments/gold-dust", {10, 30}, 50},
    {"dungeon-exp/top", "ornaments/wisp", {16, -28}, 0},
    {"dungeon-gear/top", "ornaments/ember", {34, -90}, 160},
}};

/// Motes that drift over the battlefield. Their places follow from the time alone, so they cost nothing until drawn.
class Drift : public Graphic {
public:
    explicit Drift(const SpriteView& sky) : _sky(sky) {}

    void Draw(const Brush& brush) const override {
        const std::string sky = _sky.GetSprite().name;
        const auto* weather = std::ranges::find(kWeathers, sky, &Weather::sky);
        if (weather == kWeathers.end()) {
            return;
        }
        const SpriteInfo* mote = Find(weather->mote);
        const double time = GetWorld().Time();
        Brush moteBrush = brush;
        for (int index = 0; index < kMotes; ++index) {
            const auto nearness = static_cast<float>(0.65 + 0.6 * Wrapped(index * 0.618));
            const double travel = time * nearness;
            // Steps that share no rhythm scatter the motes evenly, without drawing on the game's random numbers.
            const Vec2 share{Wrapped(index * 0.7549 + travel * weather->wind.x / kAirSize.x),
                             Wrapped(index * 0.5698 + travel * weather->wind.y / kAirSize.y)};
            const Vec2 sway{26 * std::sin(travel * 1.3 + index), 0};
            const auto turn = static_cast<float>(360 * Wrapped(index * 0.37 + travel * weather->spin / 360));
            moteBrush.toScreen =
                brush.toScreen * Affine::Of(kAirCorner + kAirSize * share + sway, turn, Vec2(nearness));
            moteBrush.Quad(mote, mote->box, Color().WithAlpha(std::min(1.F, 8 * std::min(share.y, 1 - share.y))));
        }
    }

private:
    static constexpr int kMotes = 44;
    static constexpr Vec2 kAirCorner{-1580, -680};
    static constexpr Vec2 kAirSize{3160, 1000};

    static double Wrapped(double value) { return value - std::floor(value); }

    const SpriteView& _sky;
};

} // namespace

Backgrounds BuildBackgrounds(const Layers& layers) {
    Object& pixels = kit::Pixels(layers.scenery);
    // The camera shows more than the art's width at the field's ends, and more sky over it than the art has: both are
    // stretched, the sky upwards from its lower edge.
    pixels.SetScale(Vec2(kSceneryWidening, 1) / kit::kPixelsPerUnit);
    const Backgrounds backgrounds{&kit::Scenery(pixels, "field/top"), &kit::Scenery(pixels, "field/middle"),
                                  &kit::Scenery(pixels, "field/bottom")};
    Object& sky = backgrounds.front()->Owner();
    sky.SetScale({1, kSkyStretch});
    sky.SetLocalPosition({0, -kSkyLowerEdge * (kSkyStretch - 1)});
    pixels.AddChild("Drift").Add<Drift>(*backgrounds.front());
    return backgrounds;
}

} // namespace scene
