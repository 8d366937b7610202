#pragma once

#include "engine/device/Services.h"

namespace platform {

/// Hands web addresses to the desktop's browser.
class SystemBrowser : public engine::Browser {
public:
    void Open(const std::string& url) override;
};

} // namespace platform
