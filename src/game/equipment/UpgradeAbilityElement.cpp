/*
 * Draws the card of one ability and tells listeners when its state changes. SetTMP works out
 * whether the ability is at its top level, and DisableButton relies on that to tell a finished
 * card from one that is too dear. So after a level changes, SetTMP comes first.
 */
#include "game/equipment/UpgradeAbilityElement.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/equipment/LongClickButton.h"

namespace game {
namespace {

constexpr Color kLockColor = Color::Hex(0xE6E6E6);
constexpr Color kUnlockColor = Color::Hex(0xAB412C);

} // namespace

// Judged at the press: by the release, a purchase that went through may have locked the card.
void UpgradeAbilityElement::OnAttach() {
    Listen(_links.button.onPress, [this] {
        if (_state == State::TooDear) {
            notEnouchMoneyButton();
        }
    });
}

// The bonus is the total over the levels: 5 per level at level 3 shows +15. No price for the next
// level means that the ability is maxed.
void UpgradeAbilityElement::SetTMP(const PropertyUpgradeElement& property) {
    _isMaxed = !NextAbilityCost(Type(), property.Level);
    _links.bonusAbilityTMP.SetText("+" + text::General(property.BonusAbility * property.Level));
    _links.costTMP.SetText(_isMaxed ? "MAX" : text::General(property.Cost));
    _links.levelText.SetText("Level " + text::General(property.Level));
}

void UpgradeAbilityElement::EnableButton() {
    SetState(State::Affordable);
}

void UpgradeAbilityElement::DisableButton() {
    SetState(_isMaxed ? State::Maxed : State::TooDear);
}

void UpgradeAbilityElement::ActiveAnimation() {
    _links.animator.SetTrigger("Upgrade");
}

void UpgradeAbilityElement::SetState(State state) {
    // The new state is stored before the comparison with the old one. A repeated state ends here,
    // without a redraw or a signal. The first call gets through, as the state starts out empty.
    if (std::exchange(_state, state) == state) {
        return;
    }
    const bool isUnlocked = state == State::Affordable;
    _links.titleText.SetColor(isUnlocked ? kUnlockColor : kLockColor);
    _links.backgroundButton.SetSprite(_links.listImageState[isUnlocked ? 1 : 0]);
    // This also fires between TooDear and Maxed, which look alike on the card.
    onStateChanged(state);
}

} // namespace game
