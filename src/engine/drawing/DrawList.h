#pragma once

#include "engine/Object.h"

#include <optional>

namespace engine {

class Canvas;

/// The objects in view, back to front. Drawing and the hit test both read it, so they cannot disagree.
class DrawList {
public:
    void Collect(World& world);
    void Draw(Canvas& canvas) const;
    Object* HitTest(Vec2 position) const;
    /// Where the object is drawn among the others, from the back; none when it draws nothing.
    std::optional<std::size_t> PlaceOf(const Object& object) const;

private:
    struct Entry {
        Object* object;
        Affine toScreen;
        Vec2 size;
        Rect clip;
        float opacity;
        int layer;

        Rect Bounds() const { return toScreen.Bounds(Rect::Around(Vec2(0), size)); }
    };

    void Visit(Object& object, const Entry& parent);
    void VisitChildren(const Entry& entry);

    std::vector<Entry> _entries;
    const Object* _camera = nullptr;
};

} // namespace engine
