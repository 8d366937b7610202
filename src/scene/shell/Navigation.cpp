/*
 * Builds the tab bar and ties it to the panels it opens. A first loop turns each entry of one
 * table into a plate, a button and an animator, the animators and panels go to a
 * `DownUIPopupManager`, and a second loop binds the presses to that manager. Position is the only
 * link between table, animators, panels and `Tab`, so their orders have to agree.
 */
#include "scene/shell/Navigation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/widgets/Slide.h"

#include <algorithm>

namespace scene {
namespace {

using namespace kit;

constexpr float kBarHeight = 160;
constexpr float kTabWidth = 216;
constexpr float kTabHeight = 140;

struct TabKind {
    const char* name;
    const char* caption;
    const char* icon;
    void (DownUIPopupManager::*toggle)();
};

// A new order here has to be repeated in `listPopup` below and in `Tab`, by which the finished
// buttons are looked up.
constexpr std::array<TabKind, kTabCount> kTabs{{
    {"Shop", "Shop", "icons/shop", &DownUIPopupManager::OnClickShopButton},
    {"Character", "Character", "portraits/head", &DownUIPopupManager::OnClickCharacterButton},
    {"Play", "Play", "icons/play", &DownUIPopupManager::OnClickPlayGameButton},
    {"Talent", "Talent", "icons/talent", &DownUIPopupManager::OnClickTalentButton},
    {"WorldMap", "World Map", "icons/map", &DownUIPopupManager::OnClickWorldMapButton},
}};

// One function poses plate, icon and caption for a height from 0, closed, to 1, open, and both
// clips only feed it heights. The clips hold references to the three objects, which must live as
// long as the animator.
Animator& DressTab(Object& tab, Object& plate, const TabKind& kind) {
    Object& icon = Picture(tab, Top(0, 52, 104, 104), kind.icon).Owner();
    Label& caption = Text(tab, "Caption", Bottom(0, -25, 160, 40), theme::White(28), kind.caption);
    const auto raise = [&plate, &icon, &caption](float height) {
        plate.SetActive(height > 0);
        // The doubled height ends the fade half way up: height 0.25 gives a share of 0.5, and
        // height 0.5 gives 1.
        plate.opacity = Eased(Ease::Linear, height * 2);
        plate.SetLocalPosition({0, 40 * (height - 1)});
        icon.SetScale(Lerp(1.F, 1.2F, height));
        icon.SetLocalPosition({0, 16 * height});
        caption.Owner().SetScale(Lerp(1.F, 1.2F, height));
        caption.Owner().SetLocalPosition({0, 5 * height});
        caption.SetColor(height > 0.5F ? Color() : theme::Parchment);
    };
    // Sets the closed pose at once, since the plate would otherwise show before a clip has run.
    raise(0);
    return tab.Add<Animator>()
        .AddClip({.name = "Open", .length = 0.2F, .pose = [raise](float share) { raise(Eased(Ease::Back, share)); }})
        .AddClip({.name = "Close", .length = 0.1F, .pose = [raise](float share) { raise(1 - share); }})
        .AddBool("IsOpen", "Open", "Close");
}

/// Hides the battle's pickups while a tab covers the battle, where they would only fly across the reading.
class PickupHider : public Component {
public:
    explicit PickupHider(const TabPanels& panels)
        : _covers{&panels.shop, &panels.character, &panels.talent, &panels.worldMap} {}

private:
    // The Play panel is not among those tested, so pickups stay visible over it. Opacity is
    // rewritten on every call, so a value set elsewhere does not last.
    void OnLateFrame() override { Owner().opacity = std::ranges::any_of(_covers, &Object::IsInView) ? 0 : 1; }

    std::array<const Object*, 4> _covers;
};

} // namespace

Navigation BuildNavigation(const Layers& layers, const TabPanels& panels) {
    Object& bar = Screen(layers.bars, "Nav", Bottom(0, -kBarHeight / 2, 1080, kBarHeight));
    bar.blocksPointer = true;
    Picture(bar, Fill(), "navigation/bar");

    DownUIPopupManager::Links links{
        .listAnimator = {},
        .listPopup = {&panels.shop, &panels.character, &panels.play, &panels.talent, &panels.worldMap}};
    std::array<Button*, kTabCount> buttons{};
    for (std::size_t tab = 0; tab < kTabCount; ++tab) {
        const TabKind& kind = At(kTabs, tab);
        // Centre of the tab: 108 for the first and 972 for the fifth, so five tabs of 216 fill the
        // bar's 1080.
        const float x = kTabWidth * (static_cast<float>(tab) + 0.5F);
        // Outside the button, so that a press does not lift it off the screen's edge.
        Object& plate = Picture(bar, BottomLeft(x, -80, 224, 200), "navigation/open-tab").Owner();
        At(buttons, tab) = &Control(bar, kind.name, BottomLeft(x, -kTabHeight / 2, kTabWidth, kTabHeight));
        At(links.listAnimator, tab) = &DressTab(At(buttons, tab)->Owner(), plate, kind);
        SlideOut(*At(links.listPopup, tab));
    }

    layers.pickups.Add<PickupHider>(panels);
    auto& manager = bar.Add<DownUIPopupManager>(links);
    // A loop of its own, because the handlers need the manager and the manager needs every
    // animator first. Each handler copies its member pointer but refers to the manager, which must
    // outlive the buttons' presses.
    for (std::size_t tab = 0; tab < kTabCount; ++tab) {
        At(buttons, tab)->onClick.Add(kWholeScene, [&manager, toggle = At(kTabs, tab).toggle] { (manager.*toggle)(); });
    }
    return {manager, buttons};
}

} // namespace scene
