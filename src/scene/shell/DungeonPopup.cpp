/*
 * Builds the dungeon popup with its banner, floor cards, reward strip and Start button, and with
 * it the full-screen fade and the countdown of a run. BuildDungeonPopup makes the pieces, then
 * hands references to them to a DungeonPopupManager on the popup's root. The DungeonRun that this
 * manager needs is made within the same call, but lives on the managers. HeldBehindCover works
 * beside them and ties the opacity of the reward popup to that of the fade.
 */
#include "scene/shell/DungeonPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "game/shell/DungeonPopupManager.h"
#include "scene/shell/WorldMapScreen.h"
#include "scene/widgets/ItemCell.h"

namespace scene {
namespace {

using namespace kit;

// The panel's width of 1000 less the 48 pixels kept free on each side.
constexpr float kContentWidth = 904;

// Gives the three parts of one background: "field" becomes "field/top", "field/middle" and
// "field/bottom".
DungeonRun::Pictures PicturesOf(const std::string& sheet) {
    return {sheet + "/top", sheet + "/middle", sheet + "/bottom"};
}

/// Keeps the reward popup out of sight while the cover is up, so that it comes over the scenery that the cover lifts
/// from, and springs up there, and never over the cover itself. One that was open already fades with what it covers.
class HeldBehindCover : public Component {
public:
    HeldBehindCover(const Object& cover, Object& rewards) : _cover(cover), _rewards(rewards) {}

private:
    // Sets the reward popup's opacity on every late frame, so a value written elsewhere does not
    // last. Once the cover is gone the popup is back at full opacity and the hold is released.
    void OnLateFrame() override {
        if (!_cover.IsShown()) {
            _isHeld = false;
            _rewards.opacity = 1;
            return;
        }
        // The hold sets in when the cover is fully opaque and lasts until it is hidden, even while
        // it fades out again. Before that the two mirror each other: a cover at 0.3 leaves the
        // rewards at 0.7.
        _isHeld = _isHeld || _cover.opacity >= 1;
        _rewards.opacity = _isHeld ? 0 : 1 - _cover.opacity;
    }

