/*
 * Puts a currency's pictures, amount and note into a tile; amount and note are set by separate
 * calls.
 */
#include "game/widgets/ResourceElementMyBag.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"

namespace game {

// The views point at string literals, so a caller may keep them.
std::string_view ResourceNote(TypeResource type) {
    switch (type) {
    case TypeResource::Gold:
        return "Gold is use for upgrade ability";
    case TypeResource::Ruby:
        return "Gem is use for buy item";
    // Every type but gold and ruby gets the recipe note, including one added to the enum later.
    default:
        return "Recipe is use for upgrade item";
    }
}

void ResourceElementMyBag::SetUI(const Sprite& spriteBackground, const Sprite& spriteIcon, float quantity) {
    _links.backgroundImage.SetSprite(spriteBackground);
    _links.iconImage.SetSprite(spriteIcon);
    _links.quantityText.SetText("x " + text::General(quantity));
}

void ResourceElementMyBag::SetMessageText(std::string_view message) {
    _links.messgageText.SetText(message);
}

} // namespace game
