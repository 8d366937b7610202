/*
 * Plays the game at random from one seed and throws at the first logged error or broken rule. Play
 * draws an action, performs it and checks the state after it, and regularly returns to the battle
 * so that the run does not stay stuck in one corner. Presses are counted per family of controls,
 * and the counts steer later choices towards what has been pressed least. Choices are drawn from a
 * single generator, so adding, removing or reordering a draw changes the rest of the run for a
 * given seed.
 */
#include "fuzz/RandomPlayer.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/input/Pointer.h"
#include "fuzz/Checks.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/startup/SQLiteDataBase.h"
#include "playtest/Inspector.h"
#include "playtest/StandIns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace fuzz {

using namespace engine;
using namespace std::chrono_literals;
using enum InputEvent::Kind;

namespace {

constexpr int kActionsBetweenReturns = 150;
/// Keeps the player on a screen for long enough to get into what lies behind it.
constexpr float kReluctanceToLeave = 2;
// In seconds of game time, so three hours.
constexpr double kLongestAdvance = 3 * 3600;
constexpr int kItemRows = 26;
constexpr int kRanks = 15;
constexpr int kHeroLevels = 50;

/// The address with '#' for each number.
std::string FamilyOf(const Object& control) {
    // A run of digits gives a single '#', so "Merge/Item7" and "Merge/Item12" both become
    // "Merge/Item#" and share one count of presses.
    std::string family;
    for (const char letter : control.Address()) {
        if (letter < '0' || letter > '9') {
            family += letter;
        } else if (!family.ends_with('#')) {
            family += '#';
        }
    }
    return family;
}

} // namespace

// The seed is read from the member, since the parameter has been moved from by then. The log
// callback holds this object's address until the destructor takes it back, and it keeps the first
// error only, the one nearest to the cause.
RandomPlayer::RandomPlayer(Plan plan) : _plan(std::move(plan)), _random(_plan.seed) {
    _launch.dataDirectory = _plan.dataDirectory;
    _launch.feedbackUrl = "https://example.org/feedback";
    log::Redirect([this](log::Level level, std::string_view text) {
        if (level == log::Level::Error && _errorLine.empty()) {
            _errorLine = text;
        }
    });
}

RandomPlayer::~RandomPlayer() {
    // The game goes first, while the callback can still take what it logs on its way out.
    _game.reset();
    log::Redirect({});
}

// Does nothing once a game exists, so Play and AdvanceTo can be called in turn on the same game.
void RandomPlayer::Begin() {
    if (!_game) {
        _plan.isRich ? MakeRich() : Launch();
    }
}

void RandomPlayer::AdvanceTo(std::string_view enemyKind) {
    Begin();
    _game->Tap("Home/Auto");
    // Looks for a unit of this kind every three seconds of game time while the battle plays
    // itself.
    while (std::ranges::count(_game->Units(), enemyKind, &playtest::UnitView::kind) == 0) {
        if (_game->GetWorld().Time() > kLongestAdvance) {
            throw Error(fmt::format("no {} has come", enemyKind));
        }
        WaitInLongFrames(*_game, 3);
    }
}

void RandomPlayer::Play(int actions) {
    Begin();
    for (int action = 0; action < actions; ++action) {
        ++_actionsDone;
        Act();
        Check();
        // The count runs on across calls of Play: two calls of 100 actions return to the battle
        // once, after the 150th.
        if (_actionsDone % kActionsBetweenReturns == 0) {
            Trace("back to the battle");
            ReturnToBattle(*_game);
        }
    }
}

// Needs a game that is already running, as it does not call Begin.
void RandomPlayer::Finish() {
    FinishTutorial(*_game);
    Check();
    _game->GetWorld().Root().Search([this](const Object& object) {
        if (object.Get<PointerHandler>() != nullptr) {
            // Adds families that were never pressed with a count of 0 and leaves the other counts
            // alone, so that the map also shows what the run missed.
            _presses.try_emplace(FamilyOf(object));
        }
        return false;
    });
    // Shows that the saves left by the whole run can be launched again.
    Restart();
    ReturnToBattle(*_game);
    Check();
}

void RandomPlayer::Launch() {
    _game.reset();
    // A new seed for each launch, yet drawn from the plan's own, so the whole chain of launches
    // repeats with it.
    _launch.seed = _random();
    _game = std::make_unique<playtest::Driver>(_launch);
    if (game::SQLiteDataBase::Instance().State() != game::StartupState::Succeeded) {
        throw Error("the game did not start: " + _game->Text("Failure/Message"));
    }
}

