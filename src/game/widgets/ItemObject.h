#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemHolder.h"

#include <array>

namespace game {

/// The cell through which every screen shows one piece of equipment.
class ItemObject : public ItemHolder {
public:
    struct Links {
        Image& iconItemImage;
        Image& typeItemImage;
        Image& rankBackgroundItem;
        Image& rankTypeBackground;
        Label& levelText;
        /// Empty in a cell that takes no press.
        Ref<Button> itemButton;
        Object& gradeObject;
        Label& gradeText;
        Image& rankGradeImage;
        /// Excellent, Epic, Legend.
        std::array<Sprite, 3> listGradeSprite;
        Object& hideBackgroundImage;
        Object& hideIconImage;
        Object& lockImage;
        Object& chooseImage;
    };
    explicit ItemObject(Links links) : _links(std::move(links)) {}

    /// An error in a cell that takes no press.
    Button& ItemButton() const;

    /// Takes the item and draws it.
    void Show(ItemPtr item);
    /// These draw `ItemInformation`, and are an error without one.
    void SetUpUIForItem();
    void SetUpUiForItemByLevel(int level);
    void SetUiShowUpResourceItem();

    void SetDefaultUIState() { SetOverlay(Overlay::None); }
    void MergeLockState() { SetOverlay(Overlay::Locked); }
    void MergeChooseState() { SetOverlay(Overlay::Chosen); }

private:
    enum class Overlay { None, Greyed, Locked, Chosen };

    const game::ItemInformation& Item() const;
    void Draw(std::string_view levelText);
    void CheckGradeOfItem(RankItem rankItem);
    void SetGradeOfItem(RankItem rank, int grade);
    void SetOverlay(Overlay overlay);

    Links _links;
};

} // namespace game
