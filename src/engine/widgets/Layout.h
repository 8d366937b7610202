#pragma once

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextLayout.h"

namespace engine {

/// Places its object's active children in their order, and numbers them for their addresses. The work is put off
/// until something needs it, so a thousand changes cost one pass.
class Layout : public Component {
protected:
    void OnAttach() override;
    void OnChildrenChanged() override;

private:
    friend class World;

    void Settle();
    virtual void Arrange(const std::vector<Object*>& children) = 0;

    bool _isQueued = false;
};

/// Rows of equal cells, from the top.
class GridLayout : public Layout {
public:
    struct Links {
        int columns;
        Vec2 cell;
        Vec2 spacing{0};
        /// Space above the first row and, with `fitsHeight`, below the last.
        float padding = 0;
        /// The columns are always centred as a block; this also centres a row that is not full.
        bool centresRows = false;
        /// `Centre` keeps a few rows in the middle of a taller object.
        Align verticalAlign = Align::Start;
        /// Sets the object's height to that of its rows.
        bool fitsHeight = false;
    };
    explicit GridLayout(Links links) : _links(links) {}

private:
    void Arrange(const std::vector<Object*>& children) override;

    Links _links;
};

/// One row or column of children that keep their own sizes, centred across it.
class RowLayout : public Layout {
public:
    struct Links {
        Axis axis = Axis::Horizontal;
        float spacing = 0;
        /// Space before the first child and after the last.
        float padding = 0;
        Align align = Align::Start;
        /// Sets the object's length to that of its children.
        bool fitsLength = false;
    };
    explicit RowLayout(Links links) : _links(links) {}

private:
    void Arrange(const std::vector<Object*>& children) override;

    Links _links;
};

} // namespace engine
