#include "scene/widgets/UnlockList.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"

namespace scene {
namespace {

using namespace kit;

constexpr float kLine = ItemUnlockSkillVisual::kLineHeight;

UnlockAbilityVisual& BuildLine(Object& parent) {
    Object& line = parent.AddChild("Line", {{0, 1}, {1, 1}, {0, -kLine}, {0, 0}});
    return line.Add<UnlockAbilityVisual>({
        .iconState = Picture(line, Left(42, 0, 44, 44)),
        .detailText = Text(line, "Unlock#", Fill(80, -12, 12, -12), theme::Pale(32).Left().Rich()),
    });
}

} // namespace

ItemUnlockSkillVisual& BuildUnlockList(Object& parent, const Anchors& place) {
    // Darker than a well, or the grey of locked lines could not be read.
    Object& box = Picture(parent, place, "ui/round", Color::Hex(0x1C0E08)).Owner();
    // A line's icon and letters reach beyond its rectangle, so the clip lies further out than the scroll view.
    Object& window = box.AddChild("Window", Fill(6));
    window.clipsChildren = true;
    ScrollView& scroll = Scroll(window, Fill(0, 26, 0, 26));
    scroll.Owner().clipsChildren = false;
    scroll.Content().Add<RowLayout>({.axis = Axis::Vertical, .spacing = kLine});
    return box.Add<ItemUnlockSkillVisual>({
        .line = BuildLine,
        .listLockSprite = {"items/locked-1", "items/locked-2", "items/locked-3", "items/locked-4", "items/locked-5"},
        .listUnlockLockSprite = {"items/unlock-1", "items/unlock-2", "items/unlock-3", "items/unlock-4",
                                 "items/unlock-5"},
        .scrollViewProperty = scroll,
    });
}

} // namespace scene
