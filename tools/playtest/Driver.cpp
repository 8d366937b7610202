#include "playtest/Driver.h"

#include "engine/Camera.h"
#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "engine/input/Pointer.h"
#include "game/data/saves/SaveStore.h"
#include "game/startup/SQLiteDataBase.h"
#include "platform/DataDirectoryLock.h"
#include "platform/FilePreferences.h"
#include "platform/Font.h"
#include "platform/Options.h"
#include "platform/Screenshot.h"
#include "playtest/Inspector.h"
#include "playtest/StandIns.h"
#include "scene/Scene.h"

#include <cmath>

namespace playtest {

using namespace engine;
using enum InputEvent::Kind;

namespace {

/// A year, which keeps every count of frames and milliseconds in range.
constexpr double kLongestWait = 365 * 24 * 3600;

long FramesIn(double seconds) {
    // NaN needs its own test, since it compares false with both bounds.
    if (std::isnan(seconds) || seconds < 0 || seconds > kLongestWait) {
        throw Error(fmt::format("cannot wait for {} seconds", seconds));
    }
    // Part of a frame counts as a whole one: 0.26 s is 15.6 frames and gives 16. The allowance
    // keeps a product that lands a hair above a whole number from costing an extra frame.
    return std::lround(std::ceil((seconds - kRoundingAllowance) * kFramesPerSecond));
}

LocalTime ReadDate(const std::string& text) {
    const std::optional<LocalTime> time = ParseTime(text);
    if (!time) {
        throw Error(fmt::format(R"("{}" is not a date like "2026-03-02 09:00:00")", text));
    }
    return *time;
}

} // namespace

struct Driver::Hardware {
    Hardware(const LaunchOptions& options, const std::string& assetDirectory)
        : lock(std::in_place, options.dataDirectory),
          standIns{.files = FallibleFiles(options.dataDirectory, assetDirectory)},
          preferences(standIns.files),
          random(options.seed),
          font(assetDirectory),
          screenshot(font, assetDirectory) {}

