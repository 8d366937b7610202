#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"

#include <string>

namespace engine {

/// One state of an animator.
struct Clip {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    /// Seconds at speed 1.
    float length = 0;
    /// Arranges objects for a share of the clip, from 0 to 1. A rig's clips have none: its view reads the time.
    std::function<void(float share)> pose{};
    bool loops = false;
    /// The trigger of the clip that follows. Without one the last pose is held.
    std::string next{};
    /// The name when empty.
    std::string trigger{};
    std::vector<Event> events{};
};

/// Plays one of its clips at a time. A trigger switches at once and starts its clip over, even the current one.
class Animator : public Component {
public:
    Animator& AddClip(Clip clip);
    /// Adds a boolean parameter, false at first, whose changes fire one of two triggers.
    Animator& AddBool(std::string name, std::string triggerWhenSet, std::string triggerWhenCleared);

    /// An unknown trigger or parameter is an error.
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    const std::vector<Clip>& Clips() const { return _clips; }
    /// The length of the first clip of that name, whatever the speed.
    float ClipLength(std::string_view name) const;
    /// The position in `Clips` of the one playing, or -1 before the first trigger.
    int Current() const { return _current; }
    /// How far the state has come; it passes 1 at the clip's end and goes on growing.
    float NormalizedTime() const;
    /// The current clip's length over the speed.
    float StateLength() const;
    /// The moment of the current clip that is on show.
    float PoseTime() const;

    float speed = 1;
    Signal<const std::string&> onEvent;

private:
    struct Parameter {
        std::string name;
        std::string triggerWhenSet;
        std::string triggerWhenCleared;
        bool value = false;
    };

    void OnAnimate() override;
    void Play(std::string_view trigger, double time);
    bool FireEvents();
    bool IsPast(double time) const;
    const Clip& Playing() const { return At(_clips, _current, "the clips"); }
    void Pose() const;
    std::size_t FindParameter(std::string_view name) const;

    std::vector<Clip> _clips;
    std::vector<Parameter> _parameters;
    int _current = -1;
    double _time = 0;
    long _triggerFrame = -1;
    long _plays = 0;
    long _lap = 0;
    std::size_t _nextEvent = 0;
    bool _isHolding = true;
};

} // namespace engine
