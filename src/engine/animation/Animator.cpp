/*
 * Runs a clock over one clip at a time, firing the clip's events and posing it as time passes. A
 * trigger goes through `Play`, which resets the state; `OnAnimate` then advances it, counts the
 * laps of a looping clip or holds the end of another, and moves on to the next clip. Listeners may
 * trigger clips in the middle of this, so `_plays` tells the code that called them whether its
 * clip is still the current one.
 */
#include "engine/animation/Animator.h"

#include "engine/World.h"

#include <algorithm>

namespace engine {

Animator& Animator::AddClip(Clip clip) {
    if (clip.trigger.empty()) {
        clip.trigger = clip.name;
    }
    // `FireEvents` walks the events with a single index, so they must be in time order.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    _clips.push_back(std::move(clip));
    return *this;
}

Animator& Animator::AddBool(std::string name, std::string triggerWhenSet, std::string triggerWhenCleared) {
    _parameters.push_back({std::move(name), std::move(triggerWhenSet), std::move(triggerWhenCleared)});
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    Play(trigger, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    Parameter& parameter = _parameters[FindParameter(name)];
    if (std::exchange(parameter.value, value) != value) {
        SetTrigger(value ? parameter.triggerWhenSet : parameter.triggerWhenCleared);
    }
}

bool Animator::GetBool(std::string_view name) const {
    return _parameters[FindParameter(name)].value;
}

std::size_t Animator::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end()) {
        throw Error(Owner().name + " has no animation parameter " + std::string(name));
    }
    return static_cast<std::size_t>(found - _parameters.begin());
}

float Animator::ClipLength(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::name);
    if (found == _clips.end()) {
        throw Error(Owner().name + " has no clip named " + std::string(name));
    }
    return found->length;
}

float Animator::NormalizedTime() const {
    if (_current < 0) {
        return 0;
    }
    const float length = Playing().length;
    const float share = length > 0 ? static_cast<float>(_time / length) : 1;
    return IsPast(length) ? std::max(share, 1.F) : share;
}

float Animator::StateLength() const {
    return _current < 0 ? 0 : Playing().length / speed;
}

float Animator::PoseTime() const {
    if (_current < 0) {
        return 0;
    }
    const double length = Playing().length;
    // Taking off finished laps turns 5 s of a 2 s clip on lap 2 into 1 s. The clamp below covers a
    // lap that the rounding allowance counted slightly early.
    const double time = _time - static_cast<double>(_lap) * length;
    return static_cast<float>(_isHolding ? length : std::clamp(time, 0.0, length));
}

void Animator::Play(std::string_view trigger, double time) {
    const auto found = std::ranges::find(_clips, trigger, &Clip::trigger);
    if (found == _clips.end()) {
        throw Error(Owner().name + " has no animation trigger " + std::string(trigger));
    }
    _current = static_cast<int>(found - _clips.begin());
    _time = time;
    _triggerFrame = GetWorld().FrameCount();
    _lap = 0;
    _nextEvent = 0;
    _isHolding = false;
    ++_plays;
    Pose();
    FireEvents();
}

bool Animator::IsPast(double time) const {
    return _time + kRoundingAllowance >= time;
}

/// False when a listener has started another clip.
bool Animator::FireEvents() {
    const long play = _plays;
    while (play == _plays && _nextEvent < Playing().events.size()) {
        const Clip& clip = Playing();
        const Clip::Event& event = clip.events[_nextEvent];
        // On lap 2 of a 2 s clip, an event at 0.5 is due at 4.5. One set beyond the end is due at
        // the end, so it still fires.
        if (!IsPast(static_cast<double>(_lap) * clip.length + std::min(event.time, clip.length))) {
            break;
        }
        // Moved on before the call, because a listener that starts a clip resets the index.
        ++_nextEvent;
        GetWorld().Guard([&] { onEvent(std::string(event.name)); });
    }
    return play == _plays;
}

void Animator::OnAnimate() {
    // A clip triggered this frame keeps its starting pose and advances from the next frame.
    if (_current < 0 || _triggerFrame == GetWorld().FrameCount()) {
        return;
    }
    _time += static_cast<double>(FrameTime()) * std::max(0.F, speed);
    if (_isHolding || !FireEvents()) {
        return;
    }
    const double length = Playing().length;
    if (Playing().loops && length > 0) {
        // Each pass ends one lap, so a long frame fires the events of all the laps it covers. With
        // a length of 0 the loop would not end, hence the test above.
        while (IsPast(static_cast<double>(_lap + 1) * length)) {
            ++_lap;
            _nextEvent = 0;
            if (!FireEvents()) {
                return;
            }
        }
    } else {
        _isHolding = IsPast(length);
    }
    Pose();
    // A pose function that starts another clip ends the hold.
    if (_isHolding && !Playing().next.empty()) {
        // The overrun carries over: a 1 s clip at 1.03 s starts the next one at 0.03.
        Play(Playing().next, std::max(0.0, _time - length));
    }
}

void Animator::Pose() const {
    if (const Clip& clip = Playing(); clip.pose) {
        clip.pose(clip.length > 0 ? PoseTime() / clip.length : 1);
    }
}

} // namespace engine
