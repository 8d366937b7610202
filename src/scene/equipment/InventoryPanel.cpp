/*
 * Builds the inventory on the lower half of the character screen: a sheet with two tabs, and a
 * page with the sort and merge buttons over the item grid. BuildInventoryPanel first makes the
 * grid, then the item popup that needs it, and then an ItemInitializer that takes both. A
 * ListItemPanelController on the sheet receives the looks of the tabs and handles the clicks on
 * the items tab and the sort button.
 */
#include "scene/equipment/InventoryPanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/equipment/ItemInitializer.h"
#include "game/equipment/ListItemPanelController.h"
#include "scene/equipment/ItemPopup.h"
#include "scene/profile/Profile.h"
#include "scene/widgets/ItemViews.h"

namespace scene {
namespace {

using namespace kit;

// The tabs are placed from this too. They span 908 to 1012, so they stay clear of the stat plates
// above and overlap the sheet by 28.
constexpr float kSheetTop = 984;

// Keeps the button, to which a click handler is added, beside the image and caption that the
// controller restyles.
struct Tab {
    Button& button;
    VisualIemPopupButton look;
};

// The name serves as both the object's name and the caption. Style and text height are parameters
// because the open tab differs from the closed one.
Tab BuildTab(Object& content, const std::string& name, float x, const TextStyle& style, float textTop) {
    Button& button = Control(content, name, TopLeft(x, kSheetTop - 24, 296, 104));
    Image& image = Picture(button.Owner(), Fill());
    return {button, {image, Text(button.Owner(), "Caption", Top(0, textTop, 220, 56), style, name)}};
}

Button& BuildSortButton(Object& page) {
    Button& button = BlankButton(page, "Sort", TopLeft(196, 82, 284, 92));
    Picture(Face(button), Left(44, 0, 54, 54), "icons/sort");
    Text(Face(button), "Caption", Fill(70, 0, 16, 0), theme::White(38), "By Rank");
    return button;
}

} // namespace

void BuildInventoryPanel(const Layers& layers, const CharacterScreen& character) {
    Object& sheet = Picture(character.content, Fill(6, kSheetTop, 6, 100), "inventory/sheet").Owner();
    // The open tab's slate is pale on parchment, so a darker edge gives it weight.
    theme::Type bold = theme::Dark(50);
    bold.outline = 1.8F;
    bold.outlineColor = Color::Hex(0x24363C);
    // Items gets the bold style and Power the lighter one, so the captions start out as if Items
    // were the open tab. The tabs are children of the content, added after the sheet, and so lie
    // over its edge.
    const Tab items = BuildTab(character.content, "Items", 222, bold, 62);
    const Tab power = BuildTab(character.content, "Power", 514, theme::Dark(40), 45);

    Object& page = sheet.AddChild("Page", Fill());
    // The page starts hidden, and the controller is given it as its popup to show.
    page.SetActive(false);
    Button& sort = BuildSortButton(page);
    Picture(page, Top(0, 80, 360, 30), "ui/divider");
    Button& merge = TextButton(page, "Merge", TopRight(-196, 82, 284, 92), "Merge", Tone::Gold, 38);
    // Begins at 138, 10 below the buttons, which end at 128.
    ItemGrid& grid = BuildItemGrid(page, Fill(32, 138, 32, 54));

    ItemDetailObject& detail = BuildItemPopup(layers, grid);
    // Pressing a worn item opens the same popup that the inventory uses, filled from the pressed
    // slot.
    character.slots.onSlotPressed.Add(kWholeScene,
                                      [&detail](const ItemObject& slot) { detail.SetUpOnOpenPopup(slot); });
    layers.managers.Add<ItemInitializer>({
        .sprites = ItemSprites(),
        .grid = grid,
        .itemDetailObject = detail,
        .notifyImageObject = RedDot(merge.Owner()),
    });

    auto& controller = sheet.Add<ListItemPanelController>({
        .listItemButton = items.look,
        .powerButton = power.look,
        .listItemPopup = page,
        .listSpriteButton = {"inventory/tab-front", "inventory/tab-back"},
        .nameSortButton = Caption(sort),
    });
    items.button.onClick.Add(kWholeScene, [&controller] { controller.OnClickListItemButton(); });
    // This handler and the one for merging need no controller object, so the functions are passed
    // as they are.
    power.button.onClick.Add(kWholeScene, ListItemPanelController::OnClickPowerPopupButton);
    sort.onClick.Add(kWholeScene, [&controller] { controller.OnClickSortButton(); });
    merge.onClick.Add(kWholeScene, ListItemPanelController::OnOpenMergePopup);
}

} // namespace scene
