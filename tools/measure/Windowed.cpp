// The measures that play in the real window, on the game's own frame loop.
#include "Measures.h"
#include "app/Desktop.h"
#include "game/startup/SQLiteDataBase.h"
#include "platform/Options.h"
#include "playtest/Inspector.h"

#include <algorithm>
#include <ctime>
#include <fmt/core.h>

namespace measure {
namespace {

using namespace engine;
using enum InputEvent::Kind;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
/// The longest that a tap on the inventory may take with its frame, in milliseconds, and Merge All.
constexpr double kTapLimit = 50;
constexpr double kMergeAllLimit = 250;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// Leaves out the waits for the disk, and for a processor on a busy machine.
Clock::duration ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

class Player {
public:
    explicit Player(const std::string& folder) : _desktop({.dataDirectory = folder}) {
        do {
            Play(1);
        } while (game::SQLiteDataBase::Instance().State() == game::StartupState::Running);
        Tap("Home/Auto");
    }

    playtest::Inspector Scene() const { return playtest::Inspector(_desktop.GetWorld()); }
    void Post(InputEvent event) const { _desktop.GetWorld().Post(std::move(event)); }

    /// A frame's work is timed from before its input up to the moment it is handed to the driver: the game's rules,
    /// its drawing calls, SDL's side of them and whatever the driver does within those calls (such as a texture
    /// upload) count; the present, where the driver rasterises and flushes, does not.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const Clock::time_point start = Clock::now();
            const Clock::duration threadStart = ThreadTime();
            _desktop.RunFrame([&] {
                _work.push_back(Milliseconds(Clock::now() - start));
                _threadWork.push_back(Milliseconds(ThreadTime() - threadStart));
            });
            _desktop.SleepUntilNextFrame();
        }
    }

    /// Lets a second pass unseen.
    void Skip() {
        for (int frame = 0; frame < 60; ++frame) {
            _desktop.GetWorld().RunFrame(kFrame);
        }
        if (Scene().CanTap("Reward/Close")) {
            Tap("Reward/Close");
        }
    }

    /// Counts the frames of the half second after the release.
    void Tap(std::string_view address) {
        if (address != "Reward/Close" && Scene().IsShown("Reward")) {
            Tap("Reward/Close");
        }
        for (int waited = 0; waited < 600 && !Scene().CanTap(address); ++waited) {
            Play(1);
        }
        const Vec2 position = Scene().Reach(address);
        Post({.kind = PointerDown, .position = position});
        Play(1);
        Post({.kind = PointerUp, .position = position});
        StartCounting();
        Play(30);
    }

    void StartCounting() {
        _work.clear();
        _threadWork.clear();
        _start = Clock::now();
    }
    void ReportWork(std::string_view what, double percent, double limit) const {
        const double work = Percentile(_work, percent);
        Report(what,
               fmt::format("{:.2f} ms, of which {:.2f} on the processor (median frame {:.2f})", work,
                           Percentile(_threadWork, percent), Percentile(_work, 50)),
               work <= limit);
    }
    void ReportRate(std::string_view what) const {
        const double rate = static_cast<double>(_work.size()) * 1000 / Milliseconds(Clock::now() - _start);
        Report(what, fmt::format("{:.1f} frames a second", rate), rate >= 59.5);
    }

private:
    app::Desktop _desktop;
    std::vector<double> _work;
    std::vector<double> _threadWork;
    Clock::time_point _start;
};

/// Skips through the map once, and answers the level that keeps the most units on the field.
std::string BusiestLevel(Player& player) {
    std::map<std::string, std::pair<double, int>> unitsAndSeconds;
    const auto level = [&] { return player.Scene().Text("Home/MapLevel"); };
    while (unitsAndSeconds.size() < 2 || level() != "1") {
        auto& [units, seconds] = unitsAndSeconds[level()];
        units += static_cast<double>(player.Scene().Units().size());
        ++seconds;
        player.Skip();
    }
    return std::ranges::max_element(unitsAndSeconds, {},
                                    [](const auto& entry) { return entry.second.first / entry.second.second; })
        ->first;
}

} // namespace

