/*
 * Runs the playtest driver against a scene built by the fixture, and in the last two tests against
 * the one a plain launch gives. SetUp puts Build into the options before Launch; a Restart builds
 * the scene anew, while the fixture's string of events lives on and gathers in order what clicks,
 * edits, pauses and quits append. Tests act by address, or through Answers by script lines, then
 * compare the events, the list's offset and what Look reports.
 */
#include "engine/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/HoleMask.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextField.h"
#include "game/battle/Unit.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "playtest/Inspector.h"
#include "playtest/Interpreter.h"
#include "support/GameTest.h"
#include "support/Json.h"

#include <gmock/gmock.h>
#include <sstream>

namespace playtest {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::Json;
using testing::ElementsAre;

constexpr int kCells = 200;

// Takes the corner as measured right and down from the parent's top left and turns it into offsets
// whose y grows upward. Gold, at {600, 0} with size {200, 100}, gets offsets from (600, -100) to
// (800, 0).
Object& Box(Object& parent, const std::string& name, Vec2 corner, Vec2 size) {
    return parent.AddChild(name, {{0, 1}, {0, 1}, {corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}});
}

/// A unit that notes the events of the application.
class Witness : public game::Unit {
public:
    explicit Witness(std::string& events) : _events(events) {}
    std::string_view KindName() const override { return "Hero"; }
    std::string_view StateName() const override { return "Idle"; }
    float CurrentHealth() const override { return 49.9F; }

private:
    void OnPause(bool paused) override { _events += paused ? "pause " : "resume "; }
    void OnQuit() override { _events += "quit "; }

    std::string& _events;
};

/// A small scene of its own: two buttons, a label, a text field and a long grid.
class DriverTest : public support::GameTest {
protected:
    void SetUp() override {
        options.buildScene = [this](World& world) { Build(world); };
        Launch();
    }

    void Build(World& world) {
        Object& hero = world.Root().AddChild("Hero");
        hero.SetLocalPosition({1.1F, -2});
        hero.Add<Witness>(events);

        Object& camera = world.Root().AddChild("Camera");
        camera.Add<Camera>(1.F);
        Object& home = camera.AddChild("Home", {.offsetMin = -kScreenSize / 2.F, .offsetMax = kScreenSize / 2.F});
        home.isScreen = true;
        AddButton(Box(home, "Ok", {0, 0}, {200, 200}));
        AddButton(Box(home, "Locked", {300, 0}, {200, 200})).SetInteractable(false);
        Box(home, "Gold", {600, 0}, {200, 100}).Add<Label>(TextStyle(), "<color=#ffd478>x1,250</color> of 3");

        Object& field = Box(home, "Name", {0, 300}, {600, 100});
        field.Add<TextField>({.label = field.Add<Label>(TextStyle()), .caret = field.AddChild("Caret")})
            .onEndEdit.Add(kWholeScene, [this](const std::string& text) { events += text + " "; });

        // Set again at each launch; a pointer kept from before a Restart would lead into the scene
        // that is gone.
        list = &Box(home, "List", {0, 1000}, {1000, 400}).Add<ScrollView>();
        list->Content().Add<GridLayout>({.columns = 5, .cell = {200, 200}, .fitsHeight = true});
        for (int cell = 0; cell < kCells; ++cell) {
            Object& item = list->Content().AddChild("Item#");
            AddButton(item);
            // The label keeps the number given at creation, while addresses count anew when an
            // earlier cell is hidden. The difference shows which object an address was taken to
            // mean.
            Box(item, "Level", {0, 0}, {100, 50}).Add<Label>(TextStyle(), std::to_string(cell));
        }
    }

    Button& AddButton(Object& object) {
        auto& button = object.Add<Button>();
        // The address is read at the click, so the event names the cell as it is numbered then.
        button.onClick.Add(kWholeScene, [this, &object] { events += object.Address() + " "; });
        return button;
    }

    // Gives the refusal's message, or "tapped" if no Error came, which then fails the caller's
    // comparison. CanTap is asked first, so the question and the tap have to agree.
    std::string Refusal(std::string_view address) {
        EXPECT_FALSE(CanTap(address));
        try {
            Tap(address);
        } catch (const Error& error) {
            return error.what();
        }
        return "tapped";
    }

