#include "scene/widgets/ResourceTile.h"

namespace scene {

using namespace kit;

ResourceElementMyBag& BuildResourceTile(Object& parent, std::string name, const Anchors& place) {
    Object& tile = parent.AddChild(std::move(name), place);
    const Vec2 size = tile.Size();
    Label& note = Text(tile, "Note", Fill(), theme::Dark(34));
    note.Owner().SetActive(false);
    return tile.Add<ResourceElementMyBag>({
        .backgroundImage = Picture(tile, Fill(), kResourceTileBackground),
        .iconImage = Picture(tile, Centre(0, -14, size.y * 0.64F, size.y * 0.64F)),
        .quantityText = Text(tile, "Amount", Bottom(0, -30, size.x - 6, 40), theme::White(32)),
        .messgageText = note,
    });
}

} // namespace scene
