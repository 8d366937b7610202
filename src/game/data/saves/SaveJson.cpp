/*
 * Converts save records to JSON text and back, driven by one table per record that pairs keys with
 * members. Writing walks the table and appends text directly; reading first parses the whole text
 * into a document, then walks the same table and looks up each key. Both directions recurse
 * through lists and nested records by overload, so a record needs only its table entry to work
 * inside another. Problems are raised as errors whose words continue a sentence about the file,
 * such as "it is empty".
 */
#include "game/data/saves/SaveJson.h"

#include "game/core/Core.h"
#include "game/data/saves/SaveRecords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

namespace game {
namespace {

using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// The keys of a record in file order, each paired with its member.
template <class Record>
constexpr auto kFields = nullptr;

// The daily and the weekly record share the members of MissionJson but store them under different
// keys, so the keys are passed in rather than taken from the member names.
constexpr auto MissionFields(const char* missions, const char* progressBar, const char* chests) {
    return std::tuple(std::pair(missions, &MissionJson::missions), std::pair(progressBar, &MissionJson::progressBar),
                      std::pair(chests, &MissionJson::chests));
}

// The key in the file is the member's own spelling. Renaming a member therefore changes the
// format: values under the old key are no longer found, and the member keeps its default. Self
// exists only inside RECORD, so KEY works only there.
#define KEY(member) std::pair(#member, &Self::member)
// The order of the keys here is their order in the file. Reading looks keys up by name and does
// not depend on it.
#define RECORD(Type, ...)                                                                                              \
    template <>                                                                                                        \
    constexpr auto kFields<Type> = [] {                                                                                \
        using Self = Type;                                                                                             \
        return std::make_tuple(__VA_ARGS__);                                                                           \
    }()

RECORD(ItemDataJson, KEY(IdInformation), KEY(NameItem), KEY(IdType), KEY(IdSystem), KEY(IdUnlockAbility),
       KEY(ItemState), KEY(Rank), KEY(Level), KEY(MaxLevel));
RECORD(ListItemJson, KEY(List));
RECORD(ListDailyItemJson, KEY(ListItem), KEY(ListState));
RECORD(PlayerStats, KEY(Level), KEY(Bonus));
RECORD(PlayerResource, KEY(Gold), KEY(Ruby), KEY(Necklace), KEY(Glove), KEY(Belt), KEY(Armor), KEY(Shoes));
RECORD(PlayerInformation, KEY(AttackStat), KEY(HealthStat), KEY(HealthRegenStat), KEY(PlayerResource));
RECORD(BookDataJson, KEY(ListState));
RECORD(PersonalInformation, KEY(Name));
RECORD(PlayerExp, KEY(Level), KEY(Exp));
RECORD(DailyRewardGemsJson, KEY(isCheck));
RECORD(TutorialProgressData, KEY(isCheck), KEY(IsComplete), KEY(CurrentStepTutorial));
RECORD(MissionItemJson, KEY(_id), KEY(_name), KEY(_count), KEY(_target), KEY(_state), KEY(_missionType));
RECORD(ListMissionItemJson, KEY(_listItemJson));
RECORD(MissionProgressBar, KEY(_count));
RECORD(MissionChestJson, KEY(_target), KEY(_check));
RECORD(ListMissionChestJson, KEY(_listChestJson));
template <>
constexpr auto kFields<DailyMissionJson> = MissionFields("_listDailyMissionItemJson", "_dailyMissionProgressBar",
                                                         "_listDailyMissionChestJson");
template <>
constexpr auto kFields<WeeklyMissionJson> = MissionFields("_listMissionItemJson", "_missionProgressBar",
                                                          "_listMissionChestJson");
RECORD(HeroProperty, KEY(IDHero), KEY(IsChoose), KEY(UnLockHero), KEY(Count), KEY(Target), KEY(ImgHero), KEY(Money));
RECORD(ListHeroProperties, KEY(_heroProperties));
RECORD(TalentProperty, KEY(BonusStat), KEY(RequiredCost), KEY(Level), KEY(Name), KEY(Id), KEY(Type), KEY(TalentType));
RECORD(ListTalentProperties, KEY(_talentProperty));
RECORD(ListTalentSystem, KEY(_talentSystem), KEY(_count));
RECORD(ListStartPack, KEY(_startPack));
RECORD(ListCountGachaItem, KEY(_listGacha));
RECORD(TimeTrackerMeditate, KEY(_hours), KEY(_minutes), KEY(_seconds), KEY(_count));
RECORD(ListDiscountJson, KEY(_listDiscount), KEY(_listDiscountPercent));
RECORD(DungeonLevelItemProperty, KEY(Id), KEY(State), KEY(IsUnlock));
RECORD(ListDungeonLevelItem, KEY(Property));
RECORD(ListDungeonLevelItemProperty, KEY(_listDungeonLevel));

#undef RECORD
#undef KEY

template <class Record, class Visitor>
void ForEachField(Record& record, const Visitor& visit) {
    // The comma fold visits the fields from left to right, which gives the written file its order.
    // The record is const when writing and not when reading; the table is found without the const.
    std::apply([&](const auto&... field) { (visit(field.first, record.*field.second), ...); },
               kFields<std::remove_const_t<Record>>);
}

/// Writes the text directly: a save follows every coin, and building a document first takes many times as long.
class Writer {
public:
    // Moves the text out, so the writer is spent afterwards.
    std::string Take() { return std::move(_text); }

