#include "platform/DisplayLoss.h"

#include "engine/Log.h"

#include <SDL_syswm.h>
#include <atomic>
#include <dlfcn.h>

namespace platform {
namespace {

std::atomic<bool> hasHappened = false;
std::atomic<XID> watched = 0;
XErrorHandler passOn = nullptr;

/// A request about the watched window fails once another program has destroyed it, and nothing more can be shown.
int OnError(Display* display, XErrorEvent* error) {
    if (error->resourceid == watched.load()) {
        if (!hasHappened.exchange(true)) {
            engine::log::Warning("The window was destroyed by another program");
        }
        return 0;
    }
    return passOn != nullptr ? passOn(display, error) : 0;
}

/// In place of the X library's own, which ends the process.
int OnConnectionBroken(Display* /*display*/) {
    engine::log::Warning("The connection to the display broke");
    return 0;
}

/// Once this returns, the X library's calls on the connection do nothing.
void OnConnectionLost(Display* /*display*/, void* /*unused*/) {
    hasHappened = true;
}

} // namespace

void DisplayLoss::Watch(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // The library that SDL has loaded; the game does not link it, so that it can run where there is none.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (library == nullptr) {
        return;
    }
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
    using SetExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);
    const auto setErrorHandler = reinterpret_cast<SetErrorHandler>(dlsym(library, "XSetErrorHandler"));
    const auto setExitHandler = reinterpret_cast<SetExitHandler>(dlsym(library, "XSetIOErrorExitHandler"));
    const auto setIoErrorHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(library, "XSetIOErrorHandler"));
    if (setErrorHandler == nullptr || setIoErrorHandler == nullptr || setExitHandler == nullptr) {
        engine::log::Warning("The X library is too old to outlive its display: a lost display ends the game at once");
        return;
    }
    watched = system.info.x11.window;
    hasHappened = false;
    if (const XErrorHandler previous = setErrorHandler(OnError); previous != OnError) {
        passOn = previous;
    }
    setIoErrorHandler(OnConnectionBroken);
    setExitHandler(system.info.x11.display, OnConnectionLost, nullptr);
}

bool DisplayLoss::HasHappened() {
    return hasHappened;
}

} // namespace platform
