/*
 * Passes mission reports on to the daily and the weekly list and steers their two popups. A report
 * goes to both lists, and each picks out the missions it has. A claim in either list comes back
 * through onClaimed and makes both lists refresh and save, while a Go button comes back through
 * onGo. Opening a page slides both out first, so that the two do not overlap.
 */
#include "game/economy/missions/MissionManager.h"

#include "engine/widgets/Button.h"
#include "game/core/TabToggles.h"
#include "game/core/TutorialGates.h"
#include "game/economy/ShopManager.h"
#include "game/widgets/Slide.h"

namespace game {

void MissionManager::OnCreate() {
    const auto open = [this](const Page& page) {
        return [this, &page] {
            SlideBothOut();
            SlideIn(page.popup);
        };
    };
    ListenAlone(_links.buttonMission.onClick, open(_links.daily));
    // This list holds copies of the pages, which end with the loop. The handlers from `open` keep
    // a reference to their page, so they are given the members of `_links` instead.
    for (const Page& page : {_links.daily, _links.weekly}) {
        ListenAlone(page.buttonDailyMission.onClick, open(_links.daily));
        ListenAlone(page.buttonWeeklyMission.onClick, open(_links.weekly));
        ListenAlone(page.buttonClose.onClick, [this] {
            SlideBothOut();
            _links.daily.system.OnButtonClose();
            _links.weekly.system.OnButtonClose();
        });
        ListenAlone(page.system.onClaimed, [this] { OnUpdateDailyMission(); });
        ListenAlone(page.system.onGo, [this](MissionType type) { OnSetupDirectIntoScreen(type); });
    }
}

void MissionManager::OnSetupSprintMissionProperty() const {
    _links.daily.system.Init(ShopManager::Instance().isNew);
    _links.weekly.system.Init(ShopManager::Instance().isNewWeek);
}

void MissionManager::OnUpgradePointIntoMission(int count, MissionId id) {
    OnUpgradePoints(std::array{MissionReport{count, id}});
}

void MissionManager::OnUpgradePoints(std::span<const MissionReport> reports) {
    // Reports made while a tutorial runs are dropped, not kept for later.
    if (TutorialGates::IsRunning()) {
        return;
    }
    _links.daily.system.AddProgress(reports);
    _links.weekly.system.AddProgress(reports);
}

void MissionManager::OnUpdateDailyMission() const {
    _links.weekly.system.OnUpdateDailyMission();
    _links.daily.system.OnUpdateDailyMission();
}

void MissionManager::OnSetupDirectIntoScreen(MissionType type) const {
    SlideBothOut();
    switch (type) {
    case MissionType::UpgradeScreen:
        TabToggles::Instance().OnClickCharacterButton();
        break;
    case MissionType::ShopScreen:
        TabToggles::Instance().OnClickShopButton();
        break;
    case MissionType::GameplayScreen:
        TabToggles::Instance().OnClickPlayGameButton();
        break;
    case MissionType::ProfileScreen:
        break;
    }
}

void MissionManager::SlideBothOut() const {
    SlideOut(_links.daily.popup);
    SlideOut(_links.weekly.popup);
}

} // namespace game
