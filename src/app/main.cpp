#include "engine/World.h"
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

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

void RunFrames(engine::World& world, platform::Window& window) {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!window.IsClosed()) {
        window.PollEvents([&](engine::InputEvent event) { world.Post(std::move(event)); });
        const Clock::time_point now = Clock::now();
        world.RunFrame(std::chrono::duration<double>(now - previous).count());
        previous = now;
        window.Show([&](engine::Canvas& canvas) { world.Draw(canvas); });

        // A slightly late frame is made up for, but a stall is not followed by a burst.
        due = std::max(due + kFramePeriod, Clock::now() - kFramePeriod);
        std::this_thread::sleep_until(due);
    }
}

void Play(const platform::Options& options) {
    const std::string assetDirectory = platform::FindAssetDirectory();
    const platform::DataDirectoryLock lock(options.dataDirectory);
    platform::Font font(assetDirectory);
    platform::Window window("Wanderstaff", font, assetDirectory);
    window.SetIcon(assetDirectory + "/art/icons/play.png");

    platform::DiskFiles files(options.dataDirectory, assetDirectory);
    platform::FilePreferences preferences(files);
    platform::SystemCalendar calendar;
    engine::Random random(std::random_device{}());
    platform::OpenAlAudio audio(assetDirectory);
    platform::CurlWeb web;
    platform::SystemBrowser browser;
    platform::Rumble rumble;
    platform::AnalyticsStandIn analytics;
    engine::Device device{files, preferences, calendar, random, audio, web, font, window, browser, rumble, analytics};

    engine::World world(device);
    scene::BuildScene(world, {.tables = options.tables, .feedbackUrl = options.feedbackUrl});
    RunFrames(world, window);
    world.Quit();
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Wanderstaff, an idle action role-playing game.", "wanderstaff");
        platform::Options options;
        platform::AddOptions(app, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& request) {
            return app.exit(request);
        }
        engine::log::SetLevel(options.logLevel);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wanderstaff: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
