/*
 * Builds the summary card of one item and the scrolling grid of many. The grid's empty places are
 * drawn by a single graphic instead of an object each: it reads the scroll offset as it draws and
 * uses the same cell size and pitch as the layout, so sockets and cells stay lined up. A change to
 * the padding, the pitch or the column count has to reach both.
 */
#include "scene/widgets/ItemViews.h"

#include "engine/World.h"
#include "engine/drawing/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "scene/widgets/ItemCell.h"
#include "scene/widgets/UnlockList.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

using namespace kit;

constexpr int kColumns = 5;
constexpr float kCell = ItemGridHeight(1);
// One item more than a row holds needs a second row, so the height for six less the height for one
// is the step between rows.
constexpr Vec2 kPitch{194, ItemGridHeight(kColumns + 1) - kCell};
/// Room for the badges that stick out of the first and last rows.
constexpr float kTrayPadding = 26;

/// Draws a socket under every place of the grid that is in view, whether or not a cell lies on it.
class Sockets : public Graphic {
public:
    explicit Sockets(const ScrollView& scroll) : _scroll(scroll) {}

    void Draw(const Brush& brush) const override {
        const Rect box = brush.Box();
        // The pattern repeats with every row, so the remainder of the offset is enough: scrolled
        // by 2.5 rows, the sockets move up by half a row.
        const float firstCentre = kTrayPadding + kCell / 2 - std::fmod(_scroll.Offset(), kPitch.y);
        const SpriteInfo* socket = Find("inventory/socket");
        // Goes one row past the height, to fill the space that opens at the bottom as the rows
        // move up: a height of three pitches draws four rows.
        for (int row = 0; static_cast<float>(row - 1) * kPitch.y < brush.size.y; ++row) {
            // Runs from -2 to 2, as -5 / 2 rounds towards zero, with column 0 in the centre. An
            // even column count would not fit this.
            for (int column = -kColumns / 2; column <= kColumns / 2; ++column) {
                const Vec2 centre = Vec2(column, row) * kPitch + Vec2(0, firstCentre - box.Size().y / 2);
                brush.Quad(socket, Rect::Around(centre, Vec2(kCell - 12)), Color());
            }
        }
    }

private:
    const ScrollView& _scroll;
};

Label& SummaryLine(Object& card, std::string name, float y, const TextStyle& style) {
    return Text(card, std::move(name), TopLeft(530, y, 500, 56), style);
}

} // namespace

ItemSummary& BuildItemSummary(Object& parent, float y) {
    Image& frame = Picture(parent, Top(0, y, kItemSummarySize.x, kItemSummarySize.y), "inventory/card-1");
    Object& card = frame.Owner();
    // A point without size, there to carry the scale: the cell of 168 shows at about 195.
    Object& stand = card.AddChild("Stand", TopLeft(146, 226, 0, 0));
    stand.SetScale(1.16F);
    // A screen of its own keeps the cell's "Level" apart from the card's.
    ItemObject& cell = BuildItemDisplay(stand, "SummaryCell", Centre(0, 0, kItemCellSize, kItemCellSize));
    cell.Owner().isScreen = true;
    // The unlock list hangs below the card. Its place counts to its centre, so adding half its
    // height leaves a gap of 28 under the card's edge.
    return card.Add<ItemSummary>({
        .popupImage = frame,
        .listpopUp = {"inventory/card-1", "inventory/card-2", "inventory/card-3", "inventory/card-4",
                      "inventory/card-5", "inventory/card-6"},
        .itemObject = cell,
        .nameItemText = Text(card, "Name", Top(0, 60, 680, 72), theme::Pale(50).Rich()),
        .nameItemTypeText = SummaryLine(card, "Kind", 160, theme::Pale(36).In(theme::Parchment).Left()),
        .currentLevelText = SummaryLine(card, "Level", 220, theme::Pale(42).Left()),
        .bonusPropertyText = SummaryLine(card, "Bonus", 286, theme::Pale(50).Left().Rich()),
        .itemUnlockSkillVisual =
            BuildUnlockList(card, Bottom(0, -28 - kUnlockListHeight / 2, kItemSummarySize.x - 56, kUnlockListHeight)),
    });
}

ItemGrid& BuildItemGrid(Object& parent, const Anchors& place) {
    Object& tray = Picture(parent, place, "inventory/tray").Owner();
    Object& window = tray.AddChild("Window", Fill(0, 8, 0, 4));
    window.clipsChildren = true;
    // Created before the scroll view to lie under the cells; its graphic follows later, since it
    // needs the scroll view.
    Object& sockets = window.AddChild("Sockets", Fill());
    ScrollView& scroll = Scroll(window, Fill(0, kTrayPadding, 0, kTrayPadding));
    // The window clips instead, so that badges and scrolled cells still show in the padding.
    scroll.Owner().clipsChildren = false;
    sockets.Add<Sockets>(scroll);
    // The layout takes the gap between cells, hence the pitch less the cell.
    scroll.Content().Add<GridLayout>({.columns = kColumns, .cell = Vec2(kCell), .spacing = kPitch - kCell});
    return tray.Add<ItemGrid>({
        .scrollRect = scroll,
        .cell = [](Object& content) -> ItemObject& { return BuildItemCell(content, "Item#", {}); },
    });
}

} // namespace scene
