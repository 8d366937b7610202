#pragma once

#include "engine/Log.h"
#include "playtest/Driver.h"
#include "playtest/StandIns.h"

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

class TempDirectory;

namespace support {

/// The whole game on a fresh data directory, played through its real scene. Write any saves first, then `Launch`.
/// The tutorial is already complete, unless the test removes `playtest::kTutorialSave`.
/// The test fails if any callback of any launch raised an error.
class GameTest : public testing::Test {
protected:
    /// What changes at a launch. Without a date, the clock goes on from where the last launch left it, plus `after`.
    struct Occasion {
        std::optional<std::string> date;
        std::chrono::seconds after{0};
        std::optional<std::uint64_t> seed;
    };

    GameTest();
    ~GameTest() override;
    void TearDown() override;
    /// After the start-up of every launch.
    virtual void OnLaunched() {}

    /// Runs start-up to its end. A game that is still running quits first.
    void Launch() { Launch(Occasion()); }
    void Launch(const Occasion& occasion);
    /// `Restart()`, `Restart({.after = 2h})`, `Restart({.date = "2026-03-09 09:00:00", .seed = 7})`.
    void Restart() { Launch(); }
    void Restart(const Occasion& occasion) { Launch(occasion); }
    void Quit() { Game().Quit(); }
    void Kill() { Game().Kill(); }
    /// The driver of the latest launch, for what has no short form here.
    playtest::Driver& Game() const;

    void Step(long frames = 1) { Game().Step(frames); }
    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double limit = 60,
                   engine::Place place = engine::Place::Here()) {
        Game().WaitUntil(condition, limit, place);
    }
    void WaitUntilShown(std::string_view address, double limit = 60, engine::Place place = engine::Place::Here());
    void Tap(std::string_view address) { Game().Tap(address); }
    void Tap(engine::Vec2 position) { Game().Tap(position); }
    void Hold(std::string_view address, double seconds) { Game().Hold(address, seconds); }
    void Drag(engine::Vec2 from, engine::Vec2 to) { Game().Drag(from, to); }
    void Type(const std::string& text) { Game().Type(text); }
    void Pause(double secondsAway = 0) { Game().Pause(secondsAway); }

    playtest::View Look() const { return Game().Look(); }
    /// The shown units of one kind: "Hero" or a pool tag.
    std::vector<playtest::UnitView> Units(std::string_view kind) const;
    playtest::UnitView Hero() const { return Units("Hero").at(0); }
    std::string Text(std::string_view address) const { return Game().Text(address); }
    /// The text without its colour tags.
    std::string PlainText(std::string_view address) const;
    /// The first number in the text: 1250 for "x1,250", 3 for "Lv 3/10".
    double Number(std::string_view address) const;
    bool IsShown(std::string_view address) const { return Game().IsShown(address); }
    bool CanTap(std::string_view address) const { return Game().CanTap(address); }
    engine::Object& Find(std::string_view address) const { return Game().Find(address); }
    template <class T>
    T& Get(std::string_view address) const {
        return Find(address).Require<T>();
    }

    /// The audio, browser, vibrator, calendar and disk of the latest launch.
    playtest::StandIns& StandIns() const { return Game().GetStandIns(); }
    int TimesHeard(const std::string& clip) const { return StandIns().audio.TimesHeard(clip); }
    void SetWritesFail(bool fail) { StandIns().files.failsWrites = fail; }

    /// Files are named from the data directory, as in "inventory.json".
    std::string SavePath(std::string_view file) const;
    bool HasSave(std::string_view file) const;
    std::string ReadSave(std::string_view file) const;
    void WriteSave(std::string_view file, std::string_view contents) const;
    void RemoveSave(std::string_view file) const;
    /// The bytes of every save file and of the preferences, by file name.
    std::map<std::string, std::string> AllSaves() const;
    // These three need "support/Json.h".
    nlohmann::json ReadJson(std::string_view file) const;
    void WriteJson(std::string_view file, const nlohmann::json& record) const;
    void EditJson(std::string_view file, const std::function<void(nlohmann::json&)>& edit) const;

    /// Whether a line of the latest launch, at any level or at the given one, contains the text.
    bool Logged(std::string_view text, std::optional<engine::log::Level> level = {}) const {
        return TimesLogged(text, level) > 0;
    }
    int TimesLogged(std::string_view text, std::optional<engine::log::Level> level = {}) const;
    void ClearLog() { _log.clear(); }

    /// Writes the file and launches. The failure screen must name the file, and no save may change.
    void ExpectFailedStartUp(std::string_view file, std::string_view contents);
    /// For a test that makes callbacks raise errors on purpose.
    void ExpectRaisedErrors(int count) { _expectedErrors = count; }

    /// How the next launch is made.
    playtest::LaunchOptions options;

private:
    struct LogLine {
        engine::log::Level level;
        std::string text;
    };

    void QuitIfRunning();

    std::unique_ptr<TempDirectory> _directory;
    std::unique_ptr<playtest::Driver> _driver;
    std::vector<LogLine> _log;
    /// The first error lines of all launches, to explain a failure.
    std::string _errorLines;
    int _earlierErrors = 0;
    int _expectedErrors = 0;
};

} // namespace support
