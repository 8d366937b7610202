/*
 * Damages one save file at a time and checks that the game either starts and stays playable, or
 * refuses with a message naming the file and leaves all saves untouched. DamagesOf breaks the
 * bytes as a whole and then each field in turn, using the places from CollectFields and the values
 * from Extremes. For each damage the test restores the folder, launches, and lets HasStarted
 * choose between ExpectPlayable and ExpectRefusal.
 */
#include "saves/Errands.h"
#include "saves/SavesTest.h"
#include "support/Json.h"

#include <gmock/gmock.h>

namespace saves {
namespace {

using nlohmann::json;
using testing::IsEmpty;

struct Damage {
    std::string name;
    std::string bytes;
};

/// What to put in the place of a value: the ends of its type, the ends of what the game accepts, and other types.
std::vector<json> Extremes(const json& value) {
    using Limits = std::numeric_limits<int>;
    // Integers have to be tested first, because is_number is true for them as well.
    if (value.is_number_integer()) {
        return {Limits::min(), -1, 0, 1, 2, 149, Limits::max(), 1e300, "7"};
    }
    // 1e-40 is so small that a float holds it only as a subnormal, and 1e300 fits a double but is
    // beyond a float.
    if (value.is_number()) {
        return {-3e38, -1, 0, 1e-40, 0.5, 1e6, 1e15, 3e38, 1e300, nullptr};
    }
    if (value.is_string()) {
        // The length of 20 is needed because the third text holds a zero byte; without it the
        // string would end there, after 8 characters.
        return {"",
                std::string(5000, 'W'),
                std::string("<color=#\0\n{} %s \xF0\x9F\x98\x80", 20),
                "0000-01-01T00:00:00",
                "9999-12-31T23:59:59",
                7};
    }
    if (value.is_boolean()) {
        return {!value.get<bool>(), 7};
    }
    if (value.is_array() && !value.empty()) {
        return {json::array(), json::array({value.front()}), json(json::array_t(60, value.front())), json::object()};
    }
    // Objects, empty arrays and nulls end here. A value may get itself as its replacement, which
    // DamagesOf filters out.
    return {json::object(), json::array()};
}

/// The places of every field. The entries of a list count as one field, so whichever is played with is damaged.
void CollectFields(const json& value, const std::string& field, const json::json_pointer& place,
                   std::map<std::string, std::vector<json::json_pointer>>& fields) {
    fields[field].push_back(place);
    if (value.is_structured()) {
        for (const auto& [key, child] : value.items()) {
            CollectFields(child, field + "/" + (value.is_array() ? "*" : key), place / key, fields);
        }
    }
}

std::vector<Damage> DamagesOf(const std::string& bytes) {
    std::vector<Damage> damages{{"empty", ""},
                                {"cut in half", bytes.substr(0, bytes.size() / 2)},
                                {"cut at the end", bytes.substr(0, bytes.rfind('}'))},
                                {"zero-filled", std::string(bytes.size(), '\0')},
                                {"half zero-filled", bytes.substr(0, bytes.size() / 2).append(bytes.size() / 2, '\0')},
                                {"null", "null"},
                                {"nested without end", std::string(100000, '[') + std::string(100000, ']')}};
    const json record = json::parse(bytes);
    std::map<std::string, std::vector<json::json_pointer>> fields;
    CollectFields(record, "", json::json_pointer(), fields);
    for (const auto& [field, places] : fields) {
        // The first place decides the type of the replacements for all places of the field, and
        // each replacement is put in all of them at once.
        for (const json& extreme : Extremes(record.at(places.front()))) {
            json damaged = record;
            for (const json::json_pointer& place : places) {
                damaged[place] = extreme;
            }
            // Leaves out replacements that change nothing, such as 0 for a field that is 0
            // already, as they would test an undamaged file.
            if (damaged != record) {
                damages.push_back({fmt::format("{} = {:.30}", field, extreme.dump(-1, ' ', true)), damaged.dump()});
            }
        }
    }
    return damages;
}

class DamagedSavesTest : public SavesTest, public testing::WithParamInterface<const char*> {
protected:
    /// Answers the controls that could not be reached.
    std::vector<std::string_view> FightAndVisitEveryScreen() {
        // A missed control is reported and the tour goes on, since damage may rightly take a
        // control away. Finding no way back to the battle throws instead, which ExpectPlayable
        // counts as a failure.
        ErrandRunner player(Game());
        std::vector<std::string_view> missed;
        player.Run({"Home/Auto"});
        player.Wait(10);
        for (const Errand& errand : AllErrands()) {
            if (const auto control = player.Run(errand)) {
                missed.push_back(*control);
            }
        }
        player.Wait(10);
        return missed;
    }

    void ExpectPlayable() {
        EXPECT_NO_THROW(FightAndVisitEveryScreen());
        // Errors are counted after quitting, so those raised on the way out are included. The
        // launch that follows reads what this session wrote over the damage.
        Quit();
        EXPECT_EQ(Game().RaisedErrors(), 0);
        EXPECT_FALSE(Logged("", engine::log::Level::Error));
        Launch();
        EXPECT_TRUE(HasStarted()) << "the game wrote what it refuses: " << Text("Failure/Message");
        Kill();
    }

    void ExpectRefusal(const Folder& before) {
        EXPECT_THAT(Text("Failure/Message"), testing::HasSubstr(GetParam()));
        // Waiting, pausing and quitting each give the refused game an occasion to write before the
        // folders are compared.
        Wait(3);
        Pause();
        Quit();
        EXPECT_EQ(Game().RaisedErrors(), 0);
        EXPECT_THAT(Differences(AllSaves(), before), IsEmpty());
    }
};

TEST_F(DamagedSavesTest, WithoutDamageEveryErrandCanBeRun) {
    MakeRichSave();
    Launch({.date = kSameDay});
    EXPECT_THAT(FightAndVisitEveryScreen(), IsEmpty());
}

TEST_P(DamagedSavesTest, TheGameIsPlayableOrNamesTheFileAndChangesNothing) {
    const Folder whole = MakeRichSave();
    const std::vector<Damage> damages = DamagesOf(whole.at(GetParam()));
    // A short run takes at most four damages spread over the list: 30 of them give a stride of 8
    // and the indices 0, 8, 16 and 24. A long run takes them all.
    const std::size_t stride = IsLongRun() ? 1 : damages.size() / 4 + 1;
    int started = 0;
    int refused = 0;
    for (std::size_t index = 0; index < damages.size(); index += stride) {
        const Damage& damage = damages.at(index);
        SCOPED_TRACE(damage.name);
        Folder folder = whole;
        folder[GetParam()] = damage.bytes;
        Restore(folder);
        Launch({.date = kSameDay});
        if (HasStarted()) {
            ++started;
            ExpectPlayable();
        } else {
            ++refused;
            ExpectRefusal(folder);
        }
    }
    fmt::print("{}: {} started, {} refused\n", GetParam(), started, refused);
}

// Each name must be a file that MakeRichSave leaves, because the test looks up the undamaged bytes
// by it.
INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedSavesTest,
                         testing::Values("inventory.json", "daily-item-reward.json", "player-information.json",
                                         "book-data.json", "personal-information.json", "player-exp.json",
                                         "daily-gems-reward.json", "tutorial-progress-data.json", "mission-daily.json",
                                         "mission-weekly.json", "hero.json", "talent.json", "startpack-item.json",
                                         "gacha-item-count.json", "meditate-data.json", "discount-daily-data.json",
                                         "preferences.json"));

} // namespace
} // namespace saves
