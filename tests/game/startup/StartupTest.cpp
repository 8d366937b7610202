/*
 * Checks start-up, which fetches the packaged tables, compares them with the copy in the data
 * folder, validates them and only then lets saves reach the disk. Tests set the options first,
 * since a launch reads them, then launch and look at the state, the log, the screen and the files.
 * A launch can also be halted after its first frame, to act while start-up is still running. A
 * failure must name the file and the reason, and leave the player's files as they were.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/data/tables/BattleTables.h"
#include "game/startup/SQLiteDataBase.h"
#include "scene/Scene.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/PackagedTables.h"

#include <array>
#include <filesystem>
#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Relative to the data folder; this is the working copy, not the packaged source.
constexpr const char* kCopy = "data/KT9.db";

class StartupTest : public support::GameTest {
protected:
    // Some tests expect a data folder with nothing in it, which a tutorial save would spoil.
    StartupTest() { RemoveSave(playtest::kTutorialSave); }

    static StartupState State() { return SQLiteDataBase::Instance().State(); }

    /// Has the next launch read these bytes as its packaged database.
    void Package(std::string_view bytes) { options.tables = _tables.Holding(bytes); }
    // Takes one or more SQL statements, run in order on the packaged tables.
    void PackageEdited(const std::string& sql) { options.tables = _tables.Edited(sql); }

    // The screen must name both file and reason, the error log at least the reason. The first
    // check leaves only this helper when it fails, so the calling test runs on.
    void ExpectFailure(const std::string& file, const std::string& reason) {
        ASSERT_EQ(State(), StartupState::Failed);
        EXPECT_THAT(Text("Failure/Message"), AllOf(HasSubstr(file), HasSubstr(reason)));
        EXPECT_TRUE(Logged(reason, log::Level::Error));
        EXPECT_FALSE(Logged("Success!"));
    }

    /// Stops the launch while start-up still runs, and saves a record and a preference as a manager would.
    void LaunchAndSaveMidway() {
        LaunchMidway();
        ASSERT_EQ(State(), StartupState::Running);
        SaveSomething();
    }
    /// Runs only the first frame of this launch and of the next ones.
    void LaunchMidway() {
        // This scene builder stays in the options, so later launches stop after one frame too
        // until it is set to nullptr.
        options.buildScene = [this](World& world) { scene::BuildScene(world, {.tables = options.tables}); };
        Launch();
    }
    void SaveSomething() {
        // The record goes through the save store and the mark through the preferences, so both
        // ways to the disk are tried.
        SaveStore::Instance().SaveDataJsonFileByType(ListDungeonLevelItemProperty{}, TypeJsonData::DungeonLevelItem);
        Preferences& preferences = SaveStore::Instance().GetDevice().preferences;
        preferences.SetInt("Mark", 1);
        preferences.Flush();
    }
    void FinishStartUp() {
        // Ends on success and on failure alike; the caller must check which one it was.
        WaitUntil([] { return State() != StartupState::Running; });
    }

private:
    // Must stay above `packaged`: members are initialised in the order of declaration, and
    // `packaged` is read from this one.
    support::PackagedTables _tables;

protected:
    const std::string packaged = _tables.Original();
};

TEST_F(StartupTest, NothingCanBePressedUntilItIsOver) {
    // With the tutorial completed, its locks cannot be the reason why the bag is out of reach.
    WriteSave(playtest::kTutorialSave, playtest::kCompletedTutorial);
    LaunchAndSaveMidway();
    EXPECT_FALSE(CanTap("Home/Bag"));
    FinishStartUp();
    EXPECT_TRUE(CanTap("Home/Bag"));
}

TEST_F(StartupTest, TheDatabaseIsCopiedOnlyWhenTheCopyDiffers) {
    // A space, ?, # and % have a meaning in URLs, where %41 would turn into A. The folder's name
    // must be used as it stands.
    options.dataDirectory += "/what? #1 at 100%41";
    Launch();
    std::string shownPath = SavePath(kCopy);
    // The log writes the path with backslashes.
    std::replace(shownPath.begin(), shownPath.end(), '/', '\\');
    for (const std::string& line : {std::string("Loaded db file"), std::string("Copied db file"),
                                    "DB Path: " + shownPath, std::string("Success!")}) {
        EXPECT_EQ(TimesLogged(line, log::Level::Info), 1) << line;
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole database.
    EXPECT_TRUE(ReadSave(kCopy) == packaged);

    Restart();
    EXPECT_EQ(State(), StartupState::Succeeded);
    EXPECT_TRUE(Logged("change"));
    EXPECT_FALSE(Logged("Copied db file"));

    std::string altered = packaged;
    // Flipping one bit keeps the length, so only a comparison of the contents can notice the
    // change.
    altered.back() ^= 1;
    WriteSave(kCopy, altered);
    Restart();
    EXPECT_TRUE(ReadSave(kCopy) == packaged);
}

TEST_F(StartupTest, AnalyticsIsSwitchedOn) {
    Launch();
    EXPECT_TRUE(StandIns().analytics.IsCollectionEnabled());
}

TEST_F(StartupTest, TablesComeFromAFolderOrAUrl) {
    // The value 777 marks these tables, so finding it after the launch proves that they came from
    // the given place.
    PackageEdited("UPDATE RewardEnemy SET Gold = 777");
    const std::string folder = options.tables;
    const LoopbackServer server({{"/tables/KT9.db", platform::DiskFiles(folder, folder).Read(folder + "/KT9.db")}});

    // The server's address is tried with and without a closing slash; both must lead to the same
    // file.
    for (const std::string& tables :
         {folder, "file://" + folder, server.Url() + "/tables", server.Url() + "/tables/"}) {
        SCOPED_TRACE(tables);
        // Without this, the copy from the round before would already match and nothing would be
        // copied.
        RemoveSave(kCopy);
        options.tables = tables;
        Launch();
        ASSERT_EQ(State(), StartupState::Succeeded);
        EXPECT_EQ(DataMapSpawnEnemyInitializer::Instance().RewardEnemyData.ListRewardEnemyModelData.at(0).Gold, 777);
        Restart();
        EXPECT_EQ(State(), StartupState::Succeeded);
        EXPECT_FALSE(Logged("Copied db file"));
    }
}

TEST_F(StartupTest, TablesOutOfReachFailAndLeaveTheCopyAlone) {
    // This launch leaves a good copy behind, which the failures below must neither replace nor use
    // in place of the missing tables.
    Launch();
    const LoopbackServer emptyServer({});
    // The server is a temporary that is gone at the end of this line, so nothing answers at its
    // address.
    const std::string deadUrl = LoopbackServer({}).Url();
    const std::string nowhere = SavePath("nowhere");

    for (const std::string& url : {deadUrl, emptyServer.Url(), "file://" + nowhere}) {
        SCOPED_TRACE(url);
        options.tables = url;
        Launch();
        ExpectFailure("KT9.db", "cannot be downloaded");
        EXPECT_TRUE(Logged("Failed to load file 1: ", log::Level::Error));
        EXPECT_TRUE(Logged("Download failed: ", log::Level::Error));
    }
    // A plain path is read from the disk, so the system's own reason appears instead of a failed
    // download.
    options.tables = nowhere;
    Launch();
    ExpectFailure("KT9.db", "No such file");
    EXPECT_TRUE(ReadSave(kCopy) == packaged);
}

TEST_F(StartupTest, TablesByUrlAreDownloadedOnceAndSaidToBeLoading) {
    const LoopbackServer server({{"/KT9.db", packaged}});
    options.tables = server.Url();
    std::string altered = packaged;
    altered.back() ^= 1;

    // A first start, an unchanged copy and a damaged copy.
    const std::optional<std::string> copies[] = {std::nullopt, packaged, altered};
    for (const std::optional<std::string>& copy : copies) {
        // The server counts over all rounds, so each launch is measured by the difference.
        const int before = server.Requests();
        if (copy) {
            WriteSave(kCopy, *copy);
        }
        // Stopping after the first frame catches the loading message before the download has
        // ended.
        LaunchMidway();
        EXPECT_EQ(Text("Loading/Message"), "Loading the game tables\u2026");
        EXPECT_TRUE(IsShown("Loading/Message"));
        FinishStartUp();
        EXPECT_EQ(State(), StartupState::Succeeded);
        EXPECT_FALSE(IsShown("Loading/Message"));
        // Even an unchanged copy costs one request, since the downloaded bytes are what it is
        // compared with.
        EXPECT_EQ(server.Requests() - before, 1);
        EXPECT_TRUE(ReadSave(kCopy) == packaged);
    }

    const LoopbackServer emptyServer({});
    options.tables = emptyServer.Url();
    // Drops the one-frame scene builder, so that this launch runs start-up to its end.
    options.buildScene = nullptr;
    Launch();
    EXPECT_EQ(emptyServer.Requests(), 1);
    ExpectFailure("KT9.db", "the server answered 404");
    EXPECT_EQ(Text("Failure/Message"), "The game tables cannot be downloaded from " + emptyServer.Url() +
                                           "/KT9.db: the server answered 404: there is no such file.");
    EXPECT_FALSE(IsShown("Loading/Message"));
}

TEST_F(StartupTest, AnEndlessDownloadIsCutOffAndNamed) {
    // This server never finishes its answer, so without a limit on size the launch would not end.
    const LoopbackServer server({}, LoopbackServer::Pace::Endless);
    options.tables = server.Url() + "/tables";
    Launch();
    ExpectFailure(server.Url() + "/tables/KT9.db", "it is larger than 64 MiB.");
    // A download that was cut off is not tried again.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(StartupTest, AFileThatIsNoWholeDatabaseFails) {
    // The page is longer than SQLite's header of 100 bytes, so it must be refused for its
    // contents, not its length. The last case has a proper header but only half the data.
    const std::pair<std::string, const char*> cases[] = {
        {"", "it is empty"},
        {"<html>" + std::string(2000, ' ') + "</html>", "it is not a database"},
        {packaged.substr(0, packaged.size() / 2), "it is damaged or cut short"},
    };
    for (const auto& [bytes, reason] : cases) {
        Package(bytes);
        Launch();
        ExpectFailure("KT9.db", reason);
        // The log starts anew with each launch, so two lines is the count for a single failure.
        EXPECT_EQ(TimesLogged("Failed: ", log::Level::Info), 2);
    }
}

TEST_F(StartupTest, ABadTableFailsAndIsNamed) {
    // Each case spoils one thing and gives part of the expected message. Messages count rows and
    // columns from 1, whatever the key says: Position 3 is row 4. Some values sit just past a
    // limit: 1 << 32 is 4294967296, too large for 32 bits, and an EndIndex of 28 is refused as
    // item 27, while 27 passes in a later test. In the last case rows 148 and 149 add 8e14 and
    // pass; row 150 makes it 1.2e15 and goes over.
    const std::pair<const char*, const char*> cases[] = {
        {"DROP TABLE BeltEquipmentAbility", "table BeltEquipmentAbility is missing"},
        {"ALTER TABLE RewardEnemy DROP COLUMN Exp", "RewardEnemy, row 1, column 3 is missing"},
        {"UPDATE EnemyAbility SET Hp = 'lots' WHERE Id = 2", "EnemyAbility, row 2, column 4 is not a number"},
        {"UPDATE ItemDrop SET Rank = NULL", "ItemDrop, row 1, column 5 is empty"},
        {"UPDATE WaveSpawnEnemy SET NumberEnemy = 1 << 32", "column 4 is too large"},
        {"UPDATE RewardEnemy SET Gold = 1e39", "column 2 is too large"},
        {"UPDATE ItemInformation SET NameItem = NULL", "column 2 holds no text"},
        {"ALTER TABLE GloveEquipmentAbility ADD COLUMN Mythic DEFAULT 1", "has more columns than there are ranks"},
        {"DELETE FROM UpgradeAbilityCost WHERE Id > 1", "UpgradeAbilityCost has fewer than 2 rows"},
        {"DELETE FROM ItemUpgradeCost", "ItemUpgradeCost has no rows"},
        {"DELETE FROM ItemUpgradeCost WHERE Id > 100", "ItemUpgradeCost has fewer than 150 rows"},
        {"DELETE FROM ShoesEquipmentAbility WHERE rowid > 149", "ShoesEquipmentAbility has too few levels for rank 15"},
        {"DELETE FROM PlayerExpToLevelUp", "PlayerExpToLevelUp has no rows"},
        {"UPDATE MapSpawnEnemyInCommon SET Level = 0", "names no level"},
        {"UPDATE MapSpawnEnemyInCommon SET Level = -1", "refers to level -1"},
        {"UPDATE LevelSpawnEnemy SET Wave15 = 9999 WHERE Id = 3", "LevelSpawnEnemy, row 3 refers to wave 9999"},
        {"UPDATE WaveSpawnEnemy SET IDEnemy = 0", "refers to enemy 0"},
        {"UPDATE EnemyAbility SET IndexReward = 999", "refers to reward 999"},
        {"UPDATE ItemDrop SET StartIndex = 0", "refers to item 0"},
        {"UPDATE ItemDrop SET EndIndex = 28", "refers to item 27"},
        {"UPDATE ItemDrop SET Rank = 16", "refers to rank 16"},
        {"UPDATE ItemInformation SET IDType = 27", "refers to item type 27"},
        {"UPDATE ItemInformation SET IDUnlockAbility = 0.5", "refers to unlock row 0.5"},
        {"UPDATE SystemItemType SET Kind = 6", "refers to kind 6"},
        {"UPDATE SystemItemType SET Icon = 0", "refers to icon 0"},
        {"UPDATE SystemItemType SET Icon = 5", "refers to icon 5"},
        {"UPDATE UnlockAbilityByRank SET Good = (SELECT count(*) FROM AbilityTypeItem)", "row 1 refers to ability"},
        {"UPDATE AbilityTypeItem SET Kind = 11", "refers to ability kind 11"},
        // Amounts that the game cannot count with, or that a save cannot hold.
        {"UPDATE RewardEnemy SET Gold = -1e6 WHERE Id = 3", "table RewardEnemy, row 3, column 2 is -1000000, below 0"},
        {"UPDATE RewardEnemy SET Gold = 3e38 WHERE Id = 2", "RewardEnemy, row 2, column 2 is 3e+38, above the most"},
        {"UPDATE RewardEnemy SET Exp = 3e9", "RewardEnemy, row 1, column 3 is 3000000000, above the most"},
        {"UPDATE EnemyAbility SET Attack = -5 WHERE Id = 4", "EnemyAbility, row 4, column 3 is -5, below 0"},
        {"UPDATE EnemyAbility SET Hp = 0 WHERE Id = 2", "EnemyAbility, row 2, column 4 is 0"},
        {"UPDATE WaveSpawnEnemy SET NumberEnemy = -2 WHERE Id = 5", "WaveSpawnEnemy, row 5, column 4 is -2, below 0"},
        {"UPDATE WaveSpawnEnemy SET NumberEnemy = 5000 WHERE Id = 5", "row 5, column 4 is 5000, above the most"},
        {"UPDATE PlayerExpToLevelUp SET Exp = 0 WHERE Id = 7", "PlayerExpToLevelUp, row 7, column 2 is 0"},
        {"UPDATE ItemDrop SET Level = -1 WHERE Id = 2", "ItemDrop, row 2, column 2 is -1, below 0"},
        {"UPDATE ItemDrop SET EndIndex = 6 WHERE Id = 10", "ItemDrop, row 10, column 4 is below the first item"},
        {"UPDATE UpgradeAbilityCost SET Attack = -100 WHERE Id = 2", "UpgradeAbilityCost, row 2, column 3 is -100"},
        {"UPDATE UpgradeAbilityCost SET Regen = 9e999", "UpgradeAbilityCost, row 1, column 4 is too large"},
        {"UPDATE AbilityTypeItem SET Amount = -5 WHERE Position = 3", "AbilityTypeItem, row 4, column 3 is -5"},
        {"UPDATE ArmorEquipmentAbility SET Epic2 = 2e6 WHERE rowid = 40",
         "ArmorEquipmentAbility, row 40, column 9 is 2000000, above the most"},
        {"UPDATE ItemUpgradeCost SET Recipe = -1 WHERE Id = 9", "ItemUpgradeCost, row 9, column 3 is -1, below 0"},
        {"UPDATE ItemUpgradeCost SET Gold = 4e14 WHERE Id > 147",
         "ItemUpgradeCost, row 150, column 2 brings the sum of the costs above"},
    };
    for (const auto& [sql, reason] : cases) {
        SCOPED_TRACE(sql);
        PackageEdited(sql);
        Launch();
        ExpectFailure("KT9.db", reason);
    }
}

TEST_F(StartupTest, FilesThatAreNotFilesFailAtOnceAndStayAsTheyAre) {
    // A complete launch and exit first, so that each file replaced below exists and no running
    // game holds it.
    Launch();
    Quit();
    // A folder of tables inside the data folder, so that the packaged source can be spoiled in the
    // same way as the saves.
    const std::string tables = SavePath("tables");
    fs::create_directory(tables);
    fs::copy_file(SavePath(kCopy), tables + "/KT9.db");
    // Opening a pipe that nobody writes to would block, and /dev/zero never ends, so the kind of
    // file must be checked before it is read. The last kind is a link whose target is missing.
    const auto kinds = std::to_array<std::pair<const char*, std::function<void(const std::string&)>>>({
        {"it is a pipe, not a file", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
        {"it is a device, not a file", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"it is a folder, not a file", [](const std::string& path) { fs::create_directory(path); }},
        {"which does not exist", [this](const std::string& path) { fs::create_symlink(SavePath("gone"), path); }},
    });
    for (const char* file : {"preferences.json", "inventory.json", kCopy, "tables/KT9.db"}) {
        for (const auto& [reason, make] : kinds) {
            SCOPED_TRACE(fmt::format("{}: {}", file, reason));
            const std::string path = SavePath(file);
            const std::string kept = path + ".kept";
            // The good file is moved aside, not deleted, because the next round needs it back.
            fs::rename(path, kept);
            make(path);
            const std::map<std::string, std::string> before = AllSaves();
            options.tables = std::string_view(file).starts_with("tables") ? tables : "";
            Launch();
            ExpectFailure(fmt::format("Cannot read {}: it is ", path), reason);
            // Time passing, a pause and an exit are the moments at which a game would save; after
            // a failed start none of them may write.
            Wait(2);
            Pause();
            Quit();
            EXPECT_EQ(AllSaves(), before);
            // This check follows links, so a file created through the dangling link would be found
            // here.
            EXPECT_FALSE(fs::is_regular_file(path));
            // Removes the link itself and not its target, so /dev/zero is left alone.
            fs::remove(path);
            fs::rename(kept, path);
        }
    }
}

TEST_F(StartupTest, OddRowsThatTheBattleCopesWithPass) {
    // The order matters: row 1 first gets type 9, and so falls under the second statement's
    // condition. A reward or wave of 0 passes here, while 999 and 9999 are refused as references
    // to rows that do not exist.
    PackageEdited("UPDATE EnemyAbility SET Type = 9 WHERE Id = 1;"
                  "UPDATE EnemyAbility SET IndexReward = 0 WHERE Type > 2;"
                  "UPDATE WaveSpawnEnemy SET ConditionNextWave = 7;"
                  "UPDATE ItemDrop SET EndIndex = 27;"
                  "UPDATE LevelSpawnEnemy SET (Wave1, Wave2, Wave3, Wave4, Wave5, Wave6, Wave7, Wave8) = "
                  "(0, 0, 0, 0, 0, 0, 0, 0) WHERE Id = 2");
    Launch();
    EXPECT_EQ(State(), StartupState::Succeeded);
}

TEST_F(StartupTest, WhatIsSavedMeanwhileIsWrittenOnSuccess) {
    LaunchAndSaveMidway();
    // The game already sees the record as saved although the folder is still empty: until start-up
    // succeeds, saves are held back.
    EXPECT_TRUE(SaveStore::Instance().CheckExistFile(TypeJsonData::DungeonLevelItem));
    EXPECT_THAT(AllSaves(), testing::IsEmpty());

    // Success releases what was held back, both the record and the preference.
    FinishStartUp();
    EXPECT_TRUE(HasSave("dungeon-property-data.json"));
    EXPECT_THAT(ReadSave("preferences.json"), HasSubstr("Mark"));
}

TEST_F(StartupTest, AFailedRunWritesNothingBeforeOrAfterTheFailure) {
    PackageEdited("DROP TABLE ItemUpgradeCost");
    LaunchAndSaveMidway();
    FinishStartUp();
    ASSERT_EQ(State(), StartupState::Failed);
    // Saves again after the failure, then pauses and quits, to show that the hold is never lifted
    // and that nothing is written on the way out.
    SaveSomething();
    Pause();
    Quit();
    EXPECT_THAT(AllSaves(), testing::IsEmpty());
}

TEST_F(StartupTest, SavesThatCannotBeWrittenFailTheStart) {
    // With a matching copy in place the database need not be written, so the failure has to come
    // from a JSON save.
    WriteSave(kCopy, packaged);
    options.failsWrites = true;
    LaunchAndSaveMidway();
    FinishStartUp();
    ExpectFailure(".json", "No space left");
}

TEST_F(StartupTest, AnUnwritableDataDirectoryFails) {
    const std::string directory = options.dataDirectory;
    // A regular file stands where a folder is needed, so the path below it cannot be created.
    WriteSave("file", "");
    options.dataDirectory = directory + "/file/saves";
    // Such a folder cannot be locked either, and the game never runs on one that it has not locked.
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<Error>(AllOf(HasSubstr(options.dataDirectory),
                                                                          HasSubstr("file is a file, not a folder"))));

    // Here everything is in place, so this launch would have nothing to write.
    options.dataDirectory = directory;
    Launch();
    Quit();
    // Takes away only the owner's right to write; the files inside can still be read.
    fs::permissions(directory, fs::perms::owner_write, fs::perm_options::remove);
    // Permissions do not bind the superuser.
    if (access(directory.c_str(), W_OK) != 0) {
        Launch();
        ExpectFailure(directory, "Cannot write to the folder");
    }
    // Gives the right back, so that the folder can be written to and emptied after the test.
    fs::permissions(directory, fs::perms::owner_write, fs::perm_options::add);
}

} // namespace
} // namespace game
