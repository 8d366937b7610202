/*
 * Computes the time left until the next midnight or Monday and words it for display, from the
 * local time that the caller passes in.
 */
#include "game/economy/TimeRemaining.h"

#include <fmt/core.h>

namespace game {

using namespace std::chrono;

seconds GetRemainingTimeOfDay(engine::LocalTime now) {
    // Part seconds are rounded down: at 22:30:15.4 this gives 1:29:44.
    return floor<seconds>(engine::DateOf(now) + days(1) - now);
}

seconds GetRemainingTimeOfWeek(engine::LocalTime now) {
    return floor<seconds>(engine::MondayOf(now) + weeks(1) - now);
}

std::string DayCountdownText(engine::LocalTime now) {
    const hh_mm_ss left(GetRemainingTimeOfDay(now) % days(1));
    return fmt::format("Time remaining {} hours {} minutes {} seconds", left.hours().count(), left.minutes().count(),
                       left.seconds().count());
}

std::string WeekCountdownText(engine::LocalTime now) {
    const seconds left = GetRemainingTimeOfWeek(now);
    // Whole days are taken out first, since they are printed separately. Saturday noon leaves 36
    // hours, shown as 1 days 12 hours.
    const hh_mm_ss rest(left % days(1));
    const bool isLastDay = weekday(engine::DateOf(now)) == Sunday;
    return fmt::format("Time remaining {}{} hours {} minutes ",
                       isLastDay ? "" : fmt::format("{} days ", left / days(1)), rest.hours().count(),
                       rest.minutes().count());
}

} // namespace game
