#include "game/economy/MyBagManager.h"

#include "engine/widgets/ScrollView.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"

namespace game {
namespace {

std::string_view Note(TypeResource type) {
    switch (type) {
    case TypeResource::Gold:
        return "Gold is use for upgrade ability";
    case TypeResource::Ruby:
        return "Gem is use for buy item";
    default:
        return "Recipe is use for upgrade item";
    }
}

} // namespace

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
    content.DestroyChildren();
    for (std::size_t position = 0; position < _links.listIconSprite.size(); ++position) {
        const auto type = static_cast<TypeResource>(position);
        const float quantity = ResourceManager::Instance().GetQuantityResourceByType(type);
        if (quantity > 0) {
            ResourceElementMyBag& tile = Instantiate(_links.tile, content);
            tile.SetUI(At(_links.listBackgroundSprite, type == TypeResource::Ruby ? 1 : 0),
                       At(_links.listIconSprite, type), quantity);
            tile.SetMessageText(Note(type));
        }
    }
}

} // namespace game
