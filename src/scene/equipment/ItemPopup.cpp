/*
 * Builds the popup of a single item, with its summary, price and buttons, and the confirmation for
 * resetting it to level 1. BuildItemPopup lays out the panel and gives its parts to an
 * ItemDetailObject, building the level-up animation, the markers and the confirmation on the way.
 * The confirmation goes to a higher layer, so it can open over the popup that it belongs to. Cells
 * and tiles for refunds are not built in advance: the component gets two functions that make them
 * on demand.
 */
#include "scene/equipment/ItemPopup.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "game/equipment/DownGradePopupPanel.h"
#include "scene/profile/Profile.h"
#include "scene/widgets/ItemCell.h"
#include "scene/widgets/ItemViews.h"
#include "scene/widgets/ResourceTile.h"

namespace scene {
namespace {

using namespace kit;

// The price and the notice of the highest level both stand on this row, so one can take the
// other's place.
constexpr float kCostRow = 830;
/// The confirmation shares it, and so covers the item's popup exactly.
constexpr Vec2 kPopupSize{940, 1100};

// Shows the item before and after, with an arrow between, and the refund of gold and recipes
// below. Its component is handed to the item's popup, which is built around it.
DownGradePopupPanel& BuildConfirmation(const Layers& layers) {
    const Popup popup = Dialog(layers.upperPopups, "Downgrade", kPopupSize, "Downgrade");
    Object& panel = popup.panel;
    Text(panel, "Question", Top(0, 168, 780, 120), theme::Dark(42).Wrapped(),
         "Reset this item to level 1? You get back everything spent on it.");
    Object& stage = Picture(panel, Top(0, 398, 820, 290), "ui/inset").Owner();
    // The same display serves both sides. At 220 from the middle the two leave room for the arrow,
    // which is 110 wide.
    const auto cell = [&stage](std::string name, float x) -> ItemObject& {
        ItemObject& display = BuildItemDisplay(stage, std::move(name), Centre(x, 0, kItemCellSize, kItemCellSize));
        display.Owner().isScreen = true;
        display.Owner().SetScale(1.35F);
        return display;
    };
    Picture(stage, Centre(0, 0, 110, 110), "icons/arrow");
    Object& refund = Picture(panel, Top(0, 718, 820, 290), "ui/inset").Owner();
    Text(refund, "RefundCaption", Top(0, 44, 400, 48), theme::Dark(38), "Refund");

    auto& confirmation = popup.root.Add<DownGradePopupPanel>({
        .sourceItem = cell("DowngradeFrom", -220),
        .resuiltItem = cell("DowngradeTo", 220),
        .goldResuilt = BuildResourceTile(refund, "Gold", Top(-130, 172, 180, 180)),
        .recipeResuilt = BuildResourceTile(refund, "Recipe", Top(130, 172, 180, 180)),
        .downgradeButton = TextButton(panel, "Confirm", Bottom(0, -132, 440, 128), "Downgrade", Tone::Red, 46),
        .backgroundResourceElement = kResourceTileBackground,
        .goldIcon = ResourceIcon(TypeResource::Gold),
    });
    // Closing goes through the component, so that whatever it does on closing is not passed over.
    CloseButton(panel).onClick.Add(kWholeScene, [&confirmation] { confirmation.ClosePopup(); });
    return confirmation;
}

/// The item leaps in a flash of light, and a cheer rises from it.
Animator& BuildLevelUp(ItemObject& cell) {
    Object& item = cell.Owner();
    // The flash, the cheer and the animator hang on the item's parent, so the item's changing
    // scale does not distort them. The cell must therefore already have a parent.
    Object& stand = *item.Parent();
    Object& flash = Picture(stand, Centre(0, 0, 360, 360), "ui/rays", Color::Hex(0xFFF2A8)).Owner();
    Object& cheer = Text(stand, "Cheer", Centre(0, 0, 220, 56), theme::Light(40).In(theme::Gold), "Level Up!").Owner();
    // Sets the whole picture from the clip's share, 0 to 1, and keeps no state between calls. The
    // factors stagger the parts: the item settles at 0.4, the flash is gone at about 0.71, and the
    // cheer starts to fade at 0.75. The scaled shares go outside 0 to 1, for instance 0 * 4 - 3 =
    // -3, so Eased is relied on to hold them at the ends.
    const auto pose = [&item, &flash, &cheer](float share) {
        item.SetScale(Lerp(1.25F, 1.F, Eased(Ease::Back, share * 2.5F)));
        flash.SetScale(Lerp(0.6F, 1.2F, Eased(Ease::Out, share)));
        flash.SetRotation(-50 * share);
        flash.opacity = 1 - Eased(Ease::Linear, share * 1.4F);
        cheer.SetLocalPosition({0, 70 * Eased(Ease::Out, share)});
        cheer.opacity = 1 - Eased(Ease::Linear, share * 4 - 3);
    };
    // The end pose has the item at scale 1 and the flash and cheer fully transparent. Without it
    // both would be visible before the first level-up.
    pose(1);
    // Both clips keep copies of the pose function, since the local one ends with this call. Rest
    // applies the end pose, which also clears a leap that was cut short.
    return stand.Add<Animator>()
        .AddClip({.name = "ShowUp", .length = 0.9F, .pose = pose})
        .AddClip({.name = "Rest", .pose = [pose](float) { pose(1); }});
}

Button& BuildDowngradeButton(Object& card) {
    Button& button = IconButton(card, "Downgrade", TopRight(-112, 242, 100, 100), "icons/arrow", Tone::Red);
    // Turns the shared arrow, which points from left to right in the confirmation. The icon is
    // looked up as the face's first child, so it has to stay first.
    Face(button).Child(0).SetRotation(-90);
    Text(button.Owner(), "Caption", Bottom(0, 16, 170, 36), theme::Pale(28), "Downgrade");
    return button;
}

Object& BuildMaxLevelNotice(Object& panel) {
    // As high as the price row and built after it, so it covers the middle of that row if both are
    // active.
    Object& notice = Picture(panel, Top(0, kCostRow, 640, 76), "ui/well").Owner();
    Text(notice, "MaxLevel", Fill(70, 0, 70, 0), theme::Pale(40).In(theme::Gold), "Max level reached");
    Picture(notice, Left(44, -2, 60, 60), "icons/star");
    Picture(notice, Right(-44, -2, 60, 60), "icons/star");
    return notice;
}

/// Greys the button over, which still takes presses.
Object& BuildUpgradeMarker(const Button& upgrade) {
    // A child of the button, so it fills the button's area and moves with it when the row is laid
    // out again.
    Object& marker = Picture(upgrade.Owner(), Fill(), "ui/button-grey").Owner();
    Picture(marker, Left(60, -6, 64, 64), "icons/lock");
    Text(marker, "Unavailable", Fill(88, 0, 24, 12), theme::White(48), "Upgrade");
    return marker;
}

} // namespace

ItemDetailObject& BuildItemPopup(const Layers& layers, ItemGrid& inventoryGrid) {
    const Popup popup = Dialog(layers.popups, "Item", kPopupSize, "Equipment");
    Object& panel = popup.panel;
    // The summary is placed by its middle, so adding half its height puts its top edge at 96,
    // whatever its size.
    ItemSummary& summary = BuildItemSummary(panel, 96 + kItemSummarySize.y / 2);

    Object& cost = panel.AddChild("Price", Top(0, kCostRow, 820, 76));
    Label& gold = Counter(cost, "Cost", Centre(-186, 0, 320, 76), ResourceIcon(TypeResource::Gold), 42);
    Object& recipes = Picture(cost, Centre(202, 0, 320, 76), "ui/well").Owner();

    Object& buttons = panel.AddChild("Buttons", Bottom(0, -132, 820, 128));
    // Two buttons of 360 with 32 between them take 752 of the 820, and the layout centres them.
    buttons.Add<RowLayout>({.spacing = 32, .align = Align::Centre});
    Button& equip = TextButton(buttons, "Equip", Centre(0, 0, 360, 128), "Equip", Tone::Jade, 48);
    Button& upgrade = TextButton(buttons, "Upgrade", Centre(0, 0, 360, 128), "Upgrade", Tone::Gold, 48);

    // Runs its initialisers in the order written. The level-up needs the summary's cell and the
    // marker needs the upgrade button, so both of those are made beforehand. The two refund
    // functions capture nothing and can be called long after this one has returned.
    auto& detail = popup.root.Add<ItemDetailObject>({
        .summary = summary,
        .animator = BuildLevelUp(summary.Cell()),
        .recipeImage = Picture(recipes, Left(20, 0, 92, 92)),
        .costUpgradeText = gold,
        .recipeUpgradeText = Text(recipes, "Recipes", Fill(68, 0, 22, 0), theme::Pale(42).Rich()),
        .nameStateButton = Caption(equip),
        .equipButton = equip,
        .upgradeButton = upgrade,
        .downGradeButton = BuildDowngradeButton(summary.Owner()),
        .stateUpgradeImage = BuildUpgradeMarker(upgrade),
        .notifyMaxLevel = BuildMaxLevelNotice(panel),
        .elementUpgrade = cost,
        .inventoryGrid = inventoryGrid,
        .downGradePopupPanel = BuildConfirmation(layers),
        .listRecipe = {ResourceIcon(TypeResource::Shoes), ResourceIcon(TypeResource::Necklace),
                       ResourceIcon(TypeResource::Glove), ResourceIcon(TypeResource::Armor),
                       ResourceIcon(TypeResource::Belt), ResourceIcon(TypeResource::Shoes)},
        .backgroundRefundElementSprite = kResourceTileBackground,
        .iconGoldSprite = ResourceIcon(TypeResource::Gold),
        .refundCell = [](Object& parent) -> ItemObject& { return BuildItemDisplay(parent, "Refunded", {}); },
        .refundTile = [](Object& parent) -> ResourceElementMyBag& { return BuildResourceTile(parent, "Tile#"); },
    });
    // The component closes the popup itself, as in the confirmation above.
    CloseButton(panel).onClick.Add(kWholeScene, [&detail] { detail.ClosePopup(); });
    return detail;
}

} // namespace scene
