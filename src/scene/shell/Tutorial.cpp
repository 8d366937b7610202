/*
 * Builds what the tutorial shows: two dimmed screens with a hole, one for the lessons and one for
 * the Auto reminder, the speech bubbles, and the padlocks over controls. The steps from
 * `TutorialScript` each receive a bubble and then move into one `TutorialManager`, together with
 * the locks and the chest hint. The reminder takes that manager, so it is built afterwards.
 * Guiding begins when the start-up signal `onSucceeded` fires.
 */
#include "scene/shell/Tutorial.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/HoleMask.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/shell/AutoReminder.h"
#include "game/shell/CircleTutorialVisual.h"
#include "game/shell/TutorialManager.h"
#include "game/widgets/typewriterUI_v2.h"
#include "scene/shell/TutorialScript.h"
#include "scene/shell/TutorialSpeech.h"

#include <cmath>

namespace scene {
namespace {

using namespace kit;

using LockedControl = TutorialManager::LockedControl;

// Both users unpack this by position, so a change in the order of the members has to be made in
// their bindings as well.
struct Spotlight {
    Object& filter;
    HoleMask& overlay;
    CircleTutorialVisual& visual;
    Object& hole;
};

/// A hand that taps at the lower edge of its parent. Turning the answer over takes it to the upper edge.
Object& BuildHand(Object& target) {
    // The pivot fills the target and the hand hangs from the pivot, so rotating the pivot carries
    // the hand, and the direction of its tap, to the opposite edge.
    Object& pivot = target.AddChild("Hand", Fill());
    Object& hand = Picture(pivot, Bottom(15, 60, 150, 170), "guide/hand").Owner();
    Loop(hand, 0.9F, [&hand](float share) {
        // Half a sine wave per round: the offset is 0 at share 0, -34 at 0.5 and 0 again at 1, so
        // the loop closes without a jump.
        hand.SetLocalPosition({0, -34 * std::abs(std::sin(share * 180 * kRadiansPerDegree))});
    });
    return pivot;
}

/// Its place is found on every frame, see `PlaceSpeech`.
Object& BuildMessage(Object& parent, std::string text) {
    Object& message = parent.AddChild("Speech", Centre(0, 0, 1040, 300));
    message.layer = kSpeechLayer;
    // The bubbles of all lessons share one parent and one place, so each has to start hidden or
    // they would lie on top of each other.
    message.SetActive(false);
    // The bubble spans 270 to 1040 of the message's width and the master 0 to 300, an overlap of
    // 30.
    Object& bubble = Picture(message, Right(-385, 0, 770, 250), "guide/bubble").Owner();
    SpringUp(bubble);
    Picture(message, Left(150, -36, 300, 350), "guide/master");
    Ribbon(bubble, TopLeft(230, -6, 380, 80), "Old Master");
    Label& label = Text(bubble, "Message", Fill(60, 54, 44, 44), theme::Dark(42).In(theme::Ink).Left().Top().Wrapped(),
                        std::move(text));
    label.Owner().Add<typewriterUI_v2>({.text = &label, .timeBtwChars = 0.015F, .startOnEnable = true});
    return message;
}

// Pairs the button with a hidden cover. The cover is a child of the button and therefore follows
// it.
LockedControl LockTab(Button& tab) {
    Object& overlay = Picture(tab.Owner(), Fill(8, 0, 8, 2), "ui/round", theme::Dim.WithAlpha(0.6F)).Owner();
    Picture(overlay, Top(0, 56, 76, 76), "icons/lock");
    overlay.SetActive(false);
    return {{&tab}, &overlay};
}

// All cards form a single lock with one shared overlay, so they open together. Each cover copies
// its card's anchors, which fits because the overlay fills the row; cards placed under some other
// parent would not line up.
LockedControl LockCards(const AbilityCards& cards) {
    Object& overlay = cards.row.AddChild("Padlocks", Fill());
    for (const Button* card : cards.buttons) {
        Object& cover = overlay.AddChild("Cover", card->Owner().GetAnchors());
        Picture(cover, Fill(), "ui/round", theme::Dim);
        Picture(cover, Top(0, 140, 130, 130), "icons/lock");
    }
    overlay.SetActive(false);
    return {{cards.buttons.begin(), cards.buttons.end()}, &overlay};
}

LockedControl LockMedallion(Button& button) {
    Object& overlay = button.Owner().AddChild("Padlock", Fill());
    Picture(overlay, Fill(10, 6, 10, 14), "ui/disc", theme::Dim.WithAlpha(0.6F));
    Picture(overlay, Centre(0, -6, 56, 56), "icons/lock");
    overlay.SetActive(false);
    return {{&button}, &overlay};
}

// The ring and the hand are children of the hole, so they follow wherever the hole is put. The
// screen starts hidden and is left for its user to switch on.
Spotlight BuildSpotlight(const Layers& layers, std::string name) {
    Object& filter = Screen(layers.tutorial, std::move(name));
    filter.SetActive(false);
    Object& hole = filter.AddChild("Hole");
    auto& overlay =
        filter.Add<HoleMask>({.hole = hole, .color = theme::Dim.WithAlpha(0.6F), .edge = "guide/hole", .margin = 18});
    filter.Add<ClickFilter>(overlay);
    Image& circle = Picture(hole, Fill(-30));
    // The opacity swings between 1 and 0.6: it is 1 at share 0, 0.6 at 0.5 and 1 again at 1, so
    // the loop has no seam.
    Loop(circle.Owner(), 0.9F,
         [&circle](float share) { circle.Owner().opacity = 0.8F + 0.2F * std::cos(share * 360 * kRadiansPerDegree); });
    // The sprites stand in the order of `kFrameShape`, 0, and `kRingShape`, 1.
    auto& visual = hole.Add<CircleTutorialVisual>(
        {.circleImage = circle, .handImage = BuildHand(hole), .listSpriteCircleImage = {"guide/frame", "guide/ring"}});
    return {filter, overlay, visual, hole};
}

void BuildAutoReminder(const Layers& layers, const Navigation& navigation, const TutorialManager& manager) {
    const auto [filter, overlay, visual, hole] = BuildSpotlight(layers, "Reminder");
    visual.SetShape(kFrameShape);
    // This target never changes, so shape, fit and message are settled here once. The message can
    // be active from the start, since the screen around it is hidden.
    overlay.FitTo(FindButton(layers, "Home/Auto").Owner());
    BuildMessage(filter, "Your next lesson lies beyond these foes. Fight on, or switch Auto on.").SetActive(true);
    layers.managers.Add<AutoReminder>(
        {.tutorial = manager, .spotlight = filter, .uncover = ShowingHome(layers, navigation)});
    PlaceSpeech(layers, filter, overlay, hole);
}

TutorialManager::TapHint BuildChestHint(const Layers& layers) {
    Object& collect = FindButton(layers, "Chest/Close").Owner();
    Object& hand = BuildHand(collect);
    // Collect sits too low for a hand under it, so this one points down at it.
    hand.SetRotation(180);
    hand.SetActive(false);
    // The test is run when it is called, so it follows the button as the chest screen opens and
    // closes.
    return {&hand, [&collect] { return collect.IsShown(); }};
}

} // namespace

void BuildTutorial(const Layers& layers, const Navigation& navigation, const AbilityCards& cards,
                   SQLiteDataBase& startUp) {
    const auto [filter, overlay, visual, hole] = BuildSpotlight(layers, "Tutorial");
    std::vector<TutorialStep::Links> steps;
    for (ScriptedStep& scripted : TutorialScript(layers, navigation, startUp.onSucceeded)) {
        // The bubble has to be put into the step before the step is moved away on the next line.
        // Text and step are both taken out of the script, which is a temporary that ends with this
        // loop.
        scripted.step.messageObject = &BuildMessage(filter, std::move(scripted.message));
        steps.push_back(std::move(scripted.step));
    }

    const auto tab = [&navigation](Tab which) { return LockTab(*At(navigation.buttons, which)); };
    // Positions in `listLockButton` are not `Tab` values: the ability cards stand in between, so
    // Talent is at 4 here but at 3 on the bar.
    auto& manager = layers.managers.Add<TutorialManager>({
        .overlay = overlay,
        .circleTutorialVisual = visual,
        .clickFilter = filter,
        .chestScreen = FindScreen(layers.popups, "Chest"),
        .listLockButton = {tab(Tab::Shop), tab(Tab::Character), tab(Tab::Play), LockCards(cards), tab(Tab::Talent),
                           tab(Tab::WorldMap), LockMedallion(FindButton(layers, "Home/Missions")),
                           LockMedallion(FindButton(layers, "Home/Idle"))},
        .listTutorialStep = std::move(steps),
        .listTutorialTap = {BuildChestHint(layers)},
    });
    PlaceSpeech(layers, filter, overlay, hole);
    BuildAutoReminder(layers, navigation, manager);
    // Waiting for this signal keeps the guide from starting before start-up has succeeded.
    startUp.onSucceeded.Add(kWholeScene, [&manager] { manager.StartGuiding(); });
}

} // namespace scene
