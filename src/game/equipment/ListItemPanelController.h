#pragma once

#include "engine/drawing/Sprite.h"
#include "game/core/Core.h"
#include "game/core/InventoryView.h"

#include <array>

namespace game {

/// The look of one of the panel's tabs.
struct VisualIemPopupButton {
    void SetVisualForButton(const Sprite& sprite, Color color) const;

    Image& buttonImage;
    Label& nameButton;
};

/// The buttons of the inventory panel: its two tabs, the sort order and the way to the merge screen.
class ListItemPanelController : public Component, public InventoryView {
public:
    struct Links {
        VisualIemPopupButton listItemButton;
        VisualIemPopupButton powerButton;
        /// Hidden until the creation call.
        Object& listItemPopup;
        /// The item tab's, then the power tab's.
        std::array<Sprite, 2> listSpriteButton;
        Label& nameSortButton;
    };
    explicit ListItemPanelController(Links links) : _links(std::move(links)) {}

    void OnClickListItemButton();
    static void OnClickPowerPopupButton();
    void OnClickSortButton();
    static void OnOpenMergePopup();

    void SortInventory() override;
    void RebuildGrid() override;

private:
    void OnCreate() override { ShowListItemPage(); }
    void ShowListItemPage();
    void InvokeCurrentSortEvent();

    Links _links;
    std::size_t _indexNameSortButton = 0;
};

} // namespace game