    const Object& _cover;
    Object& _rewards;
    bool _isHeld = false;
};

Object& BuildFade(const Layers& layers) {
    Object& fade = Solid(layers.notices, Fill(), Color::Hex(0x150E26)).Owner();
    fade.name = "DungeonFade";
    fade.blocksPointer = true;
    fade.opacity = 0;
    fade.SetActive(false);
    Picture(fade, Centre(0, -60, 1100, 1100), "ui/glow", Color::Hex(0x5B4BD0, 0.7F));
    Rays(fade, Centre(0, -60, 1000, 1000), Color::Hex(0x8FE6FF, 0.35F));
    // The gate swells from 0.6 of its size each time the fade comes into view, not just the first
    // time.
    SpringUp(Picture(fade, Centre(0, -60, 240, 270), "world/gate").Owner(), 0.6F);
    // Sits on the managers and not on the fade itself, because it still has to run after the fade
    // is hidden, to bring the rewards back to full opacity.
    layers.managers.Add<HeldBehindCover>(fade, layers.reward);
    return fade;
}

DungeonRun& BuildRun(const Layers& layers, const Backgrounds& backgrounds) {
    // The sky belongs to the stat card and the notices.
    Object& timer = layers.home.AddChild("DungeonTimer", TopRight(-150, 1078, 250, 76));
    timer.SetActive(false);
    // Reaches 5 pixels out on all sides and is added before the counter, whose well then covers
    // all but a golden rim.
    Picture(timer, Fill(-5), "ui/bar-gold");
    return layers.managers.Add<DungeonRun>({
        .fadeScreen = BuildFade(layers),
        .timer = timer,
        .timeRemainingText = Counter(timer, "DungeonTime", Fill(), "icons/clock", 52),
        .listPartBackground = backgrounds,
        .dungeonMaps = {PicturesOf("dungeon-coin"), PicturesOf("dungeon-exp"), PicturesOf("dungeon-gear")},
        .defaultMap = PicturesOf("field"),
    });
}

DungeonLevelItem& BuildFloorCard(Object& grid) {
    // The place is left empty because the card's size and position come from the grid's layout.
    Button& button = Control(grid, "Floor#", {});
    Object& card = button.Owner();
    Picture(card, Fill(), "ornaments/floor-open");
    // The lock's icon is a child of the bars, so that both show and hide as one. The level's text
    // is added last and lies over either mark.
    Object& lock = Picture(card, Fill(), "ornaments/floor-barred").Owner();
    lock.name = "Lock";
    Picture(lock, Top(0, 58, 46, 46), "icons/lock");
    Object& selected = Picture(card, Fill(-10), "ornaments/floor-chosen").Owner();
    selected.name = "Selected";
    return card.Add<DungeonLevelItem>({.lockMark = lock,
                                       .selectedMark = selected,
                                       .levelText = Text(card, "Level", Top(0, 109, 120, 46), theme::White(36)),
                                       .buttonClick = button});
}

// Lies exactly over the Start button and blocks the pointer, so that presses do not reach the
// button while the cover is shown. It must be added to the panel after the button to lie on top.
Object& BuildStartCover(Object& panel, const Anchors& place) {
    Object& cover = Picture(panel, place, "ui/button-grey").Owner();
    cover.blocksPointer = true;
    // Raised by 6 pixels, half of the 12 that a button's face leaves free at its bottom, so the
    // content sits as high as the caption of a real button.
    Picture(cover, Centre(-104, -6, 76, 76), "icons/lock");
    Text(cover, "Locked", Centre(42, -6, 210, 70), theme::White(52), "Locked");
    return cover;
}

} // namespace

// From the panel's top, the banner takes 92 to 406, the wall of floors 422 to 1064, the reward
// strip 1080 to 1288 and the Start button 1308 to 1436. That keeps within the panel's margins of
// 90 and 56, so a change to one height means moving what lies below it.
void BuildDungeonPopup(const Layers& layers, const Backgrounds& backgrounds, DownUIPopupManager& navigation) {
    const Popup popup = SlidingDialog(layers.popups, "Dungeon", {1000, 1500}, "");
    Image& banner = Picture(popup.panel, Top(0, 249, kContentWidth, 314));
    Label& name = Text(banner.Owner(), "Name", TopLeft(300, 72, 520, 64), theme::White(50).Left().In(theme::Gold));
    Label& description =
        Text(banner.Owner(), "Description", TopLeft(220, 180, 360, 130), theme::Light(34).Left().Top().Wrapped());

    Object& grid = Picture(popup.panel, Top(0, 743, kContentWidth, 642), "ornaments/tower-wall").Owner();
    // Five cells of 156 with four gaps of 18 take 852 of the wall's 904 pixels.
    grid.Add<GridLayout>({.columns = 5, .cell = {156, 136}, .spacing = {18, 16}, .verticalAlign = Align::Centre});
    std::array<DungeonLevelItem*, DungeonPopupManager::kFloorCount> cards{};
    // Cards join the grid in the order of the array, so a card's index is also its place in the
    // grid.
    for (DungeonLevelItem*& card : cards) {
        card = &BuildFloorCard(grid);
    }

    Object& strip = Picture(popup.panel, Top(0, 1184, kContentWidth, 208), "ui/inset").Owner();
    Text(strip, "RewardCaption", Centre(-110, 0, 200, 60), theme::Dark(46), "Reward");
    Object& preview = strip.AddChild("Preview", Centre(110, 0, 160, 160));
    // Shares its centre with the preview, so the two would overlap if both were shown.
    Label& none = Text(strip, "NoReward", Centre(110, 0, 200, 60), theme::Light(46), "None");

    constexpr Anchors kStart = Bottom(0, -128, 420, 128);
    // The members are set up in the order written, so the Start button exists before the cover
    // that must lie over it. Keep that order when adding members.
    popup.root.Add<DungeonPopupManager>({
        .buttonClose = CloseButton(popup.panel),
        .buttonStart = TextButton(popup.panel, "Start", kStart, "Start", Tone::Gold, 56),
        .titleDungeon = popup.title,
        .nameDungeon = name,
        .descriptionDungeon = description,
        .banner = banner,
        .listBannerSprite = {kDungeonBanners[0], kDungeonBanners[1], kDungeonBanners[2]},
        .container = preview,
        .previewTile = BuildAmountTile,
        .noRewardNote = none.Owner(),
        .buttonDisableStart = BuildStartCover(popup.panel, kStart),
        .frameSprite = "items/frame-2",
        .listImgSprite = {"icons/coin", "icons/orb"},
        .dungeonLevelItems = cards,
        .run = BuildRun(layers, backgrounds),
        .downUIPopupManager = navigation,
    });
}

} // namespace scene
