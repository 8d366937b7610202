/*
 * Builds the reward popup, hidden, and hands its parts to the component that runs it, along with
 * the functions that build each kind of tile. The band and the scroll view are created without a
 * place: a fitter on the scrolled content sizes both from the height of the grid. A separate note
 * watches the grid's child count and fades in while there are no tiles. The Close button and the
 * screen-wide background button lead to the same close handler.
 */
#include "scene/widgets/RewardPopup.h"

#include "engine/Camera.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "game/widgets/ButtonScaler.h"
#include "game/widgets/RewardDetailShop.h"
#include "scene/widgets/ItemCell.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

using namespace kit;

// Applies to the whole scroll view, so the grid's sizes here are before scaling: a width of 780
// shows as 975.
constexpr float kGridScale = 1.25F;
constexpr float kGridWidth = 780;
constexpr float kGridPadding = 16;
/// Four rows and part of a fifth, which shows that there are more.
constexpr float kTallestGrid = 810;
// Space on the band above and below the grid, not scaled with it.
constexpr float kBandTop = 84;
constexpr float kBandBottom = 100;

/// On the scroll view's content: makes the band as tall as the grid, up to the height from which it scrolls.
class BandFitter : public Component {
public:
    BandFitter(Object& band, Object& window) : _band(band), _window(window) {}

private:
    void OnChildrenChanged() override {
        // The grid must stay the content's first child. A grid of 400 gives 432; one of 2000 is
        // held at 810 and gives 842, and the rest scrolls.
        const float height = std::min(Owner().Child(0).Size().y, kTallestGrid) + 2 * kGridPadding;
        // The space above is smaller than the one below, so the window sits (84 - 100) / 2 = 8
        // above the band's centre.
        _window.SetAnchors(Centre(0, (kBandTop - kBandBottom) / 2, kGridWidth, height));
        // The window's height counts as scaled: 432 gives 540 + 184 = 724. The extra 200 puts the
        // band's ends 100 past each side of the screen.
        _band.SetAnchors(Centre(0, -20, kScreenSize.x + 200, height * kGridScale + kBandTop + kBandBottom));
    }

    Object& _band;
    Object& _window;
};

/// Shows its object while the grid is empty. It waits a moment, since the first tile may be on its way.
class EmptyNote : public Component {
public:
    explicit EmptyNote(const Object& grid) : _grid(grid) {}

private:
    static constexpr float kDelay = 0.15F;
    static constexpr float kFadeSeconds = 0.15F;

    // Starts the wait afresh, so that time left from an earlier showing does not make the note
    // flash.
    void OnShow() override { SetEmptyFor(0); }
    // A single tile resets the count, which hides the note at once.
    void OnLateFrame() override { SetEmptyFor(_grid.ChildCount() == 0 ? _emptyFor + FrameTime() : 0); }
    void SetEmptyFor(float seconds) {
        _emptyFor = seconds;
        // Clear up to 0.15 seconds, half there at 0.225 and solid from 0.3.
        Owner().opacity = std::clamp((seconds - kDelay) / kFadeSeconds, 0.F, 1.F);
    }

    const Object& _grid;
    float _emptyFor = 0;
};

void BuildEmptyNote(Object& band, const Object& grid) {
    Object& note = band.AddChild("Empty", Fill());
    note.Add<EmptyNote>(grid);
    Picture(note, Centre(0, -90, 400, 340), "ornaments/laurels");
    Text(note, "Praise", Centre(0, 130, 800, 80), theme::Light(60).In(theme::Gold), "Well done, wanderer!");
    Text(note, "NoReward", Centre(0, 200, 800, 56), theme::Light(38), "Nothing to collect this time.");
}

void Twinkle(Object& parent, const Anchors& place, float phase) {
    Object& sparkle = Picture(parent, place, "ui/sparkle", Color::Hex(0xFFF2A8)).Owner();
    Loop(sparkle, 1.8F, [&sparkle, phase](float share) {
        // Swings between 0.3 and 1.1. The phase, a share of the turn, keeps the sparkles out of
        // step: 0.25 starts at the largest.
        sparkle.SetScale(0.7F + 0.4F * std::sin((share + phase) * 360 * kRadiansPerDegree));
    });
}

