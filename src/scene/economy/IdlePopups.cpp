/*
 * Builds the popups for earnings that gather over time, and the home button for them. The main
 * dialog lies on `popups`, the explanation and the quick earnings on `upperPopups`. One
 * MeditateManager serves all three: it gets the rows, labels and markers by reference, and most
 * presses are routed to its methods. QuickEarningManager gets the controls for leaving the quick
 * popup. The parts are built first, the manager next and the handlers last, since the handlers
 * capture the manager.
 */
#include "scene/economy/IdlePopups.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "game/economy/idle/IdleRates.h"
#include "game/economy/idle/MeditateManager.h"
#include "game/economy/idle/QuickEarningManager.h"
#include "game/widgets/ButtonScaler.h"
#include "scene/home/SideButtons.h"
#include "scene/widgets/ItemCell.h"

namespace scene {
namespace {

using namespace kit;

/// The same for all three, so that each covers the one under it.
constexpr Vec2 kPanelSize{940, 1210};
constexpr float kContentWidth = 840;
constexpr float kWellHeight = 240;
// With centres 430 apart and a width of 410, the two buttons leave a gap of 20 and together span
// 840, the same as `kContentWidth`.
constexpr Anchors kLeftButton = Bottom(-215, -126, 410, 128);
constexpr Anchors kRightButton = Bottom(215, -126, 410, 128);

/// A well, `y` below the panel's top. The answer is the row that its tiles go in.
Object& BuildTileRow(Object& panel, float y) {
    Object& well = Picture(panel, Top(0, y, kContentWidth, kWellHeight), "ui/inset").Owner();
    Object& row = well.AddChild("Tiles", Fill());
    // Three cells of 176 with two gaps of 48 take 624 of the well's 840. Rows with fewer tiles are
    // centred.
    row.Add<GridLayout>(
        {.columns = 3, .cell = Vec2(176), .spacing = Vec2(48), .centresRows = true, .verticalAlign = Align::Centre});
    return row;
}

/// A pale strip, on which the blue of the timer and the count reads well.
Label& BuildStrip(Object& panel, std::string name, const Anchors& place, const Sprite& icon) {
    Object& strip = Picture(panel, place, "ui/inset").Owner();
    Picture(strip, Left(54, 0, 68, 68), icon);
    return Text(strip, std::move(name), Fill(100, 0, 100, 0), theme::Dark(42).Rich());
}

// The limit and the steps are read from the `idle` constants, so the text follows when those
// change.
Popup BuildInfoPopup(const Layers& layers) {
    const Popup popup = Dialog(layers.upperPopups, "IdleInfo", kPanelSize, "How It Works");
    const std::pair<Sprite, std::string> rules[] = {
        {"icons/clock", "Each full hour earns gold and experience, even while away."},
        {"icons/arrow-up", "A higher level earns more each hour, and finer equipment."},
        {"icons/meditate",
         fmt::format("Earnings stop growing after {} hours. Claim them to start again.", idle::kMostHours)},
    };
    // Strips of 176 at a step of 196 leave gaps of 20: the centres are 196, 392 and 588, and the
    // last strip ends at 676. The well below begins at 1210 - 288 - 226 = 696, so a fourth rule
    // would run into it.
    float y = 196;
    for (const auto& [icon, rule] : rules) {
        Object& strip = Picture(popup.panel, Top(0, y, kContentWidth, 176), "ui/inset").Owner();
        Picture(strip, Left(84, 0, 116, 116), icon);
        Text(strip, "Rule", Fill(168, 6, 24, 6), theme::Dark(38).Left().Wrapped(), rule);
        y += 196;
    }

    Object& well = Picture(popup.panel, Bottom(0, -288, kContentWidth, 452), "ui/inset").Owner();
    Text(well, "Heading", Top(0, 70, 760, 50), theme::Dark(38), "Equipment found along the way");
    // Three steps stand at -240, 0 and 240, centred in the well. A fourth would be at 480, beyond
    // the well's edge at 420.
    float x = -240;
    for (const idle::ItemStep& step : idle::kItemSteps) {
        Object& tile = well.AddChild("Step", Top(x, 230, 176, 176));
        MeditateObject& amount = BuildAmountTile(tile);
        amount.Owner().SetAnchors(Fill());
        amount.OnSetupUI({step.items, "idle/gear", "items/frame-1"});
        Text(tile, "Hours", Bottom(0, 50, 220, 48), theme::Dark(36).In(theme::DeepJade),
             fmt::format("{} hours", step.hours));
        x += 240;
    }
    return popup;
}

// The parts of the quick popup that BuildIdlePopups passes on or connects. They are references to
// scene objects, and nothing here owns them.
struct QuickPopup {
    Object& root;
    Object& row;
    Label& remaining;
    Button& claim;
    Object& usedUp;
};

QuickPopup BuildQuickPopup(const Layers& layers) {
    const Popup popup = Dialog(layers.upperPopups, "Quick", kPanelSize, "Quick Earning");
    // Fills the popup behind the panel, so that a press beside the panel lands on it.
    Button& background = Control(popup.root, "Background", Fill());
    // A factor of 1 keeps the full-size background from shrinking under a press.
    background.Owner().Require<ButtonScaler>().scaleDownFactor = 1;
    // Back in front of that button, and keeping its own presses from it.
    popup.panel.SetParent(popup.root);
    popup.panel.blocksPointer = true;

    Rays(popup.panel, Top(0, 310, 520, 520), theme::Gold);
    Picture(popup.panel, Top(0, 305, 468, 390), "idle/quick");
    Text(popup.panel, "Offer", Top(0, 556, kContentWidth, 56), theme::Dark(40),
         fmt::format("Take {} hours of earnings at once!", idle::kQuickHours));
    Object& row = BuildTileRow(popup.panel, 732);
    Label& remaining = BuildStrip(popup.panel, "Remaining", Top(0, 926, kContentWidth, 96), "icons/clock");

    Button& claim = TextButton(popup.panel, "Claim", kRightButton, "Claim", Tone::Jade, 48);
    Object& usedUp = Picture(claim.Owner(), Fill(), "ui/button-grey").Owner();
    Text(usedUp, "UsedUp", Fill(20, 0, 20, 12), theme::White(40), "Back tomorrow");
    // Claim is left out here: BuildIdlePopups connects it to MeditateManager, which pays out both
    // kinds of earnings.
    popup.root.Add<QuickEarningManager>({
        .buttonClose = CloseButton(popup.panel),
        .buttonCancle = TextButton(popup.panel, "Cancel", kLeftButton, "Cancel", Tone::Wood, 48),
        .buttonBackground = background,
        .container = row,
    });
    return {popup.root, row, remaining, claim, usedUp};
}

/// A grey Claim button, and a hint in the empty well.
Object& BuildPlaceholder(Object& panel, float wellY) {
    Object& placeholder = panel.AddChild("Placeholder", Fill());
    Picture(placeholder, Top(-296, wellY, 200, 210), "ornaments/censer");
    Text(placeholder, "Motto", Top(110, wellY - 32, 560, 60), theme::Dark(42).In(theme::DeepJade).Left(),
         "Breathe in, breathe out...");
    Text(placeholder, "Hint", Top(110, wellY + 32, 560, 50), theme::Dark(34).Left(), "Rewards gather every full hour.");
    // It has the place, size and caption of the real button, so swapping the two moves nothing.
    TextButton(placeholder, "NoClaim", kRightButton, "Claim", Tone::Jade, 48).SetInteractable(false);
    return placeholder;
}

} // namespace

void BuildIdlePopups(const Layers& layers) {
    // Shared by the well and the placeholder, whose hint must fall inside the well. The well
    // covers 748 to 988, between the rate counters, which end at 718, and the buttons, which begin
    // at 1020.
    constexpr float kWellY = 868;
    const Popup popup = SlidingDialog(layers.popups, "Idle", kPanelSize, "Meditate");
    Object& panel = popup.panel;
    Object& picture = Picture(panel, Top(0, 300, kContentWidth, 400), "idle/scene").Owner();
    Button& info = Control(picture, "Info", TopRight(-64, 64, 96, 96));
    Picture(info.Owner(), Fill(8), "icons/info");
    Button& claim = TextButton(panel, "Claim", kRightButton, "Claim", Tone::Jade, 48);
    // Starts hidden while the placeholder is left active, so the two buttons are not shown
    // together at first.
    claim.Owner().SetActive(false);
    Object& row = BuildTileRow(panel, kWellY);
    const Popup infoPopup = BuildInfoPopup(layers);
    const QuickPopup quick = BuildQuickPopup(layers);

    Object& owner = layers.managers.AddChild("Meditate");
    // In `listContainer` the main row comes first and the quick one second. `item` is the tile
    // builder itself, passed as a function and not called here.
    auto& manager = owner.Add<MeditateManager>({
        .listContainer = {row, quick.row},
        .listImgSprite = {"icons/coin", "icons/orb", "idle/gear"},
        .listFrameSprite = {"items/frame-1", "items/frame-2", "items/frame-3"},
        .claimButton = claim.Owner(),
        .claimPlaceholder = BuildPlaceholder(panel, kWellY),
        .usedUpMarker = quick.usedUp,
        .afkDisplayText = BuildStrip(panel, "Time", Top(0, 568, kContentWidth, 96), "icons/clock"),
        .coinDisplayText = Counter(panel, "GoldRate", Top(-195, 682, 320, 72), "icons/coin"),
        .expDisplayText = Counter(panel, "ExpRate", Top(215, 682, 320, 72), "icons/orb"),
        .remainingText = quick.remaining,
        .buttonPatrol = RoundButton(layers.home, "Idle", side::kIdle, "icons/meditate", "Meditate"),
        .meditatePopup = popup.root,
        .quickEarningPopup = quick.root,
        .inforPopup = infoPopup.root,
        .item = BuildAmountTile,
    });
    // The handlers hold the manager by reference for the whole scene, so it must live as long as
    // they do.
    claim.onClick.Add(kWholeScene, [&manager] { manager.OnClaimReward(); });
    CloseButton(panel).onClick.Add(kWholeScene, [&manager] { manager.OnButtonClosePopup(); });
    info.onClick.Add(kWholeScene, [&manager] { manager.OnOpenInforPopup(); });
    CloseButton(infoPopup.panel).onClick.Add(kWholeScene, [&manager] { manager.OnCloseInforPopup(); });
    TextButton(panel, "Quick", kLeftButton, "Quick Earning", Tone::Gold, 44).onClick.Add(kWholeScene, [&manager] {
        manager.OnSetupQuickEarning();
    });
    quick.claim.onClick.Add(kWholeScene, [&manager] { manager.OnClaimRewardQuickEarning(); });
}

} // namespace scene
