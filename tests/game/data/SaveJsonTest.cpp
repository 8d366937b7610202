/*
 * Fixes the JSON form of the save records from both sides: what is written, and what is accepted
 * when read. One helper compares a record's text with a literal and then reads that literal back,
 * so writer and reader are held to the same keys. The remaining tests cover layout, odd names,
 * absent keys, the message for each kind of bad text, and values that must not be written at all.
 */
#include "game/data/saves/SaveJson.h"

#include "game/data/saves/SaveRecords.h"

#include <gmock/gmock.h>
#include <limits>

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The record's text without its layout must be `expected`, and reading that text must give the record back.
template <class Record>
void ExpectFormat(const Record& record, std::string_view expected) {
    const std::string text = SaveJson<Record>::Write(record);
    std::string compact = text;
    // This drops spaces inside strings too, so the sample records use names without any.
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(compact, expected);
    // Comparing the two texts spares the records an equality operator. Reading the compact form
    // also shows that the reader does not depend on the layout.
    EXPECT_EQ(SaveJson<Record>::Write(SaveJson<Record>::Read(expected)), text);
}

// Players' files hold these keys: a renamed member would silently read as zero.
TEST(SaveJson, EveryRecordKeepsItsKeysAndTheirOrder) {
    // Neighbouring members get different numbers, so that two swapped keys would change the text.
    // A row of equal values would hide such a swap.
    ExpectFormat(ListItemJson{{{1, "Stick", 2, 3, 4, 5, 6, 7, 8}}},
                 R"({"List":[{"IdInformation":1,"NameItem":"Stick","IdType":2,"IdSystem":3,"IdUnlockAbility":4,)"
                 R"("ItemState":5,"Rank":6,"Level":7,"MaxLevel":8}]})");
    ExpectFormat(ListDailyItemJson{{}, {true, false}}, R"({"ListItem":[],"ListState":[true,false]})");
    // Whole values in float members are written with a decimal part, as in 1.0, while integer
    // members are written without one.
    ExpectFormat(PlayerInformation{{1, 2}, {3, 4}, {5, 0.1F}, {60, 1, 2, 3, 4, 5, 6}},
                 R"({"AttackStat":{"Level":1.0,"Bonus":2.0},"HealthStat":{"Level":3.0,"Bonus":4.0},)"
                 R"("HealthRegenStat":{"Level":5.0,"Bonus":0.1},"PlayerResource":{"Gold":60.0,"Ruby":1.0,)"
                 R"("Necklace":2.0,"Glove":3.0,"Belt":4.0,"Armor":5.0,"Shoes":6.0}})");
    ExpectFormat(BookDataJson{{{2, 1}, {0}}}, R"({"ListState":[[2,1],[0]]})");
    ExpectFormat(PersonalInformation{"Ann"}, R"({"Name":"Ann"})");
    ExpectFormat(PlayerExp{3, -4}, R"({"Level":3,"Exp":-4})");
    ExpectFormat(DailyRewardGemsJson{true}, R"({"isCheck":true})");
    // The member that is not named here keeps its default and must still be written, as false.
    ExpectFormat(TutorialProgressData{.IsComplete = true, .CurrentStepTutorial = 9},
                 R"({"isCheck":false,"IsComplete":true,"CurrentStepTutorial":9})");
    ExpectFormat(DailyMissionJson{{{{{1, "Win", 2, 3, 4, 5}}}, {6}, {{{7, 1}}}}},
                 R"({"_listDailyMissionItemJson":{"_listItemJson":[{"_id":1,"_name":"Win","_count":2,"_target":3,)"
                 R"("_state":4,"_missionType":5}]},"_dailyMissionProgressBar":{"_count":6},)"
                 R"("_listDailyMissionChestJson":{"_listChestJson":[{"_target":7,"_check":1}]}})");
    ExpectFormat(WeeklyMissionJson{{{}, {6}, {}}},
                 R"({"_listMissionItemJson":{"_listItemJson":[]},"_missionProgressBar":{"_count":6},)"
                 R"("_listMissionChestJson":{"_listChestJson":[]}})");
    ExpectFormat(ListHeroProperties{{{1, 2, 3, 4, 5, 6, 49.99F}}},
                 R"({"_heroProperties":[{"IDHero":1,"IsChoose":2,"UnLockHero":3,"Count":4,"Target":5,"ImgHero":6,)"
                 R"("Money":49.99}]})");
    ExpectFormat(ListTalentSystem{{{{{1, 2, 3, "Reach", 4, 5, 6}}}}, {7}},
                 R"({"_talentSystem":[{"_talentProperty":[{"BonusStat":1.0,"RequiredCost":2.0,"Level":3.0,)"
                 R"("Name":"Reach","Id":4,"Type":5,"TalentType":6}]}],"_count":[7]})");
    ExpectFormat(ListStartPack{{false, true}}, R"({"_startPack":[false,true]})");
    ExpectFormat(ListCountGachaItem{{9, 8}}, R"({"_listGacha":[9,8]})");
    ExpectFormat(TimeTrackerMeditate{1, 2, 3, 4}, R"({"_hours":1,"_minutes":2,"_seconds":3,"_count":4})");
    // A large whole float is spelled out in full, 10000000000.0, and not with an exponent.
    ExpectFormat(ListDiscountJson{{90}, {1e10F}}, R"({"_listDiscount":[90],"_listDiscountPercent":[10000000000.0]})");
    ExpectFormat(ListDungeonLevelItemProperty{{{{{1, 2, 3}}}}},
                 R"({"_listDungeonLevel":[{"Property":[{"Id":1,"State":2,"IsUnlock":3}]}]})");
}

