/*
 * Plays the game while the disk refuses to let files grow, and while its data directory is moved
 * or deleted under it. The first test plays each seed twice from the same save, without a limit
 * and with one, so the healthy run supplies the result that the failing run must reach after one
 * more save. The second swaps the folder during play and checks which of the two received the
 * saves.
 */
#include "saves/Errands.h"
#include "saves/SavesTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace saves {
namespace {

using testing::IsEmpty;

/// While it lives the system refuses every byte of a file beyond `bytes`, so real writes fail half done.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is set. By default SIGXFSZ ends the process at the
    // first write past the limit; ignored, it lets that write fail with an error instead.
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. Without privileges a process cannot raise its hard limit
        // again, so lowering that too would keep the destructor from restoring the old state.
        const rlimit limit{std::min(bytes, _before.rlim_max), _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first, so that no write can meet it with the old handler back in place.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*_handler)(int);
    rlimit _before{};
};

class FailingWritesTest : public SavesTest {
protected:
    struct Outcome {
        /// As the limit ends, and after one more save.
        Folder atTheEnd;
        Folder afterASave;
        /// Whether the player is told that progress is not being saved, as the limit ends and after that save.
        bool warned = false;
        bool warnedAfterASave = true;
    };

    Outcome PlayUnderLimit(const Folder& start, std::uint64_t seed, rlim_t bytes) {
        Restore(start);
        Launch({.date = kSameDay, .seed = seed});
        engine::Random random(seed);
        ErrandRunner player(Game());
        {
            // The limit holds for the whole process, so it spans the play alone: restoring the
            // start, the launch and the final save run without it.
            const FileSizeLimit limit(bytes);
            player.Run({"Home/Auto"});
            Pause(60);
            for (int errand = 0; errand < 12; ++errand) {
                player.KeepBusy(random);
            }
            player.Run({});
            Step();
        }
        Outcome outcome{.atTheEnd = AllSaves(), .warned = IsShown("SaveWarning/Message")};
        Tap("Home/Regen");
        Step();
        outcome.warnedAfterASave = IsShown("SaveWarning/Message");
        Kill();
        outcome.afterASave = AllSaves();
        return outcome;
    }
};

TEST_F(FailingWritesTest, OldFilesStayWholeAndTheNextGoodSaveHoldsEverything) {
    // Every write fails at once, every write fails midway, and only the larger files fail.
    constexpr std::array<rlim_t, 3> kLimits{0, 10, 1000};
    const Folder rich = MakeRichSave();
    for (int seed = 0; seed < (IsLongRun() ? 60 : 3); ++seed) {
        const rlim_t bytes = kLimits.at(seed % kLimits.size());
        SCOPED_TRACE(fmt::format("seed {}, files of at most {} bytes", seed, bytes));
        const Outcome healthy = PlayUnderLimit(rich, seed, RLIM_INFINITY);
        const Outcome failing = PlayUnderLimit(rich, seed, bytes);
        EXPECT_TRUE(Logged("Could not save file!"));
        EXPECT_FALSE(healthy.warned);
        EXPECT_TRUE(failing.warned);
        EXPECT_FALSE(failing.warnedAfterASave);
        // A file that changed under the limit must have existed before, fit the limit and be
        // complete JSON. With a limit of 0 only an empty text would fit, and that is not JSON, so
        // then no file may have changed at all.
        for (const std::string& name : Differences(failing.atTheEnd, rich)) {
            ASSERT_TRUE(rich.contains(name)) << name;
            const std::string& text = failing.atTheEnd.at(name);
            EXPECT_TRUE(text.size() <= bytes && nlohmann::json::accept(text)) << name;
        }
        EXPECT_THAT(Differences(failing.afterASave, healthy.afterASave), IsEmpty());
    }
}

TEST_F(FailingWritesTest, AGameWritesOnlyIntoTheFolderThatItOpened) {
    const std::string data = options.dataDirectory;
    const std::string moved = data + "-moved";
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "moved");
        const Folder rich = MakeRichSave();
        Launch({.date = kSameDay});
        // Deleted or moved to start over, and a new game begins under the same name.
        std::filesystem::rename(data, moved);
        if (deleted) {
            std::filesystem::remove_all(moved);
        }
        std::filesystem::create_directory(data);
        ErrandRunner(Game()).Run({"Home/Auto"});
        Wait(10);
        Pause(60);
        Quit();
        EXPECT_THAT(AllSaves(), IsEmpty());
        if (!deleted) {
            Folder kept;
            for (const auto& entry : std::filesystem::directory_iterator(moved)) {
                if (entry.is_regular_file()) {
                    std::ifstream file(entry.path(), std::ios::binary);
                    kept[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
                }
            }
            // Shows that the game did go on saving, into the folder it had opened. Without this
            // check, a game that had stopped writing would pass the one above.
            EXPECT_THAT(Differences(kept, rich), testing::Contains(support::kProfileFile));
            std::filesystem::remove_all(moved);
        }
    }
}

} // namespace
} // namespace saves
