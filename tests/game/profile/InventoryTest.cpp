/*
 * Checks the inventory beneath the screens: how items are built from the tables, how the list is
 * sorted and changed, and which save files are accepted. Tests act on PlayerProfile directly, with
 * items made by ItemFactory, and often launch a second time to see what was stored. Files that
 * contradict the tables or one another's items are fed to a launch that has to fail.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/core/InventoryView.h"
#include "game/data/saves/SaveJson.h"
#include "game/data/tables/ItemTables.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/Ranks.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <tuple>

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

class InventoryTest : public GameTest {
protected:
    static PlayerProfile& Player() { return PlayerProfile::Instance(); }
    // Builds an item from the tables without adding it to the player's list. Two calls with the
    // same arguments give two separate items, which the tests on removal depend on.
    static ItemPtr Make(int row, RankItem rank = RankItem::Normal, int level = 0) {
        return ItemFactory::Instance().InitItemInformation(row, rank, level);
    }
    static std::vector<int> Rows() {
        std::vector<int> rows;
        for (const ItemPtr& item : Player().ListItemInformation()) {
            rows.push_back(item->IDInformation);
        }
        return rows;
    }
};

/// Stands where the inventory grid does.
struct CountingView final : InventoryView {
    void MarkChanged() override { ++changes; }
    int changes = 0;
};

TEST(RanksTest, GroupsGradesAndMergeCountsFollowTheNames) {
    const std::vector<std::string> groups = {"Normal", "Good", "Better", "Excellent", "Epic", "Legend"};
    const std::set<std::string_view> needTwoCopies = {"Normal", "Good", "Better", "Excellent2", "Epic4"};
    for (int number = 1; number <= kRankCount; ++number) {
        const auto rank = static_cast<RankItem>(number);
        const int grade = RankGrade(rank);
        // The group index counts from 1, hence the subtraction. Epic4 is group 5 with grade 4,
        // while a rank such as Good has grade 0 and gets no digit.
        EXPECT_EQ(At(groups, GetIndexFromRank(rank) - 1) + (grade > 0 ? std::to_string(grade) : ""), Name(rank));
        EXPECT_EQ(MergeCopyCount(rank), needTwoCopies.contains(Name(rank)) ? 2 : 1) << Name(rank);
    }
    EXPECT_THROW(GetIndexFromRank(static_cast<RankItem>(16)), Error);
}

TEST_F(InventoryTest, EachKindTakesItsBonusFromItsOwnTable) {
    Launch();
    const DataItemInitializer& tables = DataItemInitializer::Instance();
    const std::pair<const DataEquipmentAbility&, Ability> byKind[] = {
        {tables.DataWeaponAbility, Ability::ATTACK}, {tables.DataNecklaceAbility, Ability::ATTACK},
        {tables.DataGloveAbility, Ability::ATTACK},  {tables.DataArmorAbility, Ability::HEALTH},
        {tables.DataBeltAbility, Ability::HEALTH},   {tables.DataShoesAbility, Ability::HEALTH}};
    int kind = 0;
    for (const auto& [table, ability] : byKind) {
        const ItemPtr item = Make(kind, RankItem::Excellent1, 7);
        // The first six rows have the kinds 0 to 5 in order, so one counter serves as row and as
        // kind. It moves on here, after the item has been made from it.
        EXPECT_EQ(item->TypeItem, static_cast<TypeItem>(kind++));
        EXPECT_EQ(item->MaxLevelItem, 39);
        EXPECT_EQ(item->ItemProperty.BonusAbility.Key, ability);
        // Excellent1 is in the fourth group, hence index 3, and the second index is the level as
        // the item counts it, from 0.
        EXPECT_EQ(item->ItemProperty.BonusAbility.Value, table.ListAbilityByRank[3][7]);
    }
    const TablePair unlock = tables.DataUnlockAbilityByRank.UnlockAbilityByRank[4].back();
    EXPECT_EQ(Make(4)->ItemUnlockAbility.Dictionary.at(RankItem::Legend1).Value,
              At(tables.DataAbilityTypeItem.AbilityTypeItem, unlock.Value).Value);
}

TEST_F(InventoryTest, EveryItemHasAnIconOfItsOwnAndAllItsPicturesExist) {
    Launch();
    const std::string art = Player().GetDevice().files.AssetDirectory() + "/art/";
    std::set<std::string> icons;
    for (int row = 0; row <= kStickRow; ++row) {
        // The remainder keeps the rank between 1 and kRankCount. There are more rows than ranks,
        // so each rank's backgrounds are looked up at least once.
        const ItemVisual visual = Make(row, static_cast<RankItem>(row % kRankCount + 1))->ItemVisual;
        EXPECT_TRUE(icons.insert(visual.IconItem.name).second) << row;
        for (const Sprite& sprite :
             {visual.IconItem, visual.IconTypeItem, visual.RankBackground, visual.RankTypeBackground}) {
            EXPECT_TRUE(std::filesystem::exists(art + sprite.name + ".png")) << sprite.name;
        }
    }
}

TEST_F(InventoryTest, SortsAreFallingAndKeepEqualItemsInOrder) {
    WriteSave(kInventoryFile, InventorySave({{.row = 0, .level = 2},
                                             {.row = 5, .rank = RankItem::Good},
                                             {.row = 6, .level = 5},
                                             {.row = 3, .rank = RankItem::Legend1, .level = 2}}));
    Launch();
    EXPECT_THAT(Rows(), ElementsAre(3, 5, 0, 6));
    Player().SortListItemInformationByLevel();
    // Rows 3 and 0 share level 2 and stay in the order of the sort by rank that the launch
    // applied.
    EXPECT_THAT(Rows(), ElementsAre(6, 3, 0, 5));
    Player().SortListItemInformationByType();
    // Rows 6 and 0 are both weapons, kind 0, and keep their order from the sort by level, not from
    // the file.
    EXPECT_THAT(Rows(), ElementsAre(5, 3, 6, 0));
}

TEST_F(InventoryTest, AChangeIsSortedShownOnceAndSaved) {
    WriteSave(kInventoryFile, InventorySave({{.row = 3}, {.row = 5}, {.row = 5}}));
    Launch();
    EXPECT_EQ(Player().ListItemInformation()[0]->NameItem, "Straw Rain Cape");
    const ItemPtr twin = Player().ListItemInformation()[1];
    const ItemPtr removed = Player().ListItemInformation()[2];
    {
        // Being constructed is enough for the view to be told of changes. The braces end it before
        // the game is killed.
        CountingView view;
        Player().SortBy(&PlayerProfile::SortListItemInformationByType);
        // The count is set back to 0 as it is read, so the later check sees the exchange alone:
        // one removal and two additions, but one notice.
        EXPECT_EQ(std::exchange(view.changes, 0), 1);
        EXPECT_TRUE(Player().ExchangeItems({removed}, {Make(0), Make(4, RankItem::Good, 12)}));
        EXPECT_THAT(Rows(), ElementsAre(5, 4, 3, 0));
        // Both boots have the same row, rank and level. The one that stays must be the very object
        // that was not named for removal.
        EXPECT_EQ(Player().ListItemInformation()[0], twin);
        EXPECT_EQ(view.changes, 1);
    }
    Kill();
    Restart();
    // A launch sorts by rank again: the Good belt comes first, and the Normal items follow in the
    // order in which the sort by type had saved them.
    EXPECT_THAT(Rows(), ElementsAre(4, 5, 3, 0));
    EXPECT_EQ(Player().ListItemInformation()[0]->LevelItem, 12);
}

TEST_F(InventoryTest, RemovingWhatIsNotThereChangesNothing) {
    Launch();
    const ItemPtr item = Make(1, RankItem::Good);
    Player().AddItemInformationToList(item);
    const std::string saved = ReadSave(kInventoryFile);

    // This item equals the one in the list in its values but is another object, so it does not
    // count as being there.
    Player().RemoveInformationFromList(Make(1, RankItem::Good));
    // One item cannot be given up twice. The exchange fails as a whole: the item stays, row 2 is
    // not added and the file is not written differently.
    EXPECT_FALSE(Player().ExchangeItems({item, item}, {Make(2)}));
    EXPECT_EQ(TimesLogged("No itemInformationExist", log::Level::Error), 2);
    EXPECT_THAT(Rows(), ElementsAre(1, kStickRow));
    EXPECT_EQ(ReadSave(kInventoryFile), saved);
}

TEST_F(InventoryTest, AnImpossibleItemIsRefused) {
    struct Case {
        const char* key;
        int value;
        /// What the tables bound, the message lays at their door too.
        const char* table = "";
    };
    // The bounds are tried from just outside: a Normal item ends at level 9, so 10 is too high,
    // and the stick in row 25 is the last item, so 26 is too.
    const Case cases[] = {{"Rank", 0},
                          {"Rank", 99},
                          {"Level", -1},
                          {"Level", 10},
                          {"MaxLevel", 150, "WeaponEquipmentAbility"},
                          {"IdInformation", 26, "ItemInformation"},
                          {"IdInformation", -1, "ItemInformation"},
                          {"ItemState", 2}};
    for (const auto& [key, value, table] : cases) {
        SCOPED_TRACE(key);
        Json inventory = Json::parse(InventorySave({{}}));
        // The record is valid apart from this one field, so the refusal can be put down to it.
        inventory["List"][0][key] = value;
        ExpectFailedStartUp(kInventoryFile, inventory.dump());
        EXPECT_TRUE(Logged(fmt::format("table {} in KT9.db does not hold", table), log::Level::Error) || *table == 0);
    }
}

TEST_F(InventoryTest, AnItemIsWhatTheCatalogueSaysWhateverTheFileCopied) {
    // Row 6 is a staff. Its file calls it a necklace, with another name and another row of abilities.
    ItemDataJson staff = ItemRecord({.row = 6, .rank = RankItem::Good});
    staff.IdType = 2;
    staff.IdUnlockAbility = 2;
    WriteSave(kInventoryFile, SaveJson<ListItemJson>::Write({{staff}}));
    Launch();
    const ItemPtr item = Player().ListItemInformation()[0];
    const ItemPtr fresh = Make(6, RankItem::Good);
    EXPECT_EQ(item->TypeItem, TypeItem::Weapon);
    EXPECT_EQ(item->NameItem, "Pilgrim's Ring Staff");
    // Flattens the unlocks into tuples, which can be compared with == in one go, rank, ability and
    // value together.
    const auto unlocks = [](const ItemInformation& of) {
        std::vector<std::tuple<RankItem, AbilityUnlock, float>> list;
        for (const auto& [rank, bonus] : of.ItemUnlockAbility.Dictionary) {
            list.emplace_back(rank, bonus.Key, bonus.Value);
        }
        return list;
    };
    EXPECT_EQ(unlocks(*item), unlocks(*fresh));
    EXPECT_EQ(item->ItemVisual.IconItem, fresh->ItemVisual.IconItem);
}

TEST_F(InventoryTest, TwoWornItemsOfOneKindAreRefused) {
    ItemDataJson disguised = ItemRecord({.row = 6, .worn = true});
    // The record claims another kind, but row 6 is a weapon like row 0. Kinds have to be compared
    // by the catalogue, or the hero would start with two weapons.
    disguised.IdType = 2;
    for (const ItemDataJson& second : {ItemRecord({.row = 6, .worn = true}), disguised}) {
        ExpectFailedStartUp(kInventoryFile,
                            SaveJson<ListItemJson>::Write({{ItemRecord({.row = 0, .worn = true}), second}}));
    }
    // One of each kind is what the hero wears.
    WriteSave(kInventoryFile, InventorySave({{.row = 0, .worn = true}, {.row = 1, .worn = true}, {.row = 7}}));
    Launch();
    EXPECT_EQ(Player().ListItemInformation().size(), 3);
}

} // namespace
} // namespace game
