/*
 * Plays one random game from the command line: the options fill a plan, a player is built from it,
 * and it plays, if asked after a fight on Auto, and then finishes. An error during play is printed
 * with the seed and the action count, so that a rerun with the same options can find it again. The
 * player outlives the inner try, so its screen and press counts can still be read after such an
 * error.
 */
#include "fuzz/RandomPlayer.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    fuzz::Plan plan;
    int actions = 2000;
    std::string enemyKind;
    std::string shot;

    CLI::App app("Plays Wanderstaff at random until something goes wrong, and lists the presses on each control.");
    app.add_option("--data-dir", plan.dataDirectory, "A folder for the saves, which must not exist yet")
        ->required()
        ->check(CLI::NonexistentPath);
    app.add_option("--seed", plan.seed, "Seed of the random numbers")->capture_default_str();
    app.add_option("--actions", actions, "How many actions to take")->capture_default_str();
    app.add_flag("--rich", plan.isRich, "Start past the tutorial, with money, levels and items");
    app.add_option("--meet", enemyKind, "Fight on Auto first, until a MiniBoss or a Boss comes")->needs("--rich");
    app.add_flag("--trace", plan.traces, "Tell of every action on standard error");
    app.add_option("--shot", shot, "Save the last screen as this PNG");
    CLI11_PARSE(app, argc, argv);

    // The check on --data-dir has refused any existing path, so this gives the player the empty
    // directory its plan asks for.
    std::filesystem::create_directories(plan.dataDirectory);
    fuzz::RandomPlayer player(plan);
    int status = EXIT_SUCCESS;
    try {
        if (!enemyKind.empty()) {
            player.AdvanceTo(enemyKind);
        }
        player.Play(actions);
        player.Finish();
    } catch (const std::exception& error) {
        fmt::print(stderr, "fuzz: seed {}, action {}: {}\n", plan.seed, player.ActionsDone(), error.what());
        status = EXIT_FAILURE;
    }
    // An error from here on goes to the outer handler and skips the press counts.
    if (!shot.empty()) {
        player.Game().Shot(shot);
    }
    for (const auto& [control, presses] : player.Presses()) {
        fmt::print("{} {}\n", presses, control);
    }
    return status;
} catch (const std::exception& error) {
    fmt::print(stderr, "fuzz: {}\n", error.what());
    return EXIT_FAILURE;
}
