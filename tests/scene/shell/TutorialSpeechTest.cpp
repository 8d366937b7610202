#include "engine/Camera.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "game/core/TutorialGates.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

std::string Describe(const Rect& rect) {
    return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool Overlap(const Rect& first, const Rect& second) {
    return !first.Intersection(second).IsEmpty();
}

Rect Union(const Rect& first, const Rect& second) {
    if (first.IsEmpty() || second.IsEmpty()) {
        return first.IsEmpty() ? second : first;
    }
    return {{std::min(first.min.x, second.min.x), std::min(first.min.y, second.min.y)},
            {std::max(first.max.x, second.max.x), std::max(first.max.y, second.max.y)}};
}

bool CoversTheScreen(const Rect& rect) {
    return rect.min.x <= 0 && rect.min.y <= 0 && rect.max.x >= kScreenSize.x && rect.max.y >= kScreenSize.y;
}

/// What a popup shows over its veil: its panel or band, and whatever sticks out of that, such as a close button.
Rect Drawn(const Object& object) {
    Rect drawn;
    if (!object.IsInView()) {
        return drawn;
    }
    if (const Rect own = object.ScreenRect(); !CoversTheScreen(own)) {
        drawn = own;
    }
    for (const Object* child : object.Children()) {
        drawn = Union(drawn, Drawn(*child));
    }
    return drawn;
}

class TutorialSpeechTest : public support::GameTest {
protected:
    void SetUp() override { RemoveSave(playtest::kTutorialSave); }

    const Object& Screen() const { return *Find("Tutorial").Parent()->Parent(); }

    std::vector<std::pair<std::string, Rect>> OpenPopups() const {
        std::vector<std::pair<std::string, Rect>> open;
        for (const char* name : {"Popups", "UpperPopups", "RewardLayer"}) {
            for (const Object* popup : Screen().Find(name).Children()) {
                if (!popup->isScreen || !popup->IsInView() || !Overlap(popup->ScreenRect(), {Vec2(0), kScreenSize})) {
                    continue;
                }
                Rect body;
                for (const Object* part : popup->Children()) {
                    // The band of rays and sparkles round the reward's tiles is light behind them, not a part.
                    body = Union(body, part->name == "Band" ? part->ScreenRect() : Drawn(*part));
                }
                if (popup->name == "Reward") {

                    body = Union(Union(body, Find("Reward/Close").ScreenRect()), Find("Reward/Title").ScreenRect());
                }
                open.emplace_back(popup->name, body);
            }
        }
        return open;
    }

    Rect Speech() const {
        const Object& speech = *Find("Tutorial/Message").Parent()->Parent();
        Rect drawn = speech.ScreenRect();
        for (const Object* part : speech.Children()) {
            drawn = Union(drawn, part->ScreenRect());
        }
        return drawn;
    }

    /// The speech is on the screen, clear of its target and of every open popup, and the reward can be closed.
    void CheckSpeech(const std::string& target) {
        const Rect speech = Speech();
        SCOPED_TRACE(fmt::format("step {}, {}, speech {}", game::TutorialGates::Instance().indexStep - 1, target,
                                 Describe(speech)));
        EXPECT_TRUE(speech.min.x >= 0 && speech.min.y >= 0 && speech.max.x <= kScreenSize.x &&
                    speech.max.y <= kScreenSize.y);
        EXPECT_FALSE(Overlap(speech, Find(target).ScreenRect())) << Describe(Find(target).ScreenRect());
        for (const auto& [name, rect] : OpenPopups()) {
            EXPECT_FALSE(Overlap(speech, rect)) << name << ' ' << Describe(rect);
        }
        if (IsShown("Reward")) {
            EXPECT_TRUE(CanTap("Reward/Close"));
            ++_rewardsChecked;
        }
    }

    /// Closes what asks to be closed, and plays on until the spotlight is lit.
    std::string AwaitSpotlight() {
        for (int tries = 0; tries < 2400; ++tries) {
            const auto target = Game().Spotlight();
            if (IsShown("Reward/Close")) {
                if (target) {
                    CheckSpeech(*target);
                }
                Tap("Reward/Close");
            } else if (target) {
                return *target;
            } else if (IsShown("Chest/Close") && CanTap("Chest/Close")) {
                Tap("Chest/Close");
            } else if (IsShown("Chest/Skip") && CanTap("Chest/Skip")) {
                Tap("Chest/Skip");
            }
            Wait(0.25);
        }
        throw Error("the spotlight never came");
    }

    /// A kill that finishes the hero's level, on a level of the map that drops an item for it.
    void LevelUp() {
        const std::string exp = Text("Home/Exp");
        const float have = std::stof(exp);
        const float need = std::stof(exp.substr(exp.find('/') + 1));
        game::SpawnEnemyManager::Instance().OnRewardExp(need - have);
    }

    int _rewardsChecked = 0;
};

TEST_F(TutorialSpeechTest, ItNeverCoversItsTargetOrAPopupNorKeepsTheRewardFromClosing) {
    Launch();
    for (int taps = 0; game::TutorialGates::IsRunning(); ++taps) {
        ASSERT_LT(taps, 40);
        std::string target = AwaitSpotlight();
        Wait(1.5);
        target = AwaitSpotlight();
        CheckSpeech(target);
        // An item dropped at a level-up opens the reward popup in the middle of the lesson.
        LevelUp();
        Wait(1);
        if (Game().Spotlight() == target) {
            CheckSpeech(target);
        }
        target = AwaitSpotlight();
        Tap(Find(target).ScreenRect().Centre());
    }
    EXPECT_GE(_rewardsChecked, 10);
}

} // namespace
