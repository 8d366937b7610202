#pragma once

#include "game/core/Core.h"

namespace game {

/// The map bar's fill and the number of the level being played.
class ProgressSpawnSlider : public Component {
public:
    struct Links {
        Slider& progressSpawnSlider;
        Label& numberCurrentWaveText;
    };
    explicit ProgressSpawnSlider(Links links) : _links(links) {}

    void SetValueSlider(float current, float total) const;
    void SetCurrentWaveText(float current) const;

private:
    Links _links;
};

/// Shows how far into the map the player is.
class ProgressSpawnEnemy : public Component {
public:
    struct Links {
        ProgressSpawnSlider& progressSpawnSlider;
        Label& targetWaveText;
    };
    explicit ProgressSpawnEnemy(Links links) : _links(links) {}

    /// Goes to the first of `total` levels.
    void InitValue(float total);
    /// Goes to the next level.
    void SetSValueSlider();

private:
    Links _links;
    float _current = 0;
    float _total = 0;
};

} // namespace game
