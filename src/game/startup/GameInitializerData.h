#pragma once

#include "game/profile/PlayerProfile.h"

#include <string>

namespace game {

/// Sets up the profile and then every manager that has a save, in the order in which they depend on each other.
class GameInitializerData : public PlayerProfile {
public:
    static GameInitializerData& Instance() { return dynamic_cast<GameInitializerData&>(PlayerProfile::Instance()); }

    /// An error in one step leaves the later ones undone.
    void InitDataOnAwake(const std::string& connectString);

private:
    void InitBookManager();
    void InitSkillControllerForPlayer();
    void InitializeAllPropertiesForPlayer();
    void InitializeAllItemInformation(const std::string& connectString);
};

} // namespace game
