#include "engine/Error.h"
#include "engine/Log.h"
#include "platform/DataDirectoryLock.h"
#include "platform/DiskFiles.h"
#include "platform/FilePreferences.h"
#include "support/TempDirectory.h"

#include <csignal>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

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
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit full{4, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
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
        engine::log::Redirect([this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~Storage() override { engine::log::Redirect({}); }

    TempDirectory folder;
    DiskFiles files{folder.Path() + "/", "assets"};
    std::string save = folder.Path() + "/save";
    std::string preferencesFile = folder.Path() + "/preferences.json";
    std::vector<std::string> logged;
};

TEST_F(Storage, DirectoriesAreAbsoluteAndEndWithoutASeparator) {
    EXPECT_EQ(files.DataDirectory(), folder.Path());
    EXPECT_EQ(files.AssetDirectory(), (fs::current_path() / "assets").string());
}

TEST_F(Storage, AWriteReplacesTheWholeFileUnlessItIsTheSame) {
    EXPECT_FALSE(files.Exists(save));
    for (const std::string& bytes :
         {std::string(), std::string(100000, '\0'), std::string("one"), std::string("two")}) {
        files.Write(save, bytes);
        EXPECT_EQ(files.Read(save), bytes);
    }
    const std::string witness = folder.Path() + "/witness";
    fs::create_hard_link(save, witness);
    files.Write(save, "two");
    EXPECT_TRUE(fs::equivalent(save, witness));
}

TEST_F(Storage, AFullDiskLeavesTheOldFileWholeAndNothingElse) {
    files.Write(save, "old progress");
    {
        const FullDisk full;
        EXPECT_THROW(files.Write(save, "newer progress"), engine::Error);
    }
    EXPECT_EQ(files.Read(save), "old progress");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Storage, ManyWritesReplaceTheFilesInTurnUpToTheFirstThatFails) {
    std::vector<std::pair<std::string, std::string>> saves;
    for (int number = 0; number < 12; ++number) {
        saves.emplace_back(fmt::format("{}/save{}", folder.Path(), number), fmt::format("progress {}", number));
        files.Write(saves.back().first, "old");
    }
    files.WriteAll(saves);
    for (const auto& [path, bytes] : saves) {
        EXPECT_EQ(files.Read(path), bytes);
    }

    const std::vector<std::pair<std::string, std::string>> before = saves;
    for (auto& [path, bytes] : saves) {
        bytes = "newer " + bytes;
    }
    saves[5].first = folder.Path() + "/save0/below";
    EXPECT_THAT([&] { files.WriteAll(saves); },
                ThrowsMessage<engine::Error>(AllOf(HasSubstr(saves[5].first), HasSubstr("Not a directory"))));
    for (std::size_t index = 0; index < saves.size(); ++index) {
        if (index != 5) {
            EXPECT_EQ(files.Read(saves[index].first), (index < 5 ? saves : before)[index].second) << index;
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 12) << "drafts are left";
    EXPECT_NO_THROW(files.WriteAll({}));
}

TEST_F(Storage, FailuresNameThePathAndTheReason) {
    const auto says = [this](const char* reason) {
        return ThrowsMessage<engine::Error>(AllOf(HasSubstr(folder.Path()), HasSubstr(reason)));
    };
    EXPECT_THAT([this] { files.Read(save); }, says("No such file"));
    EXPECT_THAT([this] { files.Read(folder.Path()); }, says("Is a directory"));
    files.Write(save, "a file");
    EXPECT_THAT([this] { files.Write(save + "/below", "x"); }, says("Not a directory"));
    EXPECT_THAT([this] { files.CreateDirectory(save + "/below"); }, says("Not a directory"));
}

TEST_F(Storage, PreferencesLastOnceFlushedAndUntilFrozen) {
    FilePreferences preferences(files);
    preferences.SetInt("Week", -3);
    preferences.SetString("Name", "Ngộ \"K\"");
    EXPECT_FALSE(FilePreferences(files).GetInt("Week"));
    preferences.Flush();
    preferences.Freeze();
    preferences.SetInt("Week", 9);
    preferences.Flush();

    const FilePreferences next(files);
    EXPECT_EQ(next.GetInt("Week"), -3);
    EXPECT_EQ(next.GetString("Name"), "Ngộ \"K\"");
    EXPECT_FALSE(next.GetString("Week"));
    EXPECT_FALSE(next.GetInt("Name"));
}

TEST_F(Storage, DamagedPreferencesReadAsEmptyWithAWarning) {
    for (const char* bytes : {"", "{\"Week\": 3", "[3]", "null"}) {
        logged.clear();
        files.Write(preferencesFile, bytes);
        EXPECT_FALSE(FilePreferences(files).GetInt("Week")) << bytes;
        EXPECT_THAT(logged, ElementsAre(HasSubstr(preferencesFile))) << bytes;
    }
    files.Write(preferencesFile, R"({"Week": 4294967299})");
    EXPECT_FALSE(FilePreferences(files).GetInt("Week"));
}

TEST_F(Storage, AFailedFlushIsLoggedAndTriedAgain) {
    FilePreferences preferences(files);
    preferences.SetInt("Week", 3);
    {
        const FullDisk full;
        preferences.Flush();
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr(preferencesFile)));
    preferences.Flush();
    EXPECT_EQ(FilePreferences(files).GetInt("Week"), 3);
}

TEST_F(Storage, OneCopyAtATimeHoldsADataDirectory) {
    const std::string directory = folder.Path() + "/new/data";
    {
        const DataDirectoryLock first(directory);
        EXPECT_THROW(DataDirectoryLock{directory}, engine::Error);
    }
    EXPECT_NO_THROW(DataDirectoryLock{directory});

    files.Write(save, "a file");
    EXPECT_NO_THROW(DataDirectoryLock{save + "/impossible"});
}

} // namespace
} // namespace platform
