#pragma once

#include "engine/World.h"
#include "playtest/View.h"

#include <cstdint>

namespace playtest {

struct StandIns;

/// A save file and its contents, with which a game starts without the tutorial.
constexpr const char* kTutorialSave = "tutorial-progress-data.json";
constexpr const char* kCompletedTutorial = R"({"isCheck": false, "IsComplete": true, "CurrentStepTutorial": 18})";

struct LaunchOptions {
    std::string dataDirectory;
    /// The folder or URL that holds the packaged database; empty for the packaged folder.
    std::string tables;
    std::string feedbackUrl;
    std::uint64_t seed = 1;
    /// The local time at the launch. From there it advances with the game.
    std::string date = "2026-03-02 09:00:00";
    /// Starts on a full disk.
    bool failsWrites = false;
    /// Called after each write, those of start-up included: the moments at which a kill leaves different files.
    std::function<void()> onWritten;
    /// Builds another scene in place of the game's, to try a few components by themselves.
    std::function<void(engine::World&)> buildScene;
};

/// Plays the game without a window, in steps of 1/60 s as fast as they go. Objects are named by their addresses, and
/// positions are reference pixels from the top left. Whatever cannot be done is an error that says why.
class Driver {
public:
    /// Builds the scene and runs start-up to its end, be that a success or a failure.
    explicit Driver(const LaunchOptions& options);
    /// Kills a game that is still running.
    ~Driver();

    void Step(long frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; an error when it still doesn't after `limit` seconds.
    void WaitUntil(const std::function<bool()>& condition, double limit = 60,
                   engine::Place place = engine::Place::Here());

    /// A press, a release and one more frame. A named control is first scrolled into view.
    void Tap(std::string_view address);
    void Tap(engine::Vec2 position);
    void Hold(std::string_view address, double seconds);
    /// The two halves of a hold, for looking at what happens in between.
    void Press(std::string_view address);
    void Release();
    /// Lets go while still moving, so a scroll view glides on.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    /// Adds to the text of the field that has the keyboard, then presses Enter.
    void Type(const std::string& text);
    /// The pause event, then the resume event. In between, the wall clock alone moves on by `secondsAway`.
    void Pause(double secondsAway = 0);
    /// Any other event, and the frame that delivers it.
    void Send(engine::InputEvent event);

    // `Inspector` says what these answer.
    View Look() const;
    std::vector<UnitView> Units() const;
    std::optional<std::string> Spotlight() const;
    std::string Text(std::string_view address) const;
    std::vector<std::string> Texts(std::string_view address) const;
    bool IsShown(std::string_view address) const;
    bool CanTap(std::string_view address) const;
    engine::Object& Find(std::string_view address) const;
    /// Saves the screen as a 540 x 960 PNG.
    void Shot(const std::string& path);

    /// Ends the game as closing the window does.
    void Quit();
    /// Ends the game without the quit event, as the system or a power cut would.
    void Kill();
    bool IsRunning() const { return _world != nullptr; }
    /// An error once the game has ended.
    engine::World& GetWorld() const;

    // These outlast the game.
    StandIns& GetStandIns() const;
    /// How many callbacks and routines have raised an error.
    int RaisedErrors() const;

private:
    struct Hardware;

    void FinishStartUp();
    void PressAt(engine::Vec2 position);

    std::unique_ptr<Hardware> _hardware;
    std::unique_ptr<engine::World> _world;
    int _raisedErrors = 0;
};

} // namespace playtest
