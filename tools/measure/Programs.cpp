// The measures that run the built programs as a user would.
#include "Measures.h"
#include "engine/Error.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace measure {
namespace {

struct Cost {
    double seconds;
    double mebibytes;
};

std::filesystem::path Beside(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// Runs a program that lies beside this one to its end. It is asked to quit as soon as it has written `quitAt`, and
/// when `timedTo` is given, the time is taken when it first writes that afterwards.
Cost Run(std::vector<std::string> command, std::string_view quitAt = {}, std::string_view timedTo = {}) {
    command[0] = Beside(command[0]);
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    std::array<int, 2> ends{};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw engine::Error("cannot start " + command[0]);
    }
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        if (!timedTo.empty()) {
            setenv("LD_PRELOAD", Beside("libpresent-probe.so").c_str(), 1);
        }
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    std::string output;
    std::array<char, 4096> block{};
    std::optional<std::size_t> quitSeen;
    std::optional<std::chrono::steady_clock::time_point> timed;
    for (ssize_t count = 0; (count = read(ends[0], block.data(), block.size())) > 0;) {
        output.append(block.data(), static_cast<std::size_t>(count));
        if (!quitAt.empty() && !quitSeen && output.find(quitAt) != std::string::npos) {
            kill(child, SIGTERM);
            quitSeen = output.find(quitAt);
        }
        if (!timedTo.empty() && quitSeen && !timed && output.find(timedTo, *quitSeen) != std::string::npos) {
            timed = std::chrono::steady_clock::now();
        }
    }
    close(ends[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (status != 0) {
        throw engine::Error(command[0] + " failed:\n" + output);
    }
    if (!timedTo.empty() && !timed) {
        throw engine::Error(fmt::format("{} never wrote \"{}\" after \"{}\"", command[0], timedTo, quitAt));
    }
    return {std::chrono::duration<double>(timed.value_or(std::chrono::steady_clock::now()) - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024};
}

} // namespace

double FloorMemory() {
    // The first run may have shaders to compile, which later ones find cached.
    return std::min(Run({"floor"}).mebibytes, Run({"floor"}).mebibytes);
}

void Launch(const std::string& folder) {
    WriteVeteran(folder + "/veteran", 1000);
    // The floor's time is its whole run; the game's ends when the frame after "Success!" is handed to the screen.
    const auto play = [&](const std::string& save) {
        return Run({"wanderstaff", "--log-level", "info", "--data-dir", folder + '/' + save}, "Success!",
                   "Presented a frame")
            .seconds;
    };
    std::vector<double> floor;
    std::vector<double> first;
    std::vector<double> veteran;
    for (int round = 0; round < 9; ++round) {
        floor.push_back(Run({"floor"}).seconds);
        first.push_back(play(std::to_string(round)));
        veteran.push_back(play("veteran"));
    }
    const auto report = [least = Percentile(floor, 50)](const char* what, double seconds) {
        Report(what, fmt::format("{:.3f} s, {:.2f} x the floor's {:.3f} s", seconds, seconds / least, least),
               seconds <= 2 * least);
    };
    report("first launch", Percentile(first, 50));
    report("launch, 1,000 items", Percentile(veteran, 50));
}

void Battle(const std::string& folder) {
    constexpr double kSeconds = 3600;
    const auto speed = [&](const std::string& saves) {
        WriteVeteran(saves, 60);
        std::ofstream(saves + "/script") << "tap Home/Auto\nwait " << kSeconds << '\n';
        return kSeconds / Run({"playtest", "--data-dir", saves, saves + "/script"}).seconds;
    };
    const double onDisk = speed(folder);
    // Every coin and level saves, and each save waits for the disk, so the disk's speed shows in the figure. In
    // memory the same hour shows what the game itself takes.
    std::string inMemory = "no memory file system";
    if (char name[] = "/dev/shm/wanderstaff-XXXXXX"; std::filesystem::is_directory("/dev/shm") && mkdtemp(name)) {
        const std::unique_ptr<char, void (*)(char*)> removed(name,
                                                             [](char* path) { std::filesystem::remove_all(path); });
        inMemory = fmt::format("{:.0f} x with its saves in memory", speed(name));
    }
    Report("automatic battle", fmt::format("{:.0f} x real time ({})", onDisk, inMemory), onDisk >= 400);
}

} // namespace measure
