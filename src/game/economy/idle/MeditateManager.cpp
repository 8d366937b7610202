/*
 * Turns elapsed time into gold, experience and items. The idle time is a base, which is the saved
 * time plus the time away, and the seconds counted since. Opening the popup builds a reward from
 * its whole hours and the hero's level, and a claim sets the time to zero, saves, and then pays.
 * Quick earnings build the same kind of reward from fixed hours and are limited by a saved count.
 * The saved time and the moment of the last save belong together: change one without the other and
 * time is lost or counted twice.
 */
#include "game/economy/idle/MeditateManager.h"

#include "engine/device/Calendar.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "game/data/saves/SaveStore.h"
#include "game/economy/ShopManager.h"
#include "game/economy/idle/IdleRates.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/Ranks.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/RewardDetailShop.h"
#include "game/widgets/Slide.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLastQuitTimeKey = "LastQuitTime";
constexpr float kResetDelay = 0.5F;
constexpr float kTileInterval = 0.1F;
/// Gold and experience. The third tile only stands for the items, which the reward popup shows as cards.
constexpr std::size_t kAmountTiles = 2;

struct TimeParts {
    int hours;
    int minutes;
    int seconds;
};

/// No part of a negative time is positive. The hours stop at what the save can hold.
TimeParts Split(std::chrono::seconds time) {
    using Limits = std::numeric_limits<int>;
    // Each part is what the larger unit leaves over: 93784 seconds give 26 hours, 3 minutes and 4
    // seconds. Division rounds towards zero, so -90 seconds give 0, -1 and -30.
    return {static_cast<int>(std::clamp<std::int64_t>(time / 1h, Limits::min(), Limits::max())),
            static_cast<int>(time % 1h / 1min), static_cast<int>(time % 1min / 1s)};
}

int HeroLevel() {
    return SpawnEnemyManager::Instance().Level();
}

ItemList OnInitItemProperty(int number, RankItem rankItem) {
    ItemList items;
    for (int index = 0; index < number; ++index) {
        items.push_back(ItemFactory::Instance().InitItemInformation(index, rankItem));
        log::Info("list infor {}", items.size());
    }
    return items;
}

Routine ShowAmounts(std::vector<MeditateItemProperty> tiles) {
    // Relies on BuildReward putting gold and experience first. The std::min keeps a shorter list
    // from being padded with empty tiles.
    tiles.resize(std::min(tiles.size(), kAmountTiles));
    for (const MeditateItemProperty& tile : tiles) {
        RewardDetailShop::Instance().OnInitRewardItemMeditate(tile);
        co_await Seconds(kTileInterval);
    }
}

Routine ShowCards(ItemList items) {
    for (const ItemPtr& item : items) {
        RewardDetailShop::Instance().InitItemRewardNoLevel(ItemRewardProperty(*item));
        co_await Seconds(kTileInterval);
    }
}

} // namespace

// ---- The timer

void MeditateManager::OnFirstFrame() {
    ListenAlone(_links.buttonPatrol.onClick, [this] {
        // Before the load, a claim would save an empty timer over the real one.
        if (_timerIsRunning) {
            SlideIn(_links.meditatePopup);
            OnUpdateMeditateState();
        }
    });
}

// Must run before anything saves, since it sets _timerIsRunning, which holds back the frame count,
// the exit saves and the popup until then.
void MeditateManager::OnInitNewMeditate() {
    const std::chrono::seconds away = OnInitTimeTrackerOffline();
    const bool isFresh = !SaveStore::Instance().CheckExistFile(TypeJsonData::Meditate);
    if (isFresh) {
        SetCount(idle::kQuickEarningsPerDay);
        _links.afkDisplayText.SetText("AFK Time: 0h 0m 0s");
    } else {
        const auto saved = SaveStore::Instance().LoadDataJsonFileByType<TimeTrackerMeditate>(TypeJsonData::Meditate);
        // A file written after a clock had gone back may hold a time below zero, which is no time at all.
        _savedTime = std::max(saved._hours * 1h + saved._minutes * 1min + saved._seconds * 1s, 0s);
        // The time away goes into the base only. _savedTime stays as the file has it, because the
        // stored moment is still the old one.
        _baseTime = _savedTime + away;
        SetCount(saved._count);
        // Worked out once the hero's level is loaded.
        _isRewardDue = true;
    }
    _timerIsRunning = true;
    _isResetDue = ShopManager::Instance().isNew;
    // Otherwise the old moment stays in place, and a game killed before its next save measures the
    // time away from it again. With 2 hours saved and 3 away, SaveCount writes the 2 hours back;
    // writing 5 beside the old moment would count the 3 twice.
    if (isFresh || !GetDevice().preferences.GetString(kLastQuitTimeKey)) {
        SaveTimer();
    } else if (_isResetDue) {
        SaveCount();
    }
    Start(OnDelayedInitCountQuickEarning());
}

