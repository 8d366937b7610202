#pragma once

#include "engine/Object.h"

#include <optional>

namespace engine {

class Canvas;

/// The objects in view, back to front. Drawing and the hit test both read it, so they cannot disagree.
class DrawList {
public:
    /// How far a badge, glow or tip may reach beyond a rectangle and still be drawn when that is scrolled away.
    static constexpr float kOverhang = 120;

    /// A stretch of one object's children, from `first` up to `end`.
    struct Run {
        const Object* parent = nullptr;
        std::size_t first = 0;
        std::size_t end = 0;
    };

    void Collect(World& world);
    /// The same, passing over the children of `visited.parent` outside the run: for a caller that has found each of
    /// them hidden, or of some size and, with `kOverhang` around it, outside the part of the screen that the clipping
    /// objects above it leave. A long list so costs no more than the few of it in view.
    void Collect(World& world, const Run& visited);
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
    Run _visited;
    const Object* _camera = nullptr;
};

} // namespace engine
