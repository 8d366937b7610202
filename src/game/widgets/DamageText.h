#pragma once

#include "game/core/Core.h"

namespace game {

/// A pooled floating number: it rises and slows, swells and shrinks, fades and hides itself.
class DamageText : public Component {
public:
    static constexpr const char* kPoolTag = "TextDamage";

    struct Links {
        Label& textDamage;
        /// A number gets whichever outline stands out more from its own colour.
        Color darkOutline;
        Color paleOutline;
    };
    explicit DamageText(Links links) : _links(links) {}

    void SetUp(float damage);
    /// A number that is reused in flight keeps its running timer.
    void SetUpProperty(float oriScale, Color color);

    const Label& Words() const { return _links.textDamage; }
    /// Counts the numbers set up so far, this one included: a later number has a larger serial.
    std::uint64_t Serial() const { return _serial; }
    /// How much higher it still goes, in world units.
    float RemainingRise() const;
    /// Its largest scale from now on.
    float PeakScale() const;

private:
    static constexpr float kDisappearTimerMax = 1;

    void OnFrame() override;

    Links _links;
    std::uint64_t _serial = 0;
    float _disappearTimer = kDisappearTimerMax;
    Vec2 _moveVector{0, 1};
};

/// Sends a number up from a unit. It hangs on the unit's parent, so it neither follows the unit nor dies with it.
void ShowFloatingNumber(const Object& unit, float amount, Color color);

} // namespace game
