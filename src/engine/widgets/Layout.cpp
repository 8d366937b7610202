/*
 * Places active children in a grid or a line by writing their anchors. Attaching or a change of
 * children only queues the layout with the world; `Settle` later gathers the active children and
 * hands them to `Arrange`. A layout that fits its object sets the object's size last, from the
 * lengths it has just worked out.
 */
#include "engine/widgets/Layout.h"

#include "engine/World.h"

#include <algorithm>

namespace engine {
namespace {

/// The length of some items in a line, with the gaps between them.
float Span(int count, float item, float gap) {
    // Each item brings a gap and the last one is taken back: 3 items of 100 with gaps of 10 make 3
    // * 110 - 10 = 320. Without the test, no items would give a negative length.
    return count > 0 ? static_cast<float>(count) * (item + gap) - gap : 0;
}

} // namespace

void Layout::OnAttach() {
    Owner().numbersChildren = true;
    OnChildrenChanged();
}

void Layout::OnChildrenChanged() {
    // The flag keeps the layout from being queued twice before it settles.
    if (!std::exchange(_isQueued, true)) {
        GetWorld()._unsettled.emplace_back(*this);
    }
}

void Layout::Settle() {
    // Cleared before arranging, so that a change made from here on can queue another pass.
    _isQueued = false;
    std::vector<Object*> children = Owner().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActive(); });
    Arrange(children);
}

// Both layouts place by anchors and never read their object's size, which is meaningless while it is inside out.

void GridLayout::Arrange(const std::vector<Object*>& children) {
    const int count = static_cast<int>(children.size());
    const int columns = std::max(_links.columns, 1);
    // The division rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const float height = Span((count + columns - 1) / columns, _links.cell.y, _links.spacing.y) + 2 * _links.padding;
    const float lead = LeadingShare(_links.verticalAlign);
    const Vec2 anchor(0.5F, 1 - lead);
    const Vec2 pitch = _links.cell + _links.spacing;
    for (int position = 0; position < count; ++position) {
        const int row = position / columns;
        const int across = _links.centresRows ? std::min(columns, count - row * columns) : columns;
        // Measured from the middle of the object: 3 columns of 100 with gaps of 10 start at -160,
        // -50 and 60.
        const float left =
            static_cast<float>(position % columns) * pitch.x - Span(across, _links.cell.x, _links.spacing.x) / 2;
        const float top = height * lead - _links.padding - static_cast<float>(row) * pitch.y;
        At(children, position)->SetAnchors({anchor, anchor, {left, top - _links.cell.y}, {left + _links.cell.x, top}});
    }
    if (_links.fitsHeight) {
        Owner().SetHeight(height);
    }
}

void RowLayout::Arrange(const std::vector<Object*>& children) {
    const bool isRow = _links.axis == Axis::Horizontal;
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;
    // Items of length 0 leave just the gaps; the children's own lengths are added below.
    float length = 2 * _links.padding + Span(static_cast<int>(children.size()), 0, _links.spacing);
    for (const Object* child : children) {
        length += child->Size()[along];
    }
    const float lead = LeadingShare(_links.align);
    float start = _links.padding - length * lead;
    for (Object* child : children) {
        const Vec2 size = child->Size();
        Anchors anchors = child->GetAnchors();
        anchors.min[along] = anchors.max[along] = isRow ? lead : 1 - lead;
        // Offsets grow upwards but a column runs downwards, so a child 50 high that starts at 10
        // reaches from -60 to -10.
        anchors.offsetMin[along] = isRow ? start : -start - size.y;
        anchors.offsetMax[along] = anchors.offsetMin[along] + size[along];
        // A child that stretches across the line goes on doing so.
        if (anchors.min[across] == anchors.max[across]) {
            anchors.min[across] = anchors.max[across] = 0.5F;
            anchors.offsetMin[across] = -size[across] / 2;
            anchors.offsetMax[across] = size[across] / 2;
        }
        child->SetAnchors(anchors);
        start += size[along] + _links.spacing;
    }
    if (_links.fitsLength) {
        isRow ? Owner().SetWidth(length) : Owner().SetHeight(length);
    }
}

} // namespace engine
