/*
 * Checks what a sudden end of the game leaves on disk. Two tests fork the game into a child
 * process, kill it at a random moment and study its files, while shared memory tells the parent
 * how far the child has come. KillsTest then plays the same seed again in its own process, to
 * learn which states the files could have been in. Two others take a snapshot of the folder after
 * each write, and check the order of the changes or launch again from each snapshot. The remaining
 * one ends the game while a reveal or popup is still open.
 */
#include "engine/widgets/Label.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "saves/Errands.h"
#include "saves/SavesTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <atomic>
#include <csignal>
#include <gmock/gmock.h>
#include <numeric>
#include <set>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace saves {
namespace {

using namespace std::chrono_literals;
using namespace game;
using namespace support;
using Clock = std::chrono::steady_clock;

/// Reads the player's progress from the running game, and never from its files.
class Ledger {
public:
    // Keeps references to the labels of one running game, so a ledger must not be used after that
    // game has ended.
    explicit Ledger(const playtest::Driver& game)
        : _level(game.Find("Home/Level").Require<engine::Label>()),
          _exp(game.Find("Home/Exp").Require<engine::Label>()) {}

    // Each fact becomes a line of text, so the lines of several moments can be merged into one
    // set, and a later state checked as a subset of it.
    std::set<std::string> Lines() const {
        const PlayerProfile& profile = PlayerProfile::Instance();
        std::set<std::string> lines{"level " + _level.Text(), "experience " + _exp.Text(),
                                    fmt::format("books {}", profile.BookAddProperty.Attack)};
        // Counts through the enum's numbers from 0 to Shoes, both included.
        for (int type = 0; type <= static_cast<int>(TypeResource::Shoes); ++type) {
            lines.insert(fmt::format("currency {}: {}", type,
                                     ResourceManager::Instance().GetQuantityResourceByType(TypeResource{type})));
        }
        for (const auto& [ability, property] : profile.AbilityProperties) {
            lines.insert(fmt::format("ability {}: {}", static_cast<int>(ability), property.Level));
        }
        // A multiset keeps equal items apart and sorts them, so the text shows how many there are
        // but does not depend on the order of the list.
        std::multiset<std::string> items;
        for (const ItemPtr& item : profile.ListItemInformation()) {
            items.insert(fmt::format(" {}/{}/{}{}", item->IDInformation, static_cast<int>(item->RankItem),
                                     item->LevelItem, item->IsWorn() ? "*" : ""));
        }
        // The whole inventory is a single line, such as "items 1/0/1 1/0/1". With a line for each
        // item, a lost item would go unnoticed, because the remaining lines would still be a
        // subset.
        lines.insert(std::accumulate(items.begin(), items.end(), std::string("items")));
        return lines;
    }

private:
    const engine::Label& _level;
    const engine::Label& _exp;
};

// Works on its own copy, so the caller's folder keeps its drafts. A draft is what a write cut
// short may leave behind, and does not count as a save.
Folder WithoutDrafts(Folder folder) {
    std::erase_if(folder, [](const auto& file) { return file.first.ends_with(".json.tmp"); });
    return folder;
}

/// The parameter seeds a series of kills on one data directory. Every third series starts as a new player.
class KillsTest : public SavesTest, public testing::WithParamInterface<int> {
protected:
    /// All that the files and the progress passed through during one action.
    struct Course {
        std::set<Folder> folders;
        std::set<std::string> lines;
    };

    /// Ends only by an exception or a signal. The launch is the first action.
    [[noreturn]] void Play(const Occasion& occasion, const std::function<void()>& onAction) {
        Launch(occasion);
        onAction();
        // Launch and errands draw from the same seed, so an equal occasion on equal files repeats
        // the same actions. Replay depends on this, and the seed must therefore be set.
        engine::Random random(*occasion.seed);
        ErrandRunner player(Game(), onAction);
        if (!Game().Spotlight()) {
            player.Run({"Home/Auto"});
        }
        while (true) {
            player.KeepBusy(random);
        }
    }

