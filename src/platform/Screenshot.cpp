/*
 * Draws frames into a bitmap in memory and saves them as PNG files, reusing one renderer and
 * canvas.
 */
#include "platform/Screenshot.h"

#include "engine/Camera.h"
#include "platform/Bitmap.h"
#include "platform/SdlCanvas.h"

namespace platform {

/// The software renderer doesn't filter, so it draws at twice the picture's size and the result is halved.
struct Screenshot::Target {
    Target(Font& font, const std::string& assetDirectory)
        : pixels(static_cast<int>(engine::kScreenSize.x), static_cast<int>(engine::kScreenSize.y)),
          renderer(Own(SDL_CreateSoftwareRenderer(pixels.Surface()), "Cannot start the software renderer")),
          canvas(*renderer, font, assetDirectory) {}

    // The order matters: the canvas is destroyed before its renderer, and the renderer before the
    // pixels it draws into.
    Bitmap pixels;
    SdlPointer<SDL_Renderer> renderer;
    SdlCanvas canvas;
};

Screenshot::Screenshot(Font& font, std::string assetDirectory)
    : _font(font), _assetDirectory(std::move(assetDirectory)) {}

// Target must be complete here for unique_ptr to delete it.
Screenshot::~Screenshot() = default;

void Screenshot::Save(const std::function<void(engine::Canvas&)>& draw, const std::string& pngPath) {
    if (!_target) {
        _target = std::make_unique<Target>(_font, _assetDirectory);
    }
    _target->canvas.DrawFrame(draw);
    // SDL queues drawing, so without this the pixels could be read unfinished.
    SDL_RenderFlush(_target->renderer.get());
    _target->pixels.Halved().Save(pngPath);
}

} // namespace platform
