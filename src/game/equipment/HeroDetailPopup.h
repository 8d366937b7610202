#pragma once

#include "engine/Signal.h"
#include "engine/drawing/Sprite.h"
#include "game/core/Core.h"
#include "game/data/saves/SaveRecords.h"

namespace game {

/// Offers to unlock a hero for the pieces that the player owns. The price is shown and never charged.
class HeroDetailPopup : public Component {
public:
    struct Links {
        Image& avatar;
        Label& moneyCostText;
        Label& availablePiecesText;
        Button& buttonUnlock;
        Button& buttonClose;
    };
    explicit HeroDetailPopup(Links links) : _links(links) {}

    void Show(const HeroProperty& hero, const Sprite& avatar);

    /// With the id of a hero who has enough pieces.
    Signal<int> onUnlock;

private:
    void OnCreate() override;
    void SetupUnlockHero();
    void SetupClosePopup() { Owner().SetActive(false); }

    Links _links;
    HeroProperty _heroProperty;
};

} // namespace game