TEST(SaveJson, IndentsByTwoSpaces) {
    // An empty list stays on one line as [], while a list with entries puts each entry on its own
    // line.
    EXPECT_EQ(SaveJson<BookDataJson>::Write({{{}, {1, 2}}}),
              "{\n  \"ListState\": [\n    [],\n    [\n      1,\n      2\n    ]\n  ]\n}");
}

TEST(SaveJson, AnyNameSurvives) {
    const auto roundTrip = [](const std::string& name) {
        return SaveJson<PersonalInformation>::Read(SaveJson<PersonalInformation>::Write({name})).Name;
    };
    // The explicit length of 3 keeps the zero byte and the b after it; built from the literal
    // alone, the string would end after the a.
    for (const std::string& name : {std::string("\"a\"\\\n"), std::string("Nguyễn 🐉"), std::string("a\0b", 3)}) {
        EXPECT_EQ(roundTrip(name), name);
    }
    // The byte 0xFF cannot occur in UTF-8, so this name does not come back byte for byte: the bad
    // byte turns into the replacement character and its neighbours stay.
    EXPECT_EQ(roundTrip("a\xFFz"), "a\uFFFDz");
}

TEST(SaveJson, MissingKeysAreZeroAndUnknownOnesIgnored) {
    // A null counts as an absent key for text and for lists, but not for numbers: a null Level is
    // refused in the test of bad texts below.
    const auto daily = SaveJson<ListDailyItemJson>::Read(
        R"({"Later": {"a": [1]}, "ListItem": [{"Rank": 3, "NameItem": null}], "ListState": null})");
    ASSERT_EQ(daily.ListItem.size(), 1U);
    EXPECT_EQ(daily.ListItem[0].Rank, 3);
    EXPECT_EQ(daily.ListItem[0].Level, 0);
    EXPECT_EQ(daily.ListItem[0].NameItem, "");
    EXPECT_TRUE(daily.ListState.empty());
}

TEST(SaveJson, SaysWhyATextIsNotItsRecord) {
    // Each pair is a bad text and a part of the message it must raise. The order of the rows goes
    // from text that is not JSON, to a wrong type at the top, to wrong values deeper inside.
    const std::pair<std::string, const char*> cases[] = {
        {"", "it is empty"},
        {R"({"_count": [1,)", "it is cut short"},
        {"{\n\"_count\": [],\n?}", "it is garbled at line 3"},
        {"null", "its content is not a record"},
        {"[]", "its content is not a record"},
        {R"({"_count": 1})", R"("_count" is not a list)"},
        {R"({"_count": [1, "2"]})", R"(entry 2 of "_count" is not a whole number)"},
        {R"({"_count": [1.5]})", "is not a whole number"},
        {R"({"_count": [2147483648]})", "is not a number that the game can hold"},
        {R"({"_count": [-2147483649]})", "is not a number that the game can hold"},
        {R"({"_count": [18446744073709551615]})", "is not a number that the game can hold"},
        {R"({"_count": [-123456789012345678901234567890]})", "is not a number that the game can hold"},
        {R"({"_count": [1e30]})", "is not a number that the game can hold"},
        {R"({"_talentSystem": [null]})", "is not a record"},
        {R"({"_talentSystem": [{"_talentProperty": [{"Level": null}]}]})", "is not a number"},
        {R"({"_talentSystem": [{"_talentProperty": [{"Level": 1e39}]}]})", "too large"},
        {R"({"_talentSystem": [{"_talentProperty": [{"Name": 1}]}]})", "is not text"},
        {"{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"b\":1}", "nested too deeply"},
    };
    for (const auto& bad : cases) {
        // The call is wrapped in a lambda because the matcher itself has to run it to catch the
        // exception. It checks the type and a part of the message, so the full wording may grow
        // around that part.
        EXPECT_THAT([&] { SaveJson<ListTalentSystem>::Read(bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

TEST(SaveJson, RefusesToWriteWhatCouldNotBeReadBack) {
    // The largest finite float is the last value that must survive the round trip. Infinity has no
    // form in JSON, so writing has to throw before a file is made that the reader would refuse.
    constexpr float kLargest = std::numeric_limits<float>::max();
    EXPECT_EQ(
        SaveJson<ListDiscountJson>::Read(SaveJson<ListDiscountJson>::Write({{}, {kLargest}}))._listDiscountPercent,
        std::vector{kLargest});
    EXPECT_THROW(SaveJson<ListDiscountJson>::Write({{}, {std::numeric_limits<float>::infinity()}}), std::runtime_error);
}

} // namespace
} // namespace game
