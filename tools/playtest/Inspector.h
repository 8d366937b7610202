#pragma once

#include "engine/World.h"
#include "playtest/View.h"

namespace playtest {

/// Reads a scene by the addresses of its objects. Where several share an address, the one in view is meant.
class Inspector {
public:
    explicit Inspector(engine::World& world) : _world(world) {}

    /// Also finds what is hidden; an error when nothing has the address.
    engine::Object& Find(std::string_view address) const;
    /// In view, though perhaps covered or scrolled away. An address that nothing has is an error, here and in
    /// `CanTap`, unless it is numbered: the entries of a list come and go.
    bool IsShown(std::string_view address) const;
    /// The text of a label, or of the first label in an object such as a button. An error when it is hidden.
    std::string Text(std::string_view address) const;
    /// The texts of all the shown labels that share an address, such as floating numbers.
    std::vector<std::string> Texts(std::string_view address) const;

    bool CanTap(std::string_view address) const;
    /// Scrolls a control into view and answers a screen position at which a press lands on it. An error says why there
    /// is none, and then nothing has been scrolled.
    engine::Vec2 Reach(std::string_view address) const;
    /// The same for the first of these objects that can be pressed, if any.
    std::optional<engine::Vec2> ReachFirst(const std::vector<engine::Object*>& controls) const;
    /// The controls in view, though perhaps covered, unusable or scrolled away.
    std::vector<engine::Object*> ShownControls() const;

    View Look() const;
    std::vector<std::string> Controls() const;
    /// The visible part of each of `Controls()`.
    std::map<std::string, engine::Rect> ControlRects() const;
    std::map<std::string, std::string> Labels() const;
    std::vector<UnitView> Units() const;
    /// The floating numbers that can be read, or with `faint` those that a crowd dims below half their opacity.
    std::vector<NumberView> Numbers(bool faint = false) const;
    std::vector<BarWarningView> BarWarnings() const;
    std::optional<std::string> Spotlight() const;

private:
    /// Those on the screen come first, then those in view, then the hidden ones.
    std::vector<engine::Object*> Matches(std::string_view address) const;
    /// The same, but an error when the address can only be a slip of the pen.
    std::vector<engine::Object*> KnownMatches(std::string_view address) const;
    /// The controls that a press reaches, each with its visible part once scrolled to, in the order of the scene.
    /// Probing them all takes a scroll and a pass over the scene for every row of a list, so it is done once.
    const std::vector<std::pair<engine::Object*, engine::Rect>>& Reachable() const;

    /// Every component of the shown objects, in the order of a walk through the scene, each with the number of its
    /// type. The objects of a long list lie so far apart in memory that a walk costs more than all that is then done
    /// with them, so the scene is walked once for all that asks.
    struct Census {
        struct Member {
            engine::Object* object;
            engine::Component* component;
            std::size_t kind;
        };
        std::vector<Member> members;
        /// A component of each kind, by its number.
        std::vector<engine::Component*> kinds;
    };
    const Census& TakeCensus() const;
    /// The first `T` of every object in view, at and under `top`.
    template <class T>
    std::vector<T*> AllInView(const engine::Object& top) const;

    /// While a question is answered the scene stands still, so what is found out on the way is kept for the questions
    /// that it asks in turn, and forgotten once it is answered.
    struct Question;

    engine::World& _world;
    mutable int _questions = 0;
    mutable engine::AddressBook _addresses;
    mutable std::optional<std::vector<std::pair<engine::Object*, engine::Rect>>> _reachable;
    mutable std::optional<Census> _census;
};

} // namespace playtest
