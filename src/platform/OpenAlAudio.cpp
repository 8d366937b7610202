#include "platform/OpenAlAudio.h"

#include "engine/Log.h"
#include "platform/Descriptor.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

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

/// Clips longer than this are read from their file as they play, a little ahead, in place of being held whole.
constexpr std::uintmax_t kLongestHeldClip = 1 << 20;
constexpr int kStreamBuffers = 4;
constexpr std::size_t kStreamBufferBytes = 32 * 1024;
/// Well inside the time that the queued buffers last.
constexpr auto kStreamPeriod = std::chrono::milliseconds(40);

std::uint32_t LittleEndian(const std::array<char, 4>& bytes) {
    std::uint32_t value = 0;
    for (int index = 3; index >= 0; --index) {
        value = value << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(index)]);
    }
    return value;
}

/// The samples of a WAV file, read piece by piece.
class WaveReader {
public:
    /// False when the file is no WAV that can be read, or not 16-bit mono or stereo; both are logged.
    bool Open(const std::string& path) {
        _file.open(path, std::ios::binary);
        std::array<char, 4> id{};
        std::array<char, 4> size{};
        std::array<char, 4> kind{};
        _file.read(id.data(), 4).read(size.data(), 4).read(kind.data(), 4);
        bool isWave = _file && std::string_view(id.data(), 4) == "RIFF" && std::string_view(kind.data(), 4) == "WAVE";
        int bits = 0;
        while (isWave && _file.read(id.data(), 4).read(size.data(), 4)) {
            const std::uint32_t length = LittleEndian(size);
            const std::streampos next =
                _file.tellg() + static_cast<std::streamoff>(length) + static_cast<std::streamoff>(length % 2);
            if (std::string_view(id.data(), 4) == "fmt ") {
                std::array<char, 16> fields{};
                _file.read(fields.data(), fields.size());
                const auto field = [&](std::size_t at, std::size_t bytes) {
                    std::array<char, 4> value{};
                    std::copy_n(fields.begin() + static_cast<std::ptrdiff_t>(at), bytes, value.begin());
                    return static_cast<int>(LittleEndian(value));
                };
                const int encoding = field(0, 2);
                isWave = encoding == 1 || encoding == 0xFFFE;
                _channels = field(2, 2);
                _rate = field(4, 4);
                bits = field(14, 2);
            } else if (std::string_view(id.data(), 4) == "data") {
                _start = _file.tellg();
                _bytes = length;
                break;
            }
            _file.seekg(next);
        }
        if (!isWave || !_file || _rate <= 0) {
            engine::log::Warning("Cannot read the sound {}", path);
            return false;
        }
        if (bits != 16 || _channels < 1 || _channels > 2) {
            engine::log::Warning("The sound {} is not 16-bit mono or stereo", path);
            return false;
        }
        return true;
    }

    ALenum Format() const { return _channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }
    ALsizei Rate() const { return _rate; }

    void Rewind() {
        _file.clear();
        _file.seekg(_start);
        _read = 0;
    }

    /// Fills `samples` as far as it can, from the start again at the end when `wraps`; answers the bytes filled.
    std::size_t Read(std::vector<char>& samples, bool wraps) {
        std::size_t filled = 0;
        while (filled < samples.size()) {
            if (_read == _bytes && wraps && _bytes > 0) {
                Rewind();
            }
            const std::size_t wanted = std::min<std::size_t>(samples.size() - filled, _bytes - _read);
            if (wanted == 0 || !_file.read(samples.data() + filled, static_cast<std::streamsize>(wanted))) {
                break;
            }
            filled += wanted;
            _read += wanted;
        }
        // Whole frames only.
        return filled - filled % static_cast<std::size_t>(2 * _channels);
    }

private:
    std::ifstream _file;
    std::streampos _start;
    std::size_t _bytes = 0;
    std::size_t _read = 0;
    int _channels = 0;
    ALsizei _rate = 0;
};

} // namespace

/// A voice that plays a long clip through a short queue of buffers, which the sound card's feeder keeps full.
class Stream {
public:
    explicit Stream(WaveReader reader) : _reader(std::move(reader)), _samples(kStreamBufferBytes) {
        alGenSources(1, &_voice);
        alGenBuffers(kStreamBuffers, _buffers.data());
    }

