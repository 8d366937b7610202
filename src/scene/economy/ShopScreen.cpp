/*
 * Builds the shop's panel: a wall, one vertical scroll view with five sections, and an awning over
 * the view's top edge. BuildShopScreen makes the scroll content first, hands it with two notices
 * to a ShopManager, then adds the sections and returns references to them for others to fill. The
 * content's layout places the sections, so the order of their creation is their order on screen.
 */
#include "scene/economy/ShopScreen.h"

#include "engine/Camera.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "game/economy/ShopManager.h"
#include "scene/economy/ShopCard.h"

namespace scene {
namespace {

using namespace kit;

constexpr float kPacksHeight = 440;
constexpr float kTwoRows = ShopScreen::kHeadingHeight + 2 * kShopRowPitch;
// The packs and the daily deals together must be as high as the offset that ShopManager holds, so
// a change to a height or to the card pitch has to be matched there before this builds.
static_assert(kPacksHeight + kTwoRows == ShopManager::kTutorialOffset);

Object& AddSection(Object& content, float height) {
    return content.AddChild("Section", Top(0, 0, kScreenSize.x, height));
}

Object& AddSection(Object& content, float height, std::string title, const Sprite& ribbon) {
    Object& section = AddSection(content, height);
    // Centred 68 down and 100 high, the ribbon spans 18 to 118 and so keeps within the heading's
    // 120.
    Ribbon(section, Top(0, 68, 560, 100), std::move(title), ribbon);
    return section;
}

void BuildManager(const Layers& layers, Object& content) {
    Object& notices = Screen(layers.notices, "ShopNotice");
    Animator& gems = Notice(notices, "Gems", Centre(0, -140, 560, 110), "Not enough gems");
    Animator& daily = Notice(notices, "Daily", Centre(0, -10, 560, 110), "");
    // The daily notice's label is looked up as its first child, so nothing may be put before it
    // there.
    layers.managers.Add<ShopManager>({
        .animator = {&gems, &daily},
        .dailyNoticeText = daily.Owner().Child(0).Require<Label>(),
        .contentObject = content,
    });
}

} // namespace

ShopScreen BuildShopScreen(const Layers& layers) {
    Object& root = Screen(layers.panels, "Shop");
    root.blocksPointer = true;
    Object& room = root.AddChild("Room", Centre(0, 0, kScreenSize.x, kScreenSize.y));
    Solid(room, Fill(0, 160, 0, 0), theme::Well).Owner().isOpaque = true;
    Picture(room, Top(0, 970, 1080, 1620), "shop/wall");
    // It begins behind the awning, which hides the cut.
    Object& content = Scroll(room, Fill(0, 230, 0, 160)).Content();
    content.Add<RowLayout>({.axis = Axis::Vertical, .padding = 70, .fitsLength = true});
    // Spans 160 to 310, across the view's edge at 230. It is added after the scroll view because
    // later children are drawn over earlier ones.
    Picture(room, Top(0, 235, 1080, 150), "shop/awning");
    BuildManager(layers, content);
    return {
        .root = root,
        .packs = AddSection(content, kPacksHeight),
        .daily = AddSection(content, kTwoRows, "Daily Deals", "ui/ribbon"),
        .chests = AddSection(content, 1400, "Chests", "ui/ribbon-red"),
        .gems = AddSection(content, kTwoRows, "Gems", "ui/ribbon"),
        .gold = AddSection(content, ShopScreen::kHeadingHeight + kShopRowPitch, "Gold", "ui/ribbon-gold"),
    };
}

} // namespace scene
