/*
 * Runs the typewriter widget on a simulated stage and checks which texts its label shows. The
 * fixture owns the stage, a message object and its label; Build fills the label and then adds the
 * widget, and Watch steps the world and collects the texts. Comparing whole sequences means that
 * an extra, missing or repeated step fails, not just a wrong final text.
 */
#include "engine/physics/Physics.h"
#include "engine/widgets/Label.h"
#include "game/widgets/typewriterUI_v2.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Texts = std::vector<std::string>;

class TypewriterTest : public testing::Test {
protected:
    void Build(const std::string& text, typewriterUI_v2::Links links) {
        // The label must hold the full text before the widget is added, since this is the text
        // that the tests expect to be typed.
        label.SetText(text);
        links.tmpProText = &label;
        stage.world.Build([&] { message.Add<typewriterUI_v2>(links); });
    }

    /// Every text that the label shows from now on.
    Texts Watch(double seconds) {
        // The text of this moment comes first, before any step, so a second call begins with the
        // entry that ended the first.
        Texts texts{label.Text()};
        for (const double end = stage.world.Time() + seconds; stage.world.Time() < end;) {
            stage.Step();
            if (label.Text() != texts.back()) {
                texts.push_back(label.Text());
            }
        }
        return texts;
    }

    support::Stage stage;
    Object& message = stage.AddBox("Message", {0, 0}, {600, 100});
    Label& label = message.Add<Label>(TextStyle{.isRich = true});
};

TEST_F(TypewriterTest, TheCursorWaitsFollowsAndGoes) {
    Build("Hi", {.delayBeforeStart = 1, .leadingChar = "_", .leadingCharBeforeDelay = true, .startOnEnable = true});
    // The delay is 1 s: 0.95 s stays short of it, and the next 0.2 s reaches 1.15 s, by when both
    // letters are out.
    EXPECT_EQ(Watch(0.95), Texts{"_"});
    EXPECT_EQ(Watch(0.2), (Texts{"_", "H_", "Hi_"}));
    EXPECT_EQ(Watch(1), (Texts{"Hi_", "Hi"}));
}

TEST_F(TypewriterTest, CharactersAndTagsComeWhole) {
    Build("<color=#ff0000>ệ</color><b", {.startOnEnable = true});
    EXPECT_EQ(Watch(1),
              (Texts{"", "<color=#ff0000>ệ</color>", "<color=#ff0000>ệ</color><", "<color=#ff0000>ệ</color><b"}));
}

TEST_F(TypewriterTest, HidingKeepsThePartAndShowingStartsOver) {
    Build("abc", {.startOnEnable = true});
    stage.Wait(0.15);
    message.SetActive(false);
    EXPECT_EQ(Watch(1), Texts{"ab"});
    message.SetActive(true);
    EXPECT_EQ(Watch(1), (Texts{"", "a", "ab", "abc"}));
}

TEST_F(TypewriterTest, AContactStartsItAndItsEndCompletesIt) {
    message.tag = "Sign";
    message.Add<Collider>().SetBox({100, 100});
    Object& visitor = stage.AddBox("Visitor", {0, 0}, {600, 100});
    visitor.tag = "Visitor";
    auto& feet = visitor.Add<Collider>();
    feet.SetBox({100, 100});
    feet.SetEnabled(false);
    stage.world.GetPhysics().ReportContacts("Sign", "Visitor");
    Build("abcd",
          {.clearAtStart = true, .startOnContact = true, .collisionExitOptions = typewriterUI_v2::options::complete});

    // The feet are still disabled, so there is no contact: the text is cleared, but nothing is
    // typed for a whole second.
    EXPECT_EQ(Watch(1), (Texts{"abcd", ""}));
    feet.SetEnabled(true);
    EXPECT_EQ(Watch(0.08), (Texts{"", "a"}));
    feet.SetEnabled(false);
    EXPECT_EQ(Watch(1), (Texts{"a", "abcd"}));
}

} // namespace
} // namespace game
