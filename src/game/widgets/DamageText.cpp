/*
 * `ShowFloatingNumber` takes an object from the pool, and `SetUp` and `SetUpProperty` give it its
 * text, look and speed. `OnFrame` then moves and scales it, fades it once the timer has run out,
 * and finally resets and hides it for the next use.
 */
#include "game/widgets/DamageText.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/widgets/ObjectPooler.h"

namespace game {
namespace {

constexpr float kStartScale = 0.5F;
constexpr float kStartSpeed = 3;
constexpr float kDrag = 8;
constexpr float kFadePerSecond = 3;

std::uint64_t numbersSetUp = 0;

// Weighs the channels by how bright they look: pure green gives 0.59 and gets the dark outline,
// pure red gives 0.3 and gets the pale one.
bool IsBright(Color color) {
    return 0.3F * color.r + 0.59F * color.g + 0.11F * color.b > 0.5F;
}

} // namespace

void DamageText::SetUp(float damage) {
    _links.textDamage.SetText(text::General(damage));
    _serial = ++numbersSetUp;
}

// In each frame the number moves by an eighth of the speed it loses, so the whole rise tends to
// speed / 8 at any steady frame rate: 3 / 8 = 0.375 from the start.
float DamageText::RemainingRise() const {
    return _moveVector.y / kDrag;
}

// Growth is 1 per second until half the timer is left, so a fresh number at scale 0.5 peaks near
// 0.5 + 0.5 = 1.
float DamageText::PeakScale() const {
    const float scale = Owner().Scale().x;
    return _disappearTimer > kDisappearTimerMax / 2 ? scale + (_disappearTimer - kDisappearTimerMax / 2) : scale;
}

void DamageText::SetUpProperty(float oriScale, Color color) {
    Owner().SetScale(oriScale);
    TextStyle style = _links.textDamage.Style();
    style.color = color;
    style.outlineColor = IsBright(color) ? _links.darkOutline : _links.paleOutline;
    _links.textDamage.SetStyle(style);
    _moveVector = {0, kStartSpeed};
}

void DamageText::OnFrame() {
    const float frameTime = FrameTime();
    Object& number = Owner();
    number.SetLocalPosition(number.LocalPosition() + _moveVector * frameTime);
    _moveVector -= _moveVector * kDrag * frameTime;
    number.SetScale(number.Scale() + (_disappearTimer > kDisappearTimerMax / 2 ? frameTime : -frameTime));

    _disappearTimer -= frameTime;
    if (_disappearTimer >= 0) {
        return;
    }
    Color color = _links.textDamage.GetColor();
    color.a -= kFadePerSecond * frameTime;
    if (color.a < 0) {
        color.a = 1;
        number.SetScale(1);
        // `SetUpProperty` leaves the timer alone, so it has to be refilled here, or the next use
        // would start fading at once.
        _disappearTimer = kDisappearTimerMax;
        _moveVector = {0, 1};
        number.SetActive(false);
    }
    _links.textDamage.SetColor(color);
}

void ShowFloatingNumber(const Object& unit, float amount, Color color) {
    if (Object* object =
            ObjectPooler::Instance().SpawnFromPool(DamageText::kPoolTag, unit.WorldPosition(), *unit.Parent())) {
        auto& number = object->Require<DamageText>();
        number.SetUp(amount);
        number.SetUpProperty(kStartScale, color);
    }
}

} // namespace game