    std::optional<platform::DataDirectoryLock> lock;
    StandIns standIns;
    platform::FilePreferences preferences;
    Random random;
    PatientWeb web;
    platform::Font font;
    platform::Screenshot screenshot;
    Device device{.files = standIns.files,
                  .preferences = preferences,
                  .calendar = standIns.calendar,
                  .random = random,
                  .audio = standIns.audio,
                  .web = web,
                  .typeface = font,
                  .keyboard = standIns.keyboard,
                  .browser = standIns.browser,
                  .vibration = standIns.vibration,
                  .analytics = standIns.analytics};
};

Driver::Driver(const LaunchOptions& options) {
    // A bad date throws here, before the folder is locked.
    const LocalTime date = ReadDate(options.date);
    _hardware = std::make_unique<Hardware>(options, platform::FindAssetDirectory());
    // The date, the failing disk and the write callback are set before the world exists, so that
    // start-up already meets them.
    GetStandIns().calendar.Set(date);
    GetStandIns().files.failsWrites = options.failsWrites;
    GetStandIns().files.onWritten = options.onWritten;
    _world = std::make_unique<World>(_hardware->device);
    if (options.buildScene) {
        _world->Build([&] { options.buildScene(*_world); });
        Step();
    } else {
        scene::BuildScene(*_world, {.tables = options.tables, .feedbackUrl = options.feedbackUrl});
        FinishStartUp();
    }
}

// Defined here because `Hardware` is incomplete in the header, and the pointer to it needs the
// whole type to delete it.
Driver::~Driver() = default;

void Driver::FinishStartUp() {
    Step();
    const auto& startUp = game::SQLiteDataBase::Instance();
    WaitUntil([&] { return startUp.State() != game::StartupState::Running; });
}

void Driver::Step(long frames) {
    World& world = GetWorld();
    // A count of zero or less runs nothing, which `Hold` relies on.
    for (long frame = 0; frame < frames; ++frame) {
        // The calendar goes first, so that the frame sees the time at which it takes place.
        GetStandIns().calendar.CountFrame();
        world.RunFrame(1.0 / kFramesPerSecond);
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, double limit, Place place) {
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no frame, and a limit of 0 means a single test.
    for (long left = FramesIn(limit); !condition(); --left) {
        if (left == 0) {
            throw Error(fmt::format("waited {} s in vain at {}:{}", limit, place.file, place.line), place);
        }
        Step();
    }
}

void Driver::Tap(std::string_view address) {
    Hold(address, 0);
}

void Driver::Tap(Vec2 position) {
    PressAt(position);
    Release();
}

void Driver::Hold(std::string_view address, double seconds) {
    // Worked out before the press, so that a bad duration throws while the pointer is still up.
    const long frames = FramesIn(seconds);
    Press(address);
    // The press has already used one frame: a hold of 1 s is that frame and 59 more. A tap comes
    // with 0 seconds and adds none.
    Step(frames - 1);
    Release();
}

void Driver::Press(std::string_view address) {
    PressAt(Inspector(GetWorld()).Reach(address));
}

void Driver::PressAt(Vec2 position) {
    if (!Rect{Vec2(0), kScreenSize}.Contains(position)) {
        throw Error(fmt::format("{}, {} is off the screen", position.x, position.y));
    }
    Send({.kind = PointerDown, .position = position});
}

void Driver::Release() {
    // Lets go where the pointer is, which after a drag is the end of the last move.
    Send({.kind = PointerUp, .position = GetWorld().GetPointer().Position()});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // Even a drag of no length needs one move, or it would never get to `to`. With the default 0.2
    // s there are 12 moves, and the last has a factor of exactly 1.
    const long frames = std::max(1L, FramesIn(seconds));
    PressAt(from);
    for (long frame = 1; frame <= frames; ++frame) {
        Send({.kind = PointerMove, .position = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    }
    Release();
}

void Driver::Type(const std::string& text) {
    if (!GetStandIns().keyboard.isOn) {
        throw Error("no text field has the keyboard");
    }
    // `Text` and `Pause` are also methods of this class and hide the event kinds of the same name,
    // so those two need their full names.
    Send({.kind = InputEvent::Kind::Text, .text = text});
    Send({.kind = Enter});
}

void Driver::Pause(double secondsAway) {
    // Multiplying first keeps the fraction of a second: 90 frames give 1500 ms, where dividing
    // first would give 1000. What is left below a millisecond is dropped.
    const std::chrono::milliseconds away(FramesIn(secondsAway) * 1000 / kFramesPerSecond);
    Send({.kind = InputEvent::Kind::Pause});
    GetStandIns().calendar.Skip(away);
    Send({.kind = Resume});
}

void Driver::Send(InputEvent event) {
    GetWorld().Post(std::move(event));
    Step();
}

View Driver::Look() const {
    return Inspector(GetWorld()).Look();
}

std::vector<UnitView> Driver::Units() const {
    return Inspector(GetWorld()).Units();
}

std::optional<std::string> Driver::Spotlight() const {
    return Inspector(GetWorld()).Spotlight();
}

std::string Driver::Text(std::string_view address) const {
    return Inspector(GetWorld()).Text(address);
}

std::vector<std::string> Driver::Texts(std::string_view address) const {
    return Inspector(GetWorld()).Texts(address);
}

bool Driver::IsShown(std::string_view address) const {
    return Inspector(GetWorld()).IsShown(address);
}

bool Driver::CanTap(std::string_view address) const {
    return Inspector(GetWorld()).CanTap(address);
}

Object& Driver::Find(std::string_view address) const {
    return Inspector(GetWorld()).Find(address);
}

void Driver::Shot(const std::string& path) {
    _hardware->screenshot.Save([&world = GetWorld()](Canvas& canvas) { world.Draw(canvas); }, path);
}

void Driver::Quit() {
    GetWorld().Quit();
    Kill();
}

void Driver::Kill() {
    // The count lives in the world, so it is saved before the world goes. A second `Kill` finds no
    // world and keeps the saved number.
    _raisedErrors = RaisedErrors();
    _world.reset();
    // Released after the world, so that another game can't take the folder while this one is still
    // being torn down.
    _hardware->lock.reset();
}

World& Driver::GetWorld() const {
    if (!IsRunning()) {
        throw Error("the game has ended");
    }
    return *_world;
}

StandIns& Driver::GetStandIns() const {
    return _hardware->standIns;
}

int Driver::RaisedErrors() const {
    return IsRunning() ? _world->RaisedErrors() : _raisedErrors;
}

} // namespace playtest
