/*
 * Holds a shape and tells the physics when it has to be looked at again. Changes to the shape, the
 * transform or the visibility all pass through `Changed`, which queues the collider only while it
 * is enabled and shown. Disabling, hiding and destroying withdraw it at once.
 */
#include "engine/physics/Collider.h"

#include "engine/World.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <box2d/b2_settings.h>
#include <glm/common.hpp>

namespace engine {

void Collider::SetBox(Vec2 size, Vec2 offset) {
    const Rect box = Rect::Around(offset, size);
    SetPolygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

void Collider::SetCircle(float radius, Vec2 offset) {
    _points = {offset};
    _radius = std::max(0.F, radius);
    Changed();
}

void Collider::SetPolygon(std::vector<Vec2> points) {
    // Checked before anything is assigned, so a refused outline leaves the old shape in place.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        throw Error("the outline of " + Owner().name + " needs three to eight points");
    }
    _points = std::move(points);
    _radius = 0;
    Changed();
}

void Collider::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) {
        Changed();
    } else {
        GetWorld().GetPhysics().Withdraw(*this);
    }
}

Rect Collider::Bounds() const {
    const Affine& toWorld = Owner().ToWorld();
    // There is always a first point: the default and a circle have one, a polygon at least three.
    Rect bounds = Rect::Around(toWorld * _points.front(), Vec2(0));
    for (const Vec2 point : _points) {
        bounds = {glm::min(bounds.min, toWorld * point), glm::max(bounds.max, toWorld * point)};
    }
    return bounds.Grown(WorldRadius());
}

float Collider::WorldRadius() const {
    const Affine& toWorld = Owner().ToWorld();
    // A circle stays round under uneven scale: radius 2 scaled by 1 and 3 becomes 6.
    return _radius > 0 ? _radius * std::max(Length(toWorld.x), Length(toWorld.y)) : 0;
}

void Collider::OnHide() {
    GetWorld().GetPhysics().Withdraw(*this);
}

void Collider::OnDestroy() {
    // One that is destroyed before its creation call gets no hide call.
    SetEnabled(false);
}

void Collider::Changed() {
    if (_enabled && Owner().IsShown()) {
        GetWorld().GetPhysics().Queue(*this);
    }
}

} // namespace engine
