/*
 * Tests how progress and preferences are kept on disk: whole-file writes, refusals with readable
 * reasons, and the lock on the data directory. The Storage fixture gives each test its own
 * temporary folder, a DiskFiles working in it and a list of logged warnings. Many tests put
 * something awkward in the way, such as a pipe, a link or a full disk, then call the code and look
 * at the folder again, often by counting its entries. FilePreferences writes through the same
 * DiskFiles, so the promises about files carry over to it.
 */
#include "engine/Error.h"
#include "engine/Log.h"
#include "platform/DataDirectoryLock.h"
#include "platform/DiskFiles.h"
#include "platform/FilePreferences.h"
#include "support/TempDirectory.h"

#include <array>
#include <csignal>
#include <fmt/core.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the code can report.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // The soft limit alone drops to 4 bytes. The hard limit stays, because an ordinary process
        // could not raise it again afterwards.
        const rlimit full{4, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes first: with the handler back and the limit still on, a write could end
        // the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _before{};
};

struct Storage : testing::Test {
    Storage() {
        engine::log::SetLevel(engine::log::Level::Warning);
        // The callback holds `this`, so the destructor has to take it away before the next test
        // logs anything.
        engine::log::Redirect([this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~Storage() override { engine::log::Redirect({}); }

    // Declared before the members below, whose initial values use its path.
    TempDirectory folder;
    DiskFiles files{folder.Path() + "/", "assets"};
    std::string save = folder.Path() + "/save";
    std::string preferencesFile = folder.Path() + "/preferences.json";
    std::vector<std::string> logged;
};

TEST_F(Storage, DirectoriesAreAbsoluteAndEndWithoutASeparator) {
    // The fixture passes the folder with a slash at its end, which must be gone here; "assets" was
    // relative and is resolved against the current directory.
    EXPECT_EQ(files.DataDirectory(), folder.Path());
    EXPECT_EQ(files.AssetDirectory(), (fs::current_path() / "assets").string());
}

TEST_F(Storage, AWriteReplacesTheWholeFileUnlessItIsTheSame) {
    EXPECT_FALSE(files.Exists(save));
    // Going from 100000 bytes to three shows that no tail of a longer file remains, and the zeros
    // that binary content survives.
    for (const std::string& bytes :
         {std::string(), std::string(100000, '\0'), std::string("one"), std::string("two")}) {
        files.Write(save, bytes);
        EXPECT_EQ(files.Read(save), bytes);
    }
    const std::string witness = folder.Path() + "/witness";
    // A second name for the same file. Replacing the file would give `save` a new one and part the
    // two names, so their still being equivalent shows that equal bytes are not written again.
    fs::create_hard_link(save, witness);
    files.Write(save, "two");
    EXPECT_TRUE(fs::equivalent(save, witness));
}

TEST_F(Storage, AFullDiskLeavesTheOldFileWholeAndNothingElse) {
    files.Write(save, "old progress");
    {
        const FullDisk full;
        // Fourteen bytes do not fit under the limit of four, so the write breaks off partway.
        EXPECT_THROW(files.Write(save, "newer progress"), engine::Error);
    }
    EXPECT_EQ(files.Read(save), "old progress");
    // One entry means that the unfinished draft has been removed as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Storage, FailuresNameThePathAndTheReason) {
    const auto says = [this](const std::string& reason) {
        return ThrowsMessage<engine::Error>(AllOf(HasSubstr(folder.Path()), HasSubstr(reason)));
    };
    EXPECT_THAT([this] { files.Read(save); }, says("No such file"));
    files.Write(save, "a file");
    EXPECT_THAT([this] { files.Write(save + "/below", "x"); }, says("Not a directory"));
    EXPECT_THAT([this] { files.CreateDirectory(save + "/below"); }, says("save is a file, not a folder"));
    fs::create_symlink(folder.Path() + "/gone", folder.Path() + "/link");
    EXPECT_THAT([this] { files.CreateDirectory(folder.Path() + "/link/below"); },
                says("link is a link to " + folder.Path() + "/gone, which does not exist"));
}

TEST_F(Storage, OnlyRegularFilesOfASaneSizeAreReadAndNothingWaits) {
    const std::string huge = folder.Path() + "/huge";
    files.Write(huge, "");
    // One byte over the limit, reached without writing the contents.
    fs::resize_file(huge, DiskFiles::kLargestFile + 1);
    const std::string pipe = folder.Path() + "/pipe";
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const std::string endless = folder.Path() + "/endless";
    fs::create_symlink("/dev/zero", endless);
    const std::string dangling = folder.Path() + "/dangling";
    fs::create_symlink(folder.Path() + "/nothing", dangling);
    const std::string inside = folder.Path() + "/inside";
    fs::create_directory(inside);

    const std::pair<std::string, std::string> cases[] = {
        {pipe, "it is a pipe, not a file"},
        {endless, "it is a device, not a file"},
        {inside, "it is a folder, not a file"},
        {huge, "it holds more than 64 MB"},
        {dangling, "it is a link to " + folder.Path() + "/nothing, which does not exist"},
    };
    for (const auto& [path, reason] : cases) {
        const auto refused = ThrowsMessage<engine::Error>(HasSubstr(fmt::format("Cannot read {}: {}", path, reason)));
        EXPECT_THAT([&] { files.Read(path); }, refused);
        if (path == dangling) {
            // Never a first launch.
            EXPECT_THAT([&] { files.Exists(path); }, refused);
        } else {
            EXPECT_TRUE(files.Exists(path)) << path;
        }
    }
    // The link is made while its target does not exist yet; once the target is written, reading
    // through the link is allowed.
    fs::create_symlink(save, folder.Path() + "/link");
    files.Write(save, "linked");
    EXPECT_EQ(files.Read(folder.Path() + "/link"), "linked");
}

TEST_F(Storage, ADraftIsMadeNewAndNeverThroughALink) {
    const std::string target = folder.Path() + "/target";
    files.Write(target, "not to be touched");
    const std::string nowhere = folder.Path() + "/nowhere";
    // Writing through the first link would overwrite `target`, and through the second would create
    // `nowhere`. Both are checked after each round.
    for (const std::string& planted : {target, nowhere}) {
        SCOPED_TRACE(planted);
        fs::create_symlink(planted, save + ".tmp");
        files.Write(save, "progress");
        EXPECT_EQ(files.Read(save), "progress");
        EXPECT_EQ(files.Read(target), "not to be touched");
        EXPECT_FALSE(fs::exists(nowhere));
        // Looks at the link itself. A plain exists() follows it and would say false for a dangling
        // link that is still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(save + ".tmp")));
        fs::remove(save);
    }
    // A stale draft that a crash left is replaced, not appended to.
    files.Write(save + ".tmp", "stale and longer");
    files.Write(save, "new");
    EXPECT_EQ(files.Read(save), "new");
    // A folder with something in it cannot simply be deleted like a stale draft, so the write has
    // to fail and leave the old file as it was.
    fs::create_directories(save + ".tmp/full");
    EXPECT_THAT([this] { files.Write(save, "newer"); },
                ThrowsMessage<engine::Error>(HasSubstr(save + ".tmp is in the way and cannot be removed")));
    EXPECT_EQ(files.Read(save), "new");
}

TEST_F(Storage, WritesStayInTheDataDirectoryFirstFoundUnderItsName) {
    const std::string data = folder.Path() + "/data";
    const std::string moved = folder.Path() + "/moved";
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "moved");
        fs::create_directory(data);
        DiskFiles held(data, "assets");
        // This write takes place while the original folder still has its name, before the folder
        // is moved away.
        held.Write(data + "/save", "old game");
        fs::rename(data, moved);
        if (deleted) {
            fs::remove_all(moved);
        }
        // A different folder under the old name, as a second game might make it. Nothing may be
        // written here, which the count of 0 at the end of the round confirms.
        fs::create_directory(data);

        const auto write = [&] {
            held.CreateDirectory(data + "/tables");
            held.Write(data + "/save", "first game");
            held.Write(data + "/tables/db", "first tables");
        };
        if (deleted) {
            // With the original folder gone, the write must fail and not land in the new folder of
            // the same name.
            EXPECT_THROW(write(), engine::Error);
            EXPECT_FALSE(held.Exists(data + "/save"));
        } else {
            write();
            EXPECT_EQ(held.Read(data + "/save"), "first game");
            // Read through the other DiskFiles, by the folder's new path, to show where the bytes
            // really went.
            EXPECT_EQ(files.Read(moved + "/save"), "first game");
            EXPECT_EQ(files.Read(moved + "/tables/db"), "first tables");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 0) << "the second game's folder is left alone";
        fs::remove_all(data);
        fs::remove_all(moved);
    }
}

TEST_F(Storage, PreferencesLastOnceFlushedAndUntilFrozen) {
    FilePreferences preferences(files);
    preferences.SetInt("Week", -3);
    preferences.SetString("Name", "Ngộ \"K\"");
    // A second object reads the file afresh, so a value that is set but not yet flushed is
    // invisible to it.
    EXPECT_FALSE(FilePreferences(files).GetInt("Week"));
    preferences.Flush();
    preferences.Freeze();
    // Set and flushed after the freeze, so the file must still say -3 and not 9.
    preferences.SetInt("Week", 9);
    preferences.Flush();

    const FilePreferences next(files);
    EXPECT_EQ(next.GetInt("Week"), -3);
    EXPECT_EQ(next.GetString("Name"), "Ngộ \"K\"");
    // Asking for a value as the wrong type gives nothing, not a conversion.
    EXPECT_FALSE(next.GetString("Week"));
    EXPECT_FALSE(next.GetInt("Name"));
}

TEST_F(Storage, DamagedPreferencesReadAsEmptyWithAWarning) {
    // The first two are not complete JSON; the last two are valid JSON but no object, and must be
    // treated as damaged all the same.
    for (const char* bytes : {"", "{\"Week\": 3", "[3]", "null"}) {
        logged.clear();
        files.Write(preferencesFile, bytes);
        EXPECT_FALSE(FilePreferences(files).GetInt("Week")) << bytes;
        EXPECT_THAT(logged, ElementsAre(HasSubstr(preferencesFile))) << bytes;
    }
    // This is 2^32 + 3, which would turn into 3 if it were cut to 32 bits. It must count as
    // absent.
    files.Write(preferencesFile, R"({"Week": 4294967299})");
    EXPECT_FALSE(FilePreferences(files).GetInt("Week"));
}

TEST_F(Storage, UnreadablePreferencesAreRefusedAndNeverWrittenOver) {
    const auto makes = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"a folder", [this] { fs::create_directory(preferencesFile); }},
        {"a pipe", [this] { ASSERT_EQ(mkfifo(preferencesFile.c_str(), 0666), 0); }},
        {"a link to /dev/zero", [this] { fs::create_symlink("/dev/zero", preferencesFile); }},
        {"a dangling link", [this] { fs::create_symlink(folder.Path() + "/nothing", preferencesFile); }},
    });
    for (const auto& [name, make] : makes) {
        SCOPED_TRACE(name);
        make();
        {
            // The inner scope ends before the checks, so a write made on destruction would be
            // caught too.
            FilePreferences preferences(files);
            EXPECT_THAT([&] { preferences.RequireReadable(); },
                        ThrowsMessage<engine::Error>(HasSubstr("Cannot read " + preferencesFile)));
            preferences.SetInt("Week", 3);
            preferences.Flush();
        }
        // Asks about the entry itself without following links: a regular file here would mean that
        // the obstacle had been replaced.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(preferencesFile)));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
        fs::remove_all(preferencesFile);
    }
    // Damaged content differs from an unreadable file: it can be read, so the game may go on.
    files.Write(preferencesFile, "{");
    EXPECT_NO_THROW(FilePreferences(files).RequireReadable());
}

