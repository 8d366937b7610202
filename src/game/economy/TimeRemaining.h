#pragma once

#include "engine/device/Calendar.h"

/// How long the day and the week have yet to run. A week ends as Monday begins.
namespace game {

std::chrono::seconds GetRemainingTimeOfDay(engine::LocalTime now);
std::chrono::seconds GetRemainingTimeOfWeek(engine::LocalTime now);

/// "Time remaining 1 hours 29 minutes 45 seconds"
std::string DayCountdownText(engine::LocalTime now);
/// "Time remaining 6 days 23 hours 59 minutes ", and without the days on a Sunday.
std::string WeekCountdownText(engine::LocalTime now);

} // namespace game
