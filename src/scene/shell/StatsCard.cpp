/*
 * Builds the card of hero figures and hands its eight labels to a `LogManager`. Two local helpers
 * each add a row and return its label, so the rows come into being while the manager's links are
 * filled in, in the order written there.
 */
#include "scene/shell/StatsCard.h"

#include "engine/widgets/Image.h"
#include "game/shell/LogManager.h"

namespace scene {

using namespace kit;

Object& BuildStatsCard(const Layers& layers) {
    Object& root = Screen(layers.panels, "Stats");
    // Under the round buttons, which it would otherwise cover while it is open.
    Object& card = Raised(root, TopRight(-418, 580, 790, 296), "ui/card");
    // Set on the card alone and not on the root, so presses beside the card are not held back by
    // it.
    card.blocksPointer = true;
    SpringUp(card);

    const auto stat = [&card](const char* name, float y, const Sprite& icon) -> Label& {
        Object& row = Picture(card, TopLeft(258, y, 456, 72), "ui/inset").Owner();
        Picture(row, Left(40, 0, 56, 56), icon);
        return Text(row, name, Fill(78, 0, 12, 0), theme::Dark(32).In(theme::Ink).Left());
    };
    const auto element = [&card](const char* name, int line) -> Label& {
        Object& row = card.AddChild("Element", TopLeft(634, 49 + 47 * static_cast<float>(line), 256, 46));
        Picture(row, Left(22, 0, 40, 45), fmt::format("rooms/book-{}", line + 1));
        return Text(row, name, Fill(54, 0, 0, 0), theme::Dark(30).Left());
    };
    card.Add<LogManager>({
        .physicAttackText = stat("Damage", 63, "icons/attack"),
        .currentHealthText = stat("Health", 143, "icons/regen"),
        .maxHealthText = stat("MaxHealth", 223, "icons/health"),
        .metalText = element("Metal", 0),
        .woodText = element("Wood", 1),
        .waterText = element("Water", 2),
        .fireText = element("Fire", 3),
        .earthText = element("Earth", 4),
    });
    return root;
}

} // namespace scene
