/*
 * Runs the startup chain that `SQLiteDataBase::Initialize` calls after its table initialisers.
 * Books, skills and the player's properties come first, then the items, then the managers one by
 * one. Nothing is caught here, so an exception reaches `RunDbCode`, which reports the failure and
 * skips `Commit`.
 */
#include "game/startup/GameInitializerData.h"

#include "game/battle/hero/SkillVisualController.h"
#include "game/battle/hero/StickSkill.h"
#include "game/data/tables/ItemTables.h"
#include "game/economy/chests/GachaManager.h"
#include "game/economy/idle/MeditateManager.h"
#include "game/economy/missions/MissionManager.h"
#include "game/economy/offers/DailyRewardManager.h"
#include "game/economy/packs/StartPackManager.h"
#include "game/economy/shop/DailyRewardGems.h"
#include "game/equipment/BookManager.h"
#include "game/equipment/HeroManager.h"
#include "game/equipment/ItemPlayerEquip.h"
#include "game/equipment/TalentManager.h"
#include "game/equipment/UpgradeAbilityPopupManager.h"
#include "game/profile/ItemFactory.h"
#include "game/shell/DungeonPopupManager.h"
#include "game/shell/SettingManager.h"

namespace game {

void GameInitializerData::InitDataOnAwake(const std::string& connectString) {
    InitBookManager();
    InitSkillControllerForPlayer();
    InitializeAllPropertiesForPlayer();
    // Equipment is set up in two halves around the loading of the inventory: this one comes before
    // it, and `SetUpAfterInitializeItem` follows once the items are there.
    ItemPlayerEquip::Instance().SetUpOnStart(TypeItemInformation);
    InitializeAllItemInformation(connectString);
    InitializeAllItemObject();
    DailyRewardManager::Instance().InitListDailyReward();
    SettingManager::Instance().InitSetting();
    BookManager::AddHealth();
    TalentManager::Instance().InitTalentSystemProperty();
    MissionManager::Instance().OnSetupSprintMissionProperty();
    HeroManager::Instance().SetupInitHeroProperties();
    StartPackManager::Instance().InitNewStartpack();
    DailyRewardGems::Instance().InitDailyRewardGems();
    GachaManager::Instance().OnInitCountGacha();
    MeditateManager::Instance().OnInitNewMeditate();
    DungeonPopupManager::Instance().OnInitLevelItem();
}

void GameInitializerData::InitBookManager() {
    BookManager::Instance().InitBookSystemProperty(BookAddProperty);
}

void GameInitializerData::InitSkillControllerForPlayer() {
    SkillVisualController::Instance().InitAllSkill(MakeHeroSkills(GetWorld()));
}

// Must follow `InitSkillControllerForPlayer`, because the ability popup is handed the skill
// controller that was filled there, along with this profile, whose player information is loaded
// just before.
void GameInitializerData::InitializeAllPropertiesForPlayer() {
    LoadPlayerInformation();
    UpgradeAbilityPopupManager::Instance().InitailizeOnStart(*this, SkillVisualController::Instance());
}

// The order matters: the item table is read and the icons are checked before `LoadInventory`, and
// the second half of the equipment setup runs last.
void GameInitializerData::InitializeAllItemInformation(const std::string& connectString) {
    DataItemInitializer::Instance().InitDataOnStart(connectString);
    ItemFactory::Instance().CheckIcons();
    LoadInventory();
    ItemPlayerEquip::Instance().SetUpAfterInitializeItem();
}

} // namespace game
