#include "game/battle/hero/GameStateManager.h"

#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/hero/RevivalPopup.h"
#include "game/battle/waves/SpawnEnemyManager.h"

namespace game {

void GameStateManager::OnPlayerDieEvent() {
    _links.revivalPopup.Owner().SetActive(true);
    _links.revivalPopup.StartCountDown();
}

void GameStateManager::OnResetGameplayEvent() {
    SpawnEnemyManager::Instance().ClearAllEnemy();
    _links.playerStateMachine.ResetAllAbility();
}

} // namespace game
