/*
 * Checks how one control reacts to a press: it shrinks while held and springs back, and a long
 * enough hold shows a tip. Both behaviours sit on the same box, and the tests send raw pointer
 * events and advance time by hand.
 */
#include "game/widgets/ButtonScaler.h"
#include "game/widgets/HoldButton.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum InputEvent::Kind;

class PressFeedbackTest : public testing::Test {
protected:
    PressFeedbackTest() {
        control.Add<ButtonScaler>();
        control.Add<HoldButton>({.message = tip});
        // A resting scale other than 1 shows that the shrink is relative: nine tenths of 2 is 1.8.
        control.SetScale(2);
        stage.Step();
    }

    static constexpr Vec2 kMiddle{500, 500};
    // The stage has to be declared first, since the control and the tip are made from it.
    support::Stage stage;
    Object& control = stage.AddBox("Control", {450, 450}, {100, 100});
    Object& tip = stage.AddBox("Tip", {0, 0}, {100, 100});
};

TEST_F(PressFeedbackTest, AControlShrinksWhileHeldAndEndsAtItsRestingSize) {
    stage.Send(PointerDown, kMiddle);
    stage.Wait(0.05);
    EXPECT_NEAR(control.Scale().x, 1.9F, 0.01F);
    stage.Wait(0.1);
    EXPECT_FLOAT_EQ(control.Scale().x, 1.8F);
    stage.Send(PointerUp, kMiddle);

    // Quick taps start a new press while the spring is still running. A half-sprung size must not
    // be taken for the resting one.
    stage.Tap(kMiddle);
    stage.Tap(kMiddle);
    stage.Wait(0.2);
    EXPECT_EQ(control.Scale(), Vec2(2));
}

TEST_F(PressFeedbackTest, AControlHiddenMidPressOrMidSpringComesBackAtRest) {
    // The first pass hides the control while it is held, the second just after the release, during
    // the spring.
    for (const bool released : {false, true}) {
        stage.Send(PointerDown, kMiddle);
        stage.Wait(0.2);
        if (released) {
            stage.Send(PointerUp, kMiddle);
            stage.Step(2);
        }
        ASSERT_LT(control.Scale().x, 2);
        control.SetActive(false);
        stage.Step();
        control.SetActive(true);
        stage.Wait(0.2);
        EXPECT_EQ(control.Scale(), Vec2(2)) << released;
        EXPECT_FALSE(tip.IsShown()) << released;
    }
}

TEST_F(PressFeedbackTest, TheTipShowsOnlyWhileAHoldLasts) {
    // A hold ends by release or by the pointer leaving the control. The last release comes after a
    // press that ended by leaving, so it checks that the next hold still works.
    for (const InputEvent::Kind ending : {PointerUp, PointerMove, PointerUp}) {
        stage.Send(PointerDown, kMiddle);
        // Three steps are too short for a hold; six are enough.
        stage.Step(3);
        EXPECT_FALSE(tip.IsShown());
        stage.Step(3);
        EXPECT_TRUE(tip.IsShown());
        stage.Send(ending, ending == PointerUp ? kMiddle : Vec2(900));
        stage.Wait(0.2);
        EXPECT_FALSE(tip.IsShown());
    }
}

} // namespace
} // namespace game
