#include "scene/economy/BagPopup.h"

#include "game/economy/MyBagManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ButtonScaler.h"
#include "scene/home/SideButtons.h"
#include "scene/profile/Profile.h"
#include "scene/widgets/ResourceTile.h"

namespace scene {
namespace {

using namespace kit;

/// A tile has no room for its note, so this line under the grid shows that of the chosen one.
class NoteLine : public Component {
public:
    explicit NoteLine(Label& label) : _label(label) {}

    void Choose(Object& tile) {
        if (_chosen) {
            _chosen->Find("Mark").SetActive(false);
        }
        _chosen = tile;
        tile.Find("Mark").SetActive(true);
        _label.SetText(tile.Find("Note").Require<Label>().Text());
    }

    /// Chooses the first tile of a grid that was just filled.
    void Reset(const Object& grid) {
        if (grid.ChildCount() > 0) {
            Choose(grid.Child(0));
        } else {
            _label.SetText("Your bag is empty");
        }
    }

private:
    Label& _label;
    Ref<Object> _chosen;
};

ResourceElementMyBag& BuildTile(Object& grid, NoteLine& noteLine) {
    ResourceElementMyBag& element = BuildResourceTile(grid, "Tile#");
    Object& tile = element.Owner();
    Object& mark = Picture(tile, Fill(-12), "shelves/halo").Owner();
    mark.name = "Mark";
    mark.SetActive(false);
    tile.Add<ButtonScaler>();
    tile.Add<Button>().onClick.Add([&noteLine, &tile] {
        PlayClick();
        noteLine.Choose(tile);
    });
    return element;
}

std::vector<Sprite> CurrencyIcons() {
    std::vector<Sprite> icons;
    for (int type = 0; type <= static_cast<int>(TypeResource::Shoes); ++type) {
        icons.push_back(ResourceIcon(static_cast<TypeResource>(type)));
    }
    return icons;
}

} // namespace

void BuildBagPopup(const Layers& layers) {
    const Popup popup = Dialog(layers.popups, "Bag", {1030, 690}, "Bag");
    Object& well = Picture(popup.panel, Top(0, 306, 934, 400), "ui/well-box").Owner();
    ScrollView& scroll = Scroll(well, Fill(10, 16, 10, 10));
    Object& grid = scroll.Content();
    grid.Add<GridLayout>(
        {.columns = 5, .cell = Vec2(kResourceTileSize), .spacing = Vec2(30), .padding = 20, .fitsHeight = true});

    Object& strip = Picture(popup.panel, Bottom(0, -116, 934, 84), "ui/inset").Owner();
    Picture(strip, Left(50, 0, 56, 56), "icons/info");
    auto& noteLine = strip.Add<NoteLine>(Text(strip, "Note", Fill(90, 0, 90, 0), theme::Dark(36)));

    auto& bag = layers.managers.Add<MyBagManager>({
        .tile = [&noteLine](Object& parent) -> ResourceElementMyBag& { return BuildTile(parent, noteLine); },
        .myBagScrollRect = scroll,
        .popupMyBag = popup.root,
        .listBackgroundSprite = {kResourceTileBackground, kGemTileBackground},
        .listIconSprite = CurrencyIcons(),
    });
    CloseButton(popup.panel).onClick.Add([&bag] { bag.OnCloseBag(); });
    RoundButton(layers.home, "Bag", side::kBag, "icons/bag", "Bag").onClick.Add([&bag, &noteLine, &grid] {
        bag.OnOpenMyBag();
        noteLine.Reset(grid);
    });
}

} // namespace scene