void RandomPlayer::MakeRich() {
    using namespace game;
    // The files must be there before Launch reads them, while gold, rubies and items can only be
    // added to the running game after it.
    std::ofstream(_plan.dataDirectory + "/" + playtest::kTutorialSave) << playtest::kCompletedTutorial;
    std::ofstream(_plan.dataDirectory + "/player-exp.json")
        << fmt::format(R"({{"Level": {}, "Exp": 0}})", Below(kHeroLevels));
    Launch();
    // Some purses never empty, and some do within the run.
    ResourceManager& purse = ResourceManager::Instance();
    // The exponent is what is spread evenly, so small purses are as likely as huge ones: from
    // 10,000 to about a billion gold, with a share of 0.5 giving about 3.2 million.
    purse.AddResourceByType(TypeResource::Gold, std::round(std::pow(10.F, 4 + 5 * Share())));
    purse.AddResourceByType(TypeResource::Ruby, std::round(std::pow(10.F, 3 + 3 * Share())));
    ItemList items;
    for (int groups = 3 + Below(15); groups > 0; --groups) {
        const auto rank = static_cast<RankItem>(1 + Below(kRanks));
        const int row = Below(kItemRows);
        // Copies share a rank and a row, which gives merges something to work on. Their last
        // number is drawn for each one and is 0 in 55 of 100 cases, otherwise 1 to 9.
        for (int copies = 1 + Below(6); copies > 0; --copies) {
            items.push_back(PlayerProfile::SpawnItemInformation(rank, row, Below(2) * Below(10), ItemState::Equip));
        }
    }
    PlayerProfile::Instance().AddListItemInformationToList(items);
}

void RandomPlayer::Act() {
    struct Action {
        int perThousand;
        const char* name;
        void (RandomPlayer::*perform)();
    };
    // The weights must add up to 1,000. With less, a high draw would match no action and the end
    // of the array would be dereferenced.
    static constexpr std::array<Action, 12> kActions{{{480, "tap a control", &RandomPlayer::TapControl},
                                                      {80, "tap along", &RandomPlayer::TapAlong},
                                                      {60, "tap again", &RandomPlayer::TapAgain},
                                                      {80, "tap anywhere", &RandomPlayer::TapAnywhere},
                                                      {30, "hold", &RandomPlayer::Hold},
                                                      {40, "drag", &RandomPlayer::Drag},
                                                      {20, "wheel", &RandomPlayer::Wheel},
                                                      {20, "type", &RandomPlayer::Type},
                                                      {110, "wait", &RandomPlayer::Wait},
                                                      {17, "pause", &RandomPlayer::Pause},
                                                      {60, "flurry", &RandomPlayer::Flurry},
                                                      {3, "restart", &RandomPlayer::Restart}}};
    // While the keyboard is up, two turns in three type; the rest go through the table, so the
    // keyboard can also be left or interrupted.
    if (_game->GetStandIns().keyboard.isOn && Below(3) > 0) {
        Trace("type");
        Type();
        return;
    }
    int draw = Below(1000);
    // Takes each weight off the draw until it falls below zero: 600 becomes 120, then 40, then
    // -20, which picks "tap again".
    const Action& action =
        *std::ranges::find_if(kActions, [&draw](const Action& each) { return (draw -= each.perThousand) < 0; });
    Trace(action.name);
    (this->*action.perform)();
}

void RandomPlayer::Check() const {
    // Comes ahead of the state checks because the logged line says more about the cause.
    if (!_errorLine.empty()) {
        throw Error("the game logged: " + _errorLine);
    }
    CheckState(*_game);
}

void RandomPlayer::Trace(std::string_view what) const {
    if (_plan.traces) {
        fmt::print(stderr, "{} ({:.2f} s) {}\n", _actionsDone, _game->GetWorld().Time(), what);
    }
}

void RandomPlayer::TapControl() {
    Press(AnyControl());
    _game->Release();
    // Otherwise the next action meets whatever this one has set moving.
    if (Below(2) == 0) {
        WaitInLongFrames(*_game, 0.4);
    }
}

// Aims at the same point, not the same control, so it meets whatever has appeared there since.
void RandomPlayer::TapAgain() {
    for (int taps = 1 + Below(3); taps > 0; --taps) {
        Press(_lastPress);
        _game->Release();
    }
}