TEST_F(Storage, AFailedFlushIsLoggedAndTriedAgain) {
    FilePreferences preferences(files);
    preferences.SetInt("Week", 3);
    {
        const FullDisk full;
        // Does not throw, although the disk is full; the failure shows in the log instead.
        preferences.Flush();
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr(preferencesFile)));
    // Nothing has been set since, so the change must have stayed pending after the failed attempt.
    preferences.Flush();
    EXPECT_EQ(FilePreferences(files).GetInt("Week"), 3);
}

TEST_F(Storage, OneCopyAtATimeHoldsADataDirectory) {
    // Neither of these two folders exists yet, so taking the lock has to create them.
    const std::string directory = folder.Path() + "/new/data";
    {
        const DataDirectoryLock first(directory);
        // Refused even within the same process, while `first` is alive. Once the scope ends, the
        // same directory can be locked again.
        EXPECT_THROW(DataDirectoryLock{directory}, engine::Error);
    }
    EXPECT_NO_THROW(DataDirectoryLock{directory});
}

TEST_F(Storage, ADataDirectoryThatCannotBeLockedStopsTheGame) {
    files.Write(save, "a file");
    fs::create_symlink(folder.Path() + "/gone", folder.Path() + "/link");
    const std::pair<std::string, std::string> cases[] = {
        {save + "/impossible", save + " is a file, not a folder"},
        {save, "it is a file, not a folder"},
        {folder.Path() + "/link", "it is a link to " + folder.Path() + "/gone, which does not exist"},
    };
    for (const auto& [directory, reason] : cases) {
        EXPECT_THAT([&] { DataDirectoryLock{directory}; },
                    ThrowsMessage<engine::Error>(AllOf(HasSubstr(directory), HasSubstr(reason))));
    }
    const std::string unreadable = folder.Path() + "/unreadable";
    fs::create_directory(unreadable);
    // Without read permission the folder can be entered and written to, but not opened for
    // reading, which is what the lock is expected to report.
    fs::permissions(unreadable, fs::perms::owner_write | fs::perms::owner_exec);
    // Permissions do not bind the superuser.
    if (access(unreadable.c_str(), R_OK) != 0) {
        EXPECT_THAT([&] { DataDirectoryLock{unreadable}; },
                    ThrowsMessage<engine::Error>(
                        AllOf(HasSubstr("Cannot open the data folder " + unreadable), HasSubstr("Permission denied"))));
    }
    fs::permissions(unreadable, fs::perms::owner_all);
}

} // namespace
} // namespace platform
