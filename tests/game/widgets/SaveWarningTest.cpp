/*
 * Checks the message shown while progress cannot be written, first its wording and then its coming
 * and going in a running game. The game test makes one file at a time fail, waits for the warning,
 * lets writes succeed again and waits for it to go.
 */
#include "game/widgets/SaveWarning.h"

#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;

TEST(SaveWarning, TellsTheReasonWithoutThePath) {
    // The reason is what follows the path and its colon. Two known reasons get shorter words, and
    // others just start in lower case. A failure without a colon is shown whole, and an empty
    // reason leaves the bare message.
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot write /home/ann/.local/share/wanderstaff/inventory.json: No space left on device",
         "Progress not saved: disk full"},
        {"cannot replace /a/b.json: Read-only file system.", "Progress not saved: read-only disk"},
        {"Cannot write /a/preferences.json: Bad address", "Progress not saved: bad address"},
        {"I/O failure", "Progress not saved: I/O failure"},
        {"Cannot write /a: ", "Progress not saved"},
    };
    for (const auto& [failure, shown] : cases) {
        EXPECT_EQ(SaveWarning::Describe(failure), shown) << failure;
    }
}

class SaveWarningTest : public support::GameTest {
protected:
    bool IsWarned() const { return IsShown("SaveWarning/Message"); }
};

TEST_F(SaveWarningTest, ShowsWhileSavesOrPreferencesFailAndGoesOnceTheyAreWritten) {
    // The gold's file, which a kill saves, and the preferences, where going away saves the moment.
    for (const char* failing : {"player-information.json", "preferences.json"}) {
        SCOPED_TRACE(failing);
        Launch();
        Tap("Home/Auto");
        Wait(5);
        EXPECT_FALSE(IsWarned());
        // Read before writes start to fail, to compare with later.
        const std::string before = ReadSave(failing);

        StandIns().files.failingName = failing;
        SetWritesFail(true);
        // Going away makes the game save, which the preferences need in order to fail at all.
        Pause();
        WaitUntil([&] { return IsWarned(); }, 30);
        EXPECT_THAT(PlainText("SaveWarning/Message"), HasSubstr("Progress not saved: disk full"));
        // The fight goes on under it.
        EXPECT_TRUE(CanTap("Home/Auto"));
        EXPECT_TRUE(CanTap("Home/Left"));
        Wait(5);
        EXPECT_TRUE(IsWarned());
        // A failed write leaves the old contents as they were.
        EXPECT_EQ(ReadSave(failing), before);

        SetWritesFail(false);
        // Nothing is tapped here: the game tries again by itself, and the warning goes once the
        // file has really changed.
        WaitUntil([&] { return !IsWarned(); }, 30);
        EXPECT_NE(ReadSave(failing), before);
        Kill();
    }
}

} // namespace
} // namespace game
