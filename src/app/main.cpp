#include "app/Desktop.h"
#include "engine/Log.h"
#include "platform/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Play(const platform::Options& options) {
    app::Desktop desktop(options);
    while (!desktop.IsClosed()) {
        desktop.RunFrame();
        desktop.SleepUntilNextFrame();
    }
    desktop.GetWorld().Quit();
    // The quit calls have saved everything. Freeing the scene piece by piece, closing the devices and unloading the
    // graphics driver would keep the player waiting for what the system does at once when the process ends.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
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
        } catch (const CLI::ParseError& error) {
            fmt::print(stderr, "wanderstaff: ");
            return app.exit(error);
        }
        engine::log::SetLevel(options.logLevel);
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "wanderstaff: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
