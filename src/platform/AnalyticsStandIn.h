#pragma once

#include "engine/device/Services.h"

namespace platform {

/// An analytics client that records its switch and sends nothing anywhere.
class AnalyticsStandIn : public engine::Analytics {
public:
    void CheckDependencies(std::function<void()> done) override { done(); }
    void SetCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    bool IsCollectionEnabled() const { return _collectionEnabled; }

private:
    bool _collectionEnabled = false;
};

} // namespace platform
