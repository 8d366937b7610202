/*
 * Launches the game on chosen dates and checks which launches count as a new day or a new week,
 * and what date and week number the preferences keep. The visits within a test share one
 * preferences file, so their order matters. The countdown texts are checked without launching the
 * game, straight from a given time.
 */
#include "game/economy/ShopManager.h"
#include "game/economy/TimeRemaining.h"
#include "support/GameTest.h"
#include "support/Json.h"

namespace {

using namespace game;
using namespace support;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* kPreferences = "preferences.json";

class DayClockTest : public GameTest {
protected:
    struct Visit {
        const char* date;
        bool isNewDay;
        bool isNewWeek;
        /// What the preferences hold afterwards.
        std::string lastDate;
        int lastWeek;
    };

    // Reads the file before quitting, so the start-up itself must have stored the date and week.
    void Expect(const Visit& visit) {
        SCOPED_TRACE(visit.date);
        Launch({.date = visit.date});
        EXPECT_EQ(ShopManager::Instance().isNew, visit.isNewDay);
        EXPECT_EQ(ShopManager::Instance().isNewWeek, visit.isNewWeek);
        const json preferences = ReadJson(kPreferences);
        EXPECT_EQ(preferences.at("LastDate"), visit.lastDate);
        EXPECT_EQ(preferences.at("LastWeek"), visit.lastWeek);
        Quit();
    }
};

TEST_F(DayClockTest, DaysTurnAtMidnightAndWeeksOnMonday) {
    Expect({"2026-03-07 09:00:00", true, true, "2026-03-07T09:00:00", 10});
    Expect({"2026-03-07 23:59:00", false, false, "2026-03-07T09:00:00", 10});
    // Two minutes after the last visit the date has changed, but 8 March 2026 is a Sunday and
    // still in week 10.
    Expect({"2026-03-08 00:01:00", true, false, "2026-03-08T00:01:00", 10});
    Expect({"2026-03-09 00:00:00", true, true, "2026-03-09T00:00:00", 11});
}

TEST_F(DayClockTest, AClockSetBackAndPutRightAgainGainsNothing) {
    Expect({"2026-03-09 09:00:00", true, true, "2026-03-09T09:00:00", 11});
    Expect({"2025-12-20 09:00:00", false, false, "2026-03-09T09:00:00", 11});
    // The visit in December left the stored date alone; had it been lowered, this launch would
    // count as a new day again.
    Expect({"2026-03-09 10:00:00", false, false, "2026-03-09T09:00:00", 11});
    Expect({"2026-03-10 09:00:00", true, false, "2026-03-10T09:00:00", 11});
}

TEST_F(DayClockTest, WeeksGoOnTurningAcrossNewYear) {
    Expect({"2026-12-31 09:00:00", true, true, "2026-12-31T09:00:00", 53});
    Expect({"2027-01-03 09:00:00", true, false, "2027-01-03T09:00:00", 53});
    Expect({"2027-01-04 09:00:00", true, true, "2027-01-04T09:00:00", 1});
    // Both weeks have number 1, a year apart, so comparing week numbers alone would miss the
    // change.
    Expect({"2028-01-04 09:00:00", true, true, "2028-01-04T09:00:00", 1});
}

TEST_F(DayClockTest, WhatIsLeftOfDamagedPreferencesDecides) {
    WriteJson(kPreferences, {{"LastDate", "yesterday"}, {"LastWeek", 10}});
    Expect({"2026-03-04 09:00:00", true, false, "2026-03-04T09:00:00", 10});
    // There is no 30 February, so the date counts as missing, while week 52 is readable and
    // differs from week 10.
    WriteJson(kPreferences, {{"LastDate", "2026-02-30T09:00:00"}, {"LastWeek", 52}});
    Expect({"2026-03-04 09:00:00", true, true, "2026-03-04T09:00:00", 10});
    WriteJson(kPreferences, {{"LastDate", "2026-03-04T08:00:00"}});
    Expect({"2026-03-04 09:00:00", false, true, "2026-03-04T08:00:00", 10});
}

TEST_F(DayClockTest, AFailedStartDoesNotUseUpTheNewDay) {
    Expect({"2026-03-08 09:00:00", true, true, "2026-03-08T09:00:00", 10});
    WriteSave("inventory.json", "{");
    // The flags are raised even though the broken inventory stops the start, but the stored date
    // stays at the 8th, so the next good launch still gets the new day.
    Expect({"2026-03-09 09:00:00", true, true, "2026-03-08T09:00:00", 10});
    RemoveSave("inventory.json");
    Expect({"2026-03-09 10:00:00", true, true, "2026-03-09T10:00:00", 11});
}

TEST(TimeRemainingTest, CountsDownToMidnightAndToMonday) {
    // The week text drops the seconds and leaves out the days when there are none. In the last row
    // half a second remains, which is cut down to 0.
    const struct {
        LocalTime now;
        const char* day;
        const char* week;
    } cases[] = {
        {ParseTime("2026-03-08 22:30:15").value(), "1 hours 29 minutes 45 seconds", "1 hours 29 minutes "},
        {ParseTime("2026-03-09 00:00:01").value(), "23 hours 59 minutes 59 seconds", "6 days 23 hours 59 minutes "},
        {ParseTime("2026-03-07 23:59:59").value() + 500ms, "0 hours 0 minutes 0 seconds", "1 days 0 hours 0 minutes "},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(DayCountdownText(row.now), std::string("Time remaining ") + row.day);
        EXPECT_EQ(WeekCountdownText(row.now), std::string("Time remaining ") + row.week);
    }
}

} // namespace
