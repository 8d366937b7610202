#pragma once

#include "engine/device/Calendar.h"

namespace platform {

/// The machine's wall clock, in its time zone.
class SystemCalendar : public engine::Calendar {
public:
    engine::LocalTime Now() const override;
};

} // namespace platform
