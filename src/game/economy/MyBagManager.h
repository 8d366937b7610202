#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/widgets/ResourceElementMyBag.h"

#include <array>

namespace game {

/// The bag: a tile for every currency that the player has any of, made afresh at each opening.
class MyBagManager : public Component {
public:
    struct Links {
        Template<ResourceElementMyBag> tile;
        /// The layout of its content places the tiles and fits its height to them.
        ScrollView& myBagScrollRect;
        Object& popupMyBag;
        /// For every currency but gems, then for gems.
        std::array<Sprite, 2> listBackgroundSprite;
        /// By `TypeResource`.
        std::vector<Sprite> listIconSprite;
    };
    explicit MyBagManager(Links links) : _links(std::move(links)) {}

    void OnOpenMyBag();
    void OnCloseBag();

private:
    void SpawnElementMyBag();

    Links _links;
};

} // namespace game
