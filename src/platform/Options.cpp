#include "platform/Options.h"

#include "engine/Error.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <map>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// Without it, a launch from another folder would find no progress.
fs::path HomeDirectory() {
    if (fs::path home = FromEnvironment("HOME"); home.is_absolute()) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

bool IsInHome() {
    // The XDG rules have an empty or relative setting ignored.
    return !FromEnvironment("XDG_DATA_HOME").is_absolute();
}

fs::path UserDataDirectory() {
    return (IsInHome() ? HomeDirectory() / ".local/share" : FromEnvironment("XDG_DATA_HOME")) / "wanderstaff";
}

/// The folders below a home are made as needed, but a home that is missing is a mistake in the settings, and the
/// progress would be kept where the player will not find it again.
void CheckHome() {
    const fs::path home = HomeDirectory();
    std::error_code unknown;
    const fs::file_type type = fs::status(home, unknown).type();
    if (type == fs::file_type::not_found || (type != fs::file_type::none && type != fs::file_type::directory)) {
        throw engine::Error(fmt::format("The home folder {} {}, so there is nowhere to keep progress. Set HOME, or "
                                        "choose a folder with --data-dir",
                                        home.string(),
                                        type == fs::file_type::not_found ? "does not exist" : "is not a folder"));
    }
}

} // namespace

void AddOptions(CLI::App& app, Options& options) {
    static const std::map<std::string, Level> kLevels{
        {"info", Level::Info}, {"warning", Level::Warning}, {"error", Level::Error}, {"off", Level::Off}};

    if (options.dataDirectory.empty()) {
        options.dataDirectory = UserDataDirectory();
    }
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string(error.what()) + " (--help lists the options)\n";
    });
    app.add_option("--data-dir", options.dataDirectory, "Where progress and preferences are kept")
        ->type_name("DIR")
        ->capture_default_str()
        ->check([](const std::string& directory) { return directory.empty() ? "the name is empty" : ""; });
    app.add_option("--tables", options.tables, "Where KT9.db is read from, in place of the packaged folder")
        ->type_name("DIR_OR_URL");
    app.add_option("--feedback-url", options.feedbackUrl, "The page that the Feedback button opens")->type_name("URL");
    app.add_option_function<std::string>(
           "--log-level", [&options](const std::string& name) { options.logLevel = kLevels.at(name); },
           "The least serious lines to log on standard error")
        ->type_name("LEVEL")
        ->default_str("warning")
        ->check(CLI::IsMember(&kLevels));
}

void ParseOptions(CLI::App& app, int argc, const char* const* argv) {
    // The parser would take the next argument as the value.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--") {
            break;
        }
        if (!argument.starts_with("--") || !argument.ends_with('=')) {
            continue;
        }
        const std::string name(argument.substr(0, argument.size() - 1));
        if (const CLI::Option* option = app.get_option_no_throw(name);
            option != nullptr && option->get_items_expected_max() > 0) {
            throw CLI::ValidationError(name, "the value after = is empty");
        }
    }
    app.parse(argc, argv);
    if (app.count("--data-dir") == 0 && IsInHome()) {
        CheckHome();
    }
}

std::string FindAssetDirectory() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = folder / "assets";
    // Not share/wanderstaff: installed under ~/.local, that is where progress is kept.
    const fs::path installed = folder.parent_path() / "share/games/wanderstaff";
    for (const fs::path& candidate : {beside, installed}) {
        // A folder without the art is a leftover, not a copy of the game.
        std::error_code ignored;
        if (fs::is_directory(candidate / "art", ignored)) {
            return candidate;
        }
    }
    throw engine::Error("Cannot find the asset folder at " + beside.string() + " or " + installed.string());
}

} // namespace platform