/// A lacquered strip across the screen, with light turning behind the tiles.
void PaintBand(Object& band) {
    // Centred on the band's top edge and outside the cloth, so these rays also shine out above the
    // band.
    Rays(band, Top(0, 0, 1100, 1100), theme::Gold.WithAlpha(0.75F));
    // Each layer covers the one before, so what remains along the top and bottom is 5 pixels of
    // ink, 10 of gold and 4 of ink.
    Solid(band, Fill(0, -15, 0, -15), theme::Ink);
    Solid(band, Fill(0, -10, 0, -10), theme::Gold);
    Solid(band, Fill(), theme::Ink);
    Object& cloth = Solid(band, Fill(4), Color::Hex(0x14584E)).Owner();
    // The glow and the rays are up to 1300 high and would spill over the trim without this.
    cloth.clipsChildren = true;
    Picture(cloth, Centre(0, 0, 1300, 1300), "ui/glow", theme::Jade.WithAlpha(0.8F));
    Rays(cloth, Centre(0, 0, 1250, 1250), Color::Hex(0xFFF2A8, 0.5F));
    Twinkle(band, Top(-440, -90, 64, 64), 0);
    Twinkle(band, Top(-250, -170, 44, 44), 0.4F);
    Twinkle(band, Top(290, -190, 60, 60), 0.7F);
    Twinkle(band, Top(460, -80, 44, 44), 0.25F);
}

Object& BuildConfetti(Object& parent) {
    Object& confetti = Figure(parent, "confetti").Owner();
    confetti.SetScale(1.5F);
    return confetti;
}

} // namespace

void BuildRewardPopup(const Layers& layers) {
    // The whole screen is the background button, so that a press on the tiles closes it too, and a drag does not.
    Button& btnBackground = Control(layers.reward, "Reward", Fill());
    Object& root = btnBackground.Owner();
    // Every press on the screen lands on this button; a factor of 1 keeps the popup from shrinking
    // under it.
    root.Require<ButtonScaler>().scaleDownFactor = 1;
    root.isScreen = true;
    root.SetActive(false);
    Veil(root);

    Object& band = root.AddChild("Band");
    SpringUp(band);
    PaintBand(band);

    ScrollView& scroll = Scroll(band, {});
    scroll.Owner().SetScale(kGridScale);
    // The padding must be the one the fitter adds twice to the grid's height, or the window and
    // its content would differ.
    scroll.Content().Add<RowLayout>({.axis = Axis::Vertical, .padding = kGridPadding, .fitsLength = true});
    Object& grid = scroll.Content().AddChild("Grid", Top(0, 0, kGridWidth, 0));
    grid.Add<GridLayout>({.columns = RewardDetailShop::kColumns,
                          .cell = Vec2(RewardDetailShop::kTileSize),
                          .spacing = Vec2(RewardDetailShop::kTileGap),
                          .centresRows = true,
                          .verticalAlign = Align::Centre});
    // In place before the grid gets its first height on the next line.
    scroll.Content().Add<BandFitter>(band, scroll.Owner());
    grid.SetHeight(RewardDetailShop::kLeastHeight);
    BuildEmptyNote(band, grid);

    Label& title = Ribbon(band, Top(0, 0, 800, 150), "Congratulation", "ui/ribbon-red");
    // A child of the band, so it follows the lower edge as the band changes height.
    Button& close = TextButton(band, "Close", Bottom(0, 12, 380, 124), "Continue", Tone::Gold, 48);
    Object& tenDraw = band.AddChild("TenDraw");
    tenDraw.SetActive(false);
    // The last child of the root, so that while it is active it lies over the band and its
    // buttons.
    Object& blocker = root.AddChild("Blocker", Fill());
    blocker.blocksPointer = true;
    blocker.SetActive(false);

    auto& popup = root.Add<RewardDetailShop>({
        .titleText = title,
        .containerReward = grid,
        .scroll = scroll,
        .resourceTile = BuildResourceTile,
        .itemCard = BuildItemCard,
        .itemCardNoLevel = BuildItemCardNoLevel,
        .amountTile = BuildAmountTile,
        .resourceItemSprite = {"icons/coin", "icons/gem"},
        .resourceItemSpriteFrame = {"items/frame-3", "items/frame-4"},
        .containerDragonChestx10 = tenDraw,
        .tenDrawEffect = BuildConfetti,
        .blockUI = blocker,
    });
    for (Button* button : {&close, &btnBackground}) {
        // The popup component sits on the root, which is the background button's object and holds
        // Close, so the reference lasts as long as both buttons.
        button->onClick.Add(kWholeScene, [&popup] { popup.onBtnClose(); });
    }
}

} // namespace scene
