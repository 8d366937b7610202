#pragma once

#include <memory>
#include <string>

namespace engine {

/// One voice that plays one clip.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLoop(bool loop) = 0;
    /// From the beginning, also when it is playing.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// Also without a sound card, a looping source plays until it is stopped.
    virtual bool IsPlaying() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    /// The clip is "sounds/<clip>.wav" in the packaged folder.
    virtual std::unique_ptr<AudioSource> CreateSource(const std::string& clip) = 0;
};

} // namespace engine
