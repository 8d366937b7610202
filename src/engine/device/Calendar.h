#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the wall clock shows. <chrono> gives its date, weekday and spans.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual LocalTime Now() const = 0;
};

/// ISO 8601, to the second: "2026-03-02T09:00:00".
std::string FormatTime(LocalTime time);
/// Reads that form, also with a blank for the "T". Nothing for any other text or an impossible date.
std::optional<LocalTime> ParseTime(std::string_view text);
std::chrono::local_days DateOf(LocalTime time);
/// The Monday on or before the date.
std::chrono::local_days MondayOf(LocalTime time);
/// Weeks start on Monday, and week 1 is the first with four days in the year.
int WeekOfYear(LocalTime time);

} // namespace engine
