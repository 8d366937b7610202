#pragma once

#include "scene/kit/Kit.h"

namespace scene {

/// The drawing layer of the enemies' bars, over every enemy.
constexpr int kCrowdBarLayer = 1;
/// The drawing layer of the hero and of the effects, over every enemy and their bars, so that a crowd never hides him.
constexpr int kForeLayer = 2;
/// Drawing layers that lift parts of a unit over the whole battlefield.
constexpr int kHealthBarLayer = 3;
constexpr int kNumberLayer = 4;
/// Drawing layers of the interface: the tutorial's speech goes over every popup, and only a failed start-up over it.
constexpr int kSpeechLayer = 1;
constexpr int kFailureLayer = 2;

/// The scene's skeleton. From `home` on they are the whole screen each, back to front, so that the order in which
/// screens are built does not decide what covers what.
struct Layers {
    explicit Layers(World& world);

    /// For components that show nothing.
    Object& managers;
    /// These four are the battlefield, in world units and back to front.
    Object& scenery;
    /// Tiles and the warnings that lie on them.
    Object& floor;
    /// Enemies are drawn in the order of their feet, and the hero over them.
    Object& units;
    Object& effects;

    Object& camera;
    Object& screen;

    Object& home;
    /// The panels of the navigation's tabs.
    Object& panels;
    /// The top bar and the navigation, which stay over those panels.
    Object& bars;
    /// Coins and orbs on their way to the top bar.
    Object& pickups;
    Object& popups;
    /// Popups that open from other popups.
    Object& upperPopups;
    Object& notices;
    Object& tutorial;
    Object& reward;
    /// Gems on their way from the reward popup to the top bar.
    Object& gems;
    Object& failure;
};

} // namespace scene
