/*
 * Converts local times to and from text and works out dates, Mondays and week numbers. Reading
 * checks the shape of the text first and the ranges after, so the digits can be picked from fixed
 * places. The week number builds on the Monday, which builds on the date.
 */
#include "engine/device/Calendar.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace engine {

using namespace std::chrono;

std::string FormatTime(LocalTime time) {
    const year_month_day date(DateOf(time));
    const hh_mm_ss clock(time - DateOf(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseTime(std::string_view text) {
    constexpr std::string_view kForm = "0000-00-00T00:00:00";
    const auto fits = [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted || (wanted == 'T' && found == ' ');
    };
    // Comparing both ranges to their ends also checks the length, so the fixed offsets below stay
    // inside the text.
    if (!std::equal(text.begin(), text.end(), kForm.begin(), kForm.end(), fits)) {
        return std::nullopt;
    }
    const auto number = [text](std::size_t start, std::size_t digits) {
        int value = 0;
        std::from_chars(text.data() + start, text.data() + start + digits, value);
        return value;
    };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    const hours hour(number(11, 2));
    const minutes minute(number(14, 2));
    const seconds second(number(17, 2));
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) {
        return std::nullopt;
    }
    return local_days(date) + hour + minute + second;
}

local_days DateOf(LocalTime time) {
    return floor<days>(time);
}

local_days MondayOf(LocalTime time) {
    const local_days date = DateOf(time);
    // Weekday subtraction wraps round to 0 to 6 days, so a Sunday goes back 6 and a Monday stays.
    return date - (weekday(date) - Monday);
}

int WeekOfYear(LocalTime time) {
    // A week belongs to the year of its Thursday.
    const local_days thursday = MondayOf(time) + days(3);
    // With Thursday on 1 January the difference is 0 days and the week is 1; on 8 January it is 7
    // days, which gives 2.
    const local_days newYear(year_month_day(thursday).year() / January / 1);
    return static_cast<int>(floor<weeks>(thursday - newYear).count()) + 1;
}

} // namespace engine
