/*
 * Assembles the hero and wires him to his controls, camera and revival card. The root carries the
 * collider, the tag and the state machine, while its Body child carries the figures and the health
 * bar. BuildHero comes first, as BuildRevival takes the state machine from the object it returns.
 */
#include "scene/battle/Hero.h"

#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/battle/hero/GameStateManager.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/hero/RevivalPopup.h"
#include "game/battle/hero/SmoothCameraFollow.h"
#include "game/widgets/AudioManager.h"
#include "scene/battle/Feedback.h"
#include "scene/home/ControlRow.h"

namespace scene {
namespace {

// Shared by the collider and the figures. The floor's lava and the level-up effect use the same
// offset, so a change here has to reach them too.
constexpr Vec2 kFeet{0, -0.35F};
/// Under his feet, clear of the bars over the heads of those who crowd him.
constexpr float kBarHeight = -0.53F;

/// It comes often and unasked, so it is a low card between the level notice and the floor that leaves the menus and
/// the controls usable.
RevivalPopup& BuildRevivalPopup(Object& home) {
    Object& popup = kit::Screen(home, "Revival");
    Object& card = kit::Raised(popup, kit::Top(22, 584, 660, 180), "ui/card");
    // The card alone stops the pointer, so taps beside it still reach the home screen.
    card.blocksPointer = true;
    kit::SpringUp(card, 0.7F);
    kit::Picture(card, kit::Left(88, -2, 116, 116), "icons/skull");
    kit::Text(card, "Title", kit::Left(274, -28, 232, 64), theme::Light(50), "Defeated");
    kit::Text(card, "Caption", kit::Left(458, -24, 116, 50), theme::Dark(32), "Back in");
    Label& time = kit::Text(card, "Time", kit::Left(574, -28, 104, 76), theme::Light(56).In(theme::Gold));
    Slider& bar = kit::Bar(card, kit::Left(390, 34, 464, 44), "ui/bar-jade");
    // With this maximum the bar counts in seconds: half of kSeconds fills half of it.
    bar.SetMaxValue(RevivalPopup::kSeconds);
    popup.SetActive(false);
    return popup.Add<RevivalPopup>({.timeCountText = time, .slider = bar});
}

} // namespace

Object& BuildHero(const Layers& layers) {
    Object& hero = layers.units.AddChild("Hero");
    hero.tag = "Player";
    hero.layer = kForeLayer;
    hero.SetWorldPosition(PlayerStateMachine::kHome);
    auto& collider = hero.Add<Collider>();
    collider.SetBox({0.6F, 0.3F}, kFeet);
    hero.GetWorld().GetPhysics().ReportContacts("Player", "Enemy");

    // BuildLevelUp finds this child by its name.
    Object& body = hero.AddChild("Body");
    Object& pixels = kit::Pixels(body, kFeet);
    Animator& figure = kit::Figure(pixels, "hero");
    // The event's text is itself the name of the sound to play.
    figure.onEvent.Add(kWholeScene, [](const std::string& sound) { AudioManager::Instance().Play(sound); });

    HealthSlider& health = BuildHealthBar(body, kBarHeight, 0.7F, "ui/bar-green");
    health.Owner().layer = kHealthBarLayer;

    const ControlRow controls = BuildControlRow(layers);
    auto& machine = hero.Add<PlayerStateMachine>({
        .collider = collider,
        .animator = figure,
        .upgradeAnimator = kit::Figure(pixels, "upgrade"),
        .health = health,
        .buttonAutoAnimator = controls.autoSwitch,
        .smoothCameraFollow = layers.camera.Add<SmoothCameraFollow>({.target = hero, .smoothTime = 0.25F}),
    });
    // Stays below the machine, whose links add the camera's follower.
    ArrangeNumbers(layers, figure.Owner().Require<RigView>());
    // The buttons are not part of the hero, yet their handlers keep a bare reference to his
    // machine, so it has to last as long as they do.
    controls.left.onClick.Add(kWholeScene, [&machine] { machine.ClickLeftButtonEvent(); });
    controls.right.onClick.Add(kWholeScene, [&machine] { machine.ClickRightButtonEvent(); });
    controls.automatic.onClick.Add(kWholeScene, [&machine] { machine.ClickAutoMaticModeEvent(); });
    return hero;
}

void BuildRevival(const Layers& layers, Object& hero) {
    layers.managers.Add<GameStateManager>(
        {.playerStateMachine = hero.Require<PlayerStateMachine>(), .revivalPopup = BuildRevivalPopup(layers.home)});
}

} // namespace scene
