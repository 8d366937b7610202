#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/economy/chests/ChestOdds.h"
#include "game/widgets/RewardTiles.h"

#include <array>

namespace game {

class GachaItem;

/// Opens a bought chest on a stage: its one item, or the ten of a ten-draw in turn. The timed steps run on the screen
/// itself, so they outlast the shop and end with the screen.
class GachaRewardScreen : public Component {
public:
    struct Links {
        /// What only a single chest shows, then what only a ten-draw shows.
        std::array<Object*, 2> listPopup;
        /// These two go by chest: silver, gold, dragon. A closed chest has the trigger "Drop".
        std::array<Animator*, 3> listObj;
        std::array<Sprite, 3> listChestOpened;
        /// Shown when the lid is open. It holds the next three.
        Object& opened;
        Image& chestImage;
        /// Takes the colour of the item's rank.
        Image& aura;
        Object& containerReward;
        Template<ItemRewardObject> itemCard;
        /// Has the trigger "Burst".
        Animator& blowUp;
        /// Shown last. It holds the name line and the controls.
        Object& result;
        Label& displayNameRankItem;
        Label& countText;
        Object& blockUI;
        GachaItem& gachaItemX10;
        float waitForAnimChest;
    };
    explicit GachaRewardScreen(Links links) : _links(std::move(links)) {}

    /// Shows the screen and opens a chest of that kind on the item.
    void OnInitImageChest(TypeGachaItem type, ItemPtr item);
    /// Opens the chest on the ten-draw's current result.
    void OnStartOpenPopup();

    void onBtnClose(); // NOLINT(readability-identifier-naming)
    void OnBtnContinue();
    void OnBtnSkip();

private:
    void ClearStage();
    Routine Reveal(int chest, ItemPtr item);
    void OnShowChestOpened(int chest, RankItem rank);
    Routine BlowUp();

    Links _links;
    /// The position of the ten-draw result on show.
    int _count = 0;
};

} // namespace game