    void Write(bool value) { _text += value ? "true" : "false"; }

    void Write(int value) {
        // The longest int, -2147483648, takes 11 characters.
        std::array<char, 12> digits{};
        _text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    }

    void Write(float value) {
        // JSON has no notation for infinity or NaN, so such a value ends the save with an error
        // instead of producing a file that could not be read.
        if (!std::isfinite(value)) {
            throw Error("a number to be saved is not finite");
        }
        std::array<char, 64> digits{};
        const std::string_view number(digits.data(),
                                      std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr);
        _text += number;
        // A whole value still gets a fraction, so 5 is written as 5.0. An int member would refuse
        // that text on reading, whereas a float member accepts 5 as well; changing a member from
        // float to int thus makes existing saves unreadable.
        if (number.find('.') == std::string_view::npos) {
            _text += ".0";
        }
    }

    void Write(const std::string& value) {
        // Bytes beyond ASCII fail this test whether char is signed or not: they are either below
        // the space or above the tilde.
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::all_of(value.begin(), value.end(), isPlain)) {
            _text.append(1, '"').append(value).append(1, '"');
        } else {
            // The library does the escaping. Letters beyond ASCII stay as they are, and bytes that
            // are not valid UTF-8 are replaced, where the default handler would throw.
            _text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

    template <class Element>
    void Write(const std::vector<Element>& list) {
        Open('[');
        for (const Element& element : list) {
            BeginEntry();
            Write(element);
        }
        Close(']');
    }

    // Also catches types that have no overload of their own, such as double. Without a table in
    // kFields they do not compile, so nothing is converted silently.
    template <class Record>
    void Write(const Record& record) {
        Open('{');
        ForEachField(record, [this](const char* key, const auto& value) {
            BeginEntry();
            // Keys are written without escaping, so a key in the tables must not hold quotes or
            // backslashes.
            _text.append(1, '"').append(key).append("\": ");
            this->Write(value);
        });
        Close('}');
    }

private:
    static constexpr std::size_t kIndent = 2;

    void Open(char bracket) {
        _text += bracket;
        _indent += kIndent;
        _isEmpty = true;
    }
    // Puts the comma before an entry rather than after it, so the last one needs no special case.
    void BeginEntry() {
        _text.append(_isEmpty ? "\n" : ",\n").append(_indent, ' ');
        _isEmpty = false;
    }
    void Close(char bracket) {
        _indent -= kIndent;
        // An empty list or record closes on the same line, as [] or {}.
        if (!_isEmpty) {
            _text.append(1, '\n').append(_indent, ' ');
        }
        _text += bracket;
        // The bracket just closed was itself an entry of what surrounds it. Without this, an empty
        // list would leave the flag set and the next key would follow without a comma.
        _isEmpty = false;
    }

    std::string _text;
    std::size_t _indent = 0;
    bool _isEmpty = false;
};

/// The way from the root to a value. It is put into words only when the value is wrong.
struct Trail {
    // Points into the caller's frame, which outlives the nested read. The root has no parent.
    const Trail* parent = nullptr;
    // Null for an entry of a list, which is told by its position instead.
    const char* key = nullptr;
    std::size_t position = 0;

    std::string Words() const {
        if (parent == nullptr) {
            return "its content";
        }
        // Built from the inside out, with positions counted from 1 for the player: a bad Level in
        // the third item reads "Level" of entry 3 of "List". The root itself is left out.
        const std::string step = key != nullptr ? fmt::format("\"{}\"", key) : fmt::format("entry {}", position + 1);
        return parent->parent == nullptr ? step : step + " of " + parent->Words();
    }

