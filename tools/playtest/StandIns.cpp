/*
 * Implements the engine's audio, file and web interfaces so that their use can be counted,
 * inspected or made to fail. Audio sources only note what they are told to play, files pass
 * through to `DiskFiles` unless a write is set to fail, and a web request is finished by the time
 * its first poll returns.
 */
#include "playtest/StandIns.h"

#include "engine/Error.h"

#include <algorithm>
#include <thread>

namespace playtest {
namespace {

class PatientRequest : public engine::WebRequest {
public:
    explicit PatientRequest(std::unique_ptr<engine::WebRequest> request) : _request(std::move(request)) {}

    bool Poll() override {
        // Blocks the calling thread until the wrapped request is done, so the caller never sees an
        // unfinished one.
        while (!_request->Poll()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    const std::string& ErrorText() const override { return _request->ErrorText(); }
    const std::string& Body() const override { return _request->Body(); }

private:
    std::unique_ptr<engine::WebRequest> _request;
};

std::string NameOf(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

class RecordingAudio::Source : public engine::AudioSource {
public:
    Source(RecordingAudio& audio, const std::string& clip) : _audio(audio), _playback{.clip = clip} {
        _audio._sources.push_back(this);
    }
    // The audio holds plain pointers to its sources, so each has to leave the list as it dies, and
    // the audio has to outlive them all.
    ~Source() override { std::erase(_audio._sources, this); }

    const std::string& Clip() const { return _playback.clip; }
    float Volume() const override { return _playback.volume; }
    void SetVolume(float volume) override { _playback.volume = volume; }
    void SetPitch(float pitch) override { _playback.pitch = pitch; }
    void SetLoop(bool loop) override { _loops = loop; }
    void Play() override {
        // A sound that does not loop counts as over at once, so `IsSounding` finds only loops.
        // `SetLoop` takes effect at the next `Play`.
        _isPlaying = _loops;
        _audio.Record(_playback);
    }
    void Stop() override { _isPlaying = false; }
    bool IsPlaying() const override { return _isPlaying; }

private:
    RecordingAudio& _audio;
    Playback _playback;
    bool _loops = false;
    bool _isPlaying = false;
};

std::unique_ptr<engine::AudioSource> RecordingAudio::CreateSource(const std::string& clip) {
    return std::make_unique<Source>(*this, clip);
}

int RecordingAudio::TimesHeard(const std::string& clip) const {
    const auto found = _timesHeard.find(clip);
    return found != _timesHeard.end() ? found->second : 0;
}

bool RecordingAudio::IsSounding(const std::string& clip) const {
    return std::ranges::any_of(_sources, [&](const Source* source) {
        return source->Clip() == clip && source->IsPlaying() && source->Volume() > 0;
    });
}

void RecordingAudio::Forget() {
    _played.clear();
    _timesHeard.clear();
}

void RecordingAudio::Record(const Playback& playback) {
    // Only the list of playbacks is bounded. The counts in `_timesHeard` go on growing, and a
    // silent playback enters the list but not the counts.
    if (_played.size() == kRemembered) {
        _played.pop_front();
    }
    _played.push_back(playback);
    if (playback.volume > 0) {
        ++_timesHeard[playback.clip];
    }
}

bool FallibleFiles::Fails(const std::string& path) const {
    // The slash makes the name match whole: "a.json" fails "saves/a.json" but not
    // "saves/data.json".
    return failsWrites && (failingName.empty() || path.ends_with("/" + failingName));
}

std::string FallibleFiles::Read(const std::string& path) const {
    ++reads[NameOf(path)];
    return DiskFiles::Read(path);
}

void FallibleFiles::Write(const std::string& path, std::string_view bytes) {
    // Counted before anything can throw, so failed attempts are included, whereas `onWritten` runs
    // only after a write that succeeded.
    ++writes[NameOf(path)];
    if (Fails(path)) {
        throw engine::Error("cannot write " + path + ": No space left on device");
    }
    DiskFiles::Write(path, bytes);
    if (onWritten) {
        onWritten();
    }
}

std::unique_ptr<engine::WebRequest> PatientWeb::Get(const std::string& url) {
    return std::make_unique<PatientRequest>(_web.Get(url));
}

} // namespace playtest
