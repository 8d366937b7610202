/*
 * Builds a small engine world for testing a component and reports what it draws. Backstage owns
 * the device, with a temporary data directory behind its files and itself in the roles that need
 * no real hardware. Time passes only through Step, which the input helpers call after posting an
 * event. Draw hands the world a fresh Recorder, so its result covers that one drawing.
 */
#include "support/Stage.h"

#include "engine/Camera.h"
#include "engine/device/Audio.h"
#include "engine/device/Calendar.h"
#include "engine/device/Canvas.h"
#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "engine/device/Services.h"
#include "platform/AnalyticsStandIn.h"
#include "platform/CurlWeb.h"
#include "platform/DiskFiles.h"
#include "platform/FilePreferences.h"
#include "platform/Options.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <cmath>

namespace support {

using namespace engine;

namespace {

constexpr float kPixelsPerUnit = 192;
constexpr int kFramesPerSecond = 60;

class Recorder : public Canvas {
public:
    void SetClip(const Rect& clip) override { _clip = clip; }
    void DrawTriangles(const SpriteInfo* sprite, std::span<const Vertex> vertices, Color color,
                       float /*scale*/) override {
        Stage::Drawn& call = Record(sprite != nullptr ? sprite->name : "", color);
        for (const Vertex& vertex : vertices) {
            Include(call.bounds, vertex.position);
        }
    }
    void DrawGlyphs(const GlyphRun& run) override {
        // A whole run becomes one record, whose colour ends as that of the last glyph.
        Stage::Drawn& call = Record("", Color());
        for (const Glyph& glyph : run.glyphs) {
            call.text += glyph.character;
            call.color = glyph.color;
            Include(call.bounds, run.toScreen * glyph.position);
            // The opposite corner of the letter: at size 40 it lies (20, -28) from the glyph's
            // position. The width matches the half em that Advance returns.
            Include(call.bounds, run.toScreen * (glyph.position + Vec2(0.5F, -0.7F) * run.size));
        }
    }

    std::vector<Stage::Drawn> drawn;

private:
    Stage::Drawn& Record(const std::string& sprite, Color color) {
        // The bounds start inside out, so the first point included becomes both corners; a call
        // without points leaves them that way. The reference returned holds only until the next
        // record is added.
        drawn.push_back({sprite, U"", {Vec2(1e9F), Vec2(-1e9F)}, color, _clip});
        return drawn.back();
    }

    static void Include(Rect& bounds, Vec2 point) {
        bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                  {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
    }

    Rect _clip{Vec2(0), kScreenSize};
};

} // namespace

// The order of the members matters: files need the directory, preferences need the files, and the
// device is built last from all of them. Destruction runs the other way, so the directory is
// removed after its users have gone.
struct Stage::Backstage : Calendar, Audio, Typeface, Keyboard, Browser, Vibration {
    LocalTime Now() const override { return {}; }
    std::unique_ptr<AudioSource> CreateSource(const std::string& clip) override {
        // A component that asks for sound fails its test here instead of passing in silence.
        throw Error("the stage has no sound to play " + clip);
    }
    float Advance(char32_t /*character*/) const override { return 0.5F; }
    float Kerning(char32_t /*left*/, char32_t /*right*/) const override { return 0; }
    void SetTextEntry(bool /*on*/) override {}
    void Open(const std::string& /*url*/) override {}
    void Vibrate(std::int64_t /*milliseconds*/) override {}

    TempDirectory directory;
    platform::DiskFiles files{directory.Path(), platform::FindAssetDirectory()};
    platform::FilePreferences preferences{files};
    // The fixed seed gives each stage the same run of chance.
    Random random{1};
    platform::CurlWeb web;
    platform::AnalyticsStandIn analytics;
    Device device{files, preferences, *this, random, *this, web, *this, *this, *this, *this, analytics};
};

Stage::Stage()
    : _backstage(std::make_unique<Backstage>()),
      world(_backstage->device),
      camera(world.Root().AddChild("Camera")),
      screen(camera.AddChild("Screen", {.offsetMin = -kScreenSize / 2.F, .offsetMax = kScreenSize / 2.F})) {
    camera.Add<Camera>(kPixelsPerUnit);
    // Undoes the camera's 192 pixels to a unit, so that one unit inside `screen` is one pixel.
    screen.SetScale(1 / kPixelsPerUnit);
}

// Defined here because unique_ptr needs the complete Backstage to destroy it.
Stage::~Stage() = default;

Object& Stage::AddBox(const std::string& name, Vec2 corner, Vec2 size) const {
    // Offsets count upwards from the top left anchor, so y changes sign: corner (100, 200) with
    // size (50, 30) spans (100, -230) to (150, -200).
    return screen.AddChild(name, {{0, 1}, {0, 1}, {corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}});
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        world.RunFrame(1.0 / kFramesPerSecond);
    }
}

void Stage::Wait(double seconds) {
    // Rounded to the nearest frame: 0.5 s runs 30 frames, 0.01 s runs one and 0.005 s runs none.
    Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Stage::Send(InputEvent::Kind kind, Vec2 position) {
    world.Post({.kind = kind, .position = position});
    Step();
}

// Press and release fall into separate frames, so a tap takes two.
void Stage::Tap(Vec2 position) {
    Send(InputEvent::Kind::PointerDown, position);
    Send(InputEvent::Kind::PointerUp, position);
}

std::vector<Stage::Drawn> Stage::Draw() {
    Recorder recorder;
    world.Draw(recorder);
    return recorder.drawn;
}

} // namespace support
