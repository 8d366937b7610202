/*
 * Builds the bag's dialog, whose tiles are made on demand and whose note line tells about the
 * chosen one. MyBagManager gets BuildTile as a function, so the tiles it makes have buttons that
 * report to the one NoteLine. The round button first has the manager open the bag, then calls
 * Reset, which picks the first tile or shows the empty sign.
 */
#include "scene/economy/BagPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "game/economy/MyBagManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ButtonScaler.h"
#include "scene/home/SideButtons.h"
#include "scene/profile/Profile.h"
#include "scene/widgets/ResourceTile.h"

namespace scene {
namespace {

using namespace kit;

// Has to be odd: the sockets are centred by whole-number division, and 5 / 2 = 2 gives columns -2
// to 2, whereas 4 would give -2 to 1.
constexpr int kColumns = 5;
// Spaces the sockets and the grid's tiles alike, so that tiles land on sockets.
constexpr float kGap = 30;

/// A tile has no room for its note, so this line under the grid shows that of the chosen one.
class NoteLine : public Component {
public:
    NoteLine(Label& label, Object& emptySign) : _label(label), _emptySign(emptySign) {}

    // Needs children named Mark and Note in the tile. The old mark goes out before the new one
    // lights, so choosing the same tile twice leaves it marked.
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
        _emptySign.SetActive(grid.ChildCount() == 0);
        if (grid.ChildCount() > 0) {
            Choose(grid.Child(0));
        } else {
            _label.SetText("Defeat enemies to earn gold");
        }
    }

private:
    Label& _label;
    Object& _emptySign;
    // Empty until the first choice, hence the test in Choose.
    Ref<Object> _chosen;
};

ResourceElementMyBag& BuildTile(Object& grid, NoteLine& noteLine) {
    ResourceElementMyBag& element = BuildResourceTile(grid, "Tile#");
    Object& tile = element.Owner();
    // Negative insets let the halo stick out by 20 pixels, or 14 at the top.
    Object& mark = Picture(tile, Fill(-20, -14, -20, -20), "shelves/halo").Owner();
    mark.name = "Mark";
    mark.SetActive(false);
    tile.Add<ButtonScaler>();
    // Tiles come and go with the bag's contents, each with its button; the note line stays as long as the scene.
    tile.Add<Button>().onClick.Add(kWholeScene, [&noteLine, &tile] {
        PlayClick();
        noteLine.Choose(tile);
    });
    return element;
}

Object& BuildEmptySign(Object& well) {
    // The well's own picture again, laid over the sockets to hide them.
    Object& sign = Picture(well, Fill(), "ui/well-box").Owner();
    Picture(sign, Top(0, 160, 340, 340), "ui/glow", Color::Hex(0xFFCB3D, 0.35F));
    Picture(sign, Top(0, 160, 190, 190), "icons/bag");
    Text(sign, "Empty", Top(0, 316, 700, 60), theme::Pale(44), "Your bag is empty");
    return sign;
}

std::vector<Sprite> CurrencyIcons() {
    std::vector<Sprite> icons;
    // The index in the list is the type's number, so the loop needs numbers without gaps from 0 to
    // Shoes.
    for (int type = 0; type <= static_cast<int>(TypeResource::Shoes); ++type) {
        icons.push_back(ResourceIcon(static_cast<TypeResource>(type)));
    }
    return icons;
}

} // namespace

void BuildBagPopup(const Layers& layers) {
    const Popup popup = Dialog(layers.popups, "Bag", {1030, 690}, "Bag");
    Object& well = Picture(popup.panel, Top(0, 306, 934, 400), "ui/well-box").Owner();
    for (int socket = 0; socket < 2 * kColumns; ++socket) {
        // Socket 8 is in row 1, column 3: one step right of the middle and one step down. The
        // sockets hang on the well, not in the scrolled content, so they stay put.
        const int row = socket / kColumns;
        const Vec2 place = Vec2(socket % kColumns - kColumns / 2, row) * (kResourceTileSize + kGap);
        Picture(well, Top(place.x, 111 + place.y, 140, 140), "shelves/socket");
    }
    ScrollView& scroll = Scroll(well, Fill(10, 16, 10, 10));
    Object& grid = scroll.Content();
    grid.Add<GridLayout>({.columns = kColumns,
                          .cell = Vec2(kResourceTileSize),
                          .spacing = Vec2(kGap),
                          .padding = 20,
                          .fitsHeight = true});

    Object& strip = Picture(popup.panel, Bottom(0, -116, 934, 84), "ui/inset").Owner();
    Picture(strip, Left(50, 0, 56, 56), "icons/info");
    auto& noteLine =
        strip.Add<NoteLine>(Text(strip, "Note", Fill(90, 0, 90, 0), theme::Dark(36)), BuildEmptySign(well));

    auto& bag = layers.managers.Add<MyBagManager>({
        .tile = [&noteLine](Object& parent) -> ResourceElementMyBag& { return BuildTile(parent, noteLine); },
        .myBagScrollRect = scroll,
        .popupMyBag = popup.root,
        .listBackgroundSprite = {kResourceTileBackground, kGemTileBackground},
        .listIconSprite = CurrencyIcons(),
    });
    CloseButton(popup.panel).onClick.Add(kWholeScene, [&bag] { bag.OnCloseBag(); });
    // Opening comes first because it fills the grid; Reset before it would judge the former
    // contents.
    RoundButton(layers.home, "Bag", side::kBag, "icons/bag", "Bag").onClick.Add(kWholeScene, [&bag, &noteLine, &grid] {
        bag.OnOpenMyBag();
        noteLine.Reset(grid);
    });
}

} // namespace scene
