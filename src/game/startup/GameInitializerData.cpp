#include "game/startup/GameInitializerData.h"

#include "game/data/tables/ItemTables.h"
#include "game/profile/ItemFactory.h"

namespace game {

void GameInitializerData::InitDataOnAwake(const std::string& connectString) {
    InitializeAllPropertiesForPlayer();
    InitializeAllItemInformation(connectString);
    InitializeAllItemObject();
}

void GameInitializerData::InitializeAllPropertiesForPlayer() {
    LoadPlayerInformation();
}

void GameInitializerData::InitializeAllItemInformation(const std::string& connectString) {
    DataItemInitializer::Instance().InitDataOnStart(connectString);
    ItemFactory::Instance().CheckIcons();
    LoadInventory();
}

} // namespace game
