#include "engine/Signal.h"

#include "engine/widgets/Button.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SignalTest, AConnectionTakesItsListenerOffWhicheverOfTheTwoGoesFirst) {
    std::string heard;
    auto signal = std::make_unique<Signal<>>();
    Connection first = signal->Connect([&] { heard += '1'; });
    {
        const Connection second = signal->Connect([&] { heard += '2'; });
        (*signal)();
    }
    (*signal)();
    Connection moved = std::move(first);
    (*signal)();
    moved = signal->Connect([&] { heard += '3'; });
    (*signal)();
    EXPECT_EQ(heard, "12113");
    EXPECT_TRUE(moved.IsConnected());

    signal.reset();
    EXPECT_FALSE(moved.IsConnected());
    moved.Disconnect();
}

// Only a listener whose connection is cut is passed over by the call under way, since what owned it may be gone.
TEST(SignalTest, ACallReachesTheListenersItStartedWithButThoseCutOff) {
    std::string heard;
    Signal<> signal;
    Connection cut;
    signal.Add(kWholeScene, [&] {
        heard += '1';
        cut.Disconnect();
    });
    cut = signal.Connect([&] { heard += '2'; });
    signal.Add(kWholeScene, [&] {
        heard += '3';
        signal.Clear();
        signal.Add(kWholeScene, [&] { heard += '5'; });
    });
    signal.Add(kWholeScene, [&] { heard += '4'; });
    signal();
    signal();
    EXPECT_EQ(heard, "1345");
}

TEST(SignalTest, ASignalMayEndInsideItsOwnCall) {
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    const Connection connection = signal->Connect([&](int value) {
        signal.reset();
        sum += value;
    });
    signal->Add(kWholeScene, [&](int value) { sum += 10 * value; });
    (*signal)(2);
    EXPECT_EQ(sum, 22);
    EXPECT_FALSE(connection.IsConnected());
}

/// Notes each press of a button for as long as it is there.
struct Hearer : Component {
    Hearer(Button& button, std::string& heard, char mark) {
        Listen(button.onClick, [&heard, mark] { heard += mark; });
    }
};

// A component's listener is cut off once it is destroyed, ahead of being freed, and the signal may go first: neither
// a press nor the end of the world then reaches anything that is gone.
TEST(SignalTest, AComponentsListenerGoesWithItAndMayOutliveItsSignal) {
    std::string heard;
    support::Stage stage;
    Button& button = stage.AddBox("Button", Vec2(0), Vec2(100)).Add<Button>();
    Button& other = stage.AddBox("Other", Vec2(200), Vec2(100)).Add<Button>();
    Object& hearers = stage.AddBox("Hearers", Vec2(400), Vec2(100));
    Hearer& first = hearers.Add<Hearer>(button, heard, '1');
    Object& second = hearers.AddChild("Second");
    second.Add<Hearer>(button, heard, '2');
    hearers.Add<Hearer>(other, heard, '3');
    stage.Step();

    button.onClick();
    first.Remove();
    button.onClick();
    stage.Step();
    button.onClick();
    EXPECT_EQ(heard, "1222");

    button.Owner().Destroy();
    stage.Step();
    second.Destroy();
    stage.Step();
    other.onClick();
    EXPECT_EQ(heard, "12223");
}

/// Hears a button, each time in place of what it heard before.
struct Switcher : Component {
    Switcher(Button& button, std::string& heard) : button(button), heard(heard) {}
    void HearAlone(char mark) {
        ListenAlone(button.onClick, [this, mark] { heard += mark; });
    }
    Button& button;
    std::string& heard;
};

// A component that replaces its listener cuts off its own, and neither the scene's nor another component's.
TEST(SignalTest, AComponentReplacesOnlyItsOwnListeners) {
    std::string heard;
    support::Stage stage;
    Button& button = stage.AddBox("Button", Vec2(0), Vec2(100)).Add<Button>();
    button.onClick.Add(kWholeScene, [&heard] { heard += 's'; });
    Object& hearers = stage.AddBox("Hearers", Vec2(400), Vec2(100));
    Switcher& switcher = hearers.Add<Switcher>(button, heard);
    switcher.HearAlone('a');
    hearers.Add<Hearer>(button, heard, 'h');
    switcher.HearAlone('b');
    switcher.HearAlone('c');
    stage.Step();

    button.onClick();
    EXPECT_EQ(heard, "shc");
    switcher.Remove();
    button.onClick();
    EXPECT_EQ(heard, "shcsh");
}

} // namespace
} // namespace engine
