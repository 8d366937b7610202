#pragma once

#include "engine/World.h"

#include <chrono>

namespace platform {
struct Options;
}

namespace app {

/// The game on the real device, in its window.
class Desktop {
public:
    /// Opens the window and builds the scene.
    explicit Desktop(const platform::Options& options);
    ~Desktop();

    /// Runs a frame and shows it, unless the window has just been closed. `onDrawn` comes between the drawing calls and
    /// the driver's work on them: the last batch and any texture loaded in the frame come before it, the present (where
    /// SDL plays its queued commands to the driver, which rasterises and flushes them) after it. It is skipped while
    /// the window is minimised.
    void RunFrame(const std::function<void()>& onDrawn = [] {});
    /// Keeps the frames to 60 a second, but does not hold up quitting.
    void SleepUntilNextFrame();
    bool IsClosed() const;
    engine::World& GetWorld() const { return *_world; }

private:
    using Clock = std::chrono::steady_clock;
    struct Hardware;

    std::unique_ptr<Hardware> _hardware;
    std::unique_ptr<engine::World> _world;
    Clock::time_point _previous;
    Clock::time_point _due;
    int _framesSinceTrim = 0;
};

} // namespace app
