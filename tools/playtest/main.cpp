/*
 * Turns the command line into launch settings, then runs commands from a script or standard input
 * against one driver, answering on standard output. The parser fills the settings, `main` copies
 * the shared ones into `launch`, and `Play` builds the driver from that. Standard exceptions that
 * get past `Play` are reported on standard error and end in a failure status.
 */
#include "platform/Options.h"
#include "platform/ProcessSignals.h"
#include "playtest/Driver.h"
#include "playtest/Interpreter.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

namespace {

constexpr const char* kCommandsHelp = R"(Commands, one a line, each answered with one line of JSON:
  wait SECONDS                run frames
  tap NAME | tap X Y          press and release; NAME is first scrolled into view
  hold NAME SECONDS           press, wait and release
  drag X1 Y1 X2 Y2            positions are pixels of a 1080 x 1920 screen, from its top left
  type TEXT                   text input, then Enter
  pause                       the pause event, then the resume event
  look                        the time, controls, labels, units and the tutorial's spotlight
  shot FILE                   the screen as a 540 x 960 PNG

The exit status is 1 if a callback raised an error, or if a command of a SCRIPT failed.)";

int Play(const playtest::LaunchOptions& launch, const std::string& scriptPath) {
    std::ifstream script;
    // Stays closed when the path is empty, so `is_open` below tells a script from standard input.
    if (!scriptPath.empty()) {
        script.open(scriptPath);
        if (!script) {
            throw engine::Error("cannot read " + scriptPath);
        }
    }
    playtest::Driver driver(launch);
    const bool allSucceeded = playtest::RunCommands(driver, script.is_open() ? script : std::cin, std::cout);
    driver.Quit();
    // A failed command counts only in a script: from standard input, it alone still gives success.
    // Errors are counted after `Quit`, so those raised by then are included.
    return driver.RaisedErrors() > 0 || (script.is_open() && !allSucceeded) ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    platform::AnswerSignals();
    platform::Options options;
    playtest::LaunchOptions launch;
    std::string scriptPath;

    CLI::App app("Plays Wanderstaff without a window, from a script or from standard input.");
    platform::AddOptions(app, options);
    app.add_option("--seed", launch.seed, "Seed of the random numbers")->capture_default_str();
    app.add_option("--date", launch.date, "Local time at the launch")->capture_default_str();
    app.add_option("SCRIPT", scriptPath, "File of commands")->check(CLI::ExistingFile);
    app.footer(kCommandsHelp);
    try {
        platform::ParseOptions(app, argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for a help request; `exit` then prints the help and returns 0.
        return app.exit(error);
    }

    engine::log::SetLevel(options.logLevel);
    // Copied only after parsing, since `options` doesn't hold the user's values before.
    launch.dataDirectory = options.dataDirectory;
    launch.tables = options.tables;
    launch.feedbackUrl = options.feedbackUrl;
    return Play(launch, scriptPath);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
