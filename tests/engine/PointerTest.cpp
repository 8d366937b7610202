/*
 * Checks which control a press reaches, when a press becomes a click, and what drawing leaves out.
 * The buttons share one place on the stage, and each click adds a button's name to a string.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum InputEvent::Kind;

class PointerTest : public testing::Test {
protected:
    Button& AddButton(const std::string& name) {
        auto& button = stage.AddBox(name, {100, 100}, {200, 200}).Add<Button>();
        button.onClick.Add(kWholeScene, [this, name] { clicks += name; });
        return button;
    }

    static constexpr Vec2 kMiddle{200, 200};
    support::Stage stage;
    std::string clicks;
};

TEST_F(PointerTest, TheTopmostControlInViewTakesThePress) {
    AddButton("a");
    Button& top = AddButton("b");
    stage.Tap(kMiddle);
    // A disabled button still takes the press, so the second tap reaches neither listener.
    top.SetInteractable(false);
    stage.Tap(kMiddle);
    // This puts the left edge beyond the right one. Inside out, the button takes no press, and the
    // one below is clicked.
    top.Owner().SetOffsetMin({3000, 0});
    stage.Tap(kMiddle);
    EXPECT_EQ(clicks, "ba");
}

TEST_F(PointerTest, APressThatIsLeftCoveredOrPausedIsNoClick) {
    Button& button = AddButton("a");
    Object& cover = stage.AddBox("Cover", {0, 0}, {1080, 1920});
    cover.blocksPointer = true;
    const std::vector<std::function<void()>> interruptions{[&] { cover.SetActive(true); }, [&] { stage.Send(Pause); }};
    for (const auto& interrupt : interruptions) {
        cover.SetActive(false);
        stage.Send(PointerDown, kMiddle);
        EXPECT_TRUE(button.IsPressed());
        interrupt();
        stage.Send(PointerUp, kMiddle);
        EXPECT_FALSE(button.IsPressed());
    }
    stage.Send(PointerDown, kMiddle);
    stage.Send(PointerUp, {600, 600});
    EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, AListenerMayClearItsButtonAndDestroyIt) {
    Button& button = AddButton("a");
    button.onClick.Add(kWholeScene, [&] {
        button.onClick.Clear();
        button.Owner().Destroy();
    });
    button.onClick.Add(kWholeScene, [&] { clicks += "z"; });
    // The call under way still reaches "z" after the list is cleared; the second tap finds no
    // button.
    stage.Tap(kMiddle);
    stage.Tap(kMiddle);
    EXPECT_EQ(clicks, "az");
}

TEST_F(PointerTest, NothingIsDrawnInsideOutOffScreenOrUnderAnOpaqueCover) {
    const auto addSolid = [&](Vec2 corner, Vec2 size) -> Object& {
        Object& box = stage.AddBox("Solid", corner, size);
        box.Add<Image>().isSolid = true;
        return box;
    };
    addSolid({0, 0}, {100, 100}).SetOffsetMin({3000, 0});
    addSolid({1100, 0}, {100, 100});
    addSolid({100, 600}, {100, 100});
    // It spans 450 to 550 in y, so it shows above the cover that starts at 500. This box and the
    // cover itself are the two drawn.
    addSolid({100, 450}, {100, 100});
    addSolid({0, 500}, {1080, 500}).isOpaque = true;
    EXPECT_EQ(stage.Draw().size(), 2U);
}

} // namespace
} // namespace engine