    // Parsing line by line also checks the form: an answer broken over two lines, or one that is
    // not valid JSON, throws and fails the test.
    std::vector<Json> Answers(const std::string& script, bool succeeds) {
        std::istringstream input(script);
        std::stringstream output;
        EXPECT_EQ(RunCommands(Game(), input, output), succeeds) << script;
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);) {
            answers.push_back(Json::parse(line));
        }
        return answers;
    }

    std::string events;
    ScrollView* list = nullptr;
};

TEST_F(DriverTest, ATapScrollsItsControlIntoViewAndFindsAnUncoveredPart) {
    Tap("Home/Item137");
    Tap("Home/Item2");
    // Badge spans 50 to 150 both ways and hides the middle of Ok at (100, 100), so the tap has to
    // land on the rim that is left.
    Box(Find("Home"), "Badge", {50, 50}, {100, 100}).blocksPointer = true;
    Tap("Home/Ok");
    EXPECT_EQ(events, "Home/Item137 Home/Item2 Home/Ok ");
}

TEST_F(DriverTest, ARefusedTapSaysWhyAndScrollsNothing) {
    // Cover reaches from y 900 to 1500, over the whole list at 1000 to 1400. With Ok hidden,
    // Locked unusable and Name moved out, no control is left for Look.
    Box(Find("Home"), "Cover", {0, 900}, {1080, 600}).blocksPointer = true;
    Find("Home/Ok").SetActive(false);
    Find("Home/Name").SetLocalPosition({3000, 0});
    EXPECT_EQ(Refusal("Home/Item137"), "Home/Item137 is covered by Home/Cover");
    EXPECT_EQ(Refusal("Home/Ok"), "Home/Ok is hidden");
    EXPECT_EQ(Refusal("Home/Locked"), "Home/Locked is unusable");
    EXPECT_EQ(Refusal("Home/Gold"), "Home/Gold is not a control");
    EXPECT_EQ(Refusal("Home/Name"), "Home/Name is off the screen");
    EXPECT_EQ(Refusal("Home/Item200"), "nothing is called Home/Item200");
    EXPECT_THAT(Look().controls, ElementsAre());
    EXPECT_EQ(list->Offset(), 0);
    EXPECT_EQ(events, "");
}

TEST_F(DriverTest, OfObjectsThatShareAnAddressTheOneInViewIsMeant) {
    // With cell 0 hidden, cell 1 answers to Item0 too, and the one in view wins, as its label "1"
    // shows. The 199 cells left end at Item198.
    Find("Home/Item0").SetActive(false);
    EXPECT_EQ(Text("Home/Item0/Level"), "1");
    EXPECT_EQ(Text("Home/Item0"), "1");
    EXPECT_TRUE(CanTap("Home/Item0"));
    EXPECT_FALSE(IsShown("Home/Item199"));
}

TEST_F(DriverTest, AMistypedAddressIsAnErrorAndNotMerelyHidden) {
    for (const char* address : {"Home/Nothing", "Hom/Item3", "Item3"}) {
        EXPECT_THROW(IsShown(address), Error) << address;
        EXPECT_THROW(CanTap(address), Error) << address;
    }
    EXPECT_FALSE(IsShown("Home/Item200/Level"));
}

TEST_F(DriverTest, LookingListsWhatNeedsScrollingAndDisturbsNoGlide) {
    // The drag goes up by 300 and the list glides on after the release. This run without a Look
    // gives the offset that the second run must meet exactly.
    Drag({500, 1350}, {500, 1050});
    const float released = list->Offset();
    Wait(1);
    const float undisturbed = list->Offset();
    ASSERT_GT(undisturbed, released);

    Restart();
    Drag({500, 1350}, {500, 1050});
    const View view = Look();
    // Ok, Name and all 200 cells count, in view or not; Locked does not. Labels must be in view:
    // after a scroll of about 300, row 0 with Item0 is gone and row 2 with Item10 has come in.
    EXPECT_EQ(view.controls.size(), kCells + 2);
    EXPECT_TRUE(view.labels.contains("Home/Item10/Level"));
    EXPECT_FALSE(view.labels.contains("Home/Item0/Level"));
    Wait(1);
    EXPECT_EQ(list->Offset(), undisturbed);
}

