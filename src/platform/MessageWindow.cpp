#include "platform/MessageWindow.h"

#include "engine/Log.h"

#include <SDL.h>

namespace platform {

void ShowMessageWindow(const std::string& title, const std::string& message) {
    // As for the game's window, so that a missing display fails at once.
#ifdef __LINUX__
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log::Info("There is no display to show the message on: {}", SDL_GetError());
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        engine::log::Info("Cannot show the message in a window: {}", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace platform
