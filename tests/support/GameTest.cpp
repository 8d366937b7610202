/*
 * Plays the whole game through a playtest driver on a temporary data directory and gathers what it
 * logs. Saves go into that directory before Launch, which replaces the last driver, carries its
 * clock and error count over, and empties the log. Most helpers reach the current driver through
 * Game(), which throws before the first launch. TearDown quits a running game and then compares
 * the errors raised in all launches with the expected count.
 */
#include "support/GameTest.h"

#include "engine/widgets/TextLayout.h"
#include "support/Json.h"
#include "support/TempDirectory.h"

#include <algorithm>

namespace support {
namespace {

namespace fs = std::filesystem;
using engine::Error;
using engine::log::Level;

constexpr const char* kPreferences = "preferences.json";
// Tested before a line is appended, so the last line stays whole and the report may run past 4000
// bytes.
constexpr std::size_t kLongestErrorReport = 4000;

platform::DiskFiles Disk(const playtest::LaunchOptions& options) {
    return {options.dataDirectory, options.dataDirectory};
}

} // namespace

// The data directory is set before the tutorial save is written, because SavePath builds on it.
// The log callback holds `this`, so the destructor has to take it away again.
GameTest::GameTest() : _directory(std::make_unique<TempDirectory>()) {
    options.dataDirectory = _directory->Path();
    WriteSave(playtest::kTutorialSave, playtest::kCompletedTutorial);
    engine::log::SetLevel(Level::Info);
    engine::log::Redirect([this](Level level, std::string_view text) {
        _log.push_back({level, std::string(text)});
        // A failed start-up gives its reason at the information level.
        if ((level == Level::Error || text.starts_with("Failed: ")) && _errorLines.size() < kLongestErrorReport) {
            _errorLines.append(text).push_back('\n');
        }
    });
}

// The driver goes while the callback is still in place and _log still exists, so whatever it logs
// on its way out has somewhere to go.
GameTest::~GameTest() {
    _driver.reset();
    engine::log::Redirect({});
    engine::log::SetLevel(Level::Warning);
}

void GameTest::TearDown() {
    // Quitting comes before the count, so that errors raised while quitting are counted too.
    QuitIfRunning();
    EXPECT_EQ(_earlierErrors + (_driver ? _driver->RaisedErrors() : 0), _expectedErrors) << "callbacks raised errors";
    if (HasFailure() && !_errorLines.empty()) {
        fmt::print("The game logged:\n{}", _errorLines);
    }
}

void GameTest::QuitIfRunning() {
    if (_driver && _driver->IsRunning()) {
        _driver->Quit();
    }
}

void GameTest::Launch(const Occasion& occasion) {
    QuitIfRunning();
    if (_driver) {
        // Rounded up, so that the clock never runs backwards.
        options.date = engine::FormatTime(std::chrono::ceil<std::chrono::seconds>(StandIns().calendar.Now()));
        // The count is read before the driver is destroyed, and the old driver is gone before a
        // new one opens the same directory.
        _earlierErrors += _driver->RaisedErrors();
        _driver.reset();
    }
    // `after` is added to a given date as well as to one carried over. A game left at 09:00:00.4
    // and restarted with 2h starts at 11:00:01.
    options.date = engine::FormatTime(engine::ParseTime(occasion.date.value_or(options.date)).value() + occasion.after);
    // Kept in the options, so later launches that name no seed reuse this one.
    options.seed = occasion.seed.value_or(options.seed);
    // Cleared before the driver is made, so that the lines of start-up belong to the new launch.
    ClearLog();
    _driver = std::make_unique<playtest::Driver>(options);
    OnLaunched();
}

playtest::Driver& GameTest::Game() const {
    if (!_driver) {
        throw Error("the game has not been launched");
    }
    return *_driver;
}

void GameTest::WaitUntilShown(std::string_view address, double limit, engine::Place place) {
    WaitUntil([&] { return IsShown(address); }, limit, place);
}

std::vector<playtest::UnitView> GameTest::Units(std::string_view kind) const {
    std::vector<playtest::UnitView> units = Game().Units();
    std::erase_if(units, [kind](const playtest::UnitView& unit) { return unit.kind != kind; });
    return units;
}

std::string GameTest::PlainText(std::string_view address) const {
    std::string text = Text(address);
    // After a tag is erased the position stays put, so a second tag right behind it is found as
    // well; without a tag it moves on by one.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t tagLength = engine::ColorTagLength(std::string_view(text).substr(at));
        text.erase(at, tagLength);
        at += tagLength == 0 ? 1 : 0;
    }
    return text;
}

