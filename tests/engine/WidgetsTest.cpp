/*
 * Builds widgets on a simulated screen, sends them pointer events and checks the rectangles, draw
 * calls and clicks that come out. The tests share one box that spans (100, 100) to (500, 300), so
 * expected corners are worked out from its 400 by 200 size, with screen y growing downwards. The
 * grid, column and mask tests step the stage between a change and its check, because positions
 * settle in that step.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/HoleMask.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "support/Stage.h"

#include <cmath>
#include <gmock/gmock.h>

namespace engine {
namespace {

using enum InputEvent::Kind;

// A failed match prints the actual corners. Each corner may be off by less than 0.05, and a NaN
// corner never matches because its comparison is false.
MATCHER_P4(Spans, left, top, right, bottom, "") {
    *result_listener << arg.min.x << ' ' << arg.min.y << ' ' << arg.max.x << ' ' << arg.max.y;
    return Distance(arg.min, Vec2(left, top)) < 0.05F && Distance(arg.max, Vec2(right, bottom)) < 0.05F;
}

class WidgetsTest : public testing::Test {
protected:
    /// Ten rows, 100 high.
    ScrollView& AddList() {
        auto& view = box.Add<ScrollView>();
        // Ten rows of 100 make the content 1000 high in a box 200 high, so the largest offset is
        // 800.
        view.Content().Add<GridLayout>({.columns = 1, .cell = {400, 100}, .fitsHeight = true});
        for (int row = 0; row < 10; ++row) {
            view.Content().AddChild("Row");
        }
        return view;
    }

    // Must stay above `box`, whose initialiser calls it: members are built in the order of their
    // declaration.
    support::Stage stage;
    Object& box = stage.AddBox("Box", {100, 100}, {400, 200});
};

TEST_F(WidgetsTest, AnImageFillsFromTheLeftOrAnticlockwiseFromTheTop) {
    auto& image = box.Add<Image>();
    EXPECT_TRUE(stage.Draw().empty());
    image.isSolid = true;
    image.fillAmount = 0.25F;
    EXPECT_THAT(stage.Draw().at(0).bounds, Spans(100, 100, 200, 300));
    image.fill = Image::Fill::Radial;
    // A quarter turn anticlockwise from the top sweeps the upper left quadrant, 200 wide and 100
    // high.
    EXPECT_THAT(stage.Draw().at(0).bounds, Spans(100, 100, 300, 200));
    image.fillAmount = NAN;
    EXPECT_TRUE(stage.Draw().empty());
}

TEST_F(WidgetsTest, ASliderClampsRoundsAndHidesAnEmptyFill) {
    Object& fill = box.AddChild("Fill");
    auto& slider = box.Add<Slider>(fill);
    slider.SetMaxValue(8);
    slider.SetWholeNumbers(true);
    slider.SetValue(1.6F);
    // 1.6 rounds to 2, and 2 of 8 is a quarter of the 400 width. Unrounded, the fill would end at
    // 180.
    EXPECT_THAT(fill.ScreenRect(), Spans(100, 100, 200, 300));
    slider.SetValue(20);
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_TRUE(fill.IsActive());
    slider.SetValue(NAN);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FALSE(fill.IsActive());
}

TEST_F(WidgetsTest, AGridSkipsInactiveChildrenAndMayBeFilledWhileInsideOut) {
    const Anchors place = box.GetAnchors();
    box.Add<GridLayout>({.columns = 2, .cell = {100, 50}, .spacing = {20, 10}, .padding = 5, .centresRows = true});
    // Pushes the minimum corner past the maximum, so the first layout runs in a box of negative
    // size. Restoring the anchors must leave no trace of it.
    box.SetOffsetMin({3000, 3000});
    for (int cell = 0; cell < 4; ++cell) {
        box.AddChild("Cell").SetActive(cell != 1);
    }
    stage.Step();
    box.SetAnchors(place);
    stage.Step();
    // Cell 1 is inactive, so cells 0 and 2 share the first row. That row is 100 + 20 + 100 = 220
    // wide and, centred on x = 300, starts at 190, which puts its second cell at 310.
    EXPECT_THAT(box.Child(2).ScreenRect(), Spans(310, 105, 410, 155));
    EXPECT_THAT(box.Child(3).ScreenRect(), Spans(250, 165, 350, 215));
}

TEST_F(WidgetsTest, AColumnMakesRoomForAGridThatGrowsInsideIt) {
    box.Add<RowLayout>({.axis = Axis::Vertical, .spacing = 10, .padding = 5, .fitsLength = true});
    Object& grid = box.AddChild("Grid", {.min = {0, 1}, .max = {1, 1}});
    grid.Add<GridLayout>({.columns = 1, .cell = {50, 50}, .fitsHeight = true});
    Object& footer = box.AddChild("Footer", {.offsetMax = {40, 20}});
    stage.Step();
    grid.AddChild("Cell");
    grid.AddChild("Cell");
    stage.Step();
    // One step has to settle both layouts: the grid grows to two cells of 50, then the footer
    // starts 10 below it at 215, and the box ends 5 below the footer at 240.
    EXPECT_THAT(grid.ScreenRect(), Spans(100, 105, 500, 205));
    EXPECT_THAT(footer.ScreenRect(), Spans(280, 215, 320, 235));
    EXPECT_THAT(box.ScreenRect(), Spans(100, 100, 500, 240));
}

TEST_F(WidgetsTest, AListFollowsTheFingerGlidesAndIsCaughtByAPress) {
    ScrollView& view = AddList();
    stage.Send(PointerDown, {300, 280});
    stage.Send(PointerMove, {300, 240});
    // Read only after the first move, so the check does not depend on how much of that move the
    // view took up.
    const float start = view.Offset();
    stage.Send(PointerMove, {300, 220});
    EXPECT_NEAR(view.Offset(), start + 20, 0.01);
    stage.Send(PointerUp, {300, 220});
    stage.Step(3);
    const float caught = view.Offset();
    // The finger accounts for 20 of this; the rest is the glide after the release.
    EXPECT_GT(caught, start + 40);
    stage.Tap({300, 220});
    stage.Wait(1);
    EXPECT_EQ(view.Offset(), caught);
}

TEST_F(WidgetsTest, AListIsClampedOnlyInViewAndRevealsWithTheLeastMove) {
    ScrollView& view = AddList();
    view.Content().SetLocalPosition({0, 5000});
    box.opacity = 0;
    stage.Step();
    EXPECT_EQ(view.Offset(), 5000);
    box.opacity = 1;
    stage.Step();
    EXPECT_EQ(view.Offset(), 800);
    // From 800, row 2 (200 to 300) needs the offset down at 200. Row 3 (300 to 400) is then
    // already in view, and row 5 ends at 600, so 400 is enough.
    for (const auto& [row, offset] : {std::pair{2, 200}, {3, 200}, {5, 400}}) {
        view.Reveal(view.Content().Child(row));
        EXPECT_NEAR(view.Offset(), offset, 0.01);
    }
}

TEST_F(WidgetsTest, ARowScrollsSideways) {
    auto& view = box.Add<ScrollView>(Axis::Horizontal);
    view.Content().Add<RowLayout>({.fitsLength = true});
    view.Content().AddChild("First", {.offsetMax = {600, 100}});
    Object& last = view.Content().AddChild("Last", {.offsetMax = {100, 100}});
    view.Reveal(last);
    EXPECT_THAT(last.ScreenRect(), Spans(400, 150, 500, 250));
    stage.Send(PointerDown, {200, 200});
    stage.Send(PointerMove, {300, 200});
    EXPECT_LT(view.Offset(), 250);
}

TEST_F(WidgetsTest, AMasksHoleFollowsItsTargetAndLetsOnlyThosePressesThrough) {
    int clicks = 0;
    box.Add<Button>().onClick.Add(kWholeScene, [&] { ++clicks; });
    Object& target = box.AddChild("Target", {.offsetMax = {50, 50}});
    Object& cover = stage.AddBox("Mask", {0, 0}, {1080, 1920});
    Object& hole = cover.AddChild("Hole");
    auto& mask = cover.Add<HoleMask>({.hole = hole, .color = {0, 0, 0, 0.5F}});
    cover.Add<ClickFilter>(mask);
    mask.FitTo(target);
    // Moved after `FitTo`, so the hole is right only if it keeps following the target.
    target.SetLocalPosition({100, 0});
    stage.Step();
    EXPECT_THAT(hole.ScreenRect(), Spans(400, 150, 450, 200));
    float covered = 0;
    for (const auto& call : stage.Draw()) {
        covered += call.bounds.Size().x * call.bounds.Size().y;
        EXPECT_FALSE(call.bounds.Contains({425, 175}));
    }
    // A gap or an overlap between the pieces would shift this sum.
    EXPECT_NEAR(covered, 1080 * 1920 - 50 * 50, 10);

    stage.Tap({425, 175});
    stage.Tap({325, 175});
    target.Destroy();
    // The same point clicked while the target lived. Without a target the hole closes, so the
    // count stays at 1.
    stage.Tap({425, 175});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hole.IsActive());
}

} // namespace
} // namespace engine
