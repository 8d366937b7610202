/*
 * Moves objects over time, either with a clip that loops or with a short spring that plays
 * whenever an object comes into view.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "scene/kit/Kit.h"

namespace scene::kit {
namespace {

/// Watches the view and not the show call, because a panel that slides in was shown all along.
class Springer : public Component {
public:
    explicit Springer(float fromScale) : _fromScale(fromScale) {}

private:
    // Without this, an object hidden and shown again would still count as seen and would not
    // spring.
    void OnHide() override { _wasInView = false; }
    void OnFrame() override { Watch(); }
    void OnShow() override { Watch(); }

    void Watch() {
        const bool isInView = Owner().IsInView();
        // The new state is stored on every check, so the spring starts only on the step from out
        // of view to in view, not on each frame in view.
        if (!std::exchange(_wasInView, isInView) && isInView) {
            StopRoutines();
            Start(Tween().Blend(0.2F, Ease::Back,
                                [this](float share) { Owner().SetScale(Lerp(_fromScale, 1.F, share)); }));
        }
    }

    float _fromScale;
    bool _wasInView = false;
};

} // namespace

// The pose should look the same at share 0 and share 1, as a full turn does, or it jumps at each
// repeat.
Animator& Loop(Object& object, float seconds, std::function<void(float share)> pose) {
    auto& animator = object.Add<Animator>();
    animator.AddClip({.name = "Loop", .length = seconds, .pose = std::move(pose), .loops = true});
    animator.SetTrigger("Loop");
    return animator;
}

void SpringUp(Object& object, float fromScale) {
    object.Add<Springer>(fromScale);
}

} // namespace scene::kit
