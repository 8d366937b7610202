/*
 * Builds a resource tile with a background, an icon, an amount on its own bar and a hidden note.
 */
#include "scene/widgets/ResourceTile.h"

#include "engine/widgets/Label.h"

namespace scene {

using namespace kit;

ResourceElementMyBag& BuildResourceTile(Object& parent, std::string name, const Anchors& place) {
    Object& tile = parent.AddChild(std::move(name), place);
    // The parts scale with the tile, so its place must give it a size: at 150 the icon is 96 and
    // the bar 170 wide.
    const Vec2 size = tile.Size();
    Label& note = Text(tile, "Note", Fill(), theme::Dark(34));
    note.Owner().SetActive(false);
    return tile.Add<ResourceElementMyBag>({
        .backgroundImage = Picture(tile, Fill(), kResourceTileBackground),
        .iconImage = Picture(tile, Centre(0, -14, size.y * 0.64F, size.y * 0.64F)),
        .quantityText = Text(Picture(tile, Bottom(0, -18, size.x + 20, 42), "ui/bar-track").Owner(), "Amount",
                             Fill(8, 0, 8, 0), theme::White(30)),
        .messgageText = note,
    });
}

} // namespace scene