    /// Plays in a process of its own, and kills that `delay` after its first write. Answers the actions it finished.
    int PlayUntilKilled(const Occasion& occasion, std::chrono::microseconds delay) {
        struct Progress {
            std::atomic<bool> hasBegun;
            std::atomic<int> actions;
        };
        // Shared memory, because after the fork the child's changes to ordinary memory would stay
        // in its own copy. The count also outlives the killed child here.
        void* page = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        // The counters are constructed before the fork, so both processes find them ready. A
        // failed mapping and a failed fork both end up as -1.
        const pid_t child = page == MAP_FAILED ? -1 : (new (page) Progress(), fork());
        if (child < 0) {
            throw engine::Error("cannot start a process");
        }
        Progress& progress = *static_cast<Progress*>(page);
        if (child == 0) {
            // If the test process dies first, the child goes with it; otherwise its endless play
            // would carry on alone.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            options.onWritten = [&] { progress.hasBegun = true; };
            try {
                Play(occasion, [&] { ++progress.actions; });
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            // The child must not return into the test body, where it would run the parent's checks
            // as well. Its exit status also lets the parent tell an early end from the kill.
            _exit(1);
        }
        // Waits for the first write, so the delay is not used up by the start of the process.
        // After 60 seconds without one, the kill goes ahead all the same.
        for (const auto limit = Clock::now() + 60s; !progress.hasBegun && Clock::now() < limit;) {
            std::this_thread::sleep_for(200us);
        }
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        // Besides fetching the status, this waits until the child is really gone, so the files and
        // the counter no longer change when they are read.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        const int actions = progress.actions;
        munmap(page, sizeof(Progress));
        return actions;
    }

    /// Plays the same again without a kill, to learn what the action after the finished ones does. Each save reaches
    /// its file as it is made, so every state that the files can pass through is noted with what the game showed.
    Course Replay(const Occasion& occasion, int finished) {
        // Not derived from std::exception, so a handler for ordinary errors does not swallow it.
        // Throwing it is the way out of Play, which never returns.
        struct Done {};
        Course course;
        std::optional<Ledger> ledger;
        int actions = 0;
        // With 3 finished actions, this records the state at the end of the third, each write
        // during the fourth and the end of the fourth. Earlier states are passed over, so files
        // that fell behind by a whole action are not accepted.
        const auto note = [&] {
            if (actions >= finished) {
                course.folders.insert(WithoutDrafts(AllSaves()));
                course.lines.merge(ledger ? ledger->Lines() : std::set<std::string>());
            }
        };
        // Counts only when no action was finished: a kill early in the launch may leave the files
        // just as they were.
        note();
        options.onWritten = note;
        try {
            Play(occasion, [&] {
                // The ledger needs the labels of the home screen, so it is made once the launch,
                // the first action, is done. Writes during the launch add a folder but no lines.
                if (++actions == 1) {
                    ledger.emplace(Game());
                }
                note();
                if (actions > finished) {
                    throw Done();
                }
            });
        } catch (const Done&) {
            // The callback refers to locals of this function, so it must be gone before they are.
            // Clearing it before the kill also keeps anything later out of the course.
            options.onWritten = {};
            Kill();
        }
        return course;
    }
};

TEST_P(KillsTest, TheNextLaunchStartsAndOnlyTheActionUnderWayIsLost) {
    if (GetParam() % 3 != 0) {
        MakeRichSave();
    }
    engine::Random random(GetParam());
    engine::LocalTime date = engine::ParseTime(kSameDay).value();
    const int kills = IsLongRun() ? 84 : 2;
    int inStartUp = 0;
    int inAWrite = 0;
    int actions = 0;
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        // Moves on by at least two hours, so the checking launch, one hour after the kill, still
        // comes before the next round.
        date += random.Range(2, 20) * 1h;
        const Occasion occasion{.date = engine::FormatTime(date), .seed = random.UniqueKey()};
        // Rounds 1, 5, 9 and so on are killed within 10 ms of the first write, the others within
        // 600 ms. Even the short run of two rounds has one of each kind.
        const std::chrono::microseconds delay(random.Range(0, round % 4 == 1 ? 10'000 : 600'000));
        const Folder before = AllSaves();
        const int finished = PlayUntilKilled(occasion, delay);
        const Folder left = AllSaves();
        SCOPED_TRACE(fmt::format("kill {}, after {} actions", round, finished));
        actions += finished;
        inStartUp += finished == 0 ? 1 : 0;
        // A draft that is new or changed since the round began means the kill fell inside a write.
        // An unchanged one from an earlier round is not counted again.
        inAWrite += std::ranges::any_of(
            Differences(before, left), [&](const auto& name) { return name.ends_with(".tmp") && left.contains(name); });

        // The replay must start from the very files that the killed game started from, or its
        // actions would differ.
        Restore(before);
        const Course course = Replay(occasion, finished);
        EXPECT_TRUE(course.folders.contains(WithoutDrafts(left))) << "a file is torn, out of date or litter";

        Restore(left);
        Launch({.date = engine::FormatTime(date + 1h)});
        ASSERT_TRUE(HasStarted()) << Text("Failure/Message");
        // Each line must have been true at some moment of the action under way. If that action
        // lowers gold from 100 to 90, both amounts pass, but one from before it does not.
        EXPECT_THAT(Ledger(Game()).Lines(), testing::IsSubsetOf(course.lines));
        Kill();
        // The next round continues from what the kill left and not from what the checking launch
        // made of it, so any leftovers are carried through the series.
        Restore(left);
    }
    fmt::print("{} kills after {} actions: {} in start-up, {} inside a write; {} drafts left\n", kills, actions,
               inStartUp, inAWrite, AllSaves().size() - WithoutDrafts(AllSaves()).size());
}

// Gives the parameters 0 to 5, of which 0 and 3 begin as new players.
INSTANTIATE_TEST_SUITE_P(Series, KillsTest, testing::Range(0, 6));

/// One file's value, or a part of it.
struct Value {
    const char* file;
    const char* place = "";

