#pragma once

#include "engine/animation/Rig.h"
#include "engine/drawing/Graphic.h"

namespace engine {

/// Draws a rig with its origin on the object's. It brings the animator that plays the rig's clips, and works out a
/// pose only when it is drawn.
class RigView : public Graphic {
public:
    explicit RigView(std::string rigName) : _rigName(std::move(rigName)) {}

    Animator& GetAnimator() const { return *_animator; }
    void Draw(const Brush& brush) const override;
    /// The rectangle that the figure in the pose on show covers, drawn through `toScreen` from the object's pixels.
    /// The effects around it are left out.
    Rect Covered(const Affine& toScreen) const;

private:
    struct Snapshot {
        int clip = -1;
        double time = 0;
        std::vector<Rig::Values> values;
    };

    void OnAttach() override;
    bool IsOfFigure(std::size_t bone) const;
    void CrossFade(Snapshot& now) const;

    std::string _rigName;
    const Rig* _rig = nullptr;
    Ref<Animator> _animator;
    mutable Snapshot _lastDrawn;
    mutable Snapshot _fadeFrom;
};

} // namespace engine
