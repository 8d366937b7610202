/*
 * Shows the level and the experience as text, and the experience as a share of the bar.
 */
#include "game/battle/waves/PlayerExpUI.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/Text.h"

namespace game {

void PlayerExpUI::SetUp(float level, float currentExp, float maxExp) const {
    _links.levelText.SetText("Lv " + text::General(level));
    _links.currentProgressText.SetText(text::General(currentExp) + " / " + text::General(maxExp));
    // 30 of 120 gives 0.25 and 150 of 120 gives 1; when both are 0 the bar is full, without a
    // division by zero.
    _links.expSlider.SetValue(currentExp < maxExp ? currentExp / maxExp : 1);
}

} // namespace game
