#include "platform/OpenAlAudio.h"

#include "engine/Log.h"
#include "platform/Descriptor.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>
#include <algorithm>
#include <fcntl.h>
#include <map>

namespace platform {
namespace {

/// The sound drivers complain straight to standard error, and share no switch for it. A missing card is a normal case,
/// so they are heard only at the information level.
ALCdevice* OpenDeviceQuietly() {
    const Descriptor standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (engine::log::IsOn(engine::log::Level::Info) || !standardError.IsOpen() || !nowhere.IsOpen()) {
        return alcOpenDevice(nullptr);
    }
    dup2(nowhere.Number(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError.Number(), STDERR_FILENO);
    return device;
}

} // namespace

/// The open device and the clips that it holds.
class SoundCard {
public:
    SoundCard() : _device(OpenDeviceQuietly()) {
        if (_device != nullptr) {
            _context = alcCreateContext(_device, nullptr);
        }
        if (IsOpen()) {
            alcMakeContextCurrent(_context);
        } else {
            engine::log::Info("No sound card: playing in silence");
        }
    }

    ~SoundCard() {
        if (IsOpen()) {
            for (const auto& [path, buffer] : _buffers) {
                alDeleteBuffers(1, &buffer);
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device != nullptr) {
            alcCloseDevice(_device);
        }
    }

    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// A new voice with the clip on it, or 0 when there is nothing to be heard.
    ALuint CreateVoice(const std::string& path) {
        if (!IsOpen()) {
            return 0;
        }
        const auto [clip, isNew] = _buffers.try_emplace(path);
        if (isNew) {
            clip->second = Load(path);
        }
        ALuint voice = 0;
        if (clip->second != 0) {
            alGenSources(1, &voice);
        }
        if (voice != 0) {
            alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip->second));
            // Stereo goes to the speakers as it was mixed, not through a simulated room.
            alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
        return voice;
    }

private:
    bool IsOpen() const { return _context != nullptr; }

    static ALuint Load(const std::string& path) {
        SDL_AudioSpec format{};
        Uint8* samples = nullptr;
        Uint32 size = 0;
        if (SDL_LoadWAV(path.c_str(), &format, &samples, &size) == nullptr) {
            engine::log::Warning("Cannot read the sound {}", path);
            return 0;
        }
        ALuint buffer = 0;
        if (format.format == AUDIO_S16SYS && format.channels <= 2) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                         static_cast<ALsizei>(size), format.freq);
        } else {
            engine::log::Warning("The sound {} is not 16-bit mono or stereo", path);
        }
        SDL_FreeWAV(samples);
        return buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context = nullptr;
    std::map<std::string, ALuint> _buffers;
};

namespace {

class Source : public engine::AudioSource {
public:
    Source(std::shared_ptr<SoundCard> card, const std::string& path)
        : _card(std::move(card)), _voice(_card->CreateVoice(path)) {}

    ~Source() override {
        if (IsAudible()) {
            alDeleteSources(1, &_voice);
        }
    }

    float Volume() const override { return _volume; }

    void SetVolume(float volume) override {
        _volume = std::clamp(volume, 0.0f, 1.0f);
        if (IsAudible()) {
            alSourcef(_voice, AL_GAIN, _volume);
        }
    }

    void SetPitch(float pitch) override {
        if (IsAudible()) {
            alSourcef(_voice, AL_PITCH, pitch);
        }
    }

    void SetLoop(bool loop) override {
        if (IsAudible()) {
            // A clip that has run out does not come back by being told to loop.
            _started = IsPlaying();
            alSourcei(_voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        }
        _loop = loop;
    }

    void Play() override {
        _started = true;
        if (IsAudible()) {
            alSourcePlay(_voice);
        }
    }

    void Stop() override {
        _started = false;
        if (IsAudible()) {
            alSourceStop(_voice);
        }
    }

    bool IsPlaying() const override {
        if (_loop) {
            return _started;
        }
        ALint state = AL_STOPPED;
        if (IsAudible()) {
            alGetSourcei(_voice, AL_SOURCE_STATE, &state);
        }
        return state == AL_PLAYING;
    }

private:
    bool IsAudible() const { return _voice != 0; }

    std::shared_ptr<SoundCard> _card;
    ALuint _voice;
    float _volume = 1;
    bool _loop = false;
    bool _started = false;
};

} // namespace

OpenAlAudio::OpenAlAudio(std::string assetDirectory) : _assetDirectory(std::move(assetDirectory)) {}

std::unique_ptr<engine::AudioSource> OpenAlAudio::CreateSource(const std::string& clip) {
    // Opened late, since the sound drivers' chatter would bury the one line of a launch that fails.
    if (!_card) {
        _card = std::make_shared<SoundCard>();
    }
    return std::make_unique<Source>(_card, _assetDirectory + "/sounds/" + clip + ".wav");
}

} // namespace platform
