/*
 * Works out at creation whether the day and the week have changed since the saved date, and leaves
 * the answers in isNew and isNewWeek. Both checks compare against the same earlier date and store
 * their new state at once. The rest serves the shop's sections: gem checks, refusal notices and a
 * shift of the content.
 */
#include "game/economy/ShopManager.h"

#include "engine/animation/Animator.h"
#include "engine/device/Calendar.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/widgets/Label.h"
#include "game/profile/ResourceManager.h"

namespace game {
namespace {

constexpr const char* kLastDate = "LastDate";
constexpr const char* kLastWeek = "LastWeek";
constexpr int kNoWeek = -1;

bool CheckNewDay(Preferences& preferences, LocalTime now, std::optional<LocalTime> lastDate) {
    // A clock set back to an earlier date does not count as a new day, and the later saved date
    // stays.
    if (lastDate && DateOf(now) <= DateOf(*lastDate)) {
        log::Info("Hôm nay không phải là ngày mới.");
        return false;
    }
    log::Info("Hôm nay là ngày mới!");
    preferences.SetString(kLastDate, FormatTime(now));
    preferences.Flush();
    return true;
}

bool CheckNewWeek(Preferences& preferences, LocalTime now, std::optional<LocalTime> lastDate) {
    const int week = WeekOfYear(now);
    const int lastWeek = preferences.GetInt(kLastWeek).value_or(kNoWeek);
    // Week numbers start over every year, so they decide only when there is no date to go by.
    const bool hasTurned = lastDate ? MondayOf(now) > MondayOf(*lastDate) : week != lastWeek;
    // With no week stored yet the answer is always a new week, even if the saved date lies in this
    // one.
    if (lastWeek != kNoWeek && !hasTurned) {
        log::Info("Đây không phải là tuần mới.");
        return false;
    }
    log::Info("Đây là tuần mới!");
    preferences.SetInt(kLastWeek, week);
    preferences.Flush();
    return true;
}

} // namespace

void ShopManager::OnCreate() {
    Preferences& preferences = GetDevice().preferences;
    const LocalTime now = GetDevice().calendar.Now();
    // Read before CheckNewDay overwrites it; the week check needs the earlier date as well.
    const std::optional<LocalTime> lastDate = ParseTime(preferences.GetString(kLastDate).value_or(""));
    isNew = CheckNewDay(preferences, now, lastDate);
    isNewWeek = CheckNewWeek(preferences, now, lastDate);
}

void ShopManager::Notify(ShopNotice notice) {
    const bool isDaily = notice != ShopNotice::TooFewGems;
    if (isDaily) {
        _links.dailyNoticeText.SetText(notice == ShopNotice::TooLittleGold ? "Not enough gold"
                                                                           : "Already claimed today");
    }
    // Gems have a notice of their own, while the other two refusals share the second one and
    // differ by the text set above.
    At(_links.animator, isDaily ? 1 : 0)->SetTrigger("Notify");
}

bool ShopManager::CheckGems(float price) {
    // Having exactly the price is enough. Nothing is spent here.
    if (ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Ruby) >= price) {
        return true;
    }
    Notify(ShopNotice::TooFewGems);
    return false;
}

void ShopManager::SetPositionForContentInTutorial() {
    Object& content = _links.contentObject;
    // Added to the current position, so each call moves the content further.
    content.SetLocalPosition(content.LocalPosition() + Vec2(0, kTutorialOffset));
}

} // namespace game
