/*
 * Turns a count of finished levels into the bar's fill and the two numbers shown with it. The
 * count starts at 0, so the level on display is one higher.
 */
#include "game/battle/waves/ProgressSpawnEnemy.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/Text.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kFullestBar = 0.9F;

} // namespace

void ProgressSpawnSlider::SetValueSlider(float current, float total) const {
    SetCurrentWaveText(current);
    // The cap keeps the bar short of full: level 3 of 10 fills 0.3, level 10 of 10 fills 0.9.
    _links.progressSpawnSlider.SetValue(std::min(current / total, kFullestBar));
}

void ProgressSpawnSlider::SetCurrentWaveText(float current) const {
    _links.numberCurrentWaveText.SetText(text::General(current));
}

void ProgressSpawnEnemy::InitValue(float total) {
    _total = total;
    _current = 0;
    _links.progressSpawnSlider.SetValueSlider(1, total);
    _links.targetWaveText.SetText(text::General(total));
}

void ProgressSpawnEnemy::SetSValueSlider() {
    ++_current;
    _links.progressSpawnSlider.SetValueSlider(_current + 1, _total);
}

} // namespace game
