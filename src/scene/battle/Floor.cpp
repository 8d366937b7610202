/*
 * Gives the battle floor its two spawners and the functions they build with. BuildFloor makes no
 * tile or warning itself: it passes Tile, Bar, Ellipse, Lava and Arrow as functions that hang a
 * new object under a parent and return it. Each of the five pairs a picture in pixels with a
 * tagged collider in world units, so the two have to be changed together.
 */
#include "scene/battle/Floor.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/drawing/SpriteView.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "game/battle/telegraphs/ArrowAttackArea.h"
#include "game/battle/telegraphs/EllipseAttackArea.h"
#include "game/battle/telegraphs/LavaBoss1.h"
#include "game/battle/telegraphs/PieceBackgroundSpawner.h"
#include "game/battle/telegraphs/ProgressAttackSpawner.h"
#include "game/battle/telegraphs/ProgressBarAttack.h"
#include "game/battle/telegraphs/SquareBackground.h"

#include <cmath>

namespace scene {
namespace {

/// These two follow the joints that the backgrounds paint.
constexpr Vec2 kTileSize{0.5F, 0.345F};
// The top left corner, not a tile's centre: BuildFloor goes half a tile right and down from it, to
// (-7.25, 0.6925).
constexpr Vec2 kFloorCorner{-7.5F, 0.865F};
/// From a unit's position.
constexpr Vec2 kFeet{0, -0.35F};
/// The pixels that the bar's fill needs for its tail and its point.
constexpr float kShortestFill = 80;
constexpr float kArrowFallsAt = 1.1F;

// The tag goes on the object that holds the collider, which for a bar is its pivot and not the
// warning's root.
Collider& AddCollider(Object& object, const char* tag) {
    object.tag = tag;
    return object.Add<Collider>();
}

// Approximates the ellipse by eight corners on it, so the edges run slightly inside the curve.
// Radii (0.36, 0.15) give (0.36, 0) at 0 degrees and about (0.255, 0.106) at 45.
Collider& AddOval(Object& telegraph, Vec2 radii) {
    std::vector<Vec2> points;
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const float angle = static_cast<float>(degrees) * kRadiansPerDegree;
        points.push_back(radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    Collider& collider = AddCollider(telegraph, AttackArea::kTag);
    collider.SetPolygon(std::move(points));
    return collider;
}

Object& Tile(Object& parent) {
    Object& tile = parent.AddChild("Tile");
    Collider& collider = AddCollider(tile, SquareBackground::kTag);
    collider.SetBox(kTileSize);
    auto& mark = kit::Pixels(tile).Add<SpriteView>();
    mark.SetSprite("telegraphs/tile");
    // Tiles start as a cleared warning leaves them, so that clearing one brings back the floor as it was.
    mark.color = SquareBackground::kClearedColor;
    tile.Add<SquareBackground>({.spriteRenderer = mark, .collider = collider});
    return tile;
}

Object& Bar(Object& parent) {
    Object& bar = parent.AddChild("BarWarning");
    Object& pivot = kit::Pixels(bar);
    // The left edge meets the pivot: 72 - 144 / 2 = 0.
    Object& track = kit::Picture(pivot, kit::Centre(72, 0, 144, 96), "telegraphs/bar-track").Owner();
    // The lane takes 144 - 80 = 64 pixels of the track, and the fill reaches 80 past the lane. A
    // full fill thus spans the whole track, and an empty lane still leaves the 80 that the picture
    // needs.
    Object& lane = track.AddChild("Lane", kit::Fill(0, 0, kShortestFill, 0));
    Object& fill = kit::Picture(lane, kit::Fill(0, 0, -kShortestFill, 0), "telegraphs/bar-fill").Owner();
    bar.Add<ProgressBarAttack>({
        .collider = AddCollider(pivot, AttackArea::kTag),
        .track = track,
        .slider = lane.Add<Slider>(fill),
    });
    return bar;
}

Object& Ellipse(Object& parent) {
    Object& ellipse = parent.AddChild("EllipseWarning");
    Object& pixels = kit::Pixels(ellipse);
    kit::Scenery(pixels, "telegraphs/ellipse-rim");
    // The collider sits outside the pixel-scaled object, so its radii are turned into world units.
    // The scaler is the inner picture alone, and the rim keeps its size.
    ellipse.Add<EllipseAttackArea>({
        .collider = AddOval(ellipse, Vec2(256, 96) / kit::kPixelsPerUnit),
        .scaler = kit::Scenery(pixels, "telegraphs/ellipse").Owner(),
    });
    return ellipse;
}

Object& Lava(Object& parent) {
    Object& lava = parent.AddChild("LavaWarning");
    kit::Figure(kit::Pixels(lava, kFeet), "lava");
    Collider& collider = AddCollider(lava, AttackArea::kTag);
    // The circle is on the root while the picture is shifted, so both take the same offset to stay
    // together.
    collider.SetCircle(0.42F, kFeet);
    lava.Add<LavaBoss1>(collider);
    return lava;
}

Object& Arrow(Object& parent) {
    Object& arrow = parent.AddChild("ArrowWarning");
    Animator& figure = kit::Figure(kit::Pixels(arrow), "arrow");
    // The target lies under the hero, but the arrow must be seen to land in front of him.
    figure.Start(Tween().Interval(kArrowFallsAt).Call([&arrow] { arrow.layer = kHealthBarLayer; }));
    arrow.Add<ArrowAttackArea>(AddOval(arrow, {0.36F, 0.15F}));
    return arrow;
}

} // namespace

void BuildFloor(const Layers& layers) {
    layers.floor.AddChild("Tiles").Add<PieceBackgroundSpawner>({
        .tile = Tile,
        .sizePiece = kTileSize,
        .oriPos = kFloorCorner + kTileSize * Vec2(0.5F, -0.5F),
    });
    layers.floor.AddChild("Warnings")
        .Add<ProgressAttackSpawner>({
            .bar = Bar,
            .ellipse = Ellipse,
            .lava = Lava,
            .arrow = Arrow,
        });
}

} // namespace scene
