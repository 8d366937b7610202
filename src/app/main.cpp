#include "app/Desktop.h"
#include "engine/Log.h"
#include "platform/MessageWindow.h"
#include "platform/Options.h"
#include "platform/ProcessSignals.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace {

/// A player who starts the game from a menu sees no standard error, so a start that fails is said in a window too.
int RefuseToStart(const std::string& reason) {
    std::fflush(stderr);
    platform::ShowMessageWindow("Wanderstaff can't start", reason);
    return EXIT_FAILURE;
}

[[noreturn]] void Play(app::Desktop& desktop) {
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
    platform::AnswerSignals();
    std::unique_ptr<app::Desktop> desktop;
    try {
        CLI::App app("Wanderstaff, an idle action role-playing game.", "wanderstaff");
        platform::Options options;
        platform::AddOptions(app, options);
        try {
            platform::ParseOptions(app, argc, argv);
        } catch (const CLI::Success& request) {
            return app.exit(request);
        } catch (const CLI::ParseError& error) {
            fmt::print(stderr, "wanderstaff: ");
            const int status = app.exit(error);
            RefuseToStart(fmt::format("{}\n\nRun \"wanderstaff --help\" to see the options.", error.what()));
            return status;
        }
        engine::log::SetLevel(options.logLevel);
        desktop = std::make_unique<app::Desktop>(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "wanderstaff: {}\n", error.what());
        return RefuseToStart(error.what());
    }
    try {
        Play(*desktop);
    } catch (const std::exception& error) {
        fmt::print(stderr, "wanderstaff: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
