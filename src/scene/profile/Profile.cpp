/*
 * Names the pictures for currencies and items. ItemSprites fills the item factory's lists from a
 * table of kinds and from numbered sprite names, while ResourceIcon looks up a single currency.
 */
#include "scene/profile/Profile.h"

#include "game/profile/Ranks.h"

#include <array>

namespace scene {
namespace {

struct KindArt {
    TypeItem kind;
    const char* name;
    int iconCount;
};

// The order of the rows matters: listTypeIconItem gets its icons in this order, with no kind
// stored beside them. The count must match the numbered pictures that exist for the kind.
constexpr std::array<KindArt, 6> kKinds = {{
    {TypeItem::Weapon, "weapon", 6},
    {TypeItem::Necklace, "necklace", 4},
    {TypeItem::Glove, "glove", 4},
    {TypeItem::Armor, "armor", 4},
    {TypeItem::Belt, "belt", 4},
    {TypeItem::Boots, "boots", 4},
}};

// Numbers start at 1 while the list starts at 0, so for "belt" and 4 the entry 0 is "items/belt-1"
// and the last is "items/belt-4".
std::vector<Sprite> Numbered(std::string_view name, int count) {
    std::vector<Sprite> sprites;
    for (int number = 1; number <= count; ++number) {
        sprites.emplace_back(fmt::format("items/{}-{}", name, number));
    }
    return sprites;
}

} // namespace

Sprite ResourceIcon(TypeResource type) {
    // Looked up by the value of the type, so the entries must stand in the order of TypeResource.
    constexpr std::array kIcons = {"icons/coin",         "icons/gem",          "items/recipe-necklace",
                                   "items/recipe-glove", "items/recipe-armor", "items/recipe-belt",
                                   "items/recipe-shoes"};
    return At(kIcons, type, "the currencies");
}

ItemFactory::Links ItemSprites() {
    ItemFactory::Links sprites;
    sprites.listBackgroundRank = Numbered("frame", kRankGroupCount);
    sprites.listTypeBackgroundRank = Numbered("badge", kRankGroupCount);
    for (const KindArt& art : kKinds) {
        sprites.dictionaryIconItem[art.kind] = Numbered(art.name, art.iconCount);
        sprites.listTypeIconItem.emplace_back(fmt::format("items/kind-{}", art.name));
    }
    return sprites;
}

} // namespace scene
