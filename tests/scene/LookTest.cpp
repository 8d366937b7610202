/*
 * Replays scripted tours and, at their screenshot lines, walks the tree of objects in view for
 * small or cut text, undersized controls and buttons that lack a press response. A tour's name
 * picks both its script and an optional folder of saves, which are written before the launch.
 * Inspect passes its findings to Check, which shares one set of reported addresses across the
 * whole test. Two further tests start from the same saves but press the controls themselves.
 */
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/widgets/ButtonScaler.h"
#include "playtest/Interpreter.h"
#include "scene/kit/Kit.h"
#include "support/GameTest.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace scene;

/// Plays the gallery's tours, and measures everything in view wherever they take a screenshot.
class LookTest : public support::GameTest {
protected:
    void LaunchOnSavesOf(const std::string& tour) {
        if (const std::filesystem::path saves = TOURS "/" + tour; exists(saves)) {
            for (const auto& file : std::filesystem::directory_iterator(saves)) {
                std::ostringstream contents;
                contents << std::ifstream(file.path()).rdbuf();
                WriteSave(file.path().filename().string(), contents.str());
            }
        }
        Launch();
    }

    void Walk(const std::string& tour) {
        LaunchOnSavesOf(tour);
        std::ifstream script(TOURS "/" + tour + ".tour");
        ASSERT_TRUE(script);
        for (std::string line; std::getline(script, line);) {
            // Shot lines never reach the interpreter: they mark where to measure, and no picture
            // is taken here.
            if (line.starts_with("shot ")) {
                SCOPED_TRACE(line);
                Wait(0.5);
                // The interface alone: lettering on the battlefield swells and shrinks as it floats.
                Game().GetWorld().SettleLayouts();
                Inspect(Game().GetWorld().GetCamera().Owner());
                continue;
            }
            std::istringstream command(line);
            std::ostringstream answer;
            // A failed command ends the walk, since the lines after it count on the state it
            // should have left.
            ASSERT_TRUE(playtest::RunCommands(Game(), command, answer)) << line << ": " << answer.str();
        }
    }

private:
    // An object out of view ends the descent, so its children go unmeasured too.
    void Inspect(const Object& object) {
        if (!object.IsInView()) {
            return;
        }
        // The determinant is a ratio of areas, so its root is the ratio of lengths: drawn at half
        // size both ways, it is 0.25 and the scale 0.5. A mirrored object has a negative one,
        // hence the absolute value.
        const float scale = std::sqrt(std::abs(object.ToScreen().Determinant()));
        if (const auto* label = object.Get<Label>(); label != nullptr && !label->Text().empty()) {
            const TextLayout& laid = label->Laid();
            // A label allowed to shrink right down to the theme's limit is taken to hold a user's
            // name, and may be cut.
            const bool isUserName = label->Style().smallestSize == theme::kSmallestText;
            const float size = std::round(laid.size * scale);
            Check(size >= theme::kSmallestText, object, fmt::format("sets '{}' at {}", label->Text(), size));
            Check(!laid.isCut || isUserName, object, fmt::format("cuts '{}' short", label->Text()));
        }
        if (object.Get<PointerHandler>() != nullptr) {
            const Vec2 size = object.Size() * scale;
            Check(std::round(std::min(size.x, size.y)) >= theme::kSmallestControl, object,
                  fmt::format("is only {} x {}", size.x, size.y));
        }
        if (object.Get<Button>() != nullptr) {
            Check(object.Get<ButtonScaler>() != nullptr, object, "does not answer a press");
        }
        for (const Object* child : object.Children()) {
            Inspect(*child);
        }
    }

    // Insertion happens only on a fault, and a second fault of the same address stays silent, even
    // if it differs from the first.
    void Check(bool holds, const Object& object, const std::string& fault) {
        if (!holds && _reported.insert(object.Address()).second) {
            ADD_FAILURE() << object.Address() << ' ' << fault;
        }
    }

    std::set<std::string> _reported;
};

class TourTest : public LookTest, public testing::WithParamInterface<const char*> {};

TEST_P(TourTest, EverythingCanBeReadAndPressed) {
    Walk(GetParam());
}

// The tour's name becomes the test's suffix, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Gallery, TourTest, testing::Values("new", "poor", "rich", "crowded", "broken"),
                         [](const auto& tour) { return std::string(tour.param); });

TEST_F(LookTest, TheNextPressDismissesAShortageNotice) {
    LaunchOnSavesOf("poor");
    Tap("Nav/Shop");
    // The second round taps with the notice already up, and must still end with it shown.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("Shop/Dragon");
        Wait(0.2);
        EXPECT_TRUE(IsShown("ShopNotice/Gems"));
    }
    Tap("Shop/Offer0");
    EXPECT_FALSE(IsShown("ShopNotice/Gems"));
}

TEST_F(LookTest, TheRewardPopupSaysSoOnlyWhenItIsEmpty) {
    LaunchOnSavesOf("rich");
    for (const char* control : {"Home/Idle", "Idle/Quick", "Quick/Claim"}) {
        Tap(control);
    }
    Wait(1);
    EXPECT_FALSE(IsShown("Reward/NoReward"));
    Tap("Reward/Close");
    // Opened directly, with no claim behind it, the popup has nothing to list.
    Find("Reward").SetActive(true);
    Wait(1);
    EXPECT_TRUE(IsShown("Reward/NoReward"));
}

} // namespace
