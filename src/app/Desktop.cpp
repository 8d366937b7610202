#include "app/Desktop.h"

#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "platform/AnalyticsStandIn.h"
#include "platform/CurlWeb.h"
#include "platform/DataDirectoryLock.h"
#include "platform/DiskFiles.h"
#include "platform/FilePreferences.h"
#include "platform/Font.h"
#include "platform/OpenAlAudio.h"
#include "platform/Options.h"
#include "platform/Rumble.h"
#include "platform/SystemBrowser.h"
#include "platform/SystemCalendar.h"
#include "platform/Window.h"
#include "scene/Scene.h"

#include <future>
#include <malloc.h>
#include <optional>
#include <random>
#include <thread>

namespace app {
namespace {

constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// The heap's freed pages go back to the system this often, when a frame leaves the time: handing them back takes up
/// to a few milliseconds, and what a frame frees is mostly taken again by the next.
constexpr int kFramesPerTrim = 10;
constexpr auto kTrimTime = std::chrono::milliseconds(5);

/// Pictures are decoded and uploaded in blocks of up to a few megabytes, and dropped again as screens change. Left to
/// itself, the allocator raises its threshold for mapping such blocks to the largest one freed, and from then on the
/// holes that they leave in the heap stay resident. A fixed threshold hands them back as they go.
struct SteadyAllocator {
    static constexpr int kLargestHeapBlock = 128 * 1024;
    SteadyAllocator() { mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock); }
};

/// Hands text entry on to the window, which opens while the scene is being built and is reached only once that is done.
class LateKeyboard : public engine::Keyboard {
public:
    void SetTextEntry(bool on) override {
        if (_window != nullptr) {
            _window->SetTextEntry(on);
        } else {
            _asked = on;
        }
    }

    void Reach(engine::Keyboard& window) {
        _window = &window;
        if (_asked) {
            window.SetTextEntry(*_asked);
        }
    }

private:
    engine::Keyboard* _window = nullptr;
    std::optional<bool> _asked;
};

} // namespace

struct Desktop::Hardware {
    Hardware(const std::string& dataDirectory, std::string assetDirectory)
        : assets(std::move(assetDirectory)),
          lock(dataDirectory),
          font(assets),
          files(dataDirectory, assets),
          preferences(files),
          random(std::random_device{}()),
          audio(std::in_place, assets) {}

    void OpenWindow() {
        window.emplace("Wanderstaff", font, assets);
        window->SetIcon(assets + "/art/icons/play.png");
    }

    ~Hardware() {
        // Closing the sound card waits for its mixer, and the window for its renderer, so the two go side by side.
        std::thread closing([this] { audio.reset(); });
        window.reset();
        closing.join();
    }

    /// First, so that it governs everything after.
    SteadyAllocator allocator;
    std::string assets;
    platform::DataDirectoryLock lock;
    platform::Font font;
    std::optional<platform::Window> window;
    LateKeyboard keyboard;
    platform::DiskFiles files;
    platform::FilePreferences preferences;
    platform::SystemCalendar calendar;
    engine::Random random;
    std::optional<platform::OpenAlAudio> audio;
    platform::CurlWeb web;
    platform::SystemBrowser browser;
    platform::Rumble rumble;
    platform::AnalyticsStandIn analytics;
    engine::Device device{files, preferences, calendar, random, *audio,   web,
                          font,  keyboard,    browser,  rumble, analytics};
};

Desktop::Desktop(const platform::Options& options)
    : _hardware(std::make_unique<Hardware>(options.dataDirectory, platform::FindAssetDirectory())),
      _world(std::make_unique<engine::World>(_hardware->device)) {
    // Opening the window mostly waits for the display and loads the graphics driver, so the scene is built meanwhile.
    std::future<void> building = std::async(std::launch::async, [&] {
        scene::BuildScene(*_world, {.tables = options.tables, .feedbackUrl = options.feedbackUrl});
    });
    try {
        _hardware->OpenWindow();
    } catch (...) {
        building.wait();
        throw;
    }
    building.get();
    // Only now, so that the window is asked for text entry on this thread alone.
    _hardware->keyboard.Reach(*_hardware->window);
    _previous = _due = Clock::now();
}

Desktop::~Desktop() = default;

void Desktop::RunFrame(const std::function<void()>& onDrawn) {
    platform::Window& window = *_hardware->window;
    window.PollEvents([&](engine::InputEvent event) { _world->Post(std::move(event)); });
    if (window.IsClosed()) {
        return; // The game quits without playing or drawing another frame.
    }
    const Clock::time_point now = Clock::now();
    _world->RunFrame(std::chrono::duration<double>(now - _previous).count());
    _previous = now;
    window.Preload([&](engine::Canvas& canvas) { _world->Draw(canvas); });
    window.Show([&](engine::Canvas& canvas) { _world->Draw(canvas); }, onDrawn);
}

void Desktop::SleepUntilNextFrame() {
    // A slightly late frame is made up for, but a stall is not followed by a burst.
    _due = std::max(_due + kFramePeriod, Clock::now() - kFramePeriod);
    if (!_hardware->window->IsClosing()) {
        _hardware->window->UseIdleTime(_due);
        // The driver and the decoders free much of what they take in pieces too small to be mapped apart.
        if (++_framesSinceTrim >= kFramesPerTrim && _due - Clock::now() >= kTrimTime) {
            malloc_trim(0);
            _framesSinceTrim = 0;
        }
        std::this_thread::sleep_until(_due);
    }
}

bool Desktop::IsClosed() const {
    return _hardware->window->IsClosed();
}

} // namespace app
