#pragma once

// Slow to compile, so it is kept apart for the tests that read or write saves as JSON.
#include <nlohmann/json.hpp>

namespace support {

using Json = nlohmann::json;

} // namespace support
