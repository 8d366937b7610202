#pragma once

#include "game/core/TutorialGates.h"
#include "support/GameTest.h"

namespace support {

/// The game with its waves held back, so that the hero stands alone and only what a test spawns can touch him.
class EmptyField : public GameTest {
protected:
    void SetUp() override { Launch(); }
    void OnLaunched() override { game::TutorialGates::Instance().stopSpawn = true; }
};

} // namespace support
