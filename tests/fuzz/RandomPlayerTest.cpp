/*
 * Lets a random player loose on a new and a rich game, and proves that the checks behind it do
 * raise errors when something is wrong.
 */
#include "fuzz/RandomPlayer.h"

#include "engine/Log.h"
#include "fuzz/Checks.h"
#include "game/profile/ResourceManager.h"
#include "support/GameTest.h"
#include "support/TempDirectory.h"

#include <algorithm>

namespace {

TEST(RandomPlay, BreaksNeitherANewNorARichGame) {
    for (const bool isRich : {false, true}) {
        SCOPED_TRACE(isRich ? "rich" : "new");
        // A fresh directory for each round keeps the first game's saves out of the second.
        const TempDirectory directory;
        fuzz::RandomPlayer player({.dataDirectory = directory.Path(), .isRich = isRich});
        player.Play(400);
        player.Finish();
        // Guards against a run that passes only because the player found next to nothing to press.
        EXPECT_GT(std::ranges::count_if(player.Presses(), [](const auto& each) { return each.second > 0; }),
                  isRich ? 30 : 5);
    }
}

TEST(RandomPlay, StopsAtALoggedError) {
    const TempDirectory directory;
    fuzz::RandomPlayer player({.dataDirectory = directory.Path()});
    player.Play(1);
    engine::log::Error("out of order");
    EXPECT_THROW(player.Play(1), engine::Error);
}

using RandomPlayChecks = support::GameTest;

TEST_F(RandomPlayChecks, NoticeADebtAndAPopupThatCannotBeClosed) {
    Launch();
    Tap("Home/Bag");
    Wait(1);
    // With its close button hidden, the open bag can no longer be left.
    Find("Bag/Close").SetActive(false);
    EXPECT_THROW(fuzz::ReturnToBattle(Game()), engine::Error);

    // Passes first, so that the debt alone can be what makes the second check throw.
    fuzz::CheckState(Game());
    game::ResourceManager::Instance().MinusResourceByType(game::TypeResource::Ruby, 1000);
    EXPECT_THROW(fuzz::CheckState(Game()), engine::Error);
}

} // namespace
