#pragma once

#include "engine/Object.h"

namespace engine {

/// A shape in its object's own space. Overlap queries see it while it is enabled and its object is shown. Nothing is
/// ever pushed. Give the object its tag before it is shown.
class Collider : public Component {
public:
    void SetBox(Vec2 size, Vec2 offset = Vec2(0));
    void SetCircle(float radius, Vec2 offset = Vec2(0));
    /// A convex outline of three to eight points.
    void SetPolygon(std::vector<Vec2> points);

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// The axis-aligned box around the shape, in the world.
    Rect Bounds() const;

private:
    friend class Physics;

    void OnAttach() override { Changed(); }
    void OnShow() override { Changed(); }
    void OnMoved() override { Changed(); }
    void OnHide() override;
    void OnDestroy() override;
    void Changed();
    float WorldRadius() const;

    /// A circle has one point, its centre.
    std::vector<Vec2> _points{Vec2(0)};
    float _radius = 0;
    bool _enabled = true;
    bool _isQueued = false;
    std::size_t _group = 0;
    int _proxy = -1;
    /// Counts up as colliders appear, to give results an order that is the same in every run. 0 while it is away.
    long _serial = 0;
};

} // namespace engine