TEST_F(DriverTest, EachCellOfALongListIsTriedWhereItsOwnScrollBringsIt) {
    // The column is the number modulo 5: 137 leaves 2, so x runs from 400 to 600. Item3 is in view
    // already and is reported where it stands, in the top row.
    const View open = Look();
    // Scrolled in from below, a row lands at the bottom of the list.
    EXPECT_EQ(open.rects.at("Home/Item137"), (Rect{{400, 1200}, {600, 1400}}));
    EXPECT_EQ(open.rects.at("Home/Item199"), (Rect{{800, 1200}, {1000, 1400}}));
    EXPECT_EQ(open.rects.at("Home/Item3"), (Rect{{600, 1000}, {800, 1200}}));

    // Shelf covers y 1200 to 1400, the lower of the two rows in view. Cells 5 to 9 stand under it
    // and later ones would be scrolled to that same row, so cells 0 to 4 are left.
    Box(Find("Home"), "Shelf", {0, 1200}, {1080, 200}).blocksPointer = true;
    EXPECT_THAT(Look().controls, ElementsAre("Home/Ok", "Home/Name", "Home/Item0", "Home/Item1", "Home/Item2",
                                             "Home/Item3", "Home/Item4"));
    // Over the top row, it leaves the rows that scroll in from below, numbered past the hidden cell.
    Find("Home/Shelf").SetLocalPosition({0, 200});
    Find("Home/Item2").SetActive(false);
    const View raised = Look();
    // One cell is hidden and five stand in the covered top row, so 194 are left beside Ok and
    // Name. Item198 is the last, in column 3, hence x from 600 to 800.
    ASSERT_EQ(raised.controls.size(), 2 + kCells - 6);
    EXPECT_EQ(raised.controls[2], "Home/Item5");
    EXPECT_EQ(raised.controls.back(), "Home/Item198");
    EXPECT_EQ(raised.rects.at("Home/Item5"), (Rect{{0, 1200}, {200, 1400}}));
    EXPECT_EQ(raised.rects.at("Home/Item198"), (Rect{{600, 1200}, {800, 1400}}));
}

TEST_F(DriverTest, AnInspectorKeptAcrossFramesAnswersFromTheSceneAsItIsNow) {
    const Inspector inspector(Game().GetWorld());
    ASSERT_TRUE(inspector.Look().labels.contains("Home/Gold"));
    Find("Home/Gold").Destroy();
    Find("Home/Item0").SetActive(false);
    Step();
    const View view = inspector.Look();
    EXPECT_FALSE(view.labels.contains("Home/Gold"));
    EXPECT_EQ(view.controls.size(), kCells + 1);
    EXPECT_EQ(view.controls.back(), "Home/Item198");
}

TEST_F(DriverTest, AClickFilterLeavesOnlyItsSpotlight) {
    Object& overlay = Box(Find("Home"), "Overlay", {0, 0}, kScreenSize);
    // The other cells stay in view but drop out of the controls, since the filter lets clicks
    // through at the hole alone.
    auto& mask = overlay.Add<HoleMask>({.hole = overlay.AddChild("Hole")});
    overlay.Add<ClickFilter>(mask);
    mask.FitTo(Find("Home/Item7"));
    EXPECT_EQ(Look().spotlight, "Home/Item7");
    EXPECT_THAT(Look().controls, ElementsAre("Home/Item7"));
    overlay.SetActive(false);
    EXPECT_EQ(Look().spotlight, std::nullopt);
}

TEST_F(DriverTest, TheCalendarFollowsTheGameAcrossLaunchesAndOnlyQuittingIsAnnounced) {
    Wait(89.5);
    Pause(3600);
    EXPECT_EQ(FormatTime(StandIns().calendar.Now()), "2026-03-02T10:01:29");
    Kill();
    EXPECT_EQ(events, "pause resume ");

    Restart({.after = 24h});
    // One day and one second after the last reading: the launch adds its 24 hours to where the
    // calendar stood and does not go back to a first date.
    EXPECT_EQ(FormatTime(StandIns().calendar.Now()), "2026-03-03T10:01:30");
    Quit();
    EXPECT_EQ(events, "pause resume quit ");
    EXPECT_THROW(Step(), Error);
}

TEST_F(DriverTest, WritesCanFailForAWhileAndErrorsAreCountedAcrossLaunches) {
    Get<Button>("Home/Ok").onClick.Clear();
    Get<Button>("Home/Ok").onClick.Add(kWholeScene, [this] { StandIns().files.Write(SavePath("a.json"), "{}"); });
    SetWritesFail(true);
    // This write fails and raises the one error counted at the end, so the count has to outlive
    // the Restart in between.
    Tap("Home/Ok");
    EXPECT_FALSE(HasSave("a.json"));
    SetWritesFail(false);
    Tap("Home/Ok");
    EXPECT_EQ(ReadJson("a.json"), Json::object());
    Restart();
    ExpectRaisedErrors(1);
}

