/*
 * Builds the daily and the weekly missions as two popups of the same make, and the home button for
 * them. `BuildPage` makes the rows, the progress bar and the three chests, adds the mission system
 * that gets them, and returns the parts that MissionManager takes. Both systems share the red dot
 * on the home button, so the button is made first. Each popup has its own pair of tabs, with its
 * own tab drawn open.
 */
#include "scene/economy/MissionsPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "game/economy/missions/DailyMissionSystem.h"
#include "game/economy/missions/MissionChest.h"
#include "game/economy/missions/MissionItem.h"
#include "game/economy/missions/MissionManager.h"
#include "game/economy/missions/WeeklyMissionSystem.h"
#include "game/widgets/ButtonScaler.h"
#include "scene/home/SideButtons.h"

#include <cmath>

namespace scene {
namespace {

using namespace kit;

/// By `MissionId`.
constexpr std::array<const char*, kMissionCount> kIcons{
    "icons/arrow-up", "items/armor-2", "items/recipe-glove", "icons/gem",  "icons/attack", "icons/play",
    "chests/mission", "icons/shop",    "icons/skull",        "icons/star", "icons/sound"};

constexpr float kRowWidth = 880;
// The track in the chests' well. The bar and the chests are both placed from these two numbers, or
// the chests would drift from the points on the bar that they mark.
constexpr float kTrackLeft = 110;
constexpr float kTrackWidth = 670;

// Returns its argument, so that an object can be built, hidden and bound in one expression.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

MissionItem& BuildRow(Object& list, int gems) {
    Object& row = Picture(list, Centre(0, 0, kRowWidth, 158), "ui/card").Owner();
    Object& highlight = Picture(row, Fill(9, 9, 9, 17), "ui/round", theme::Gold.WithAlpha(0.55F)).Owner();
    Object& socket = Picture(row, Left(76, -5, 104, 104), "ui/inset").Owner();
    Image& icon = Picture(socket, Fill(8, 10, 8, 6));
    Label& name = Text(row, "Name#", TopLeft(416, 46, 548, 46), theme::Dark(32).Left());

    // The fill reaches back by its own height, so that one kill in a thousand is a round bead and not a sliver.
    Object& track = Picture(row, TopLeft(346, 98, 408, 44), "ui/bar-track").Owner();
    Slider& bar = BarFill(track, Fill(40, 4, 4, 4), "ui/bar-green");
    // The track is 44 high with 4 free above and below, so the fill is 36 high. The bar's area
    // starts at 40, and 36 back from there is 4: a value of 0 still shows a bead of 36 by 36.
    bar.Owner().Child(0).SetOffsetMin({-36, 0});
    Label& progress = Text(row, "Progress#", TopLeft(346, 98, 380, 44), theme::White(28));
    Picture(row, TopLeft(588, 98, 50, 50), "icons/gem");
    Text(row, "Gems#", TopLeft(652, 98, 72, 44), theme::Dark(34).Left(), fmt::format("x{}", gems));

    // Go, Claim and the tick share this place, so they are meant to take turns. MissionItem gets
    // all three.
    constexpr Anchors kAction = Right(-102, -5, 160, 96);
    Button& go = TextButton(row, "Go#", kAction, "Go");
    Button& claim = TextButton(row, "Claim#", kAction, "Claim", Tone::Gold, 38);
    Object& done = row.AddChild("Done#", Fill());
    Picture(done, Fill(9, 9, 9, 17), "ui/round", theme::Parchment.WithAlpha(0.5F));
    Picture(done.AddChild("Mark", kAction), Centre(0, 0, 92, 92), "icons/tick");
    return row.Add<MissionItem>({.nameMissionText = name,
                                 .numberDisplayText = progress,
                                 .slider = bar,
                                 .buttonClaim = claim,
                                 .buttonGo = go,
                                 .doneMarker = done,
                                 .highlight = highlight,
                                 .icon = icon,
                                 .icons = kIcons});
}

MissionChest& BuildChest(Object& well, int place) {
    // The cast keeps the division from being cut to a whole number. A target of half the last one
    // gives 0.5 and x = 110 + 335 = 445; the last target gives 1 and x = 780, the bar's right end.
    const float share =
        static_cast<float>(At(MissionSystem::kArrTargetChest, place)) / MissionSystem::kArrTargetChest.back();
    const float x = kTrackLeft + kTrackWidth * share;
    Object& chest = well.AddChild(fmt::format("Chest{}", place), TopLeft(x, 112, 150, 200));
    chest.Add<ButtonScaler>();

    constexpr Anchors kBox = Top(0, 68, 140, 130);
    Object& light = Hidden(chest.AddChild("Light", kBox));
    Picture(light, Centre(0, 6, 220, 220), "ui/glow", theme::Gold);
    Rays(light, Centre(0, 6, 200, 200), theme::Cream);
    Object& closed = Picture(chest, kBox, "chests/mission").Owner();
    // One loop is a full sine turn, so the box swings 5 degrees to both sides and ends at 0, where
    // the next loop begins. The loop is attached to the light, though it turns the closed box.
    Loop(light, 0.9F, [&closed](float turn) { closed.SetRotation(5 * std::sin(turn * 360 * kRadiansPerDegree)); });
    Object& claimed = Hidden(chest.AddChild("Claimed", kBox));
    Picture(claimed, Fill(), "chests/mission-open");
    Picture(claimed, BottomRight(-16, -28, 56, 56), "icons/tick");
    Object& badge = Picture(chest, Top(0, 164, 66, 66), "ui/button-round").Owner();
    Label& target = Text(badge, "Target", Fill(0, 0, 0, 4), theme::White(34));

    // Beside the chest and not over it, where the finger is.
    Object& details = Hidden(Picture(chest, Left(-138, -28, 290, 136), "ui/tip").Owner());
    details.name = "Details";
    SpringUp(details, 0.7F);
    Label& condition = Text(details, "Condition", Top(0, 38, 270, 40), theme::Pale(32));
    Picture(details, Top(-46, 90, 56, 56), "icons/gem");
    Label& reward = Text(details, "Reward", Top(56, 90, 130, 50), theme::Pale(38).Left());
    return chest.Add<MissionChest>({.popUpDetails = details,
                                    .lightObject = light,
                                    .closedLook = closed,
                                    .claimedLook = claimed,
                                    .targetText = target,
                                    .conditionText = condition,
                                    .rewardText = reward});
}

// The look is settled while building: `isOpen` picks the picture and the caption's style, and
// nothing here changes them later.
Button& BuildTab(Object& panel, const std::string& name, float x, bool isOpen) {
    Button& tab = Control(panel, name, Top(x, 137, 400, 94));
    Picture(tab.Owner(), Fill(), isOpen ? "ui/tab-open" : "ui/tab-closed");
    Text(tab.Owner(), "Caption", Fill(20, 10, 20, 0), isOpen ? theme::Dark(44) : theme::Light(38), name);
    return tab;
}

// `System` has to offer `kRules.missionGems` and take the five links below. Both popups are named
// "Missions"; the title and the open tab tell them apart.
template <class System>
MissionManager::Page BuildPage(const Layers& layers, const std::string& name, Object& redDot) {
    const Popup popup = SlidingDialog(layers.popups, "Missions", {1020, 1480}, name + " Missions");
    Object& sheet = Picture(popup.panel, Fill(48, 179, 48, 54), "ui/round", theme::Ink).Owner();
    Picture(sheet, Fill(5), "ui/round", theme::Cream);
    Button& daily = BuildTab(popup.panel, "Daily", -206, name == "Daily");
    Button& weekly = BuildTab(popup.panel, "Weekly", 206, name == "Weekly");

    Object& strip = Picture(sheet, Top(0, 58, kRowWidth - 8, 64), "ui/inset").Owner();
    Picture(strip, Left(40, 2, 50, 50), "icons/clock");
    Label& time = Text(strip, "Time", Fill(76, 4, 30, 0), theme::Dark(32));

    Object& list = Scroll(sheet, Fill(5, 346, 5, 12)).Content();
    list.Add<RowLayout>({.axis = Axis::Vertical, .spacing = 6, .padding = 4, .fitsLength = true});
    // Starts as null pointers, one for each mission. The loop fills them all before the list is
    // moved into the system.
    std::vector<MissionItem*> rows(kMissionCount);
    for (MissionItem*& row : rows) {
        row = &BuildRow(list, System::kRules.missionGems);
    }

    Object& well = Picture(sheet, Top(0, 220, kRowWidth, 232), "ui/well-box").Owner();
    // Centred at 110 + 335 = 445 and 670 wide, the bar runs from 110 to 780, the range in which
    // `BuildChest` places the chests.
    Picture(well, TopLeft(kTrackLeft + kTrackWidth / 2, 176, kTrackWidth + 10, 50), "ui/round", theme::Tan);
    Slider& bar = Bar(well, TopLeft(kTrackLeft + kTrackWidth / 2, 176, kTrackWidth, 40), "ui/bar-gold");
    Picture(well, TopLeft(kTrackLeft - 24, 150, 124, 124), "icons/missions");
    // Initialisers in braces run from left to right, so a later chest lies in front of an earlier
    // one. The order matters because a chest's details open to its left, towards the chest before
    // it.
    std::vector<MissionChest*> chests{&BuildChest(well, 0), &BuildChest(well, 1), &BuildChest(well, 2)};

    auto& system = popup.root.Add<System>({.listDailyItems = std::move(rows),
                                           .listChests = std::move(chests),
                                           .slider = bar,
                                           .timeRemainingText = time,
                                           .redAlert = redDot});
    return {popup.root, system, daily, weekly, CloseButton(popup.panel)};
}

} // namespace

Button& BuildMissionsPopup(const Layers& layers) {
    Button& button = RoundButton(layers.home, "Missions", side::kMissions, "icons/missions", "Missions");
    Object& redDot = RedDot(button.Owner());
    layers.managers.Add<MissionManager>({.buttonMission = button,
                                         .daily = BuildPage<DailyMissionSystem>(layers, "Daily", redDot),
                                         .weekly = BuildPage<WeeklyMissionSystem>(layers, "Weekly", redDot)});
    return button;
}

} // namespace scene
