/*
 * Checks that local times survive the trip to text and back, that malformed or impossible text is
 * refused, and that weeks follow ISO 8601.
 */
#include "engine/device/Calendar.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(Calendar, WritesAndReadsTimesToTheSecond) {
    const LocalTime time = local_days(2024y / February / 29) + 23h + 5min + 9s;
    // Fractions of a second are dropped, not rounded.
    EXPECT_EQ(FormatTime(time + 999ms), "2024-02-29T23:05:09");
    EXPECT_TRUE(ParseTime("2024-02-29T23:05:09") == time);
    EXPECT_TRUE(ParseTime("2024-02-29 23:05:09") == time);
}

TEST(Calendar, RejectsOtherTextAndImpossibleTimes) {
    for (const char* text :
         {"", "2026-03-02", "2026-03-02T09:00:00Z", "2026/03/02 09:00:00", "2026-03-02T-9:00:00", "2026-02-29T09:00:00",
          "2026-13-01T09:00:00", "2026-03-02T24:00:00", "2026-03-02T09:60:00", "2026-03-02T09:00:60"}) {
        EXPECT_FALSE(ParseTime(text)) << text;
    }
}

TEST(Calendar, WeeksRunFromMondayAndBelongToTheYearOfTheirThursday) {
    struct Case {
        const char* time;
        const char* monday;
        int week;
    };
    // In the third row the week's Thursday is 1 January, hence week 1 for a day in December; in
    // the fourth it is 31 December, hence week 53 for a day in January. The last row lies before
    // 1970, where times count below zero.
    for (const Case& row :
         {Case{"2026-03-01T23:59:59", "2026-02-23T00:00:00", 9}, Case{"2026-03-02T00:00:00", "2026-03-02T00:00:00", 10},
          Case{"2025-12-29T12:00:00", "2025-12-29T00:00:00", 1}, Case{"2027-01-03T12:00:00", "2026-12-28T00:00:00", 53},
          Case{"1969-12-28T12:00:00", "1969-12-22T00:00:00", 52}}) {
        const LocalTime time = ParseTime(row.time).value();
        EXPECT_EQ(FormatTime(MondayOf(time)), row.monday) << row.time;
        EXPECT_EQ(WeekOfYear(time), row.week) << row.time;
    }
}

} // namespace
} // namespace engine
