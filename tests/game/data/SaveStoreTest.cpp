/*
 * Tests how records travel between the store and their files, and above all what happens when a
 * write fails. The store goes on answering with the newest record while the disk still holds the
 * older one, and a later save of any kind, or quitting, brings the disk up to date. The tests
 * therefore look at both sides: through the store, and by parsing the file directly. Switching
 * write failures on and off drives the store from one state to the other.
 */
#include "game/data/saves/SaveStore.h"

#include "support/GameTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace game {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// No manager keeps a record in this file, so the tests have it to themselves.
constexpr TypeJsonData kType = TypeJsonData::DungeonLevelItem;
constexpr const char* kFile = "dungeon-property-data.json";

// The one id stands for the whole record, so a test can tell saved versions apart by a single
// number.
ListDungeonLevelItemProperty Floor(int id) {
    return {{{{{.Id = id}}}}};
}

int IdOf(const ListDungeonLevelItemProperty& record) {
    return record._listDungeonLevel.at(0).Property.at(0).Id;
}

class SaveStoreTest : public support::GameTest {
protected:
    // The launch logs lines of its own; clearing them makes sure that a line found later comes
    // from the test's own steps.
    void SetUp() override {
        Launch();
        ClearLog();
    }

    static SaveStore& Store() { return SaveStore::Instance(); }
    static void Save(int id) { Store().SaveDataJsonFileByType(Floor(id), kType); }
    static int Load() { return IdOf(Store().LoadDataJsonFileByType<ListDungeonLevelItemProperty>(kType)); }
    // Goes past the store to the file, so it differs from Load() while a failed save is waiting.
    int OnDisk() const { return IdOf(SaveJson<ListDungeonLevelItemProperty>::Read(ReadSave(kFile))); }
};

TEST_F(SaveStoreTest, TheDefaultIsSavedOnceAndLaterLaunchesLoadTheFile) {
    EXPECT_EQ(IdOf(Store().LoadOrCreate(kType, [] { return Floor(1); })), 1);
    EXPECT_TRUE(Logged("Cannot load file at " + SavePath(kFile) + ". File does not exist!", log::Level::Info));
    EXPECT_TRUE(Logged("Creating file for the first time!"));
    EXPECT_EQ(OnDisk(), 1);

    Save(2);
    EXPECT_TRUE(Logged("Data exists. Deleting old file and writing a new one"));
    Kill();
    Launch();
    // The factory still offers floor 1, so getting 2 proves that the file wins over the default.
    EXPECT_EQ(IdOf(Store().LoadOrCreate(kType, [] { return Floor(1); })), 2);
}

TEST_F(SaveStoreTest, ErrorsNameTheFile) {
    const auto raises = [](const std::string& reason) {
        return ThrowsMessage<Error>(StrEq(std::string(kFile) + " cannot be used: " + reason));
    };
    EXPECT_THAT([] { Load(); }, ThrowsMessage<Error>(StrEq(SavePath(kFile) + " does not exist!")));

    WriteSave(kFile, "[]");
    EXPECT_THAT([] { Store().LoadOrCreate(kType, [] { return Floor(1); }); }, raises("its content is not a record"));
    EXPECT_TRUE(Logged("Failed to load data due to: ", log::Level::Error));
    // The file that could not be read is left as it was, not replaced by the default.
    EXPECT_EQ(ReadSave(kFile), "[]");

    EXPECT_THAT([] { SaveStore::Blame(kType, [] { throw std::out_of_range("no floor 9"); }); }, raises("no floor 9"));
    // The innermost blame stands.
    EXPECT_THAT([] { SaveStore::Blame(TypeJsonData::Hero, [] { SaveStore::Require(false, kType, "no floor 8"); }); },
                raises("no floor 8"));
}

