/*
 * Builds the hero's page: the hall with his figure, item cells in two columns beside him, and
 * plates for attack and health. BuildCharacterScreen gives the cells and the plates to an
 * ItemPlayerEquip, along with the stats of the home screen, so that one component has both
 * displays at hand. The lower part of the content is left free, and the returned struct lets other
 * builders add to it.
 */
#include "scene/equipment/CharacterScreen.h"

#include "engine/Camera.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "game/widgets/Slide.h"
#include "scene/widgets/ItemCell.h"

namespace scene {
namespace {

using namespace kit;

/// By `TypeItem`.
constexpr std::array kGhosts{"items/kind-weapon", "items/kind-necklace", "items/kind-glove",
                             "items/kind-armor",  "items/kind-belt",     "items/kind-boots"};
// Types 0 to 2 stand at the left and the later ones at the right.
constexpr int kSlotsInColumn = 3;

void BuildHall(Object& content) {
    Object& backdrop = Solid(content, Fill(0, 160, 0, 0), Color::Hex(0x96603A)).Owner();
    backdrop.isOpaque = true;
    // Placed inside the backdrop, which itself begins at 160, so the hall spans 160 to 1020 on the
    // screen.
    Object& hall = Picture(backdrop, Top(0, 430, 1080, 860), "rooms/hall").Owner();
    Figure(hall, "hero", TopLeft(528, 570, 0, 0)).Owner().SetScale(1.58F);
}

ItemPlayerEquip::Slots BuildSlots(Object& content) {
    ItemPlayerEquip::Slots slots{};
    // The index is the item's type and also picks the ghost picture. Type 4 goes to the right
    // column, and 4 % 3 = 1 puts it in the second row at 310 + 194 = 504.
    for (int type = 0; type < std::ssize(slots); ++type) {
        const Anchors place = Top(type < kSlotsInColumn ? -416 : 416,
                                  310 + 194 * static_cast<float>(type % kSlotsInColumn), kItemCellSize, kItemCellSize);
        // Smaller than the cell, so that it does not show round a pressed one.
        Object& socket = Picture(content, place, "abilities/socket").Owner();
        socket.SetScale(0.9F);
        Picture(socket, Centre(0, 0, 104, 104), At(kGhosts, type)).Owner().opacity = 0.4F;

        // Built after the socket and at the same place, so that a shown item covers the ghost of
        // its kind.
        ItemObject& cell = BuildItemCell(content, "Slot" + std::to_string(type), place);
        // A slot starts empty. While the cell is inactive the socket shows through, and the slot
        // adds nothing to the stats.
        cell.Owner().SetActive(false);
        slots.at(type) = &cell;
    }
    return slots;
}

Label& BuildStatPlate(Object& content, std::string name, float x, const Sprite& icon) {
    Object& rim = Picture(content, Top(x, 862, 268, 72), "abilities/plate").Owner();
    // The icon reaches 20 past the plate's left end. The plates are therefore at -146 and 162,
    // which centres them almost evenly with their icons: -300 to -12 and 8 to 296.
    Picture(rim, Left(22, -2, 84, 84), icon);
    return Text(rim, std::move(name), Fill(68, 0, 22, 0), theme::Pale(42));
}

} // namespace

CharacterScreen BuildCharacterScreen(const Layers& layers, AbilityPlayerUpUI& homeStats) {
    Object& root = Screen(layers.panels, "Character");
    root.blocksPointer = true;
    Object& content = root.AddChild("Content", Centre(0, 0, kScreenSize.x, kScreenSize.y));
    BuildHall(content);
    auto& slots = layers.managers.Add<ItemPlayerEquip>({
        .listItems = BuildSlots(content),
        .abilityPlayerUpUI = content.Add<AbilityPlayerUpUI>({
            .attackAbility = BuildStatPlate(content, "AttackValue", -146, "icons/attack"),
            .healthAbility = BuildStatPlate(content, "HealthValue", 162, "icons/health"),
        }),
        .abilityPlayerUpUIHome = homeStats,
    });
    SlideOut(root);
    return {root, content, slots};
}

} // namespace scene