/// Taps what follows the last pressed control, as when picking the copies for a merge.
void RandomPlayer::TapAlong() {
    const playtest::Inspector inspector(_game->GetWorld());
    for (int taps = 2; taps > 0; --taps) {
        Object* last = Pointer::ControlOf(_game->GetWorld().GetPointer().PressedObject());
        if (last == nullptr) {
            return;
        }
        const std::vector<Object*> siblings = last->Parent()->Children();
        // The control is among its parent's children, so the step past it reaches the end at most,
        // and there the tapping stops. After Item0 this taps Item1, which becomes the last pressed
        // control, and then Item2.
        const auto next = std::ranges::find(siblings, last) + 1;
        const std::optional<Vec2> point = next < siblings.end() ? inspector.ReachFirst({*next}) : std::nullopt;
        if (!point) {
            return;
        }
        Press(*point);
        _game->Release();
    }
}

void RandomPlayer::TapAnywhere() {
    Press(AnyPoint());
    _game->Release();
}

void RandomPlayer::Hold() {
    Press(AnyControl());
    WaitInLongFrames(*_game, 3 * Share());
    // Now and then the finger stays down into the next action.
    if (Below(5) > 0) {
        _game->Release();
    }
}

void RandomPlayer::Drag() {
    const Vec2 from = Below(2) == 0 ? AnyControl() : AnyPoint();
    // Stretches the range to 20% beyond each edge, so that some drags end off the screen: 0
    // becomes -0.2 of its size and the far edge 1.2.
    const Vec2 to = AnyPoint() * 1.4F - kScreenSize * 0.2F;
    _game->Drag(from, to, 0.1 * Share());
}

void RandomPlayer::Wheel() {
    // Between -15 and 15 notches, so both directions are equally likely.
    _game->Send({.kind = InputEvent::Kind::Wheel, .position = AnyPoint(), .wheelNotches = 30 * Share() - 15});
}

void RandomPlayer::Type() {
    _game->Send(AnyKey());
}

void RandomPlayer::Wait() {
    // Half of the waits are 1 to 30 ordinary steps; the others use long frames for up to 3
    // seconds, or up to 30 one time in ten.
    if (Below(2) == 0) {
        _game->Step(1 + Below(30));
    } else {
        WaitInLongFrames(*_game, Below(10) == 0 ? 30 * Share() : 3 * Share());
    }
}

void RandomPlayer::Pause() {
    _game->Send({.kind = InputEvent::Kind::Pause});
    // The calendar moves between the two events without a frame being run, so the game finds the
    // absence only on resuming.
    _game->GetStandIns().calendar.Skip(AnyAbsence());
    _game->Send({.kind = Resume});
}

/// Several inputs that one frame delivers, as after a stall.
void RandomPlayer::Flurry() {
    // Posted inputs wait for the Step at the end. They bypass Press, so they are neither counted
    // nor remembered for TapAgain.
    World& world = _game->GetWorld();
    Vec2 position = AnyControl();
    for (int inputs = 2 + Below(4); inputs > 0; --inputs) {
        if (Below(6) == 0) {
            constexpr std::array kOthers{PointerDown, PointerMove, PointerUp, FocusLost, FocusGained, Enter};
            // Kinds are drawn without regard to order, so a release may come with no press before
            // it, or focus may be lost in mid-press.
            world.Post({.kind = At(kOthers, Below(kOthers.size())), .position = position});
        } else {
            world.Post({.kind = PointerDown, .position = position});
            world.Post({.kind = PointerUp, .position = position});
        }
        // Half of the time the position stays, which puts several taps on one control within the
        // frame.
        if (Below(2) == 0) {
            position = Below(3) == 0 ? AnyPoint() : AnyControl();
        }
    }
    _game->Step();
}

void RandomPlayer::Restart() {
    Below(2) == 0 ? _game->Quit() : _game->Kill();
    // Reads the old game's calendar before Launch destroys it, so that the new game's date follows
    // on from it.
    _launch.date = FormatTime(_game->GetStandIns().calendar.Now() + AnyAbsence());
    Launch();
}

// Leaves the finger down; the caller decides when to release it. Points that hit no usable control
// are still pressed, but not counted.
void RandomPlayer::Press(Vec2 position) {
    _lastPress = position;
    // Asked ahead of the press, which may hide the control or make it unusable.
    const Object* control = Pointer::ControlOf(_game->GetWorld().GetPointer().HitTest(position));
    if (control != nullptr && Pointer::IsUsable(*control)) {
        ++_presses[FamilyOf(*control)];
        Trace("  on " + control->Address());
    }
    _game->Send({.kind = PointerDown, .position = position});
}

