#include "platform/SystemCalendar.h"

#include <ctime>

namespace platform {

engine::LocalTime SystemCalendar::Now() const {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r alone would miss a change of the machine's zone while the game runs.
    tzset();
    localtime_r(&whole, &local);
    return engine::LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

} // namespace platform
