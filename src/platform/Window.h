#pragma once

#include "engine/device/Services.h"
#include "platform/InputTranslator.h"
#include "platform/SdlCanvas.h"

namespace platform {

/// The game's resizable window: it shows frames and gathers what the player does.
class Window : public engine::Keyboard {
public:
    /// Raises an error when there is no display.
    Window(const std::string& title, Font& font, const std::string& assetDirectory);

    /// A picture that can't be read leaves the system's own icon.
    void SetIcon(const std::string& pngPath);
    /// Hands over the events since the last call.
    void PollEvents(const std::function<void(engine::InputEvent)>& post);
    /// True once the window has been closed or lost, or the process has had SIGINT, SIGTERM or SIGHUP.
    bool IsClosed() const { return _isClosed; }
    /// Whether a request to close, such as a signal to end, waits for the next `PollEvents`.
    bool IsClosing() const;
    /// Draws nothing while the window is minimised. `onDrawn` comes once every drawing call has been handed to SDL,
    /// just before the frame goes to the driver to be rasterised and shown.
    void Show(const std::function<void(engine::Canvas&)>& draw, const std::function<void()>& onDrawn);
    /// Gets ahead with later frames' work until shortly before `deadline`.
    void UseIdleTime(std::chrono::steady_clock::time_point deadline) { _canvas.UseIdleTime(deadline); }
    /// Loads side by side the textures that `draw` would use, before a frame that shows much that is new.
    void Preload(const std::function<void(engine::Canvas&)>& draw);

    void SetTextEntry(bool on) override;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _renderer;
    SdlCanvas _canvas;
    InputTranslator _input;
    bool _isClosed = false;
};

} // namespace platform
