/*
 * Builds the beam across the top of the home screen, with the portrait, name, level, experience
 * and two currencies. BuildTopBar gives the amount labels to a ResourceManager that it adds to the
 * managers. It returns references to the live parts, not copies, so a TopBar must not be used once
 * the bar is gone.
 */
#include "scene/home/TopBar.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/profile/ResourceManager.h"
#include "scene/profile/Profile.h"

namespace scene {
namespace {

constexpr float kBarHeight = 162;
/// With the eaves and their shadow, which hang over whatever is below and take no presses.
constexpr float kPictureHeight = 204;

struct Currency {
    Label& amount;
    Object& icon;
};

Currency BuildCurrency(Object& bar, std::string name, float left, float width, TypeResource type) {
    const Anchors place = kit::TopLeft(left + width / 2, 78, width, 64);
    Label& amount = kit::Counter(bar, std::move(name), place, ResourceIcon(type));
    // Counter adds the icon to its well before the label, so the icon is child 0 of the label's
    // parent.
    return {amount, amount.Owner().Parent()->Child(0)};
}

} // namespace

TopBar BuildTopBar(const Layers& layers) {
    Object& bar = kit::Screen(layers.bars, "Home", kit::Top(0, kBarHeight / 2, 1080, kBarHeight));
    bar.blocksPointer = true;
    kit::Picture(bar, kit::Top(0, kPictureHeight / 2, 1080, kPictureHeight), "top-bar/beam");

    kit::Picture(bar, kit::TopLeft(82, 82, 144, 144), "portraits/avatar-1");
    Label& name = kit::Text(bar, "Name", kit::TopLeft(322, 48, 312, 56), theme::Light(40).Left().Cut(), "User Name");

    Slider& expSlider = kit::Bar(bar, kit::TopLeft(367, 109, 234, 46), "ui/bar-blue");
    Label& exp = kit::Text(bar, "Exp", kit::TopLeft(371, 109, 214, 46), theme::White(28));
    // Spans 160 to 264 pixels from the left, over the first 14 pixels of the experience bar, which
    // starts at 250. The experience text starts at 264 to stay clear of it.
    Object& plate = kit::Picture(bar, kit::TopLeft(212, 109, 104, 58), "top-bar/level-plate").Owner();
    Label& level = kit::Text(plate, "Level", kit::Fill(8, 2, 8, 8), theme::Dark(32).In(theme::Ink));

    const Currency gold = BuildCurrency(bar, "Gold", 518, 208, TypeResource::Gold);
    const Currency gems = BuildCurrency(bar, "Gems", 758, 208, TypeResource::Ruby);
    layers.managers.Add<ResourceManager>({.goldText = gold.amount, .rubyText = gems.amount});

    return {.bar = bar,
            .name = name,
            .level = level,
            .exp = exp,
            .expSlider = expSlider,
            .gold = gold.amount,
            .gems = gems.amount,
            .goldIcon = gold.icon,
            .gemIcon = gems.icon,
            .expIcon = plate};
}

} // namespace scene
