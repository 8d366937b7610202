#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

#include <array>

namespace game {

/// One line of an item's unlock abilities.
class UnlockAbilityVisual : public Component {
public:
    struct Links {
        Image& iconState;
        Label& detailText;
    };
    explicit UnlockAbilityVisual(Links links) : _links(links) {}

    void SetProperty(const Sprite& spriteIcon, UnlockBonus entry, bool isUnlock);

private:
    Links _links;
};

/// Lists what an item unlocks at each rank, with the ranks that it has not reached in grey.
class ItemUnlockSkillVisual : public Component {
public:
    struct Links {
        Template<UnlockAbilityVisual> line;
        /// Both go by `GetRankIconIndex`.
        std::array<Sprite, 5> listLockSprite;
        std::array<Sprite, 5> listUnlockLockSprite;
        ScrollView& scrollViewProperty;
    };
    /// The height of a line, and of the gap between two.
    static constexpr float kLineHeight = 25;

    explicit ItemUnlockSkillVisual(Links links) : _links(std::move(links)) {}

    void SetUpProperty(const ItemUnlockAbility& itemUnlockAbility, RankItem rankItem);

private:
    void InitItemUnlockSkillVisual(RankItem rank, UnlockBonus entry, bool isUnlock);
    static int GetRankIconIndex(RankItem rankItem);

    Links _links;
};

} // namespace game
