#pragma once

#include "engine/device/Audio.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

#include <array>

namespace game {

/// Every sound but the music.
inline constexpr std::array kSoundEffects{"ClickButton", "Attack1", "Attack2", "Attack3", "TurnBack", "Skill-1"};

/// One entry of the sound table.
struct Sound {
    std::string name;
    std::string clip;
    float volumn = 1;
    float pitch = 1;
    bool loop = false;
    /// Made by the manager.
    std::shared_ptr<AudioSource> source{};
};

/// Plays, stops and mutes sounds by name, and starts the music. An unknown name is a warning and nothing more.
class AudioManager : public Component, public SingleInstance<AudioManager> {
public:
    struct Links {
        std::vector<Sound> sounds;
    };
    explicit AudioManager(Links links) : _links(std::move(links)) {}

    /// From the beginning, also when it is playing.
    void Play(std::string_view name);
    void Stop(std::string_view name);
    void Mute(std::string_view name);
    void UnMute(std::string_view name);
    bool isPlaying(std::string_view name) const; // NOLINT(readability-identifier-naming)
    bool isMute(std::string_view name) const;    // NOLINT(readability-identifier-naming)

private:
    void OnAttach() override;
    void OnCreate() override;
    const Sound* Find(std::string_view name) const;
    const Sound* FindOrWarn(std::string_view name) const;

    Links _links;
};

/// The click of every button.
void PlayClick();

} // namespace game
