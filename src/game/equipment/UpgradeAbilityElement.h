#pragma once

#include "engine/Signal.h"
#include "engine/drawing/Sprite.h"
#include "game/core/Core.h"
#include "game/profile/PropertyUpgradeElement.h"

#include <array>

namespace game {

class LongClickButton;

/// The card of one ability: its level, total bonus and price, drawn locked while the next level can't be bought.
class UpgradeAbilityElement : public Component {
public:
    struct Links {
        Ability type;
        Label& bonusAbilityTMP;
        Label& costTMP;
        Label& levelText;
        Label& titleText;
        LongClickButton& button;
        Image& backgroundButton;
        /// Takes the trigger "Upgrade".
        Animator& animator;
        /// Locked, then unlocked.
        std::array<Sprite, 2> listImageState;
    };
    explicit UpgradeAbilityElement(Links links) : _links(std::move(links)) {}

    enum class State { Affordable, TooDear, Maxed };

    Ability Type() const { return _links.type; }
    LongClickButton& BuyButton() const { return _links.button; }

    void SetTMP(const PropertyUpgradeElement& property);
    void EnableButton();
    void DisableButton();
    void ActiveAnimation();
    bool IsMaxed() const { return _isMaxed; }

    /// The card is that button while its price is too high: this fires when it is pressed then.
    Signal<> notEnouchMoneyButton;
    Signal<State> onStateChanged;

private:
    void OnAttach() override;
    void SetState(State state);

    Links _links;
    std::optional<State> _state;
    bool _isMaxed = false;
};

} // namespace game
