#pragma once

#include "engine/drawing/Graphic.h"

namespace engine {

/// Covers its rectangle with a colour, except for a hole that follows a target.
class HoleMask : public Graphic {
public:
    struct Links {
        /// A child, kept over the target at the target's size; whatever hangs on it goes along.
        Object& hole;
        Color color;
        /// Drawn in the colour over the hole and its margin, to round or soften its edge.
        Sprite edge{};
        float margin = 0;
    };
    explicit HoleMask(Links links) : _links(std::move(links)) {}

    void FitTo(Object& target);
    /// Null without one.
    Object* Target() const { return _target.Get(); }
    bool IsInHole(Vec2 screenPosition) const;
    void Draw(const Brush& brush) const override;

private:
    void OnLateFrame() override;
    void OnShow() override { Follow(); }
    void Follow();

    Links _links;
    Ref<Object> _target;
};

/// While shown, takes every press on its rectangle except those inside a mask's hole.
class ClickFilter : public Component {
public:
    explicit ClickFilter(HoleMask& holeMask) : mask(holeMask) {}

    HoleMask& mask;

private:
    void OnAttach() override { Owner().blocksPointer = true; }
};

} // namespace engine
