#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"
#include "game/profile/Ranks.h"

#include <array>

namespace game {

class ItemObject;
class ItemUnlockSkillVisual;

/// The card that tells all about one item, in a frame of its rank's colour.
class ItemSummary : public Component {
public:
    struct Links {
        Image& popupImage;
        /// By rank group.
        std::array<Sprite, kRankGroupCount> listpopUp;
        ItemObject& itemObject;
        Label& nameItemText;
        Label& nameItemTypeText;
        Label& currentLevelText;
        Label& bonusPropertyText;
        ItemUnlockSkillVisual& itemUnlockSkillVisual;
    };
    explicit ItemSummary(Links links) : _links(std::move(links)) {}

    void Show(const ItemPtr& item, std::string_view levelPrefix = "Level: ");
    ItemObject& Cell() const { return _links.itemObject; }

private:
    void SetColorNameItemAndPopup(RankItem rank, std::string_view name);

    Links _links;
};

} // namespace game
