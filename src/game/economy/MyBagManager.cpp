/*
 * Fills the bag popup from the player's current amounts. Tiles are built on opening only, so a
 * change while the bag is open shows at the next opening.
 */
#include "game/economy/MyBagManager.h"

#include "engine/widgets/ScrollView.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"

namespace game {

void MyBagManager::OnOpenMyBag() {
    PlayClick();
    _links.popupMyBag.SetActive(true);
    SpawnElementMyBag();
}

void MyBagManager::OnCloseBag() {
    PlayClick();
    _links.popupMyBag.SetActive(false);
}

void MyBagManager::SpawnElementMyBag() {
    Object& content = _links.myBagScrollRect.Content();
    // Closing leaves the tiles in place; without this they would double.
    content.DestroyChildren();
    for (std::size_t position = 0; position < _links.listIconSprite.size(); ++position) {
        // The icon list sets which currencies are looked at, so its order must follow
        // TypeResource.
        const auto type = static_cast<TypeResource>(position);
        const float quantity = ResourceManager::Instance().GetQuantityResourceByType(type);
        if (quantity > 0) {
            ResourceElementMyBag& tile = Instantiate(_links.tile, content);
            tile.SetUI(At(_links.listBackgroundSprite, type == TypeResource::Ruby ? 1 : 0),
                       At(_links.listIconSprite, type), quantity);
            tile.SetMessageText(ResourceNote(type));
        }
    }
}

} // namespace game
