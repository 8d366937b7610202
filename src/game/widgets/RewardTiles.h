#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

// The tiles that show a reward, and the records that they are filled from.
namespace game {

// NOLINTBEGIN(readability-identifier-naming)
/// An item as it was when it was granted.
struct ItemRewardProperty {
    explicit ItemRewardProperty(const ItemInformation& item);

    Sprite BackgroundIcon;
    Sprite BackgroundItem;
    Sprite IconType;
    Sprite IconItem;
    /// Both levels count from 0.
    int CurrentLevel;
    int MaxLevel;
};

struct MeditateItemProperty {
    int Amount = 0;
    Sprite SpriteItem;
    /// The frame.
    Sprite SpriteRank;
};
// NOLINTEND(readability-identifier-naming)

/// An item's card without its level.
class ItemRewardNoLvlObject : public Component {
public:
    struct Links {
        Image& backgroundType;
        Image& backgroundItem;
        Image& iconType;
        Image& iconItem;
    };
    explicit ItemRewardNoLvlObject(Links links) : _links(links) {}

    virtual void SetUI(const ItemRewardProperty& property);

private:
    Links _links;
};

/// An item's card with its level.
class ItemRewardObject : public ItemRewardNoLvlObject {
public:
    struct Links {
        ItemRewardNoLvlObject::Links card;
        Label& levelText;
    };
    explicit ItemRewardObject(Links links) : ItemRewardNoLvlObject(links.card), _levelText(links.levelText) {}

    void SetUI(const ItemRewardProperty& property) override;

private:
    Label& _levelText;
};

/// A framed icon over a text.
class SubItemReward : public Component {
public:
    struct Links {
        Image& subItemFrame;
        Image& subItemIcon;
        Label& subItemText;
    };
    explicit SubItemReward(Links links) : _links(links) {}

    void SetUI(const Sprite& frame, const Sprite& icon);
    void ModifyQuanityResourceText(std::string_view text);

private:
    Links _links;
};

/// A framed icon over an amount.
class MeditateObject : public SubItemReward {
public:
    using SubItemReward::SubItemReward;

    void OnSetupUI(const MeditateItemProperty& property);
};

} // namespace game
