#pragma once

#include "engine/Signal.h"
#include "game/battle/PlayerDamage.h"
#include "game/battle/StateManager.h"
#include "game/core/SingleInstance.h"

namespace game {

class HealthSlider;
class PlayerProfile;
class SkillVisualController;
class SmoothCameraFollow;
struct PlayerContext;

enum class PlayerStateKey { Idle, Attack, Die };

/// The hero: drives his three states, takes the direction and Auto buttons, and keeps his attack and health.
class PlayerStateMachine : public StateManager<PlayerStateKey>, public SingleInstance<PlayerStateMachine> {
public:
    using PlayerState = PlayerStateKey;

    /// Where he stands at the start and after every revival.
    static constexpr Vec2 kHome{0, -0.3F};

    struct Links {
        Collider& collider;
        Animator& animator;
        Animator& upgradeAnimator;
        HealthSlider& health;
        Animator& buttonAutoAnimator;
        SmoothCameraFollow& smoothCameraFollow;
    };
    explicit PlayerStateMachine(Links links);
    ~PlayerStateMachine() override;

    /// The profile holds his ability levels, attributes, worn slots and book totals.
    void InitializeOnStart(PlayerProfile& profile, SkillVisualController& skillVisualController);
    /// Until then he has no stats to read.
    bool IsSetUp() const { return _profile != nullptr; }

    /// The value of one hit, from the base attack, the worn items and the books.
    PlayerDamage Damage() const;
    /// Works the maximum health out afresh, and keeps the share of it that he has.
    void AddHealth();
    void AddPhysicAttack();
    void AddHealthRegen();
    void ShowUpAnimationUpgrade();

    void DealDamage(float damage);
    void LifeSteal();
    /// Revives him.
    void ResetAllAbility();

    float GetMaxHealth() const;
    float GetCurrentHealth() const;
    float GetPhysicDamage() const;
    float GetMetal() const;
    float GetWood() const;
    float GetWater() const;
    float GetFire() const;
    float GetEarth() const;

    void ClickLeftButtonEvent() { ClickDirection(-1); }
    void ClickRightButtonEvent() { ClickDirection(1); }
    void ClickAutoMaticModeEvent();
    bool IsAutomaticMode() const;
    void OnTurnOffAuto() { SetAutomaticMode(false); }

    std::string_view KindName() const override { return "Hero"; }
    float CurrentHealth() const override;

private:
    void InitializeStates();
    PlayerProfile& Profile() const;
    void ClickDirection(float direction);
    void SetAutomaticMode(bool isOn);
    void Regenerate();
    void Heal(float amount);
    void SetHealth(float current);
    void ActiveDamageAnim(float damage);
    void ActiveLiftStealAnim(float amount);

    Links _links;
    Signal<float> _onButtonClick;
    std::unique_ptr<PlayerContext> _context;
    PlayerProfile* _profile = nullptr;
};

} // namespace game
