/*
 * Flattens the object tree into a list from back to front, then paints it forwards and searches it
 * backwards for the object under a position. Collecting settles the layouts first, then walks the
 * world and the camera's children, handing transform, size, clip, opacity and layer down from
 * parent to child. Drawing and hit tests use the list as last collected, and its entries hold
 * plain pointers, so the objects must outlive it or be collected again.
 */
#include "engine/drawing/DrawList.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/device/Canvas.h"
#include "engine/drawing/Graphic.h"
#include "engine/widgets/HoleMask.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

const Rect kWholeScreen{Vec2(0), kScreenSize};

} // namespace

void DrawList::Collect(World& world) {
    Collect(world, {});
}

void DrawList::Collect(World& world, const Run& visited) {
    _visited = visited;
    world.SettleLayouts();
    const Camera& camera = world.GetCamera();
    _entries.clear();
    _camera = &camera.Owner();
    // Starting afresh at the camera keeps the interface free of the rounding in the camera's own position.
    for (const Entry& top : {Entry{&world.Root(), camera.View(), Vec2(0), kWholeScreen, 1, 0},
                             Entry{&camera.Owner(), camera.Lens(), Vec2(0), kWholeScreen, 1, 0}}) {
        // The two walks are sorted separately, so what hangs under the camera comes after the
        // world whatever its layer. The sort is stable and keeps tree order within a layer.
        const auto first = std::ssize(_entries);
        VisitChildren(top);
        std::ranges::stable_sort(_entries.begin() + first, _entries.end(), {}, &Entry::layer);
    }
}

void DrawList::Visit(Object& object, const Entry& parent) {
    if (!object._shown || object.opacity <= 0 || &object == _camera) {
        return;
    }
    const Vec2 size = object.SizeWithin(parent.size);
    if (size.x < 0 || size.y < 0) {
        return;
    }
    Entry entry{&object,
                object.Within(parent.toScreen, parent.size),
                size,
                parent.clip,
                parent.opacity * object.opacity,
                object.layer.value_or(parent.layer)};
    const Rect bounds = entry.Bounds();
    // Leaving here skips the whole subtree. A rectangle ending 100 pixels left of the clip is
    // kept, and one ending 130 away is dropped. Empty bounds pass, since children may reach beyond
    // a parent without a size.
    if (!bounds.IsEmpty() && bounds.Grown(kOverhang).Intersection(entry.clip).IsEmpty()) {
        return;
    }
    if (!object._graphics.empty() || object.blocksPointer || object.isOpaque) {
        _entries.push_back(entry);
    }
    // Narrowed after the entry is stored, so the object's own graphics keep the parent's clip.
    if (object.clipsChildren) {
        entry.clip = entry.clip.Intersection(bounds);
    }
    VisitChildren(entry);
}

void DrawList::VisitChildren(const Entry& entry) {
    std::span<const std::unique_ptr<Object>> all = entry.object->_children;
    if (entry.object == _visited.parent) {
        // Both ends are clamped, so a run reaching past the children gives a shorter or empty
        // stretch.
        const std::size_t end = std::min(_visited.end, all.size());
        all = all.subspan(std::min(_visited.first, end), end - std::min(_visited.first, end));
    }
    if (!entry.object->sortsChildrenByHeight) {
        for (const auto& child : all) {
            Visit(*child, entry);
        }
        return;
    }
    std::vector<Object*> children(all.size());
    std::ranges::transform(all, children.begin(), &std::unique_ptr<Object>::get);
    std::erase_if(children, [](const Object* child) { return !child->IsShown(); });
    // Greater heights are drawn first, and the reversal puts the earlier sibling on top in a tie:
    // A, B and C at 5, 9 and 5 are drawn as B, C, A.
    std::ranges::reverse(children);
    std::ranges::stable_sort(children, {}, [](const Object* child) { return -child->LocalPosition().y; });
    for (Object* child : children) {
        Visit(*child, entry);
    }
}

void DrawList::Draw(Canvas& canvas) const {
    // Finds the frontmost object that is opaque at full opacity. Entries behind it learn its
    // visible rectangle and can skip what it hides; from the object itself onwards nothing counts
    // as covered.
    const auto last = std::find_if(_entries.rbegin(), _entries.rend(),
                                   [](const Entry& entry) { return entry.object->isOpaque && entry.opacity >= 1; });
    const Entry* cover = last != _entries.rend() ? &*last : nullptr;

    Rect clipInForce = kWholeScreen;
    for (const Entry& entry : _entries) {
        if (&entry == cover) {
            cover = nullptr;
        }
        if (entry.object->_graphics.empty()) {
            continue;
        }
        const Brush brush{.canvas = canvas,
                          .toScreen = entry.toScreen * Affine::Of(Vec2(0), 0, {1, -1}),
                          .size = entry.size,
                          .opacity = entry.opacity,
                          .clip = entry.clip,
                          .covered = cover != nullptr ? cover->Bounds().Intersection(cover->clip) : Rect()};
        // Entries without graphics never get here, so this tracks the clip the canvas really has.
        if (std::exchange(clipInForce, entry.clip) != entry.clip) {
            canvas.SetClip(entry.clip);
        }
        for (const Graphic* graphic : entry.object->_graphics) {
            entry.object->GetWorld().Guard([&] { graphic->Draw(brush); });
        }
    }
}

Object* DrawList::HitTest(Vec2 position) const {
    // Searches from the front. A hole in a click filter lets the search go on to what lies behind,
    // and the determinant is tested before the inverse because a flattened object has none.
    const auto hit = std::find_if(_entries.rbegin(), _entries.rend(), [position](const Entry& entry) {
        if (!entry.object->blocksPointer || !entry.clip.Contains(position) || entry.toScreen.Determinant() == 0 ||
            !Rect::Around(Vec2(0), entry.size).Contains(entry.toScreen.Inverse() * position)) {
            return false;
        }
        const auto* filter = entry.object->Get<ClickFilter>();
        return filter == nullptr || !filter->mask.IsInHole(position);
    });
    return hit != _entries.rend() ? hit->object : nullptr;
}

std::optional<std::size_t> DrawList::PlaceOf(const Object& object) const {
    const auto found = std::ranges::find(_entries, &object, &Entry::object);
    if (found == _entries.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - _entries.begin());
}

} // namespace engine
