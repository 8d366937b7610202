#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Canvas;
}

namespace platform {

class Font;

/// Draws a frame as the window would, but without a display, and saves it as a 540 x 960 PNG.
class Screenshot {
public:
    /// Costs nothing until the first picture.
    Screenshot(Font& font, std::string assetDirectory);
    ~Screenshot();

    /// Raises an error when the file can't be written.
    void Save(const std::function<void(engine::Canvas&)>& draw, const std::string& pngPath);

private:
    struct Target;

    Font& _font;
    std::string _assetDirectory;
    std::unique_ptr<Target> _target;
};

} // namespace platform