TEST_F(SaveStoreTest, AFailedSaveIsMadeGoodByTheNextOfAnyKind) {
    Save(1);
    SetWritesFail(true);
    Save(2);
    Save(3);
    EXPECT_TRUE(Logged("Unable to save data due to: ", log::Level::Error));
    EXPECT_TRUE(Logged("Could not save file!", log::Level::Error));
    // The disk keeps the last save that worked, while the store answers with the newest one.
    EXPECT_EQ(OnDisk(), 1);
    EXPECT_EQ(Load(), 3);

    SetWritesFail(false);
    // This saves a record of another kind, yet it must also write the waiting floor 3. Floor 2 was
    // replaced in the meantime and is not needed.
    Store().SaveDataJsonFileByType(PersonalInformation{"Ann"}, TypeJsonData::PersonalInformation);
    EXPECT_EQ(OnDisk(), 3);
}

TEST_F(SaveStoreTest, AFailedSaveIsMadeGoodAtQuit) {
    SetWritesFail(true);
    Save(1);
    SetWritesFail(false);
    Quit();
    EXPECT_EQ(OnDisk(), 1);
}

TEST_F(SaveStoreTest, TheLogLevelNeverDecidesWhetherASaveIsWritten) {
    for (const log::Level level : {log::Level::Info, log::Level::Warning}) {
        SCOPED_TRACE(static_cast<int>(level));
        // Info and Warning differ in whether the informational line about existing data is logged,
        // so any file check made just for that line runs at one level and not at the other.
        log::SetLevel(level);
        ClearLog();
        // A link to nothing cannot be looked at for the log line, yet it is replaced like any file.
        RemoveSave(kFile);
        std::filesystem::create_symlink(SavePath("nowhere.json"), SavePath(kFile));
        Save(2);
        EXPECT_FALSE(Logged("Unable to save data due to: ", log::Level::Error));
        EXPECT_FALSE(std::filesystem::is_symlink(SavePath(kFile)));
        EXPECT_EQ(OnDisk(), 2);
    }
}

TEST_F(SaveStoreTest, SavesThatFailedReachTheirFilesInTheOrderTheyWereMade) {
    Save(1);
    // At each write: the floor on disk, and the name on disk.
    std::vector<std::pair<int, std::string>> writes;
    const auto name = [this] {
        return SaveJson<PersonalInformation>::Read(ReadSave("personal-information.json")).Name;
    };
    // The hook reads both files at each write, which is why a floor is saved before it is set.
    StandIns().files.onWritten = [&] { writes.emplace_back(OnDisk(), name()); };
    const auto saveName = [](const char* given) {
        Store().SaveDataJsonFileByType(PersonalInformation{given}, TypeJsonData::PersonalInformation);
    };
    saveName("Ann");
    // Each is on the disk when the call returns.
    Save(2);
    EXPECT_EQ(OnDisk(), 2);
    writes.clear();

    // These five saves fail in the order Bo, 3, Cy, 4, 5. Floor 4 is directly followed by floor 5
    // with no name between them, so it may be skipped. Floor 3 may not, because Cy was saved after
    // it.
    SetWritesFail(true);
    saveName("Bo");
    Save(3);
    saveName("Cy");
    Save(4);
    Save(5);
    EXPECT_EQ(Load(), 5);
    EXPECT_EQ(Store().LoadDataJsonFileByType<PersonalInformation>(TypeJsonData::PersonalInformation).Name, "Cy");
    // The hook has not run, so no failed attempt counted as a write.
    EXPECT_TRUE(writes.empty());
    SetWritesFail(false);
    // This one call first writes the four waiting states in order and then its own name.
    saveName("Di");
    // The files pass only through states that the game passed through, the newest of a run of one file at once.
    EXPECT_THAT(writes, testing::ElementsAre(std::pair(2, "Bo"), std::pair(3, "Bo"), std::pair(3, "Cy"),
                                             std::pair(5, "Cy"), std::pair(5, "Di")));
    EXPECT_EQ(Store().WriteFailure(), std::nullopt);
    // The hook holds references to locals of this test and must not outlive them.
    StandIns().files.onWritten = {};
}

} // namespace
} // namespace game
