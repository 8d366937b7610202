/*
 * Runs a dungeon as two changes of scenery around a countdown. Begin stores the prize, starts the
 * covered swap of pictures and switches the timer on. OnFrame counts down and, when the time is
 * up, starts the way back, which shows the reward once the default pictures are in place. Swaps
 * can overlap, so they share one count of pending changes and one fade.
 */
#include "game/shell/DungeonRun.h"

#include "engine/animation/Tween.h"
#include "engine/drawing/SpriteView.h"
#include "engine/widgets/Label.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {
namespace {

/// The cover stays this long before a change of scenery, and as long after it.
constexpr float kCoverSeconds = 1;
constexpr float kBlendSeconds = 0.4F;

} // namespace

void DungeonRun::Begin(DungeonId dungeon, std::optional<MeditateItemProperty> reward) {
    _prize = {dungeon, std::move(reward)};
    Start(OnDelayChangingSpriteMap(At(_links.dungeonMaps, dungeon), true));
    _links.timer.SetActive(true);
    _isTimerRunning = true;
}

void DungeonRun::OnFrame() {
    if (!_isTimerRunning) {
        return;
    }
    // The frame that takes the time below zero still displays it, and the run ends on the next
    // one.
    if (_timeRemaining >= 0) {
        _timeRemaining -= FrameTime();
        DisplayTime(_timeRemaining);
        return;
    }
    _links.timer.SetActive(false);
    // Reset here and not in Begin, which is why a Begin during a run leaves the countdown alone.
    _timeRemaining = kSeconds;
    _isTimerRunning = false;
    Start(OnDelayChangingDefaultMap(_prize));
}

void DungeonRun::DisplayTime(float timeToDisplay) {
    // Shows the second in progress: 61.5 left reads 01:02 and 0.4 reads 00:01. The last, slightly
    // negative value still reads 00:00, as -0.01 + 1 truncates to 0.
    const int seconds = static_cast<int>(timeToDisplay + 1);
    if (std::exchange(_shownSeconds, seconds) != seconds) {
        _links.timeRemainingText.SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
}

Routine DungeonRun::OnDelayChangingSpriteMap(Pictures pictures, bool isSudden) {
    ++_pendingChanges;
    TurnOnFadeScreen(isSudden);
    co_await Seconds(kCoverSeconds);
    OnChangeMapSprite(pictures);
    // If a second change begins while the first waits, the count is 2. The first leaves 1 and
    // keeps the cover, and the second reaches 0 and lifts it.
    if (--_pendingChanges == 0) {
        OnDelayTurnOffFadeScreen();
    }
}

Routine DungeonRun::OnDelayChangingDefaultMap(Prize prize) {
    co_await OnDelayChangingSpriteMap(_links.defaultMap, false);
    OnInitReward(prize);
}

void DungeonRun::OnChangeMapSprite(const Pictures& pictures) {
    for (std::size_t part = 0; part < pictures.size(); ++part) {
        At(_links.listPartBackground, part)->SetSprite(At(pictures, part));
    }
}

void DungeonRun::TurnOnFadeScreen(bool isSudden) {
    Object& cover = _links.fadeScreen;
    cover.SetActive(true);
    if (isSudden) {
        cover.opacity = 1;
    }
    // Blends from the present opacity, so a change that interrupts a lifting cover darkens without
    // a jump.
    Fade(Tween().Blend(kBlendSeconds, Ease::Out,
                       [&cover, from = cover.opacity](float share) { cover.opacity = Lerp(from, 1.F, share); }));
}

void DungeonRun::OnDelayTurnOffFadeScreen() {
    Object& cover = _links.fadeScreen;
    Fade(Tween()
             .Interval(kCoverSeconds - kBlendSeconds)
             .Blend(kBlendSeconds, Ease::In, [&cover](float share) { cover.opacity = 1 - share; })
             .Call([&cover] { cover.SetActive(false); }));
}

void DungeonRun::Fade(const Tween& tween) {
    // A fade left running would fight over the opacity, and the end of a lifting one would hide
    // the cover in the middle of a new change.
    if (_fade) {
        _fade->Stop();
    }
    _fade = Start(tween);
}

void DungeonRun::OnInitReward(const Prize& prize) {
    RewardDetailShop& popup = RewardDetailShop::Instance();
    popup.Show();
    // A run without a reward still shows the popup but pays nothing.
    if (!prize.tile) {
        return;
    }
    popup.OnInitRewardItemMeditate(*prize.tile);
    const auto amount = static_cast<float>(prize.tile->Amount);
    if (prize.dungeon == DungeonId::Coin) {
        ResourceManager::Instance().AddResourceByType(TypeResource::Gold, amount);
    } else {
        SpawnEnemyManager::Instance().OnRewardExpMeditate(amount);
    }
}

} // namespace game
