#include "scene/battle/Hero.h"

#include "engine/physics/Physics.h"
#include "game/battle/hero/GameStateManager.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/hero/RevivalPopup.h"
#include "game/battle/hero/SmoothCameraFollow.h"
#include "game/widgets/AudioManager.h"
#include "scene/battle/Feedback.h"
#include "scene/home/ControlRow.h"

namespace scene {
namespace {

constexpr Vec2 kFeet{0, -0.35F};

/// It comes often and unasked, so it is a card over the sky that leaves the menus and the controls usable.
RevivalPopup& BuildRevivalPopup(Object& home) {
    Object& popup = kit::Screen(home, "Revival");
    Object& card = kit::Raised(popup, kit::Top(0, 520, 600, 270), "ui/card");
    card.blocksPointer = true;
    kit::SpringUp(card, 0.7F);
    kit::Ribbon(card, kit::Top(0, 0, 480, 110), "Defeated", "ui/ribbon-red");
    kit::Picture(card, kit::Centre(-216, -6, 96, 96), "icons/skull");
    kit::Text(card, "Caption", kit::Centre(-30, -6, 260, 60), theme::Dark(44), "Reviving in");
    Label& time = kit::Text(card, "Time", kit::Centre(186, -6, 160, 100), theme::Light(76).In(theme::Gold));
    Slider& bar = kit::Bar(card, kit::Bottom(0, -62, 510, 44), "ui/bar-jade");
    bar.SetMaxValue(RevivalPopup::kSeconds);
    popup.SetActive(false);
    return popup.Add<RevivalPopup>({.timeCountText = time, .slider = bar});
}

} // namespace

Object& BuildHero(const Layers& layers) {
    Object& hero = layers.units.AddChild("Hero");
    hero.tag = "Player";
    hero.SetWorldPosition(PlayerStateMachine::kHome);
    auto& collider = hero.Add<Collider>();
    collider.SetBox({0.6F, 0.3F}, kFeet);
    hero.GetWorld().GetPhysics().ReportContacts("Player", "Enemy");

    Object& pixels = kit::Pixels(hero, kFeet);
    Animator& figure = kit::Figure(pixels, "hero");
    figure.onEvent.Add([](const std::string& sound) { AudioManager::Instance().Play(sound); });

    const ControlRow controls = BuildControlRow(layers);
    auto& machine = hero.Add<PlayerStateMachine>({
        .collider = collider,
        .animator = figure,
        .upgradeAnimator = kit::Figure(pixels, "upgrade"),
        .health = BuildHealthBar(hero, 1.1F, 0.55F, "ui/bar-green"),
        .buttonAutoAnimator = controls.autoSwitch,
        .smoothCameraFollow = layers.camera.Add<SmoothCameraFollow>({.target = hero, .smoothTime = 0.25F}),
    });
    controls.left.onClick.Add([&machine] { machine.ClickLeftButtonEvent(); });
    controls.right.onClick.Add([&machine] { machine.ClickRightButtonEvent(); });
    controls.automatic.onClick.Add([&machine] { machine.ClickAutoMaticModeEvent(); });
    return hero;
}

void BuildRevival(const Layers& layers, Object& hero) {
    layers.managers.Add<GameStateManager>(
        {.playerStateMachine = hero.Require<PlayerStateMachine>(), .revivalPopup = BuildRevivalPopup(layers.home)});
}

} // namespace scene