std::chrono::seconds MeditateManager::OnInitTimeTrackerOffline() const {
    const std::optional<LocalTime> lastQuit =
        ParseTime(GetDevice().preferences.GetString(kLastQuitTimeKey).value_or(""));
    // Without a moment that can be read there is nothing to measure from, so only the saved time
    // counts.
    if (!lastQuit) {
        log::Info("Đây là lần đầu tiên mở trò chơi hoặc không có thời gian thoát được lưu trữ.");
        return 0s;
    }
    // A clock that went back since then gives no time away, and takes none either.
    const auto away =
        std::max(std::chrono::duration_cast<std::chrono::seconds>(GetDevice().calendar.Now() - *lastQuit), 0s);
    const TimeParts parts = Split(away);
    log::Info("Thời gian đã trôi qua từ lần thoát cuối: {} giờ {} phút {} giây", parts.hours, parts.minutes,
              parts.seconds);
    return away;
}

std::chrono::seconds MeditateManager::IdleTime() const {
    // The cast drops the fraction of a second, which stays in _timeElapsed and counts later.
    return _baseTime + std::chrono::seconds(static_cast<std::int64_t>(_timeElapsed));
}

void MeditateManager::OnFrame() {
    if (_timerIsRunning) {
        _timeElapsed += FrameTime();
        DisplayTime();
    }
}

void MeditateManager::DisplayTime() {
    const std::chrono::seconds time = IdleTime();
    // The label is written only when the whole second changes. The first frame finds _shownTime
    // empty, which equals no time, so it writes too.
    if (std::exchange(_shownTime, time) == time) {
        return;
    }
    const auto [hours, minutes, seconds] = Split(time);
    // Only the text stops at 24 hours. The time itself runs on, and OnSetupMeditate caps what it
    // pays.
    _links.afkDisplayText.SetText(
        hours >= idle::kMostHours
            ? "AFK Time: <color=#355daa>Max Time Reached</color>"
            : fmt::format("AFK Time: <color=#355daa> {}h {}m {}s</color>", hours, minutes, seconds));
}

void MeditateManager::OnPause(bool paused) {
    if (paused) {
        SaveTimeWhenExit();
    }
}

void MeditateManager::OnFocus(bool focused) {
    if (!focused) {
        SaveTimeWhenExit();
    }
}

void MeditateManager::OnQuit() {
    SaveTimeWhenExit();
    SpawnEnemyManager::Instance().Owner().SetActive(false);
}

// Hiding, pausing, losing focus and quitting all end here, often one after another. Each save
// pairs the current total with the current moment, so repeats add nothing.
void MeditateManager::SaveTimeWhenExit() {
    if (!_timerIsRunning) {
        return;
    }
    _links.quickEarningPopup.SetActive(false);
    const TimeParts time = Split(IdleTime());
    log::Info("time before {} {} {}", time.hours, time.minutes, time.seconds);
    SaveTimer();
}

void MeditateManager::SaveTimer() {
    // The saved time includes the time away, so the moment goes first: a kill between the two must not count it twice.
    GetDevice().preferences.SetString(kLastQuitTimeKey, FormatTime(GetDevice().calendar.Now()));
    // Flushed before the timer file is written, so that the order of the two also holds for what
    // is stored.
    GetDevice().preferences.Flush();
    // From here on the file's time belongs to the new moment, and a later SaveCount may repeat it.
    _savedTime = IdleTime();
    SaveCount();
}

