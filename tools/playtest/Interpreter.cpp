/*
 * Turns lines of text into calls on a `Driver` and answers each command with JSON. `RunCommands`
 * trims a line and hands it to `Run`, which takes off the first word and runs the first row of
 * `kCommands` that has that name and accepts the remaining words. A failure on the way travels up
 * as an exception and becomes an answer with `ok` false, so the lines after it are still carried
 * out. The words of a command are views into its line, which therefore has to outlive the `Call`.
 */
#include "playtest/Interpreter.h"

#include "playtest/Driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace playtest {
namespace {

using engine::Error;
using Json = nlohmann::ordered_json;

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e9;

std::string_view Trimmed(std::string_view text) {
    // A text of nothing but blanks finds no position, so the size stands in for it and the text
    // becomes empty. The search below then finds nothing either, and adding 1 to `npos` wraps to
    // 0, which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes the first word off a trimmed text.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = Trimmed(text.substr(word.size()));
    return word;
}

/// What follows a command's name, whole and word by word.
struct Arguments {
    // `text` is a copy, but the words point into the buffer behind `rest`. Views into `text` would
    // dangle once an `Arguments` is copied or moved.
    explicit Arguments(std::string_view rest) : text(rest) {
        while (!rest.empty()) {
            words.push_back(TakeWord(rest));
        }
    }

    double Number(std::size_t position) const {
        const std::string_view word = words.at(position);
        double number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word has to be used up, so "5s" is refused although 5 was read from it.
        // `from_chars` also reads "inf" and "nan": the limit stops the first, but NaN compares
        // false with everything and needs its own test.
        if (error != std::errc() || end != word.end() || std::isnan(number) || std::abs(number) > kLargestNumber) {
            throw Error(fmt::format(R"("{}" is not a usable number)", word));
        }
        return number;
    }
    engine::Vec2 Point(std::size_t position) const { return {Number(position), Number(position + 1)}; }

    std::string text;
    std::vector<std::string_view> words;
};

/// Three decimals, without the tail that widening a float leaves.
double Tidy(double number) {
    return std::round(number * 1000) / 1000;
}

Json Corners(const engine::Rect& rect) {
    return {std::round(rect.min.x), std::round(rect.min.y), std::round(rect.max.x), std::round(rect.max.y)};
}

void Describe(const View& view, Json& answer) {
    answer["time"] = Tidy(view.time);
    answer["controls"] = view.controls;
    // Made in one go: adding the keys one by one would look each up among those before it.
    std::vector<std::pair<std::string, Json>> rects;
    for (const std::string& control : view.controls) {
        rects.emplace_back(control, Corners(view.rects.at(control)));
    }
    answer["rects"] = Json::object_t(rects.begin(), rects.end());
    answer["labels"] = view.labels;
    // An ordered JSON object keeps its members in a vector, so a new key in `answer` can move the
    // earlier ones. Finish with this reference, and with those to the lists below, before the next
    // key is added.
    Json& units = answer["units"] = Json::array();
    for (const UnitView& unit : view.units) {
        Json shown = {{"kind", unit.kind},
                      {"x", Tidy(unit.x)},
                      {"y", Tidy(unit.y)},
                      {"state", unit.state},
                      {"health", Tidy(unit.health)}};
        // A unit without a clip leaves out all five of these keys, so a reader has to test for
        // them.
        if (!unit.clip.empty()) {
            shown["clip"] = unit.clip;
            shown["clipTime"] = Tidy(unit.clipTime);
            shown["onScreen"] = {std::round(unit.onScreen.x), std::round(unit.onScreen.y)};
            shown["box"] = Corners(unit.box);
            shown["drawn"] = unit.drawn;
        }
        if (!unit.bar.IsEmpty()) {
            shown["bar"] = Corners(unit.bar);
        }
        units.push_back(std::move(shown));
    }
    for (const auto& [name, list] :
         {std::pair{"numbers", &view.numbers}, std::pair{"faintNumbers", &view.faintNumbers}}) {
        Json& numbers = answer[name] = Json::array();
        for (const NumberView& number : *list) {
            numbers.push_back({{"id", number.id}, {"text", number.text}, {"box", Corners(number.box)}});
        }
    }
    Json& bars = answer["barWarnings"] = Json::array();
    for (const BarWarningView& bar : view.barWarnings) {
        bars.push_back({{"box", Corners(bar.box)}, {"fill", Tidy(bar.fill)}});
    }
    answer["spotlight"] = view.spotlight ? Json(*view.spotlight) : Json();
}

struct Call {
    Driver& driver;
    Arguments arguments;
    Json& answer;
};

/// One form of a command.
struct Command {
    std::string_view name;
    std::string_view parameters;
    void (*run)(const Call&);

