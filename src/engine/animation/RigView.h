#pragma once

#include "engine/animation/Animator.h"
#include "engine/drawing/Graphic.h"

namespace engine {

struct Rig;

/// Draws a rig with its origin on the object's. It brings the animator that plays the rig's clips, and works out a
/// pose only when it is drawn.
class RigView : public Graphic {
public:
    explicit RigView(std::string rigName) : _rigName(std::move(rigName)) {}

    Animator& GetAnimator() const { return *_animator; }
    void Draw(const Brush& brush) const override;

private:
    void OnAttach() override;

    std::string _rigName;
    const Rig* _rig = nullptr;
    Ref<Animator> _animator;
};

} // namespace engine
