#include "Measures.h"
#include "engine/device/Canvas.h"
#include "playtest/Driver.h"

#include <array>
#include <ctime>
#include <fmt/core.h>
#include <malloc.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace measure {
namespace {

struct BlindCanvas : engine::Canvas {
    void SetClip(const engine::Rect&) override {}
    void DrawTriangles(const engine::SpriteInfo*, std::span<const engine::Vertex>, engine::Color, float) override {}
    void DrawGlyphs(const engine::GlyphRun&) override {}
};

struct Figures {
    double privateMemory;
    double heap;
    double microseconds;
};

/// Returns once the other process has come to its own call, with what that one gave.
template <class T>
T Exchange(int peer, T value) {
    if (write(peer, &value, sizeof value) != sizeof value || read(peer, &value, sizeof value) != sizeof value) {
        throw engine::Error("the other game has ended");
    }
    return value;
}

Figures Age(const std::string& folder, double seconds, int peer) {
    WriteVeteran(folder, 60);
    playtest::Driver game({.dataDirectory = folder});
    BlindCanvas canvas;
    game.Tap("Home/Auto");
    for (int second = 0; second < seconds; ++second) {
        game.Wait(1);
        game.GetWorld().Draw(canvas);
        if (game.IsShown("Reward")) {
            game.Tap("Reward/Close");
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    // Pages mapped from the program's files come in as code runs for the first time, and grow with nothing the game
    // keeps: only the private pages can tell growth.
    Figures figures{OwnMemory("RssAnon"), static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024), 0};

    // The two games take turns on one processor, so whatever else the machine does slows both alike.
    cpu_set_t processor{};
    const int own = sched_getcpu();
    CPU_SET(std::min(own, Exchange(peer, own)), &processor);
    sched_setaffinity(0, sizeof processor, &processor);
    // Long enough to hold every level of the map more than once.
    constexpr int kMinutes = 60;
    constexpr int kFramesPerMinute = 3600;
    const std::clock_t start = std::clock();
    for (int minute = 0; minute < kMinutes; ++minute) {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            game.Step();
            game.GetWorld().Draw(canvas);
        }
        if (game.IsShown("Reward")) {
            game.Tap("Reward/Close");
        }
        Exchange(peer, minute);
    }
    figures.microseconds = static_cast<double>(std::clock() - start) / (kMinutes * kFramesPerMinute);
    return figures;
}

} // namespace

void Soak(const std::string& folder) {
    std::array<int, 2> ends{};
    const pid_t child = socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw engine::Error("cannot start a second game");
    }
    if (child == 0) {
        close(ends[0]);
        Exchange(ends[1], Age(folder + "/young", 600, ends[1]));
        return;
    }
    close(ends[1]);
    const Figures old = Age(folder + "/old", 8 * 3600, ends[0]);
    const Figures young = Exchange(ends[0], old);
    waitpid(child, nullptr, 0);

    const auto report = [&](const char* what, double Figures::*figure, const char* unit) {
        const double growth = (old.*figure / young.*figure - 1) * 100;
        Report(what,
               fmt::format("{:.2f} {} against {:.2f} after 10 minutes, {:+.1f} %", old.*figure, unit, young.*figure,
                           growth),
               growth <= 5);
    };
    report("8 hours: private", &Figures::privateMemory, "MiB");
    report("8 hours: heap", &Figures::heap, "MiB");
    report("8 hours: frame", &Figures::microseconds, "µs");
}

} // namespace measure
