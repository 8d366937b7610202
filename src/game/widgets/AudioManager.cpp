/*
 * Each entry of the sound table gets its own source on attach, and the other methods look the
 * entry up by name and act on that source. Muting only sets the source's volume to 0, so playback
 * goes on and the table keeps the volume to return to.
 */
#include "game/widgets/AudioManager.h"

#include "engine/device/Device.h"

#include <algorithm>

namespace game {

// Must run before any sound is played or queried, since the lookups hand out entries whose
// `source` is used without a null check.
void AudioManager::OnAttach() {
    for (Sound& sound : _links.sounds) {
        sound.source = GetDevice().audio.CreateSource(sound.clip);
        sound.source->SetVolume(sound.volumn);
        sound.source->SetPitch(sound.pitch);
        sound.source->SetLoop(sound.loop);
    }
}

void AudioManager::OnCreate() {
    Play("BackgroundMusic");
}

void AudioManager::Play(std::string_view name) {
    const Sound* sound = Find(name);
    if (sound == nullptr) {
        log::Warning("Sound: {} not found", name);
        return;
    }
    log::Info("Play anim: {}", name);
    sound->source->Play();
}

void AudioManager::Stop(std::string_view name) {
    if (const Sound* sound = FindOrWarn(name)) {
        sound->source->Stop();
    }
}

void AudioManager::Mute(std::string_view name) {
    if (const Sound* sound = FindOrWarn(name)) {
        sound->source->SetVolume(0);
    }
}

// Returns to the volume in the table, so an entry whose `volumn` is 0 still counts as muted
// afterwards.
void AudioManager::UnMute(std::string_view name) {
    if (const Sound* sound = FindOrWarn(name)) {
        sound->source->SetVolume(sound->volumn);
    }
}

bool AudioManager::isPlaying(std::string_view name) const {
    const Sound* sound = FindOrWarn(name);
    return sound != nullptr && sound->source->IsPlaying();
}

bool AudioManager::isMute(std::string_view name) const {
    const Sound* sound = FindOrWarn(name);
    return sound != nullptr && sound->source->Volume() == 0;
}

// Matches the exact name and takes the first of any duplicates. The pointer leads into
// `_links.sounds`, so it holds only while that vector is not resized.
const Sound* AudioManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(_links.sounds, name, &Sound::name);
    return found != _links.sounds.end() ? &*found : nullptr;
}

const Sound* AudioManager::FindOrWarn(std::string_view name) const {
    const Sound* sound = Find(name);
    if (sound == nullptr) {
        log::Warning("there is no sound of name {}", name);
    }
    return sound;
}

void PlayClick() {
    AudioManager::Instance().Play("ClickButton");
}

} // namespace game