    bool Accepts(const Arguments& arguments) const {
        // TEXT takes anything, even nothing, and FILE at least one word, so a path may contain
        // blanks. Other forms go by the number of words alone: "tap 100 200" has two and fits "X
        // Y", while "tap 100" has one and is taken as a NAME.
        return parameters == "TEXT" || (parameters == "FILE" && !arguments.words.empty()) ||
               Arguments(parameters).words.size() == arguments.words.size();
    }
};

constexpr std::array<Command, 9> kCommands{{
    {"wait", "SECONDS", [](const Call& call) { call.driver.Wait(call.arguments.Number(0)); }},
    {"tap", "NAME", [](const Call& call) { call.driver.Tap(call.arguments.text); }},
    {"tap", "X Y", [](const Call& call) { call.driver.Tap(call.arguments.Point(0)); }},
    {"hold", "NAME SECONDS",
     [](const Call& call) { call.driver.Hold(call.arguments.words.front(), call.arguments.Number(1)); }},
    {"drag", "X1 Y1 X2 Y2",
     [](const Call& call) { call.driver.Drag(call.arguments.Point(0), call.arguments.Point(2)); }},
    {"type", "TEXT", [](const Call& call) { call.driver.Type(call.arguments.text); }},
    {"pause", "", [](const Call& call) { call.driver.Pause(); }},
    {"look", "", [](const Call& call) { Describe(call.driver.Look(), call.answer); }},
    {"shot", "FILE", [](const Call& call) { call.driver.Shot(call.arguments.text); }},
}};

Json Run(Driver& driver, std::string_view line) {
    const std::string_view name = TakeWord(line);
    Json answer{{"ok", true}};
    const Call call{driver, Arguments(line), answer};
    std::string usage;
    for (const Command& command : kCommands) {
        if (command.name != name) {
            continue;
        }
        if (command.Accepts(call.arguments)) {
            command.run(call);
            return answer;
        }
        // Reached only when the name fits but the words do not. The forms add up, so "tap 1 2 3"
        // is answered with "usage: tap NAME, or tap X Y". If no row has the name, `usage` stays
        // empty, which is how the error below tells the two cases apart.
        usage += Trimmed(fmt::format("{} {} {}", usage.empty() ? "usage:" : ", or", name, command.parameters));
    }
    throw Error(usage.empty() ? fmt::format(R"(there is no command "{}")", name) : usage);
}

} // namespace

bool RunCommands(Driver& driver, std::istream& input, std::ostream& output) {
    bool allSucceeded = true;
    for (std::string line; std::getline(input, line);) {
        const std::string_view command = Trimmed(line);
        if (command.empty() || command.starts_with('#')) {
            continue;
        }
        Json answer;
        try {
            answer = Run(driver, command);
        } catch (const std::exception& error) {
            // Replaces the answer as a whole. What `Run` had filled in before it threw is lost
            // with its own local answer.
            answer = {{"ok", false}, {"error", error.what()}};
            allSucceeded = false;
        }
        // Text that is not valid UTF-8 has its bad bytes replaced. The default handler would throw
        // here, outside the `try`, and end the loop.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return allSucceeded;
}

} // namespace playtest
