#include "game/battle/hero/PlayerStateMachine.h"

#include "engine/animation/Animator.h"
#include "game/battle/hero/GameStateManager.h"
#include "game/battle/hero/PlayerDamageManager.h"
#include "game/battle/hero/PlayerStates.h"
#include "game/core/Text.h"
#include "game/profile/PlayerProfile.h"
#include "game/widgets/DamageText.h"
#include "game/widgets/HealthSlider.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kRegenInterval = 1.5F;
constexpr Color kDamageColor{1, 0, 0, 1};
constexpr Color kHealColor{0, 1, 0, 1};

void ShowNumber(const Object& hero, float amount, Color color) {
    log::Info("Active Anim Damage Player");
    ShowFloatingNumber(hero, amount, color);
}

} // namespace

PlayerStateMachine::PlayerStateMachine(Links links) : _links(links) {}

PlayerStateMachine::~PlayerStateMachine() = default;

void PlayerStateMachine::InitializeOnStart(PlayerProfile& profile, SkillVisualController& skillVisualController) {
    _context = std::make_unique<PlayerContext>(PlayerContext{.collider = _links.collider,
                                                             .animator = _links.animator,
                                                             .transform = Owner(),
                                                             .smoothCameraFollow = _links.smoothCameraFollow,
                                                             .playerStateMachine = *this,
                                                             .skillVisualController = skillVisualController});
    InitializeStates();
    _profile = &profile;
    Repeat(kRegenInterval, kRegenInterval, [this] { Regenerate(); });
}

void PlayerStateMachine::InitializeStates() {
    auto& idle = AddState<PlayerIdlState>("Idle", *_context, PlayerState::Idle);
    auto& attack = AddState<PlayerAttackState>("Attack", *_context, PlayerState::Attack);
    AddState<PlayerDieState>("Die", *_context, PlayerState::Die);
    SetCurrentState(PlayerState::Idle).EnterState();
    Listen(_onButtonClick, [&idle](float direction) { idle.ShouldClick(direction); });
    Listen(_onButtonClick, [&attack](float direction) { attack.ShouldClick(direction); });
}

PlayerProfile& PlayerStateMachine::Profile() const {
    if (_profile == nullptr) {
        throw Error("the hero is not set up yet");
    }
    return *_profile;
}

PlayerDamage PlayerStateMachine::Damage() const {
    const float physical = PlayerDamageManager(Profile()).CalculatePhysicDamage();
    return {.physicDamage = std::floor(physical * (1 + Profile().BookAddProperty.Attack / 100))};
}

void PlayerStateMachine::AddHealth() {
    Health& health = Profile().ElementalAttributes.Health;
    const PropertyUpgradeElement& bought = Profile().AbilityProperties.at(Ability::HEALTH);
    const float share = health.Current / health.Quantity;
    health.Quantity =
        PlayerDamageManager(Profile()).CalculateHealthItem() + (health.Stats + bought.Level * bought.BonusAbility);
    health.Quantity *= 1 + Profile().BookAddProperty.Defence / 100;
    health.Current = std::floor(share * health.Quantity);
    log::Info("quantity Add: {}", health.Stats);
}

void PlayerStateMachine::AddPhysicAttack() {
    Profile().ElementalAttributes.Physic.Attack += Profile().AbilityProperties.at(Ability::ATTACK).BonusAbility;
}

void PlayerStateMachine::AddHealthRegen() {
    Profile().ElementalAttributes.HealthRegen.Quantity += Profile().AbilityProperties.at(Ability::REGEN).BonusAbility;
}

void PlayerStateMachine::ShowUpAnimationUpgrade() {
    _links.upgradeAnimator.SetTrigger("ShowUp");
}

void PlayerStateMachine::DealDamage(float damage) {
    log::Info("Deal damage Player");
    log::Info("current Health: {}", GetCurrentHealth());
    log::Info("damage: {}", damage);
    SetHealth(std::max(0.F, GetCurrentHealth() - damage));
    ActiveDamageAnim(damage);
    if (GetCurrentHealth() <= 0 && _context->isAlive) {
        _context->isAlive = false;
        GameStateManager::Instance().OnPlayerDieEvent();
    }
}

void PlayerStateMachine::Regenerate() {
    const float missing = GetMaxHealth() - GetCurrentHealth();
    if (missing > 0) {
        Heal(std::min(Profile().ElementalAttributes.HealthRegen.Quantity, missing));
    }
}

void PlayerStateMachine::LifeSteal() {
    Heal(RoundHalfToEven(Profile().BookAddProperty.LifeSteal / 1000 * GetCurrentHealth()));
}

void PlayerStateMachine::Heal(float amount) {
    SetHealth(std::min(GetMaxHealth(), GetCurrentHealth() + amount));
    if (amount != 0) {
        ActiveLiftStealAnim(amount);
    }
}

void PlayerStateMachine::ResetAllAbility() {
    SetHealth(GetMaxHealth());
    _context->isAlive = true;
    SetCurrentState(PlayerState::Idle).EnterState();
    Owner().SetWorldPosition(kHome);
}

void PlayerStateMachine::SetHealth(float current) {
    Profile().ElementalAttributes.Health.Current = current;
    _links.health.SetValueSlider(current, GetMaxHealth());
}

void PlayerStateMachine::ActiveDamageAnim(float damage) {
    ShowNumber(Owner(), damage, kDamageColor);
}

void PlayerStateMachine::ActiveLiftStealAnim(float amount) {
    ShowNumber(Owner(), amount, kHealColor);
}

float PlayerStateMachine::GetMaxHealth() const {
    return Profile().ElementalAttributes.Health.Quantity;
}

float PlayerStateMachine::GetCurrentHealth() const {
    return Profile().ElementalAttributes.Health.Current;
}

float PlayerStateMachine::GetPhysicDamage() const {
    return Profile().ElementalAttributes.Physic.Attack;
}

float PlayerStateMachine::GetMetal() const {
    return Profile().ElementalAttributes.Metal.Attack;
}

float PlayerStateMachine::GetWood() const {
    return Profile().ElementalAttributes.Wood.Attack;
}

float PlayerStateMachine::GetWater() const {
    return Profile().ElementalAttributes.Water.Attack;
}

float PlayerStateMachine::GetFire() const {
    return Profile().ElementalAttributes.Fire.Attack;
}

float PlayerStateMachine::GetEarth() const {
    return Profile().ElementalAttributes.Earth.Attack;
}

float PlayerStateMachine::CurrentHealth() const {
    return IsSetUp() ? GetCurrentHealth() : 0;
}

void PlayerStateMachine::ClickDirection(float direction) {
    OnTurnOffAuto();
    _onButtonClick(direction);
}

void PlayerStateMachine::ClickAutoMaticModeEvent() {
    if (_context) {
        SetAutomaticMode(!_context->isAutomaticMode);
        log::Info("is auto {}", text::Bool(_context->isAutomaticMode));
    }
}

bool PlayerStateMachine::IsAutomaticMode() const {
    return _context && _context->isAutomaticMode;
}

void PlayerStateMachine::SetAutomaticMode(bool isOn) {
    // The buttons are already on screen while start-up is still loading.
    if (_context) {
        _context->isAutomaticMode = isOn;
        _links.buttonAutoAnimator.SetBool("IsAuto", isOn);
    }
}

} // namespace game
