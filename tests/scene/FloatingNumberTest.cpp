#include "engine/Camera.h"
#include "engine/World.h"
#include "support/BusyFight.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <utility>

namespace {

using engine::Rect;
using engine::Vec2;

/// Screen pixels, about the width of the hero's figure. A number appears within a soldier's width of its unit's head,
/// and it has risen, and its unit may have moved, by the next look.
constexpr float kFigureWidth = 240;
/// The smallest text of the interface.
constexpr float kSmallestText = 28;
/// Letters are laid on whole pixels of their size, which may move an edge by a pixel.
constexpr float kJitter = 1.5F;

/// The camera's glide carries a number sideways until the screen's edge stops it.
bool IsAtTheEdge(const Rect& box) {
    return box.min.x < 12 || box.max.x > engine::kScreenSize.x - 12;
}

/// One number's flight, measured from the field's origin on the screen, so that neither the camera's glide nor its
/// shake counts.
struct Flight {
    std::string text;
    float heldX = 0;
    float highestCentre = 0;
    int lastLook = 0;
    /// Only its first fault is told.
    bool isFaulty = false;
};

using FloatingNumberTest = support::BusyFight;

// A player reads each number by where it appears: over the one that it belongs to, and on the path that it keeps
// until it fades, even in a crowd, at the field's middle or at its edges, and also when it is dimmed.
TEST_F(FloatingNumberTest, EachNumberRisesFromWhereItAppearsAndStaysBesideItsUnit) {
    engine::log::SetLevel(engine::log::Level::Warning);
    LaunchBusyFight();

    std::map<std::uint64_t, Flight> flights;
    int faintSeen = 0;
    int faultyFlights = 0;
    std::vector<std::string> faults;
    const auto fault = [&](Flight& flight, std::string text) {
        faultyFlights += flight.isFaulty ? 0 : 1;
        if (!std::exchange(flight.isFaulty, true) && faults.size() < 12) {
            faults.push_back(std::move(text));
        }
    };
    for (int look = 0; look < 500; ++look) {
        // The camera glides after him to either bound of the field, and the crowd follows.
        if ((look >= 150 && look < 200) || (look >= 350 && look < 400)) {
            engine::Object& player = Game().GetWorld().FindByTag("Player");
            player.SetWorldPosition({look < 300 ? -7.2F : 7.2F, player.WorldPosition().y});
        }
        for (const char* skill : {"Home/Skill0", "Home/Skill1", "Home/Skill2"}) {
            if (look % 40 == 0 && CanTap(skill)) {
                Tap(skill);
            }
        }
        Step(3);
        const playtest::View view = Look();
        const Vec2 field = Game().GetWorld().GetCamera().WorldToScreen(Vec2(0));
        faintSeen += static_cast<int>(view.faintNumbers.size());
        for (const auto* list : {&view.numbers, &view.faintNumbers}) {
            for (const playtest::NumberView& number : *list) {
                const Rect& box = number.box;
                const Vec2 centre = (box.min + box.max) / 2.F - field;
                const std::string name = fmt::format("'{}' (id {}) at {:.2f} s", number.text, number.id, view.time);
                auto [at, isNew] = flights.try_emplace(number.id, Flight{number.text, centre.x, centre.y, look});
                Flight& flight = at->second;
                if (list == &view.faintNumbers && box.Size().y < kSmallestText - kJitter) {
                    fault(flight, fmt::format("{} is faint and only {:.0f} px tall", name, box.Size().y));
                }
                if (isNew) {
                    float nearest = std::numeric_limits<float>::infinity();
                    for (const playtest::UnitView& unit : view.units) {
                        const Vec2 head{unit.onScreen.x, unit.box.min.y};
                        nearest = std::min(nearest, engine::Length((box.min + box.max) / 2.F - head));
                    }
                    if (nearest > kFigureWidth) {
                        fault(flight, fmt::format("{} appears {:.0f} px from the nearest head", name, nearest));
                    }
                } else {
                    if (number.text != flight.text || flight.lastLook != look - 1) {
                        fault(flight, fmt::format("{} was '{}', or gone for a while", name, flight.text));
                    }
                    // It swells and shrinks about its centre.
                    if (centre.y > flight.highestCentre + kJitter) {
                        fault(flight, fmt::format("{} sinks by {:.0f} px", name, centre.y - flight.highestCentre));
                    }
                    if (std::abs(centre.x - flight.heldX) > kJitter && !IsAtTheEdge(box)) {
                        fault(flight, fmt::format("{} moves {:.0f} px aside", name, centre.x - flight.heldX));
                    }
                }
                if (IsAtTheEdge(box)) {
                    flight.heldX = centre.x;
                }
                flight.highestCentre = std::min(flight.highestCentre, centre.y);
                flight.lastLook = look;
            }
        }
    }

    EXPECT_GT(flights.size(), 300U);
    EXPECT_GT(faintSeen, 0);
    EXPECT_EQ(faultyFlights, 0) << "of " << flights.size() << " flights, among them:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

} // namespace
