#include "platform/MessageWindow.h"

#include "engine/Log.h"

#include <SDL.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<bool> isShowing = false;
pid_t showing = 0;

/// SDL shows the message from a process of its own, which would stay on the screen if a signal ended the game.
void FollowTheGame() {
    if (isShowing) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The game may already have ended.
        if (getppid() != showing) {
            _exit(EXIT_FAILURE);
        }
    }
}

} // namespace

void ShowMessageWindow(const std::string& title, const std::string& message) {
    [[maybe_unused]] static const int following = pthread_atfork(nullptr, nullptr, FollowTheGame);
    // As for the game's window, so that a missing display fails at once.
#ifdef __LINUX__
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
#endif
    // SDL's answer to SIGINT and SIGTERM waits for an event loop, which the message's own loop never asks, so the two
    // would leave the window open for good. Without it they end the process, which is all there is left to do.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log::Info("There is no display to show the message on: {}", SDL_GetError());
        return;
    }
    showing = getpid();
    isShowing = true;
    const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    isShowing = false;
    if (shown != 0) {
        engine::log::Info("Cannot show the message in a window: {}", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace platform
