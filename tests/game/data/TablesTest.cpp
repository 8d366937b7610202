/*
 * Checks how rows of SQLite tables become the lists that the game uses: which columns are taken,
 * which values are skipped, and where totals are built up. Each small test creates a database with
 * one table from literal rows, lets a holder load it through a connection string, and compares the
 * result. The last test covers a shared connection, which serves its own file for as long as it
 * lives and leaves other files to connections of their own.
 */
#include "game/data/DataError.h"
#include "game/data/tables/BattleTables.h"
#include "game/data/tables/ItemTables.h"
#include "game/data/tables/TableReader.h"
#include "support/TempDirectory.h"

#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// Reads a holder from a database that has just one table, whose rows are the answer to `rows`.
template <class Holder>
Holder Read(const std::string& table, const std::string& rows, Holder holder = {}) {
    const TempDirectory directory;
    // The name is full of characters that mean something in a URI. If the path were decoded, %41
    // would turn into A and the question mark would start a query, and the file would not be
    // found.
    const std::string path = directory.Path() + "/what? #1 at 100%41.db";
    // The temporary closes the database at the end of this statement, so the holder opens a
    // finished file.
    SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE " + table + " AS " + rows);
    holder.GetDataFromTable("URI=file:" + path);
    return holder;
}

TEST(Tables, RowsAreReadByColumnPosition) {
    // A table made from VALUES gets generated column names, so a reader that asked for columns by
    // name would fail here.
    EXPECT_THAT(Read<RewardEnemyData>("RewardEnemy", "VALUES (7, 2.5, 3)").ListRewardEnemyModelData,
                ElementsAre(FieldsAre(7, 2.5F, 3)));
    EXPECT_THAT(Read<EnemyInformationData>("EnemyAbility", "VALUES (1, 2, 3.5, 4, 5)").ListEnemyInformationModelData,
                ElementsAre(FieldsAre(1, 2, 3.5F, 4, 5)));
    EXPECT_THAT(Read<WaveSpawnEnemyData>("WaveSpawnEnemy", "VALUES (1, 2, 3, 4, 5)").ListWaveSpawnEnemyModelData,
                ElementsAre(FieldsAre(1, 2, 3, 4, 5)));
    // The first column is passed over here, and in the two reads that follow: neither text nor
    // NULL in it may disturb the rest.
    EXPECT_THAT(Read<DataItemDrop>("ItemDrop", "VALUES ('ignored', 1, 2, 3, 4)").ListItemDrop,
                ElementsAre(FieldsAre(1, 2, 3, 4)));
    EXPECT_THAT(Read<DataItemInformation>("ItemInformation", "VALUES (NULL, 'Stick', 1, 2, 3)").ListItemInformationData,
                ElementsAre(FieldsAre("Stick", 1, 2, 3)));
    EXPECT_THAT(
        Read<DataUpgradeAbilityCost>("UpgradeAbilityCost", "VALUES (0, 1, 2, 3), (0, 4, 5, 6)").ListUpgradeAbilityCost,
        ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6)));
}

TEST(Tables, EmptySlotsAreSkipped) {
    // The leading 1 and the closing 9 lie outside the slots. Of the slots between them 3, 5 and 8
    // remain, as both 0 and -1 mark an empty one.
    EXPECT_THAT(
        Read<LevelSpawnEnemyData>("LevelSpawnEnemy", "VALUES (1, 3, 0, 5, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9)")
            .ListLevelData,
        ElementsAre(ElementsAre(3, 5, 8)));
    EXPECT_THAT(Read<MapSpawnEnemyData>("MapSpawnEnemyInCommon", "VALUES (1, 1), (2, 0), (3, 2)").ListMapData,
                ElementsAre(ElementsAre(1, 2), IsEmpty()));
    // Each pair is a slot's position, counted from 1 after the first column, and its value: 3
    // stands in slot 2 and 7 in slot 5. A row without any value still yields an empty list, so
    // later ranks keep their index.
    EXPECT_THAT(Read<DataUnlockAbilityByRank>("UnlockAbilityByRank", "VALUES (1, 0, 3, 0, 0, 7), (2, 0, 0, 0, 0, 0)")
                    .UnlockAbilityByRank,
                ElementsAre(ElementsAre(FieldsAre(2, 3), FieldsAre(5, 7)), IsEmpty()));
}

TEST(Tables, ARankKeepsTheLevelsItCanReachAndTheLastKeepsAll) {
    // Builds 151 rows for levels 0 to 150. The column of a rank holds rank * 1000 + level, so each
    // value tells where it came from: 14139 is rank 14 at level 139.
    std::string rows = "WITH RECURSIVE Level(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM Level WHERE n < 150) SELECT n";
    for (int rank = 1; rank <= kRankCount; ++rank) {
        rows += fmt::format(", {} + n", rank * 1000);
    }
    const auto bonuses = Read("Bonus", rows + " FROM Level", DataEquipmentAbility{"Bonus"}).ListAbilityByRank;
    ASSERT_EQ(bonuses.size(), 15U);
    // Rank 1 ends at level 9 and rank 14 at level 139, while the last rank keeps all rows up to
    // level 150.
    EXPECT_EQ(bonuses[0].back(), 1009);
    EXPECT_EQ(bonuses[13].back(), 14139);
    EXPECT_EQ(bonuses[14].back(), 15150);
}

TEST(Tables, UpgradeCostsAreSummed) {
    const auto costs = Read<DataItemUpgradeCost>("ItemUpgradeCost", "VALUES (1, 10, 1), (2, 20, 2), (3, 30, 3)");
    // Each entry is the cost of all steps so far: 10, then 10 + 20, then 30 + 30.
    EXPECT_THAT(costs.ListCostIncremental, ElementsAre(10, 30, 60));
    EXPECT_THAT(costs.ListRecipeIncremental, ElementsAre(1, 3, 6));
}

TEST(Tables, ASharedConnectionServesItsOwnFileWhileItLives) {
    const TempDirectory directory;
    const auto make = [&](const std::string& name, int reward) {
        const std::string path = directory.Path() + '/' + name;
        SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
            .exec(fmt::format("CREATE TABLE RewardEnemy AS VALUES ({}, 1, 1)", reward));
        return path;
    };
    const std::string shared = make("shared.db", 7);
    const std::string other = make("other.db", 8);
    const auto reward = [](const std::string& path) {
        RewardEnemyData holder;
        holder.GetDataFromTable(std::string(kConnectionPrefix) + path);
        return holder.ListRewardEnemyModelData.at(0).Index;
    };
    {
        // The inner scope ends the shared connection before the checks at the bottom.
        const SharedTableConnection connection(std::string(kConnectionPrefix) + shared);
        EXPECT_EQ(reward(shared), 7);
        // The connection that is open still reads the file that it opened.
        std::filesystem::remove(shared);
        EXPECT_EQ(reward(shared), 7);
        EXPECT_EQ(reward(other), 8);
        std::filesystem::remove(other);
        // The other file is opened afresh for each read, so its removal is noticed at once.
        EXPECT_THROW(reward(other), DataError);
    }
    make("other.db", 9);
    // Reading 9 and not 8 shows that nothing of the deleted file was kept.
    EXPECT_EQ(reward(other), 9);
    // Without the shared connection the path has to be opened again, and that file is gone.
    EXPECT_THROW(reward(shared), DataError);
}

} // namespace
} // namespace game
