#pragma once

#include "engine/device/Audio.h"
#include "engine/device/Calendar.h"
#include "engine/device/Services.h"
#include "platform/AnalyticsStandIn.h"
#include "platform/CurlWeb.h"
#include "platform/DiskFiles.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

// The parts of the device that a run without a window replaces. They keep what they were asked to do.
namespace playtest {

constexpr int kFramesPerSecond = 60;

/// A wall clock that moves with the game's frames.
class GameCalendar : public engine::Calendar {
public:
    engine::LocalTime Now() const override {
        return _start + std::chrono::milliseconds(_frames * 1000 / kFramesPerSecond);
    }
    void Set(engine::LocalTime time) {
        _start = time;
        _frames = 0;
    }
    void Skip(std::chrono::milliseconds span) { _start += span; }
    void CountFrame() { ++_frames; }

private:
    engine::LocalTime _start;
    long _frames = 0;
};

/// Makes no sound. A looping clip plays until it is stopped; any other is over at once.
class RecordingAudio : public engine::Audio {
public:
    static constexpr std::size_t kRemembered = 1000;

    struct Playback {
        std::string clip;
        float volume = 1;
        float pitch = 1;
    };

    std::unique_ptr<engine::AudioSource> CreateSource(const std::string& clip) override;

    /// The latest playbacks, oldest first, the muted ones too.
    const std::deque<Playback>& Played() const { return _played; }
    /// How often the clip has been started at a volume above zero.
    int TimesHeard(const std::string& clip) const;
    /// Whether the clip is looping at a volume above zero.
    bool IsSounding(const std::string& clip) const;
    /// Starts `Played` and `TimesHeard` afresh.
    void Forget();

private:
    class Source;

    void Record(const Playback& playback);

    std::deque<Playback> _played;
    std::map<std::string, int> _timesHeard;
    std::vector<const Source*> _sources;
};

struct RecordingBrowser : engine::Browser {
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

struct RecordingVibration : engine::Vibration {
    void Vibrate(std::int64_t milliseconds) override {
        ++count;
        lastMilliseconds = milliseconds;
    }

    int count = 0;
    std::int64_t lastMilliseconds = 0;
};

struct RecordingKeyboard : engine::Keyboard {
    void SetTextEntry(bool on) override { isOn = on; }

    bool isOn = false;
};

/// The real file system, on a disk that can be full for a while.
class FallibleFiles : public platform::DiskFiles {
public:
    using DiskFiles::DiskFiles;
    std::string Read(const std::string& path) const override;
    /// Calls `onWritten` once the file holds the bytes.
    void Write(const std::string& path, std::string_view bytes) override;

    bool failsWrites = false;
    /// While writes fail, only those of a file with this name do, unless it is empty.
    std::string failingName;
    std::function<void()> onWritten;
    /// How often the game has asked to read and to write each file, by name, failed writes included.
    mutable std::map<std::string, int> reads;
    std::map<std::string, int> writes;

private:
    bool Fails(const std::string& path) const;
};

/// Real reads that are over at their first poll, so that the network's speed never changes which frame is which.
class PatientWeb : public engine::Web {
public:
    std::unique_ptr<engine::WebRequest> Get(const std::string& url) override;

private:
    platform::CurlWeb _web;
};

/// What a test may read, or tamper with, of the device.
struct StandIns {
    FallibleFiles files;
    GameCalendar calendar;
    RecordingAudio audio;
    RecordingKeyboard keyboard;
    RecordingBrowser browser;
    RecordingVibration vibration;
    platform::AnalyticsStandIn analytics;
};

} // namespace playtest