void MeditateManager::SaveCount() const {
    // A day is new for one launch only, so the file has its quick earnings even if the game ends before the reset.
    const int count = _isResetDue ? idle::kQuickEarningsPerDay : _count;
    const TimeParts time = Split(_savedTime);
    SaveStore::Instance().SaveDataJsonFileByType(TimeTrackerMeditate{time.hours, time.minutes, time.seconds, count},
                                                 TypeJsonData::Meditate);
}

// ---- The idle reward

void MeditateManager::OnHeroLoaded() {
    // Clearing the flag makes this work once per load. A fresh timer leaves it unset, as there is
    // no reward to work out.
    if (std::exchange(_isRewardDue, false)) {
        OnUpdateMeditateState();
    }
}

void MeditateManager::OnUpdateMeditateState() {
    OnSetupMeditate(HeroLevel());
}

// Rebuilds the idle reward from nothing. Less than an hour, or a level outside 0 to 49, leaves it
// empty with the claim button hidden. At level 0, 26 hours count as 24: 52 * 24 = 1248 gold, 9 *
// 24 = 216 experience and 4 items.
void MeditateManager::OnSetupMeditate(int level) {
    _idleReward = {};
    Row(Container::Idle).DestroyChildren();
    const int hours = std::min(Split(IdleTime()).hours, idle::kMostHours);
    const bool hasRates = level >= 0 && level < idle::kLevelCount;
    if (hasRates) {
        ShowRates(level);
    }
    const bool canClaim = hasRates && hours > 0;
    ShowClaim(canClaim);
    if (canClaim) {
        _idleReward = BuildReward(level, hours, Container::Idle);
        log::Info("list info meditate {}{}", _idleReward.meditateItemProperty.size(), _idleReward.listInfors.size());
    }
}

void MeditateManager::OnButtonClosePopup() {
    SlideOut(_links.meditatePopup);
    // This renews the reward and the claim button but also fills the row with tiles, hence the
    // clearing after it.
    OnUpdateMeditateState();
    Row(Container::Idle).DestroyChildren();
}

void MeditateManager::OnClaimReward() {
    // IdleTime adds these two, so both must go to zero. Minutes beyond the last whole hour go with
    // them.
    _baseTime = 0s;
    _timeElapsed = 0;
    Row(Container::Idle).DestroyChildren();
    ShowClaim(false);
    // Before the payment, so that a kill between the saves cannot pay twice.
    SaveTimer();
    // The exchange leaves an empty reward behind, so another claim before the next rebuild pays no
    // amounts and no items.
    Pay(std::exchange(_idleReward, {}));
}

void MeditateManager::ShowClaim(bool canClaim) const {
    _links.claimButton.SetActive(canClaim);
    _links.claimPlaceholder.SetActive(!canClaim);
}

// ---- What both rewards share

void MeditateManager::ShowRates(int level) const {
    _links.coinDisplayText.SetText(fmt::format("{}/h", At(idle::kArrGold1h, level)));
    _links.expDisplayText.SetText(fmt::format("{}/h", At(idle::kArrExp1h, level)));
}

// The level must lie inside the rate tables: one caller checks it, the other clamps it. Level 10
// and 5 hours give 301 * 5 = 1505 gold, 99 * 5 = 495 experience and one item of rank Good. The
// order of the tiles matters to ShowAmounts.
MeditateManager::Reward MeditateManager::BuildReward(int level, int hours, Container container) const {
    Reward reward{.coinDisplay = At(idle::kArrGold1h, level) * hours, .expDisplay = At(idle::kArrExp1h, level) * hours};
    auto& tiles = reward.meditateItemProperty;
    tiles.push_back(InitResourceReward(reward.coinDisplay, Icon::Gold, RankItem::Better, container));
    tiles.push_back(InitResourceReward(reward.expDisplay, Icon::Exp, RankItem::Better, container));

    // 4 hours reach no step and add no third tile, 11 hours still count as the step at 5, and 12
    // reach the next.
    const idle::ItemStep step = idle::ItemStepAt(hours);
    if (step.items > 0) {
        const RankItem rank = idle::ItemRankAt(level);
        reward.listInfors = OnInitItemProperty(step.items, rank);
        tiles.push_back(InitResourceReward(step.items, Icon::Equipment, rank, container));
        log::Info("meditate in {} hours {}", step.hours,
                  rank == RankItem::Normal && step.hours < idle::kMostHours ? "normal" : Name(rank));
    }
    return reward;
}

