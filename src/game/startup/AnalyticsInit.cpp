/*
 * Collection is enabled from the callback of the dependency check, so nothing is switched on
 * before that.
 */
#include "game/startup/AnalyticsInit.h"

#include "engine/device/Device.h"
#include "engine/device/Services.h"

namespace game {

void AnalyticsInit::OnFirstFrame() {
    Analytics& analytics = GetDevice().analytics;
    analytics.CheckDependencies([&analytics] { analytics.SetCollectionEnabled(true); });
}

} // namespace game
