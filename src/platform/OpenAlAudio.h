#pragma once

#include "engine/device/Audio.h"

namespace platform {

class SoundCard;

/// Plays the packaged sounds through OpenAL. Without a sound card everything works alike, in silence.
class OpenAlAudio : public engine::Audio {
public:
    explicit OpenAlAudio(std::string assetDirectory);

    /// A clip that cannot be read is logged and stays silent.
    std::unique_ptr<engine::AudioSource> CreateSource(const std::string& clip) override;

private:
    std::string _assetDirectory;
    /// Shared with the sources, which may outlive this.
    std::shared_ptr<SoundCard> _card;
};

} // namespace platform
