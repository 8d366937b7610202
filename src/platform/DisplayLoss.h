#pragma once

#include <SDL.h>

namespace platform {

/// Notices when the window can no longer be shown: another program destroyed it, or the display's connection was cut
/// (xkill, the display server's end). Left alone, the X library ends the process at once, before any quit is saved.
/// Only one window is watched, the last one given, and only on X11.
class DisplayLoss {
public:
    /// From now on, such a loss is noted here rather than ending the process.
    static void Watch(SDL_Window* window);
    /// True once the window or its display is gone.
    static bool HasHappened();
};

} // namespace platform
