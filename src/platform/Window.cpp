/*
 * Opens the game's window and renderer through SDL, feeds its events to the game and shows its
 * frames. Setting up goes from SDL's hints and video to the window, the renderer and the canvas,
 * each resting on the one before. Afterwards `PollEvents` settles whether the window is closed,
 * while `IsClosing` only looks ahead in the same queue. Minimising is tracked by the input
 * translator, so drawing depends on events having been polled.
 */
#include "platform/Window.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "platform/Bitmap.h"
#include "platform/DisplayLoss.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kFirstHeight = 960;
constexpr int kSmallestHeight = 320;
/// The height of a title bar can't be asked for until the window is open.
constexpr int kTitleBarRoom = 48;

// Multiplies before dividing, because in whole numbers the ratio alone would lose its fraction.
int WidthFor(int height) {
    return height * static_cast<int>(engine::kScreenSize.x) / static_cast<int>(engine::kScreenSize.y);
}

SdlPointer<SDL_Window> OpenWindow(const std::string& title) {
    int height = kFirstHeight;
    if (SDL_Rect desktop{}; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // A usable height of 800 gives 752, one of 1080 is held to 960, and one of 300 is raised
        // to 320.
        height = std::clamp(desktop.h - kTitleBarRoom, kSmallestHeight, kFirstHeight);
    }
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Unless it is opened for OpenGL, the renderer closes the window and opens another.
    SDL_Window* forOpenGl = open(SDL_WINDOW_OPENGL);
    SdlPointer<SDL_Window> window = Own(forOpenGl != nullptr ? forOpenGl : open(0), "Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), WidthFor(kSmallestHeight), kSmallestHeight);
    return window;
}

} // namespace

// The hints come before `SDL_Init`, which picks the video driver and would miss a later choice.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifdef __LINUX__
    // Left to choose, SDL answers a missing display with a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        ThrowSdlError("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Font& font, const std::string& assetDirectory)
    : _window(OpenWindow(title)),
      _renderer(Own(SDL_CreateRenderer(_window.get(), -1, 0), "Cannot draw in the window")),
      _canvas(*_renderer, font, assetDirectory) {
    // SDL 2 can start with text input already on, so it stays off until `SetTextEntry` asks for
    // it.
    SDL_StopTextInput();
    DisplayLoss::Watch(_window.get());
}

void Window::SetIcon(const std::string& pngPath) {
    try {
        SDL_SetWindowIcon(_window.get(), Bitmap::Load(pngPath).Surface());
    } catch (const engine::Error& error) {
        engine::log::Warning("{}", error.what());
    }
}

void Window::PollEvents(const std::function<void(engine::InputEvent)>& post) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Asked anew for each event, since a resize may be handled between two of them.
        SDL_Point size{};
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        if (event.type == SDL_QUIT) {
            _isClosed = true;
        } else if (auto input = _input.Translate(event, engine::Vec2(size.x, size.y))) {
            post(std::move(*input));
        }
    }
    // The game then quits as when the window is closed, with nothing more to show.
    if (DisplayLoss::HasHappened()) {
        _isClosed = true;
    }
}

// Leaves the quit event in the queue, so that the next `PollEvents` still finds it and sets
// `_isClosed`.
bool Window::IsClosing() const {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE || DisplayLoss::HasHappened();
}

void Window::Show(const std::function<void(engine::Canvas&)>& draw, const std::function<void()>& onDrawn) {
    if (!_input.IsMinimised()) {
        _canvas.DrawFrame(draw);
        onDrawn();
        SDL_RenderPresent(_renderer.get());
    }
}

void Window::Preload(const std::function<void(engine::Canvas&)>& draw) {
    if (!_input.IsMinimised()) {
        _canvas.Preload(draw);
    }
}

void Window::SetTextEntry(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

} // namespace platform
