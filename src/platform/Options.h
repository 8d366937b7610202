#pragma once

#include "engine/Log.h"

#include <string>

namespace CLI { // NOLINT(readability-identifier-naming)
class App;
}

namespace platform {

/// The command-line options that the game and playtest share.
struct Options {
    std::string dataDirectory;
    /// The folder or URL that holds the packaged database; empty for the packaged folder.
    std::string tables;
    std::string feedbackUrl;
    engine::log::Level logLevel = engine::log::Level::Warning;
};

/// Parsing then fills `options`. An empty data directory is first set to the user's own.
void AddOptions(CLI::App& app, Options& options);

/// Parses the command line for the options that `AddOptions` added, and raises a `CLI::ParseError` for what is wrong
/// with it. An option written with "=" and no value after it is refused. So is a data folder in a home that does not
/// exist, with an `engine::Error`.
void ParseOptions(CLI::App& app, int argc, const char* const* argv);

/// The packaged folder: "assets" beside the program, or "../share/games/wanderstaff" when installed. Throws if neither.
std::string FindAssetDirectory();

} // namespace platform