    void Expect(bool fits, std::string_view kind) const {
        if (!fits) {
            throw Error(fmt::format("{} is not {}", Words(), kind));
        }
    }
};

void ReadValue(const Json& json, bool& value, const Trail& trail) {
    trail.Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void ReadValue(const Json& json, int& value, const Trail& trail) {
    // Digits too many for 64 bits are read as a fraction, which then holds a whole number.
    const bool isLong = json.is_number_float() && std::abs(json.get<double>()) >= 0x1p63 &&
                        std::isfinite(json.get<double>()) && std::trunc(json.get<double>()) == json.get<double>();
    // The shape is judged before the size, so 2.5 and 5.0 are "not a whole number", while
    // 3000000000 passes here and fails the next check.
    trail.Expect(json.is_number_integer() || isLong, "a whole number");
    // Unsigned values are compared as such: read as signed, 18446744073709551615 would turn into
    // -1 and pass.
    trail.Expect(!isLong && (json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                                       : std::in_range<int>(json.get<std::int64_t>())),
                 "a number that the game can hold");
    value = json.get<int>();
}

void ReadValue(const Json& json, float& value, const Trail& trail) {
    trail.Expect(json.is_number(), "a number");
    value = json.get<float>();
}

void ReadValue(const Json& json, std::string& value, const Trail& trail) {
    trail.Expect(json.is_string(), "text");
    value = json.get<std::string>();
}

template <class Record>
void ReadValue(const Json& json, Record& record, const Trail& trail);

template <class Element>
void ReadValue(const Json& json, std::vector<Element>& list, const Trail& trail) {
    trail.Expect(json.is_array(), "a list");
    list.reserve(json.size());
    for (const Json& entry : json) {
        Element element{};
        // The size before the entry is added is its index. A null entry is refused here even for
        // text, unlike a null under a record's key.
        ReadValue(entry, element, {.parent = &trail, .position = list.size()});
        list.push_back(std::move(element));
    }
}

template <class Record>
void ReadValue(const Json& json, Record& record, const Trail& trail) {
    trail.Expect(json.is_object(), "a record");
    // Goes by the table, not by the file: unknown keys are ignored, and a missing key leaves the
    // member's default, so a save written before a member existed still loads.
    ForEachField(record, [&]<class Value>(const char* key, Value& value) {
        const auto entry = json.find(key);
        // Text, a list or a record may hold nothing, which the format writes as null. A number may not.
        if (entry != json.end() && (std::is_arithmetic_v<Value> || !entry->is_null())) {
            ReadValue(*entry, value, {.parent = &trail, .key = key});
        }
    });
}

/// Builds the document as the library's own parser does, and refuses it once it is nested too deeply: the library
/// copies nested values by recursion, so unbounded depth would overflow the stack. Its parser with a callback would
/// check the depth too, but it looks through a whole list after each of its records, which a list of many thousands
/// cannot afford.
class DepthLimitedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // NOLINTBEGIN(readability-identifier-naming): the library calls these by name.
    bool start_object(std::size_t count) {
        // Counts before the base builds anything, so a level too many is refused before it exists.
        // These methods hide the base's rather than override them, and take effect because the
        // parser is handed over under its own type.
        Enter();
        return json_sax_dom_parser::start_object(count);
    }
    bool end_object() {
        // Leaving a level gives it back, so neighbours do not add up: [[], []] reaches a depth of
        // 2.
        --_depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t count) {
        Enter();
        return json_sax_dom_parser::start_array(count);
    }
    bool end_array() {
        --_depth;
        return json_sax_dom_parser::end_array();
    }
    // NOLINTEND(readability-identifier-naming)

private:
    void Enter() {
        constexpr int kMaxDepth = 33;
        // 33 levels pass and the 34th is refused. The handlers in Parse do not catch this error,
        // so its words arrive unchanged.
        if (++_depth > kMaxDepth) {
            throw Error("it is nested too deeply");
        }
    }

    int _depth = 0;
};

Json Parse(std::string_view text) {
    if (text.empty()) {
        throw Error("it is empty");
    }
    try {
        Json json;
        DepthLimitedParser parser(json);
        Json::sax_parse(text, &parser);
        return json;
    } catch (const Json::parse_error& error) {
        // The library counts bytes from 1 and reports the end of the text as one past its size,
        // which means that more was expected.
        if (error.byte > text.size()) {
            throw Error("it is cut short");
        }
        const std::string_view before = text.substr(0, error.byte - 1);
        throw Error(fmt::format("it is garbled at line {}", 1 + std::count(before.begin(), before.end(), '\n')));
    } catch (const Json::out_of_range&) {
        // Raised for a number beyond the range of float, such as 1e39.
        throw Error("it holds a number that is too large");
    }
}

} // namespace

template <class Record>
std::string SaveJson<Record>::Write(const Record& record) {
    Writer writer;
    writer.Write(record);
    return writer.Take();
}

template <class Record>
Record SaveJson<Record>::Read(std::string_view text) {
    // Starts from the defaults, which stay wherever the text has no key. A failure leaves by
    // exception, so the caller does not get a half-filled record.
    Record record{};
    ReadValue(Parse(text), record, {});
    return record;
}

// The templates are defined in this source file, so other code can link only against the records
// listed here. A record saved as a file of its own needs a line; one that merely sits inside
// another does not.
template struct SaveJson<ListItemJson>;
template struct SaveJson<ListDailyItemJson>;
template struct SaveJson<PlayerInformation>;
template struct SaveJson<BookDataJson>;
template struct SaveJson<PersonalInformation>;
template struct SaveJson<PlayerExp>;
template struct SaveJson<DailyRewardGemsJson>;
template struct SaveJson<TutorialProgressData>;
template struct SaveJson<DailyMissionJson>;
template struct SaveJson<WeeklyMissionJson>;
template struct SaveJson<ListHeroProperties>;
template struct SaveJson<ListTalentSystem>;
template struct SaveJson<ListStartPack>;
template struct SaveJson<ListCountGachaItem>;
template struct SaveJson<TimeTrackerMeditate>;
template struct SaveJson<ListDiscountJson>;
template struct SaveJson<ListDungeonLevelItemProperty>;

} // namespace game
