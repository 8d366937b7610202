/*
 * Builds framed item cells and reward tiles out of pictures and labels, and hands those parts to
 * the game component that fills them in. Cells go through one routine, whether or not they have a
 * button; reward tiles start from a shared frame that springs in. Later children are drawn over
 * earlier ones, so the order in which parts are added is also their order of depth.
 */
#include "scene/widgets/ItemCell.h"

#include "engine/animation/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/widgets/RewardDetailShop.h"

namespace scene {
namespace {

using namespace kit;

// Leaves 30 more below than above, for the plate: a cell of 168 gets an icon of 112 x 110.
constexpr Anchors kIconOverPlate = Fill(28, 14, 28, 44);
// Tied to the lower edge and stretched across: in a cell of 168 it is 154 wide and 32 high, from
// 15 to 47 above the edge.
constexpr Anchors kPlate{{0, 0}, {1, 0}, {7, 15}, {-7, 47}};

/// Swells its object into place, and unlike `SpringUp` costs nothing afterwards: tiles come in hundreds.
class Arrival : public Component {
    void OnShow() override {
        // This writes the tile's own scale each time it is shown, so a different size has to be
        // set on a parent instead.
        Start(Tween().Blend(0.3F, Ease::Back, [this](float share) { Owner().SetScale(Lerp(0.2F, 1.F, share)); }));
    }
};

// Grids hold a thousand cells, so a text shares its object with the picture under it.
Label& LetteredPicture(Object& parent, std::string name, const Anchors& place, const Sprite& sprite) {
    Object& object = Picture(parent, place, sprite).Owner();
    object.name = std::move(name);
    // Returns the label; the picture is reached through the label's owner.
    return object.Add<Label>(theme::Pale(theme::kSmallestText));
}

Label& Plate(Object& cell, std::string name) {
    return LetteredPicture(cell, std::move(name), kPlate, "items/level-plate");
}

Object& Overlay(Object& cell, const Anchors& place, const Sprite& sprite, Color color = {}) {
    Object& overlay = Picture(cell, place, sprite, color).Owner();
    // Starts hidden, so the component that receives it has to switch it on.
    overlay.SetActive(false);
    return overlay;
}

/// The item's icon and the badge of its kind, over the frame.
ItemRewardNoLvlObject::Links ItemPictures(Image& frame, const Anchors& iconPlace) {
    // Added before the badge, so that the badge's corner lies over the icon.
    Image& icon = Picture(frame.Owner(), iconPlace);
    Image& badge = Picture(frame.Owner(), TopLeft(21, 21, 48, 48));
    return {.backgroundType = badge,
            .backgroundItem = frame,
            .iconType = Picture(badge.Owner(), Fill(8)),
            .iconItem = icon};
}

// The frame sits on the cell itself and the rest are its children. The button may be an empty
// reference, as it is for a display cell.
ItemObject& FillCell(Object& cell, Ref<Button> button) {
    auto& frame = cell.Add<Image>();
    // Added ahead of the icon, so it tints the frame but not the item.
    Object& greyBackground = Overlay(cell, Fill(6), "ui/round", Color::Hex(0x5A5654, 0.4F));
    const auto pictures = ItemPictures(frame, kIconOverPlate);
    // Added after the icon and the badge, so it dims both, yet leaves the level plate clear.
    Object& greyIcon = Overlay(cell, Fill(6), "ui/round", Color::Hex(0x2A2220, 0.42F));
    Label& level = Plate(cell, "Level");
    Label& grade = LetteredPicture(cell, "Grade", TopRight(-19, 19, 48, 48), {});
    grade.Owner().SetActive(false);
    // Braced initialisers run in written order, so the lock and the tick are built last and lie
    // over everything else.
    return cell.Add<ItemObject>({
        .iconItemImage = pictures.iconItem,
        .typeItemImage = pictures.iconType,
        .rankBackgroundItem = frame,
        .rankTypeBackground = pictures.backgroundType,
        .levelText = level,
        .itemButton = std::move(button),
        .gradeObject = grade.Owner(),
        .gradeText = grade,
        .rankGradeImage = grade.Owner().Require<Image>(),
        .listGradeSprite = {"items/grade-1", "items/grade-2", "items/grade-3"},
        .hideBackgroundImage = greyBackground,
        .hideIconImage = greyIcon,
        .lockImage = Overlay(cell, Centre(0, -12, 76, 76), "icons/lock"),
        .chooseImage = Overlay(cell, Centre(0, -12, 96, 96), "icons/tick"),
    });
}

Image& TileFrame(Object& parent) {
    Object& tile = parent.AddChild("Tile#", Centre(0, 0, RewardDetailShop::kTileSize, RewardDetailShop::kTileSize));
    tile.Add<Arrival>();
    return tile.Add<Image>();
}

template <class Tile>
Tile& IconTile(Object& parent) {
    // The tile's links must have these three members in this order. The icon is built before the
    // plate, which overlaps it by 3 pixels.
    Image& frame = TileFrame(parent);
    Object& tile = frame.Owner();
    return tile.Add<Tile>({
        .subItemFrame = frame,
        .subItemIcon = Picture(tile, kIconOverPlate),
        .subItemText = Plate(tile, "Amount#"),
    });
}

} // namespace

ItemObject& BuildItemCell(Object& parent, std::string name, const Anchors& place) {
    Button& button = Control(parent, std::move(name), place);
    return FillCell(button.Owner(), button);
}

ItemObject& BuildItemDisplay(Object& parent, std::string name, const Anchors& place) {
    return FillCell(parent.AddChild(std::move(name), place), {});
}

ItemRewardObject& BuildItemCard(Object& parent) {
    Image& frame = TileFrame(parent);
    return frame.Owner().Add<ItemRewardObject>({
        .card = ItemPictures(frame, kIconOverPlate),
        .levelText = Plate(frame.Owner(), "Level#"),
    });
}

ItemRewardNoLvlObject& BuildItemCardNoLevel(Object& parent) {
    Image& frame = TileFrame(parent);
    // Without a level plate the icon can fill the middle: 128 x 128 in a square of 168, against
    // 112 x 110 above a plate.
    return frame.Owner().Add<ItemRewardNoLvlObject>(ItemPictures(frame, Fill(20)));
}

// Shares its name with an overload that takes a name and a place and builds a different component.
SubItemReward& BuildResourceTile(Object& parent) {
    return IconTile<SubItemReward>(parent);
}

MeditateObject& BuildAmountTile(Object& parent) {
    return IconTile<MeditateObject>(parent);
}

} // namespace scene