    ~Stream() {
        alDeleteSources(1, &_voice);
        alDeleteBuffers(kStreamBuffers, _buffers.data());
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    ALuint Voice() const { return _voice; }

    void SetLoop(bool loop) {
        const std::lock_guard lock(_mutex);
        _loop = loop;
    }

    void Play() {
        const std::lock_guard lock(_mutex);
        alSourceStop(_voice);
        alSourcei(_voice, AL_BUFFER, 0);
        _reader.Rewind();
        int queued = 0;
        for (const ALuint buffer : _buffers) {
            queued += Fill(buffer) ? 1 : 0;
        }
        _playing = queued > 0;
        if (_playing) {
            alSourcePlay(_voice);
        }
    }

    void Stop() {
        const std::lock_guard lock(_mutex);
        _playing = false;
        alSourceStop(_voice);
    }

    /// Refills the buffers that have been heard, and starts the voice again if it ran dry.
    void Feed() {
        const std::lock_guard lock(_mutex);
        if (!_playing) {
            return;
        }
        ALint heard = 0;
        alGetSourcei(_voice, AL_BUFFERS_PROCESSED, &heard);
        for (; heard > 0; --heard) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_voice, 1, &buffer);
            Fill(buffer);
        }
        ALint queued = 0;
        ALint state = AL_STOPPED;
        alGetSourcei(_voice, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(_voice, AL_SOURCE_STATE, &state);
        if (queued == 0) {
            _playing = false;
        } else if (state != AL_PLAYING) {
            alSourcePlay(_voice);
        }
    }

private:
    /// False at the end of a clip that does not loop.
    bool Fill(ALuint buffer) {
        const std::size_t bytes = _reader.Read(_samples, _loop);
        if (bytes == 0) {
            return false;
        }
        alBufferData(buffer, _reader.Format(), _samples.data(), static_cast<ALsizei>(bytes), _reader.Rate());
        alSourceQueueBuffers(_voice, 1, &buffer);
        return true;
    }

    std::mutex _mutex;
    WaveReader _reader;
    std::vector<char> _samples;
    ALuint _voice = 0;
    std::array<ALuint, kStreamBuffers> _buffers{};
    bool _loop = false;
    bool _playing = false;
};

/// The open device and the clips that it holds.
class SoundCard {
public:
    SoundCard() : _device(OpenDeviceQuietly()) {
        if (_device != nullptr) {
            // Nothing is sent through effects, and each voice would carry the room for them. A busy fight peaks a few
            // dB below full scale; the limiter catches the rare instant when several peaks meet. It is asked for,
            // since some versions leave it off for a card that takes floats, which then clips the sum further on.
            const std::array<ALCint, 5> attributes{ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
            _context = alcCreateContext(_device, attributes.data());
        }
        if (IsOpen()) {
            alcMakeContextCurrent(_context);
        } else {
            engine::log::Info("No sound card: playing in silence");
        }
    }

    ~SoundCard() {
        if (_feeder.joinable()) {
            _feeder.request_stop();
            _wake.notify_all();
            _feeder.join();
        }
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

    /// A long clip gets a voice of its own, which is fed from the file; null for a short clip or in silence.
    std::shared_ptr<Stream> CreateStream(const std::string& path) {
        std::error_code error;
        if (!IsOpen() || std::filesystem::file_size(path, error) <= kLongestHeldClip || error) {
            return nullptr;
        }
        WaveReader reader;
        if (!reader.Open(path)) {
            return nullptr;
        }
        auto stream = std::make_shared<Stream>(std::move(reader));
        if (stream->Voice() == 0) {
            return nullptr;
        }
        alSourcei(stream->Voice(), AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        const std::lock_guard lock(_streamsMutex);
        _streams.push_back(stream);
        if (!_feeder.joinable()) {
            _feeder = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
        }
        return stream;
    }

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

    void Feed(const std::stop_token& stop) {
        std::unique_lock lock(_streamsMutex);
        while (!stop.stop_requested()) {
            std::erase_if(_streams, [](const std::weak_ptr<Stream>& stream) { return stream.expired(); });
            std::vector<std::shared_ptr<Stream>> streams;
            for (const auto& stream : _streams) {
                if (auto alive = stream.lock()) {
                    streams.push_back(std::move(alive));
                }
            }
            lock.unlock();
            for (const auto& stream : streams) {
                stream->Feed();
            }
            streams.clear();
            lock.lock();
            _wake.wait_for(lock, stop, kStreamPeriod, [] { return false; });
        }
    }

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
    std::mutex _streamsMutex;
    std::condition_variable_any _wake;
    std::vector<std::weak_ptr<Stream>> _streams;
    std::jthread _feeder;
};

namespace {

class Source : public engine::AudioSource {
public:
    Source(std::shared_ptr<SoundCard> card, const std::string& path)
        : _card(std::move(card)),
          _stream(_card->CreateStream(path)),
          _voice(_stream ? _stream->Voice() : _card->CreateVoice(path)) {}

    ~Source() override {
        if (IsAudible() && !_stream) {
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
            if (_stream) {
                _stream->SetLoop(loop);
            } else {
                alSourcei(_voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
            }
        }
        _loop = loop;
    }

    void Play() override {
        _started = true;
        if (_stream) {
            _stream->Play();
        } else if (IsAudible()) {
            alSourcePlay(_voice);
        }
    }

    void Stop() override {
        _started = false;
        if (_stream) {
            _stream->Stop();
        } else if (IsAudible()) {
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
    /// Null for a clip that is held whole.
    std::shared_ptr<Stream> _stream;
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
