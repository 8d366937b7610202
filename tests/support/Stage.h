#pragma once

#include "engine/World.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

/// An empty world with a camera, the real packaged folder and stand-ins for the rest of the device: the place to test
/// one component by itself. Every letter of its font is half an em wide.
class Stage {
    struct Backstage;
    std::unique_ptr<Backstage> _backstage;

public:
    /// One call to the canvas.
    struct Drawn {
        /// Empty for plain colour and for text.
        std::string sprite;
        std::u32string text;
        engine::Rect bounds;
        engine::Color color;
        engine::Rect clip;
    };

    Stage();
    ~Stage();

    /// A child of `screen`, placed in pixels from the top left.
    engine::Object& AddBox(const std::string& name, engine::Vec2 corner, engine::Vec2 size) const;
    /// Frames of 1/60 s.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Posts the event and runs a frame.
    void Send(engine::InputEvent::Kind kind, engine::Vec2 position = engine::Vec2(0));
    void Tap(engine::Vec2 position);
    std::vector<Drawn> Draw();

    engine::World world;
    engine::Object& camera;
    /// 1080 x 1920 pixels, hanging on the camera.
    engine::Object& screen;
};

} // namespace support