    // An empty place points at the whole document. A missing file or place throws, so a mistyped
    // row fails the test instead of comparing nothing with nothing.
    nlohmann::json In(const Folder& folder) const {
        return nlohmann::json::parse(folder.at(file)).at(nlohmann::json::json_pointer(place));
    }
};

/// A press that pays: what it gives, and what it gets for that.
struct Trade {
    Errand errand;
    Value given;
    Value received;
};

/// Rows of the same errand follow each other.
const std::vector<Trade>& Trades() {
    static const Value gold{kProfileFile, "/PlayerResource/Gold"};
    static const Value gems{kProfileFile, "/PlayerResource/Ruby"};
    static const Value items{kInventoryFile};
    static const Value offers{"daily-item-reward.json"};
    static const Value counters{"gacha-item-count.json"};
    static const std::vector<Trade> trades{
        {{"Home/Attack"}, gold, {kProfileFile, "/AttackStat"}},
        {{"Nav/Character", "Character/Slot0", "Item/Upgrade"}, gold, items},
        {{"Nav/Character", "Character/Slot0", "Item/Downgrade", "Downgrade/Confirm"}, items, gold},
        {{"Nav/Talent", "Books/Book0", "Book/Buy"}, gems, {"book-data.json"}},
        {{"Nav/Shop", "Shop/FreeGems"}, {"daily-gems-reward.json"}, gems},
        {{"Nav/Shop", "Shop/Offer0", "Offer/Buy"}, gold, items},
        {{"Nav/Shop", "Shop/Offer0", "Offer/Buy"}, offers, items},
        {{"Nav/Shop", "Shop/Page1", "Shop/Pack1"}, {"startpack-item.json"}, items},
        {{"Nav/Shop", "Shop/Page1", "Shop/Pack1"}, {"startpack-item.json"}, gold},
        {{"Nav/Shop", "Shop/Coins0", "Exchange/Confirm"}, gems, gold},
        {{"Nav/Shop", "Shop/Gold"}, gems, items},
        // A guaranteed rank must not be had twice.
        {{"Nav/Shop", "Shop/Gold"}, counters, items},
        {{"Nav/Shop", "Shop/Dragon"}, counters, items},
        {{"Nav/Shop", "Shop/Dragon"}, gems, counters},
        {{"Nav/Shop", "Shop/DragonTen"}, gems, items},
        {{"Nav/Shop", "Shop/DragonTen"}, counters, items},
        {{"Home/Idle", "Idle/Claim"}, {"meditate-data.json", "/_hours"}, gold},
        {{"Home/Idle", "Idle/Quick", "Quick/Claim"}, {"meditate-data.json", "/_count"}, gold},
        {{"Home/Missions", "Missions/Claim0"}, {"mission-daily.json", "/_dailyMissionProgressBar"}, gems},
    };
    return trades;
}

/// A random kill seldom falls between two given writes, so these look at every such moment.
using BetweenWritesTest = SavesTest;

TEST_F(BetweenWritesTest, NothingIsReceivedBeforeItIsPaidFor) {
    const Folder rich = MakeRichSave();
    // On a full disk the press's saves wait in memory, and reach the disk once it has room again.
    for (const bool full : {false, true}) {
        for (const Trade& trade : Trades()) {
            SCOPED_TRACE(fmt::format("{}{}", trade.errand.back(), full ? " on a full disk" : ""));
            Restore(rich);
            Launch({.date = kSameDay});
            // Taken after the launch, so what the launch itself saves is not mistaken for part of
            // the trade.
            const Folder before = AllSaves();
            std::vector<Folder> moments;
            const auto note = [&] { StandIns().files.onWritten = [&] { moments.push_back(AllSaves()); }; };
            if (full) {
                SetWritesFail(true);
            } else {
                note();
            }
            EXPECT_EQ(ErrandRunner(Game()).Run(trade.errand), std::nullopt);
            if (full) {
                // While writes fail, the press must leave the disk exactly as it was. Snapshots
                // start only when there is room again.
                EXPECT_EQ(AllSaves(), before);
                SetWritesFail(false);
                note();
                Pause();
            }
            StandIns().files.onWritten = {};
            Kill();
            // Answers the index of the first snapshot in which the value has changed, or the
            // number of snapshots if it never does.
            const auto firstChange = [&](const Value& value) {
                return std::ranges::find_if(moments,
                                            [&](const Folder& now) { return value.In(now) != value.In(before); }) -
                       moments.begin();
            };
            // Without this, a press that did nothing would pass the next check, as both indexes
            // would equal the number of snapshots.
            EXPECT_LT(firstChange(trade.received), std::ssize(moments));
            // Equal indexes are fine: gold and the attack level share a file, so one write changes
            // both. Gems in snapshot 0 and items in snapshot 1 pass too, but not the other way
            // round.
            EXPECT_LE(firstChange(trade.given), firstChange(trade.received));
        }
    }
}

/// Kills the game at random within 150 ms of a paid press, in a process of its own: on a healthy disk, and on one
/// that is full at the press and has room again a moment later.
TEST_F(BetweenWritesTest, AKillAfterAPaidPressNeverLeavesTheGoodsWithoutTheirPrice) {
    const Folder rich = MakeRichSave();
    engine::Random random(7);
    const int kills = IsLongRun() ? 20 : 1;
    int total = 0;
    int landed = 0;
    int paidOnly = 0;
    for (auto trade = Trades().begin(); trade != Trades().end();) {
        // Finds the end of the run of rows with the same errand, so one kill serves them all. Rows
        // of one errand that were apart would merely be killed for separately.
        const auto end =
            std::find_if(trade, Trades().end(), [&](const Trade& other) { return other.errand != trade->errand; });
        for (const bool full : {false, true}) {
            for (int round = 0; round < kills && !HasFailure(); ++round) {
                SCOPED_TRACE(fmt::format("{}{}, kill {}", trade->errand.back(), full ? " on a full disk" : "", round));
                Restore(rich);
                const Folder before = AllSaves();
                // Drawn in the parent before the fork; numbers drawn in the child would not
                // advance the parent's generator, and rounds would repeat.
                const std::chrono::microseconds delay(random.Range(0, 150'000));
                const int frees = random.Range(0, 30);
                void* page =
                    mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
                const pid_t child = page == MAP_FAILED ? -1 : (new (page) std::atomic<bool>(false), fork());
                ASSERT_GE(child, 0) << "cannot start a process";
                auto& pressed = *static_cast<std::atomic<bool>*>(page);
                if (child == 0) {
                    prctl(PR_SET_PDEATHSIG, SIGKILL);
                    try {
                        Launch({.date = kSameDay});
                        // Taps all but the last control, which is the one that pays. The way there
                        // runs on a healthy disk and before the parent starts its delay.
                        for (auto control = trade->errand.begin(); control + 1 != trade->errand.end(); ++control) {
                            Tap(*control);
                        }
                        SetWritesFail(full);
                        // Set before the tap, so a short delay can also kill the game before or
                        // during the press.
                        pressed = true;
                        Tap(trade->errand.back());
                        if (full) {
                            Step(frees);
                            SetWritesFail(false);
                            Pause();
                        }
                        // Stays alive without stepping the game until the kill comes, since ending
                        // by itself would fail the parent's check.
                        while (true) {
                            std::this_thread::sleep_for(1s);
                        }
                    } catch (const std::exception& error) {
                        fmt::print(stderr, "{}\n", error.what());
                    }
                    _exit(1);
                }
                for (const auto limit = Clock::now() + 60s; !pressed && Clock::now() < limit;) {
                    std::this_thread::sleep_for(100us);
                }
                std::this_thread::sleep_for(delay);
                kill(child, SIGKILL);
                int status = 0;
                waitpid(child, &status, 0);
                munmap(page, sizeof(std::atomic<bool>));
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

                const Folder left = WithoutDrafts(AllSaves());
                for (auto check = trade; check != end; ++check) {
                    const bool given = check->given.In(left) != check->given.In(before);
                    const bool received = check->received.In(left) != check->received.In(before);
                    // Of the four cases only goods without their price fail. A price without its
                    // goods is tolerated and counted for the summary.
                    EXPECT_TRUE(given || !received) << "received " << check->received.file << " unpaid";
                    paidOnly += given && !received ? 1 : 0;
                }
                ++total;
                landed += left != WithoutDrafts(before) ? 1 : 0;
                Launch({.date = kSameDay});
                EXPECT_TRUE(HasStarted()) << Text("Failure/Message");
                Kill();
            }
        }
        trade = end;
    }
    fmt::print("{} kills after a paid press, {} of them after a save reached the disk; {} checks found the price paid "
               "and the goods not yet\n",
               total, landed, paidOnly);
}

TEST_F(BetweenWritesTest, WhatIsPaidForIsSavedBeforeItsRevealOrPopupCloses) {
    const auto read = [](const Folder& folder, const char* file, const char* place) {
        return nlohmann::json::parse(folder.at(file)).at(nlohmann::json::json_pointer(place));
    };
    const auto amount = [&](const Folder& folder, const char* currency) {
        return read(folder, kProfileFile, currency).get<double>();
    };
    const auto items = [&](const Folder& folder) { return read(folder, kInventoryFile, "/List").size(); };
    const struct {
        Errand errand;
        /// Still open when the game is killed.
        const char* screen;
        std::function<void(const Folder& before, const Folder& after)> expect;
    } trades[] = {
        {{"Nav/Shop", "Shop/DragonTen"},
         "Chest",
         [&](const Folder& before, const Folder& after) {
             // The price must match to the gem: from 100000, exactly 97500 must remain.
             EXPECT_EQ(amount(after, "/PlayerResource/Ruby"), amount(before, "/PlayerResource/Ruby") - 2500);
             EXPECT_GE(items(after), items(before) + 10);
             EXPECT_NE(after.at("gacha-item-count.json"), before.at("gacha-item-count.json"));
         }},
        {{"Nav/Shop", "Shop/Page1", "Shop/Pack1"},
         "Purchase",
         [&](const Folder& before, const Folder& after) {
             EXPECT_EQ(read(after, "startpack-item.json", "/_startPack/1"), true);
             EXPECT_GE(amount(after, "/PlayerResource/Gold"), amount(before, "/PlayerResource/Gold") + 50000);
             EXPECT_EQ(amount(after, "/PlayerResource/Ruby"), amount(before, "/PlayerResource/Ruby") + 500);
             EXPECT_GE(items(after), items(before) + 1);
         }},
        {{"Nav/Shop", "Shop/Gems0"},
         "Purchase",
         [&](const Folder& before, const Folder& after) {
             EXPECT_EQ(amount(after, "/PlayerResource/Ruby"), amount(before, "/PlayerResource/Ruby") + 100);
         }},
    };
    const Folder rich = MakeRichSave();
    for (const auto& [errand, screen, expect] : trades) {
        SCOPED_TRACE(errand.back());
        Restore(rich);
        Launch({.date = kSameDay});
        const Folder before = AllSaves();
        for (const std::string_view control : errand) {
            Tap(control);
        }
        // The screen must still be open here, or the saves read after the kill might have been
        // made by its closing.
        EXPECT_TRUE(IsShown(screen));
        Kill();
        expect(before, AllSaves());
    }
}

TEST_F(BetweenWritesTest, ANewDaysLaunchNeitherLosesNorDoublesTheTimeAway) {
    MakeRichSave();
    WriteSave("meditate-data.json", R"({"_hours": 1, "_minutes": 0, "_seconds": 0, "_count": 0})");
    const Occasion morning{.date = "2026-03-03 06:30:00"};
    // Keyed by the contents of both files, so moments that agree in these two are tried once, with
    // the latest folder.
    std::map<std::pair<std::string, std::string>, Folder> moments;
    // Set before the launch, because the writes of interest happen during start-up.
    options.onWritten = [&] { moments[{ReadSave("meditate-data.json"), ReadSave("preferences.json")}] = AllSaves(); };
    Launch(morning);
    Wait(1);
    Kill();
    options.onWritten = {};
    for (const auto& [files, folder] : moments) {
        SCOPED_TRACE(files.first + files.second);
        Restore(folder);
        // Plays a kill right after that write, followed by a second launch at the same time of
        // day.
        Launch(morning);
        Quit();
        // Wherever the first launch was cut off, the total must be the same. Fewer hours would
        // mean time away was lost, more that it was added twice.
        EXPECT_EQ(ReadJson("meditate-data.json")["_hours"], 22);
        EXPECT_EQ(ReadJson("meditate-data.json")["_count"], 3);
    }
}

} // namespace
} // namespace saves
