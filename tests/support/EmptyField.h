#pragma once

#include "game/core/TutorialGates.h"
#include "support/GameTest.h"

namespace support {

/// The game with its waves held back, so that the hero stands alone and only what a test spawns can touch him.
class EmptyField : public GameTest {
protected:
    void SetUp() override {
        _gates.stopSpawn = true;
        Launch();
    }

private:
    struct Gates final : game::TutorialGates {
        void UnlockButton(game::Lock /*lock*/) override {}
        void TurnOnMaskClickFilter() override {}
    };
    Gates _gates;
};

} // namespace support