double GameTest::Number(std::string_view address) const {
    std::string text = PlainText(address);
    std::erase(text, ',');
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos) {
        throw Error(fmt::format(R"({} shows no number, but "{}")", address, Text(address)));
    }
    // "Lv 3/10" has its first digit at 3 and the next other character at 4, so "3" is read. In
    // "x1250" nothing follows the digits, and substr stops at the end of the text.
    const double size = std::stod(text.substr(first, text.find_first_not_of("0123456789.", first) - first));
    // Only a minus directly before the first digit counts.
    return first > 0 && text[first - 1] == '-' ? -size : size;
}

std::string GameTest::SavePath(std::string_view file) const {
    return fmt::format("{}{}{}", options.dataDirectory, file.starts_with('/') ? "" : "/", file);
}

bool GameTest::HasSave(std::string_view file) const {
    return fs::exists(SavePath(file));
}

std::string GameTest::ReadSave(std::string_view file) const {
    return Disk(options).Read(SavePath(file));
}

void GameTest::WriteSave(std::string_view file, std::string_view contents) const {
    fs::create_directories(fs::path(SavePath(file)).parent_path());
    Disk(options).Write(SavePath(file), contents);
}

void GameTest::RemoveSave(std::string_view file) const {
    fs::remove(SavePath(file));
}

std::map<std::string, std::string> GameTest::AllSaves() const {
    std::map<std::string, std::string> saves;
    // Files in subfolders are left out.
    for (const fs::directory_entry& entry : fs::directory_iterator(options.dataDirectory)) {
        if (entry.is_regular_file()) {
            const std::string file = entry.path().filename();
            saves[file] = ReadSave(file);
        }
    }
    return saves;
}

Json GameTest::ReadJson(std::string_view file) const {
    return Json::parse(ReadSave(file));
}

void GameTest::WriteJson(std::string_view file, const Json& record) const {
    WriteSave(file, record.dump(2));
}

void GameTest::EditJson(std::string_view file, const std::function<void(Json&)>& edit) const {
    Json record = ReadJson(file);
    edit(record);
    WriteJson(file, record);
}

int GameTest::TimesLogged(std::string_view text, std::optional<Level> level) const {
    return static_cast<int>(std::ranges::count_if(_log, [&](const LogLine& line) {
        // Without a level each line is compared with its own, which lets all of them through. A
        // line that holds the text twice counts once.
        return line.level == level.value_or(line.level) && line.text.find(text) != std::string::npos;
    }));
}

void GameTest::ExpectFailedStartUp(std::string_view file, std::string_view contents) {
    SCOPED_TRACE(fmt::format("with {} holding: {}", file, contents));
    // The running game quits before the file is written and the snapshot taken, so nothing that it
    // saves on quitting can disturb either.
    QuitIfRunning();
    WriteSave(file, contents);
    std::map<std::string, std::string> before = AllSaves();

    Launch();
    ASSERT_TRUE(IsShown("Failure/Message"));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, fs::path(file).filename().string(), Text("Failure/Message"));

    // Creation calls come ahead of start-up and may set preferences, so those count from the failure on.
    if (HasSave(kPreferences)) {
        before[kPreferences] = ReadSave(kPreferences);
    }
    // Time passing, a pause and a quit are moments at which a game might save; after a failed
    // start-up none of them may change a file.
    Wait(2);
    Pause();
    Quit();
    EXPECT_EQ(AllSaves(), before);
}

} // namespace support