TEST_F(DriverTest, EveryCommandIsAnsweredWithOneLine) {
    // Twelve lines make ten answers, as the blank line and the remark get none. The two spaces
    // inside the typed text must survive, while those around a command and the carriage return are
    // dropped.
    const std::vector<Json> answers = Answers("wait 0.5\n\n# a remark\n tap Home/Ok \r\ntap 100 100\nhold Home/Ok 1\n"
                                              "tap Home/Name\ntype Lý  Anh\npause\ndrag 500 1300 500 1100\nshot " +
                                                  SavePath("a shot.png") + "\nlook",
                                              true);
    ASSERT_EQ(answers.size(), 10);
    EXPECT_EQ(answers.front(), Json({{"ok", true}}));
    EXPECT_EQ(events, "Home/Ok Home/Ok Home/Ok Lý  Anh pause resume ");
    EXPECT_GE(list->Offset(), 200);
    EXPECT_TRUE(ReadSave("a shot.png").starts_with("\x89PNG"));

    const Json& look = answers.back();
    EXPECT_NEAR(look.at("time").get<double>(), Game().GetWorld().Time(), 0.001);
    EXPECT_EQ(look.at("controls").at(0), "Home/Ok");
    EXPECT_EQ(look.at("rects").size(), look.at("controls").size());
    EXPECT_EQ(look.at("rects").at("Home/Ok"), Json::parse("[0, 0, 200, 200]"));
    EXPECT_EQ(look.at("numbers"), Json::array());
    EXPECT_EQ(look.at("labels").at("Home/Name"), "Lý  Anh");
    EXPECT_EQ(look.at("units"), Json::parse(R"([{"kind":"Hero","x":1.1,"y":-2,"state":"Idle","health":49.9}])"));
    EXPECT_TRUE(look.at("spotlight").is_null());
    // The digits in the colour tag are passed over, the comma in "x1,250" is dropped and the
    // reading ends before the 3, which leaves 1250.
    EXPECT_EQ(Number("Home/Gold"), 1250);
}

TEST_F(DriverTest, ABadCommandRunsNoFrameAndEndsNothing) {
    for (const std::string bad : {"jump", "wait", "wait soon", "wait 1s", "wait -1", "wait nan", "wait 1e300", "tap",
                                  "tap 5000 0", "tap \xff", "hold Home/Ok -1", "drag 1 2 3", "type nobody listens",
                                  "look around", "shot", "shot /no/such/folder/a.png"}) {
        const long frames = Game().GetWorld().FrameCount();
        // The good command after the bad one shows that reading goes on. A wait of 0 runs no frame
        // either, so the frame count must stand still for the pair.
        const std::vector<Json> answers = Answers(bad + "\nwait 0", false);
        ASSERT_EQ(answers.size(), 2) << bad;
        EXPECT_EQ(answers[0].at("ok"), false) << bad;
        EXPECT_NE(answers[0].at("error"), "") << bad;
        EXPECT_EQ(answers[1].at("ok"), true) << bad;
        EXPECT_EQ(Game().GetWorld().FrameCount(), frames) << bad;
    }
}

using RealSceneTest = support::GameTest;

TEST_F(RealSceneTest, AStartUpFromAUrlIsOverAtLaunchAndTakesTheSameFramesEachTime) {
    Launch();
    // The Restart takes up the changed option. The next one keeps it, so equal frame counts mean
    // that loading from a URL does not make the start-up vary.
    options.tables = "file://" + StandIns().files.AssetDirectory();
    Restart();
    const long frames = Game().GetWorld().FrameCount();
    EXPECT_TRUE(Logged("Success!"));
    Restart();
    EXPECT_EQ(Game().GetWorld().FrameCount(), frames);
}

TEST_F(RealSceneTest, LookTellsTheClipOnShowAndWhereOnTheScreenTheUnitStands) {
    Launch();
    Step();
    const UnitView still = Hero();
    EXPECT_EQ(still.clip, "Idle");
    EXPECT_NEAR(still.onScreen.x, kScreenSize.x / 2, 1) << "the camera is on him";

    game::PlayerStateMachine::Instance().ClickLeftButtonEvent();
    Wait(0.1);
    const UnitView stepping = Hero();
    EXPECT_EQ(stepping.clip, "Back");
    EXPECT_GT(stepping.clipTime, 0);
    EXPECT_LT(stepping.onScreen.x, still.onScreen.x);
}

} // namespace
} // namespace playtest