Vec2 RandomPlayer::AnyControl() {
    const playtest::Inspector inspector(_game->GetWorld());
    // A long list would crowd out the buttons beside it, so only a few of its entries take part.
    std::map<std::pair<const Object*, std::string_view>, std::size_t> listOf;
    std::vector<std::vector<Object*>> lists;
    for (Object* control : inspector.ShownControls()) {
        // Controls with the same parent and name form one list. A new pair gets the next free
        // index, and the resize then makes room for it; a known pair keeps its index.
        const std::size_t list = listOf.try_emplace({control->Parent(), control->name}, lists.size()).first->second;
        lists.resize(listOf.size());
        lists[list].push_back(control);
    }
    std::multimap<float, Object*> turns;
    for (const std::vector<Object*>& list : lists) {
        const int size = static_cast<int>(list.size());
        const std::string family = FamilyOf(*list.front());
        const bool leaves = family.starts_with("Nav/") || family.ends_with("/Close");
        // A family pressed 99 times has a delay of 10 against 1 for an untouched one, so it comes
        // up less often but is never shut out.
        const float delay = std::sqrt(1 + static_cast<float>(_presses[family])) * (leaves ? kReluctanceToLeave : 1);
        for (int entry = 0; entry < std::min(size, 3); ++entry) {
            // An exponential draw scaled by the delay, smallest first: with delays of 1 and 10,
            // the first control leads 10 times in 11. The nested draw favours the head of a list,
            // as in a list of four the first entry is picked about 52% of the time and the last
            // about 6%. An entry may be picked twice.
            turns.emplace(-std::log(1 - Share()) * delay, At(list, Below(1 + Below(size))));
        }
    }
    std::vector<Object*> controls;
    for (const auto& [turn, control] : turns) {
        // Each try at a control that must be scrolled to costs a pass over the scene.
        if (controls.size() < 3 || Rect{Vec2(0), kScreenSize}.Contains(control->ScreenRect().Centre())) {
            controls.push_back(control);
        }
    }
    // The fallback point is drawn even when a control is reached, so two draws are spent either
    // way.
    return inspector.ReachFirst(controls).value_or(AnyPoint());
}

Vec2 RandomPlayer::AnyPoint() {
    // Taking 1 off the size keeps the point short of the far edges. The braces fix the order of
    // the draws, x before y.
    return Vec2{Share(), Share()} * (kScreenSize - 1.F);
}

InputEvent RandomPlayer::AnyKey() {
    static constexpr std::array kTexts{"a",
                                       " ",
                                       "Wanderer",
                                       "\"\\{}%s",
                                       "<color=#ff0000>",
                                       "</color>",
                                       "é杖🙂",
                                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    static constexpr std::array kKeys{Text, Text, Text, Backspace, Backspace, Enter, Escape};
    // A text is drawn and sent with every kind of key, so the number of draws does not depend on
    // the kind.
    return {.kind = At(kKeys, Below(kKeys.size())), .text = At(kTexts, Below(kTexts.size()))};
}

std::chrono::seconds RandomPlayer::AnyAbsence() {
    // A negative one is a clock that was put back.
    static constexpr std::array<std::chrono::seconds, 9> kLongest{0s, 1min, 1h, 12h, 48h, 240h, 20000h, -2h, -240h};
    const auto longest = static_cast<float>(At(kLongest, Below(kLongest.size())).count());
    // The bound is drawn first and then scaled, so that short absences are tried as well as long
    // ones: 48 hours with a share of 0.25 gives 12 hours, and -2 hours with 0.5 puts the clock
    // back by one.
    return std::chrono::seconds(std::lround(longest * Share()));
}

// Gives 0 to limit - 1. The limit must be above zero, as it is the divisor.
int RandomPlayer::Below(int limit) {
    return static_cast<int>(_random() % static_cast<std::uint64_t>(limit));
}

float RandomPlayer::Share() {
    // Twenty bits fit a float exactly, so the result stays below 1. AnyControl relies on that, as
    // it takes the logarithm of 1 minus a share.
    constexpr int kSteps = 1 << 20;
    return static_cast<float>(Below(kSteps)) / kSteps;
}

} // namespace fuzz
