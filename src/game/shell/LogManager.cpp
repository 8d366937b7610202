/*
 * Reads the hero's numbers on each frame in which the overlay is in view, and rewrites a label
 * only when its value has changed. Lines and values are paired by position alone.
 */
#include "game/shell/LogManager.h"

#include "engine/widgets/Label.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/core/Text.h"

namespace game {

LogManager::LogManager(Links links)
    : _lines{{{links.physicAttackText, "Physic Damage: "},
              {links.currentHealthText, "Current HP: "},
              {links.maxHealthText, "Max HP: "},
              {links.metalText, "Metal: "},
              {links.woodText, "Wood: "},
              {links.waterText, "Water: "},
              {links.fireText, "Fire: "},
              {links.earthText, "Earth: "}}} {}

void LogManager::OnFrame() {
    const PlayerStateMachine& hero = PlayerStateMachine::Instance();
    // The tab can be opened while start-up is still fetching the tables.
    if (!Owner().IsInView() || !hero.IsSetUp()) {
        return;
    }
    // The order must match that of _lines: value 0 goes to "Physic Damage: " and value 3 to
    // "Metal: ". A swap in one list alone would put numbers under the wrong captions.
    const std::array values{hero.GetPhysicDamage(), hero.GetCurrentHealth(), hero.GetMaxHealth(), hero.GetMetal(),
                            hero.GetWood(),         hero.GetWater(),         hero.GetFire(),      hero.GetEarth()};
    for (std::size_t line = 0; line < values.size(); ++line) {
        At(_lines, line).Show(At(values, line));
    }
}

void LogManager::Line::Show(float value) {
    // An empty optional differs from any float, so the first value is written even if it is 0.
    if (std::exchange(shown, value) != value) {
        label.SetText(caption + text::General(value));
    }
}

} // namespace game
