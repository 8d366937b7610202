#pragma once

#include "engine/device/Services.h"

namespace platform {

/// Reads http, https and file URLs without blocking. An HTTP error status or a stalled server is a failure.
class CurlWeb : public engine::Web {
public:
    std::unique_ptr<engine::WebRequest> Get(const std::string& url) override;
};

} // namespace platform
