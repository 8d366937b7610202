/*
 * Runs the whole comparison from the command line. For each seed it plays two games, one that buys
 * and one that doesn't, each in a folder of its own that is deleted afterwards. The pairs go to
 * `Judge`, whose table is printed and whose verdict becomes the exit status. An exception from any
 * of this ends in the handler below `main`, which gives status 1 as well.
 */
#include "engine/Log.h"
#include "pace/Report.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

/// The save files of one new player, gone when he has played.
struct Scratch {
    Scratch() {
        // `mkdtemp` writes the name it chose over the X's in `path`, so from here on `path` is the
        // real folder.
        if (mkdtemp(path.data()) == nullptr) {
            throw engine::Error("cannot create " + path);
        }
    }
    // A copy would delete the folder while the other still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // The overload with an error code doesn't throw on a failed deletion, as a destructor must
        // not.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "wanderstaff-pace-XXXXXX";
};

void PrintStages(const pace::Run& run, std::string_view player) {
    std::cout << fmt::format("seed {}, {}: minute/deaths of each level", run.seed, player);
    int count = 0;
    for (const pace::Stage& stage : run.stages) {
        std::cout << fmt::format("{}{:.1f}/{}", count++ % pace::kMapLevels == 0 ? "\n  " : " ", stage.start,
                                 stage.deaths);
    }
    std::cout << "\n\n";
}

} // namespace

int main(int argc, char** argv) try {
    playtest::LaunchOptions launch;
    std::vector<std::uint64_t> seeds{1, 2, 3, 4, 5};
    // A run that gets to this limit without the last skill has used up that skill's time, so
    // `Judge` calls it missed. A shorter limit leaves the target open.
    double minutes = pace::kSkillTargets.back().to;
    std::string chartPath;
    bool showsLevels = false;

    CLI::App app("Has a scripted new player play Wanderstaff, and holds his progress against the intended pace.");
    app.add_option("--seeds", seeds, "Seeds of the random numbers")->capture_default_str();
    app.add_option("--minutes", minutes, "Longest play time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--tables", launch.tables, "Folder that holds the database to try");
    app.add_option("--chart", chartPath, "SVG file to write");
    app.add_flag("--levels", showsLevels, "Also list every level of the map that was played");
    app.footer("The exit status is 1 if a target was missed.");
    CLI11_PARSE(app, argc, argv);

    engine::log::SetLevel(engine::log::Level::Warning);
    const auto play = [&](bool buys, const pace::Goal& goal) {
        // Outlives the game, which ends inside `Play`; the folder goes after that. A new one for
        // each call keeps the second player from finding the first one's save.
        const Scratch scratch;
        launch.dataDirectory = scratch.path;
        pace::Run run = pace::Play(launch, buys, minutes, goal);
        if (showsLevels) {
            PrintStages(run, buys ? "buying" : "buying nothing");
        }
        return run;
    };
    std::vector<pace::Trial> trials;
    for (const std::uint64_t seed : seeds) {
        launch.seed = seed;
        // Braces evaluate from left to right, so the buyer plays first and his stages are printed
        // first.
        trials.push_back(
            {play(true, [](const pace::Run& run) { return run.HeroLevelAt(pace::kSkillTargets.back().heroLevel); }),
             play(false, [](const pace::Run& run) { return run.LapAt(1); })});
    }

    const pace::Report report = pace::Judge(trials);
    std::cout << report.table;
    // The flush comes before the stream is tested, so that text still in the buffer cannot fail
    // unnoticed when the file closes.
    if (!chartPath.empty() && !(std::ofstream(chartPath) << pace::DrawChart(trials) << std::flush)) {
        throw engine::Error("cannot write " + chartPath);
    }
    return report.isOnPace ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "pace: " << error.what() << '\n';
    return EXIT_FAILURE;
}