void Screens(const std::string& folder) {
    const double floor = FloorMemory();
    WriteVeteran(folder, 1000);
    Player player(folder);
    const std::vector<std::vector<const char*>> tours{
        {"Home/Missions", "Missions/Weekly", "Missions/Close", "Home/Bag", "Bag/Close"},
        {"Home/Idle", "Idle/Quick", "Quick/Claim", "Reward/Close", "Quick/Close", "Idle/Close"},
        {"Home/Settings", "Settings/Avatar", "Avatars/Close", "Settings/Close"},
        {"Nav/Character", "Character/Item0", "Item/Upgrade", "Item/Downgrade", "Downgrade/Close", "Item/Close"},
        {"Character/Merge", "Merge/Item0", "Merge/Close"},
        {"Character/Power", "Heroes/Enhance", "Talents/Close", "Heroes/Card1", "Heroes/Close"},
        {"Nav/Talent", "Books/Book0", "Book/Close", "Nav/Play"},
        {"Nav/Shop", "Shop/Next", "Shop/Next", "Shop/Offer0", "Offer/Close", "Shop/Coins0", "Exchange/Close",
         "Shop/Gems0", "Purchase/Close", "Shop/Silver", "Chest/Close", "Shop/Gold", "Chest/Close", "Shop/Dragon",
         "Chest/Close"},
        {"Nav/WorldMap", "WorldMap/Dungeons", "WorldMap/Dungeon0", "Dungeon/Floor0", "Dungeon/Start"},
    };
    for (const auto& tour : tours) {
        for (const char* control : tour) {
            player.Tap(control);
        }
    }
    player.Play(180);
    const double peak = OwnMemory("VmHWM");
    Report("peak memory", fmt::format("{:.0f} MiB, {:.2f} x the floor's {:.0f} MiB", peak, peak / floor, floor),
           peak <= 2 * floor);
}

void Fight(const std::string& folder) {
    WriteVeteran(folder, 60);
    Player player(folder);
    const std::string busiest = BusiestLevel(player);
    while (player.Scene().Text("Home/MapLevel") != busiest) {
        player.Skip();
    }
    // Whoever gets this far has long had the fight's pictures loaded.
    player.Play(600);
    player.StartCounting();
    player.Play(1800);
    player.ReportRate("window, fighting");
    player.ReportWork("99th percentile frame", 99, 2);
}

void Inventory(const std::string& folder) {
    WriteVeteran(folder, 1000);
    Player player(folder);
    // The slowest frame of the half second after a tap: it holds the tap's work, its saves and its drawing.
    const auto time = [&](const char* control, double limit = kTapLimit) {
        player.Tap(control);
        player.ReportWork(control, 100, limit);
    };
    time("Nav/Character");

    const Object& last = player.Scene().Find("Character/Item998");
    const Vec2 over = player.Scene().Reach("Character/Item0");
    player.Post({.kind = PointerMove, .position = over});
    player.StartCounting();
    const float startHeight = last.WorldPosition().y;
    for (int notch = 0; notch < 300; ++notch) {
        player.Post({.kind = Wheel, .position = over, .wheelNotches = -1});
        player.Play(2);
    }
    player.ReportRate("window, scrolling");
    if (last.WorldPosition().y <= startHeight) {
        throw Error("the inventory did not scroll");
    }

    time("Character/Sort");
    player.Tap("Character/Item0");
    time("Item/Upgrade");
    player.Tap("Item/Downgrade");
    time("Downgrade/Confirm");
    if (!player.Scene().IsShown("Item")) {
        player.Tap("Character/Item0");
    }
    time("Item/Equip");
    if (player.Scene().IsShown("Item")) {
        player.Tap("Item/Close");
    }
    // Leaving lets the thousand cells go, and coming back makes them again.
    time("Nav/Play");
    time("Nav/Character");
    time("Character/Merge");
    time("Merge/Item0");
    time("Merge/MergeAll", kMergeAllLimit);
}

} // namespace measure