// Puts a tile into the popup's row and returns its data, from which the reward popup builds its
// own. There are three frames, so the frame must be Normal, Good or Better.
MeditateItemProperty MeditateManager::InitResourceReward(int number, Icon icon, RankItem frame,
                                                         Container container) const {
    MeditateItemProperty property{number, At(_links.listImgSprite, icon),
                                  At(_links.listFrameSprite, GetIndexFromRank(frame) - 1)};
    Instantiate(_links.item, Row(container)).OnSetupUI(property);
    return property;
}

void MeditateManager::Pay(const Reward& reward) {
    SpawnEnemyManager::Instance().OnRewardExpMeditate(static_cast<float>(reward.expDisplay));
    ResourceManager::Instance().AddResourceByType(TypeResource::Gold, static_cast<float>(reward.coinDisplay));
    PlayerProfile::Instance().AddListItemInformationToList(reward.listInfors);

    RewardDetailShop& popup = RewardDetailShop::Instance();
    popup.Show();
    // Both routines take their lists by value. They run on after this call, when the caller's
    // reward may be gone or replaced. They start together, so amounts and cards appear in
    // parallel.
    popup.Start(ShowAmounts(reward.meditateItemProperty));
    popup.Start(ShowCards(reward.listInfors));
}

// ---- Quick earning

void MeditateManager::OnSetupQuickEarning() {
    OnOpenEarningPopup();
    _links.quickEarningPopup.SetActive(true);
}

void MeditateManager::OnOpenEarningPopup() {
    // Unlike the idle reward, a level past the table still earns, at the last rate: 2051 * 5 =
    // 10255 gold.
    const int level = std::clamp(HeroLevel(), 0, idle::kLevelCount - 1);
    // A pause hides the popup with its tiles still in it.
    Row(Container::Quick).DestroyChildren();
    ShowRates(level);
    _quickReward = BuildReward(level, idle::kQuickHours, Container::Quick);
}

void MeditateManager::OnClaimRewardQuickEarning() {
    // Done first, or a claim made before the delayed reset would use yesterday's count and the
    // reset would then give that claim back.
    ResetCountIfDue();
    const bool isAnyLeft = _count > 0;
    SetCount(_count - 1);
    // Saved before the payment, so a kill in between cannot bring the spent claim back. With none
    // left, the count stays at 0 and nothing is paid.
    SaveTimer();
    if (isAnyLeft) {
        Pay(_quickReward);
        // Those are the inventory's now, and the popup stays open for another claim.
        ItemList& items = _quickReward.listInfors;
        // The first item supplies the rank, so the list must not be empty. The 5 quick hours just
        // reach the first item step; fewer would leave no item here.
        items = OnInitItemProperty(static_cast<int>(items.size()), At(items, 0)->RankItem);
    }
}

Routine MeditateManager::OnDelayedInitCountQuickEarning() {
    co_await Seconds(kResetDelay);
    ResetCountIfDue();
}

// Whichever comes first, the delay or a claim, does the reset, and the cleared flag turns the
// other into nothing. SaveCount leaves the saved time and its moment alone.
void MeditateManager::ResetCountIfDue() {
    if (std::exchange(_isResetDue, false)) {
        SetCount(idle::kQuickEarningsPerDay);
        SaveCount();
    }
}

// Every change of _count goes through here, which keeps the text and the marker in step with it.
// It does not save; the callers do.
void MeditateManager::SetCount(int count) {
    _count = std::max(count, 0);
    _links.remainingText.SetText(fmt::format("Remaining: <color=#355daa>{}</color>", _count));
    _links.usedUpMarker.SetActive(_count == 0);
}

} // namespace game
