#pragma once

#include "engine/device/Services.h"

#include <chrono>
#include <cstddef>

namespace platform {

/// Reads http, https and file URLs without blocking. An HTTP error status, a server that is too slow and a body that
/// is too large are failures, each given as a reason in plain words.
class CurlWeb : public engine::Web {
public:
    struct Limits {
        /// For the whole read, from the request to the last byte.
        std::chrono::milliseconds total = std::chrono::seconds(30);
        /// Without a byte of the body, be it from the start or midway.
        std::chrono::milliseconds stall = std::chrono::seconds(10);
        /// Of the body: far above any table database.
        std::size_t bytes = std::size_t{64} << 20;
    };

    CurlWeb() = default;
    explicit CurlWeb(const Limits& limits) : _limits(limits) {}

    std::unique_ptr<engine::WebRequest> Get(const std::string& url) override;

private:
    Limits _limits;
};

} // namespace platform
