/*
 * Lays out the merge screen and connects its widgets to the components that run it. The parts are
 * built from the inside out, because a component takes references to finished ones: the result
 * card goes into the altar's display, that into the recipe's MergeProgress, that into the scroll
 * view over the item grid, and that into the popup manager. What may merge is not decided here.
 * Later siblings are drawn over earlier ones, so the order of calls also sets the layering.
 */
#include "scene/equipment/MergeScreen.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/equipment/ItemDetailMergeScreen.h"
#include "game/equipment/MergeItemPopupManager.h"
#include "game/equipment/MergeItemScrollView.h"
#include "game/equipment/MergeProgress.h"
#include "scene/widgets/ItemCell.h"
#include "scene/widgets/ItemViews.h"

#include <cmath>
#include <numbers>

namespace scene {
namespace {

using namespace kit;

constexpr Color kImproved = Color::Hex(0x82FF43);
constexpr Color kNight = Color::Hex(0x1C1438);
constexpr Color kRune = Color::Hex(0x7FE3C4);
constexpr Anchors kMergeButtonPlace = Centre(330, 32, 290, 124);

/// The recipe's cells from the left: the main item, then its copies.
Anchors RecipePlace(int position) {
    // Three places: 0 for the main item, 1 and 2 for copies. The wider first gap leaves room for
    // the plus sign in BuildSlots, whose -265 is midway between -390 and -140.
    constexpr std::array kCentres{-390.F, -140.F, 46.F};
    return Centre(At(kCentres, position), 32, kItemCellSize, kItemCellSize);
}

/// A screen of its own keeps the cell's labels apart from those of the other cells.
ItemObject& RecipeCell(Object& parent, std::string name, int position) {
    ItemObject& cell = BuildItemDisplay(parent, std::move(name), RecipePlace(position));
    cell.Owner().isScreen = true;
    return cell;
}

// References into one plate of the altar. The scene owns the widgets, so this can be returned by
// value and dropped once they are handed on.
struct Comparison {
    Object& holder;
    Label& title;
    Label& before;
    Label& after;
};

Comparison BuildComparison(Object& altar, const std::string& name, float x, std::string title) {
    Object& plate = Picture(altar, Centre(x, -116, 244, 272), "ui/round", theme::Gold).Owner();
    // Inset by 4, so the gold plate behind shows as a thin rim.
    Picture(plate, Fill(4), "ui/round", kNight);
    SpringUp(plate);
    // The upward arrow turned to point down, at 156 midway between the old value at 100 and the
    // new one at 212.
    Picture(plate, Top(0, 156, 50, 50), "icons/arrow-up").Owner().SetRotation(180);
    return {
        .holder = plate,
        .title = Text(plate, name, Top(0, 44, 196, 44), theme::Pale(32).In(theme::Gold), std::move(title)),
        .before = Text(plate, name + "Before", Top(0, 100, 196, 52), theme::Pale(42)),
        .after = Text(plate, name + "After", Top(0, 212, 196, 60), theme::Pale(50).In(kImproved)),
    };
}

ItemObject& BuildPreview(Object& altar) {
    Object& stand = altar.AddChild("Stand", Centre(0, 0, 0, 0));
    // The scale sits on the stand, so the cell's own scale stays free for whatever else sets it.
    stand.SetScale(1.3F);
    ItemObject& cell = BuildItemCell(stand, "Preview", Centre(0, 0, kItemCellSize, kItemCellSize));
    Picture(cell.Owner(), Right(2, 6, 46, 46), "icons/info");
    return cell;
}

ItemDetailMergeScreen& BuildResultCard(const Layers& layers) {
    const Popup popup = Dialog(layers.upperPopups, "MergeResult", kItemSummarySize + Vec2(96, 166), "Merge Result");
    // The summary is placed by its centre, so half its height is added to the 104 kept for the
    // title. Of the 166 extra height, 62 is left below it.
    auto& card = popup.root.Add<ItemDetailMergeScreen>(BuildItemSummary(popup.panel, 104 + kItemSummarySize.y / 2));
    CloseButton(popup.panel).onClick.Add(kWholeScene, [&card] { card.OnClosePopup(); });
    return card;
}

Object& BuildAltar(Object& root) {
    Object& altar = Picture(root, Top(0, 412, 1044, 566), "rooms/forge").Owner();
    Object& glow = Picture(altar, Centre(0, 0, 440, 440), "ui/glow", kRune).Owner();
    // The sine makes one full turn per loop, so the opacity starts and ends at 0.5, between peaks
    // of 0.75 and 0.25, and the loop has no visible jump.
    Loop(glow, 2.6F,
         [&glow](float share) { glow.opacity = 0.5F + 0.25F * std::sin(share * 2 * std::numbers::pi_v<float>); });
    Picture(altar, Centre(0, 0, 120, 120), "icons/plus").Owner().opacity = 0.5F;
    return altar;
}

MergeProgressUILeft& BuildResult(Object& altar, Object& recipe, ItemDetailMergeScreen& card) {
    const Comparison level = BuildComparison(altar, "MaxLevel", -370, "Max Level");
    // The title is empty because the label goes on as nameAbility, to be filled in with the
    // ability's name.
    const Comparison bonus = BuildComparison(altar, "Bonus", 370, "");
    Object& namePlate = Picture(altar, Centre(0, 204, 520, 72), "ui/round", kNight).Owner();
    namePlate.name = "Name";
    return altar.Add<MergeProgressUILeft>({
        .resourceItem = RecipeCell(recipe, "MergeMain", 0),
        .afterMergeItem = BuildPreview(altar),
        .maxLevelOriText = level.before,
        .maxLevelAfterText = level.after,
        .abilityOriText = bonus.before,
        .abilityAfterText = bonus.after,
        .nameAbility = bonus.title,
        .nameItemMerge = namePlate.Add<Label>(theme::Pale(42)),
        .instructionText = Text(recipe, "Instruction", Fill(110, 30, 110, 30), theme::Light(44).Wrapped(),
                                "Choose an item, then its copies, to merge them into the next rank."),
        .maxLevelHolder = level.holder,
        .abilityHolder = bonus.holder,
        .itemDetailMergeScreen = card,
    });
}

// Builds one row of copies. BuildPanel calls it for one copy and for two, and both rows lie over
// the same board, so they are meant to be shown in turn. RecipePlace has no place for a third
// copy.
MergeResourceItem& BuildSlots(Object& recipe, int count) {
    Object& row = recipe.AddChild("Copies", Fill());
    Picture(row, Centre(-265, 32, 64, 64), "icons/plus");
    // Holds the merge button's place until the slots are full.
    Object& waiting = Picture(row, kMergeButtonPlace, "ui/button-grey").Owner();
    waiting.SetScale(0.88F);
    Picture(waiting, Centre(0, -6, 72, 72), "icons/lock");
    std::vector<ItemObject*> slots;
    slots.reserve(count);
    for (int slot = 0; slot < count; ++slot) {
        // Place 0 belongs to the main item, so copies start one further on: with a count of 2 they
        // land at -140 and 46.
        slots.push_back(&RecipeCell(row, "MergeCopy" + std::to_string(slot), slot + 1));
    }
    return row.Add<MergeResourceItem>(std::move(slots));
}

MergeProgress& BuildPanel(Object& root, ItemDetailMergeScreen& card) {
    Object& altar = BuildAltar(root);
    Object& recipe = Picture(root, Top(0, 856, 1044, 300), "ui/board").Owner();
    return recipe.Add<MergeProgress>({
        .mergeProgressUILeft = BuildResult(altar, recipe, card),
        .mergeProgressUIRight = recipe.Add<MergeProgressUIRight>({BuildSlots(recipe, 1), BuildSlots(recipe, 2)}),
        .desText = Text(recipe, "Needed", Top(0, 54, 960, 52), theme::Light(36)),
        .mergeButton = TextButton(recipe, "Merge", kMergeButtonPlace, "Merge", Tone::Jade, 50),
    });
}

/// Greys the button under its caption, and hangs a padlock on its corner.
Object& BuildLock(Button& button) {
    Object& lock = Picture(button.Owner(), Fill(), "ui/button-grey").Owner();
    Picture(lock, TopRight(-10, 10, 56, 56), "icons/lock");
    // Setting the parent again puts the caption after the grey picture among the button's
    // children. Without this the picture would hide it.
    Face(button).SetParent(button.Owner());
    return lock;
}

} // namespace

void BuildMergeScreen(const Layers& layers) {
    Object& root = Screen(layers.popups, "Merge");
    root.SetActive(false);
    root.blocksPointer = true;
    Solid(root, Fill(), kNight).Owner().isOpaque = true;
    Picture(root, Top(0, 300, 1700, 1700), "ui/glow", Color::Hex(0x8455C0, 0.8F));

    // The card is built on upperPopups, while this screen is on popups, so a result can open above
    // the screen.
    MergeProgress& panel = BuildPanel(root, BuildResultCard(layers));
    Ribbon(root, Top(0, 84, 560, 116), "Merge");
    Button& close = CloseButton(root.AddChild("Corner", Fill(0, 44, 44, 0)));
    // Follows the button's own state: the scroll view below holds this button too, and whenever
    // its look changes the opacity is taken from IsUsable.
    close.onLookChanged.Add(kWholeScene, [&close] { close.Owner().opacity = close.IsUsable() ? 1 : 0.35F; });

    Object& shelf = Picture(root, Fill(0, 1018, 0, -140), "ui/panel").Owner();
    Text(shelf, "Heading", TopLeft(228, 90, 260, 60), theme::Dark(46).Left(), "Equipment");
    Picture(shelf, Top(6, 90, 300, 24), "ui/divider");
    Button& mergeAll = TextButton(shelf, "MergeAll", TopRight(-200, 90, 290, 96), "Merge All", Tone::Gold);
    // The lock is built before the red dot, so the dot stays visible over the grey.
    auto& grid = shelf.Add<MergeItemScrollView>({
        .mergeProgress = panel,
        .grid = BuildItemGrid(shelf, Fill(40, 152, 40, 146)),
        .mergeAllButton = mergeAll,
        .closeButton = close,
        .lockObject = BuildLock(mergeAll),
        .notifyObject = RedDot(mergeAll.Owner()),
    });

    auto& popup = root.Add<MergeItemPopupManager>(grid);
    // Closing goes through the manager instead of hiding the root here, so the manager can do its
    // own work on the way out.
    close.onClick.Add(kWholeScene, [&popup] { popup.OnBackClickEvent(); });
}

} // namespace scene
