#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

namespace game {

class ItemObject;
class ResourceElementMyBag;

/// Shows what taking an item back to its first level returns, and asks for a yes.
class DownGradePopupPanel : public Component {
public:
    struct Links {
        ItemObject& sourceItem;
        ItemObject& resuiltItem;
        ResourceElementMyBag& goldResuilt;
        ResourceElementMyBag& recipeResuilt;
        Button& downgradeButton;
        Sprite backgroundResourceElement;
        Sprite goldIcon;
    };
    explicit DownGradePopupPanel(Links links) : _links(std::move(links)) {}

    void SetUpOnOpen(const ItemPtr& item, float quantityGold, float quantityRecipe, const Sprite& iconRecipe);
    /// The yes, which whoever opened the popup listens to.
    Button& DowngradeButton() const { return _links.downgradeButton; }
    void ClosePopup();

private:
    void SetUiItemObject(const ItemPtr& item);
    void SetUiResourceElement(float quantityGold, float quantityRecipe, const Sprite& iconRecipe);

    Links _links;
};

} // namespace game
