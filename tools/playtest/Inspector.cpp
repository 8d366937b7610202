/*
 * Answers what a player could see and tap in the scene at this moment. Addresses are matched
 * against the whole scene, and a control counts as reachable when a hit test at some point of its
 * visible part leads back to it. For that test a `Probe` scrolls the real scroll views and puts
 * them back, unless a press is to follow. A `Question` marks the span in which the walk over the
 * scene, the addresses and the reachable controls may be reused; nothing may move the game on
 * within it.
 */
#include "playtest/Inspector.h"

#include "engine/Camera.h"
#include "engine/animation/RigView.h"
#include "engine/drawing/DrawList.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/HoleMask.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/battle/Unit.h"
#include "game/battle/telegraphs/ProgressBarAttack.h"
#include "game/widgets/DamageText.h"
#include "game/widgets/HealthSlider.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <typeinfo>
#include <unordered_map>

namespace playtest {

using namespace engine;

namespace {

/// Where a control is tried, as shares of its visible part.
constexpr std::array<Vec2, 9> kAims{{{0.5F, 0.5F},
                                     {0.5F, 0.15F},
                                     {0.5F, 0.85F},
                                     {0.15F, 0.5F},
                                     {0.85F, 0.5F},
                                     {0.15F, 0.15F},
                                     {0.85F, 0.15F},
                                     {0.15F, 0.85F},
                                     {0.85F, 0.85F}}};

// Lists a parent before its children and siblings in their order, on which callers that take the
// first hit rely. A hidden object ends its branch, but one that is shown and merely not in view
// still has its children visited.
template <class T>
void CollectInView(const Object& object, std::vector<T*>& found) {
    if (!object.IsShown()) {
        return;
    }
    if (T* component = object.Get<T>(); component != nullptr && object.IsInView()) {
        found.push_back(component);
    }
    for (const Object* child : object.Children()) {
        CollectInView(*child, found);
    }
}

// Cuts the object down to the screen and to each clipping ancestor. Its own `clipsChildren`
// doesn't matter, since that cuts its children and not itself. The result is empty when nothing is
// left to see.
Rect VisiblePart(const Object& object) {
    Rect part = object.ScreenRect().Intersection({Vec2(0), kScreenSize});
    for (const Object* above = object.Parent(); above != nullptr && !part.IsEmpty(); above = above->Parent()) {
        if (above->clipsChildren) {
            part = part.Intersection(above->ScreenRect());
        }
    }
    return part;
}

/// From an object's own pixels, y downwards, to the screen: the space its graphics draw in.
Affine DrawnFrom(const Object& object) {
    return object.ToScreen() * Affine::Of(Vec2(0), 0, {1, -1});
}

// Multiplies its own opacity with that of every ancestor: 0.8 in a parent at 0.5 gives 0.4.
float Opacity(const Object& object) {
    float opacity = 1;
    for (const Object* above = &object; above != nullptr; above = above->Parent()) {
        opacity *= above->opacity;
    }
    return opacity;
}

bool IsOnScreen(const Object& object) {
    return object.IsInView() && !VisiblePart(object).IsEmpty();
}

/// Spares nearly every object the building of its address.
bool NameFits(std::string_view name, std::string_view address) {
    // From the mark on, the address may read differently from the name, so just the part before it
    // is looked for, anywhere in the address. Too many hits do no harm, as `Matches` then compares
    // the full address; a wrong no would lose an object.
    const std::size_t mark = name.find('#');
    if (mark == std::string_view::npos) {
        return address.ends_with(name);
    }
    return address.find(name.substr(0, mark)) != std::string_view::npos;
}

[[noreturn]] void ThrowUnknown(std::string_view address) {
    throw Error(fmt::format("nothing is called {}", address));
}

/// The children of a long list, placed on the screen as they were first found, by which a pass over the scene can leave
/// out those that a scroll has taken far out of sight. That needs children of some size, in order down the list;
/// otherwise the pass visits them all.
class Crowd {
public:
    // Hidden children are left out, so an index into `_starts` and `_ends` is not a position in
    // the list; `_shown` translates it.
    explicit Crowd(const Object& list) : _list(list), _toScreen(list.ToScreen()) {
        const Vec2 size = list.Size();
        const std::vector<Object*> children = list.Children();
        for (std::size_t position = 0; position < children.size(); ++position) {
            const Object& child = *children[position];
            if (!child.IsShown()) {
                continue;
            }
            const Rect bounds = child.Within(_toScreen, size).Bounds(Rect::Around(Vec2(0), child.SizeWithin(size)));
            // Tops and bottoms must both never decrease, because `InSight` runs a binary search
            // over each of them. A single empty or misplaced child gives up the shortcut for the
            // whole list.
            _isOrdered = _isOrdered && !bounds.IsEmpty() &&
                         (_shown.empty() || (bounds.min.y >= _starts.back() && bounds.max.y >= _ends.back()));
            _shown.push_back(position);
            _starts.push_back(bounds.min.y);
            _ends.push_back(bounds.max.y);
        }
    }

    /// The run of children that may be in sight now; all of them when their places tell nothing.
    DrawList::Run InSight() const {
        const Affine toScreen = _list.ToScreen();
        // The stored places can be shifted but not turned or scaled, so any change of the axes
        // makes them useless.
        if (!_isOrdered || toScreen.x != _toScreen.x || toScreen.y != _toScreen.y) {
            return {&_list, 0, _list.Children().size()};
        }
        Rect clip{Vec2(0), kScreenSize};
        // Starts at the list itself, unlike `VisiblePart`, since it is the children that are to be
        // clipped.
        for (const Object* above = &_list; above != nullptr; above = above->Parent()) {
            if (above->clipsChildren) {
                clip = clip.Intersection(above->ScreenRect());
            }
        }
        // Twice the overhang leaves room for every rounding on the way to the screen.
        const float margin = 2 * DrawList::kOverhang;
        // How far the list has moved since it was measured. Rather than moving every child, the
        // search moves the clip the other way. Take rows of 100 pixels, a clip from 0 to 1000 and
        // a list moved up by 3000, leaving out the margin: the search looks between 3000 and 4000,
        // and finds rows 29 to 40.
        const float shift = toScreen.origin.y - _toScreen.origin.y;
        const auto first = std::ranges::lower_bound(_ends, clip.min.y - margin - shift) - _ends.begin();
        const auto end = std::ranges::upper_bound(_starts, clip.max.y + margin - shift) - _starts.begin();
        if (first >= end) {
            return {&_list, 0, 0};
        }
        // The run ends before the next shown child, or at the end of the list if there is none.
        // Hidden children in between may be part of it.
        return {&_list, _shown[static_cast<std::size_t>(first)],
                static_cast<std::size_t>(end) < _shown.size() ? _shown[static_cast<std::size_t>(end)]
                                                              : _list.Children().size()};
    }

private:
    const Object& _list;
    Affine _toScreen;
    /// The positions of the shown children, and where each begins and ends down the screen.
    std::vector<std::size_t> _shown;
    std::vector<float> _starts;
    std::vector<float> _ends;
    bool _isOrdered = true;
};

/// Tries whether presses would land on controls. It scrolls as it needs to, and puts everything back when it goes.
class Probe {
public:
    // The probe keeps draw lists and measured places from one try to the next, so the scene must
    // not change during its life other than by its own scrolling.
    explicit Probe(World& world) : _world(world) {}
    ~Probe() { ScrollBack(); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Gives a point on the screen where a press lands on the control, or nothing. The control is
    // scrolled into view first and stays there until the next scroll or the end of the probe, so
    // the point holds just that long.
    std::optional<Vec2> Try(Object& control) {
        _obstacle = nullptr;
        if (control.Get<PointerHandler>() == nullptr || !control.IsInView() || !Pointer::IsUsable(control)) {
            return std::nullopt;
        }
        ScrollTo(control);
        const Rect part = VisiblePart(control);
        if (part.IsEmpty()) {
            return std::nullopt;
        }
        for (const Vec2 aim : kAims) {
            const Vec2 point = part.min + part.Size() * aim;
            Object* hit = _drawList.HitTest(point);
            // What is hit may be a part of the control, such as the label on a button, so the hit
            // is traced to the control it belongs to.
            if (Pointer::ControlOf(hit) == &control) {
                return point;
            }
            // Keeps the first thing found in the way, which is at the centre unless nothing was
            // hit there. `Excuse` names it.
            _obstacle = _obstacle != nullptr ? _obstacle : hit;
        }
        return std::nullopt;
    }

    /// Why the latest try, which was for this control, failed.
    std::string Excuse(const Object& control) const {
        // Asks in the same order as `Try` gives up, so the words fit the step that failed. It
        // needs `_obstacle`, which the next try resets.
        if (!control.IsInView()) {
            return "is hidden";
        }
        if (control.Get<PointerHandler>() == nullptr) {
            return "is not a control";
        }
        if (!Pointer::IsUsable(control)) {
            return "is unusable";
        }
        return _obstacle != nullptr ? "is covered by " + _obstacle->Address() : "is off the screen";
    }

    // Forgets the old positions without restoring them. Callers that hand out a point need this,
    // or the destructor would scroll the control away from under the press.
    void KeepScrolling() { _scrolled.clear(); }

private:
    using Positions = std::vector<std::pair<const ScrollView*, Vec2>>;

    void ScrollTo(const Object& control) {
        // Each control is tried from the scrolling that the game had, not from where the last try
        // left it. Otherwise the motions saved below would be the probe's own.
        ScrollBack();
        Positions moved;
        // Works from the innermost view outwards, so that an outer view reveals the control where
        // the inner ones have put it.
        for (Object* above = control.Parent(); above != nullptr; above = above->Parent()) {
            if (auto* view = above->Get<ScrollView>()) {
                const ScrollView::Motion before = view->GetMotion();
                // Saved before `Reveal` changes it, and for views that end up not moving as well.
                _scrolled.emplace_back(view, before);
                view->Reveal(control);
                if (view->Content().LocalPosition() != before.position) {
                    moved.emplace_back(view, view->Content().LocalPosition());
                }
            }
        }
        // The cells of a row need the same scrolling, so they share one pass over the scene.
        if (_collectedAt != moved) {
            // The same views at the same positions give the same picture, whichever control asks.
            // That holds although the pass skips part of a list, since it skips only what is out
            // of sight. `_collectedAt` is empty at first, which differs even from an empty list of
            // moves, so the first try collects in any case.
            _drawList.Collect(_world, LongestList(control));
            _collectedAt = std::move(moved);
        }
    }

    /// Where a control lies in a long list, each of its rows calls for a scroll of its own and so a pass over the
    /// scene: the pass leaves out the list's children that are far from the screen.
    DrawList::Run LongestList(const Object& control) {
        const Object* longest = nullptr;
        for (const Object* above = control.Parent(); above != nullptr; above = above->Parent()) {
            // The number of children decides, and at a tie the inner view wins. A control outside
            // every scroll view gets an empty run, which names no list to cut short.
            if (const auto* view = above->Get<ScrollView>();
                view != nullptr && (longest == nullptr || view->Content().ChildCount() > longest->ChildCount())) {
                longest = &view->Content();
            }
        }
        if (longest == nullptr) {
            return {};
        }
        auto crowd = _crowds.find(longest);
        if (crowd == _crowds.end()) {
            // The places are measured once and then merely shifted, so the layouts must be final
            // before that.
            _world.SettleLayouts();
            crowd = _crowds.emplace(longest, *longest).first;
        }
        return crowd->second.InSight();
    }

    void ScrollBack() {
        // The exchange empties the record first, so a second call, such as the one from the
        // destructor, has nothing left to do.
        for (const auto& [view, motion] : std::exchange(_scrolled, {})) {
            view->SetMotion(motion);
        }
    }

    World& _world;
    std::vector<std::pair<ScrollView*, ScrollView::Motion>> _scrolled;
    DrawList _drawList;
    std::optional<Positions> _collectedAt;
    std::map<const Object*, Crowd> _crowds;
    const Object* _obstacle = nullptr;
};

} // namespace

// Marks the span of one question to the inspector. Questions nest: `Look` opens one, and the
// methods it calls open theirs inside it. Only the outermost clears the memory, on its way in and
// on its way out, so the inner ones share what has been worked out and nothing stale is left for
// the next.
struct Inspector::Question {
    explicit Question(const Inspector& inspector) : asker(inspector) {
        if (asker._questions++ == 0) {
            Forget();
        }
    }
    ~Question() {
        if (--asker._questions == 0) {
            Forget();
        }
    }
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    void Forget() const {
        asker._addresses = {};
        asker._reachable.reset();
        asker._census.reset();
    }

    const Inspector& asker;
};

// Walks the shown part of the scene once and notes every component with a number for its type.
// `kinds` keeps one component of each type as a sample for `AllInView` to test. The reference
// holds until the next census or until the memory is cleared.
const Inspector::Census& Inspector::TakeCensus() const {
    // Asked by itself, it walks the scene again each time.
    if (!_census || _questions == 0) {
        _world.SettleLayouts();
        Census& census = _census.emplace();
        // By the address of the type's description: one type described twice over only gets two numbers.
        std::unordered_map<const std::type_info*, std::size_t> numbers;
        const auto enumerate = [&](const auto& self, const Object& object) -> void {
            if (!object.IsShown()) {
                return;
            }
            for (Component* component : object.Components()) {
                // The number offered is the next free index in `kinds`, and is ignored if the type
                // already has one.
                const auto [number, isNew] = numbers.try_emplace(&typeid(*component), census.kinds.size());
                if (isNew) {
                    census.kinds.push_back(component);
                }
                census.members.push_back({const_cast<Object*>(&object), component, number->second});
            }
            for (const Object* child : object.Children()) {
                self(self, *child);
            }
        };
        enumerate(enumerate, _world.Root());
    }
    return *_census;
}

// Finds at most one component of type T an object, parents before children. The whole scene is
// answered from the census, a part of it by a walk of its own, as the census doesn't tell which
// members lie below `top`.
template <class T>
std::vector<T*> Inspector::AllInView(const Object& top) const {
    _world.SettleLayouts();
    std::vector<T*> found;
    if (&top != &_world.Root()) {
        CollectInView(top, found);
        return found;
    }
    const Census& census = TakeCensus();
    // The cast is tried once for each type instead of once for each component. With 5000
    // components of 60 types that makes 60 casts, and then one for each hit.
    std::vector<char> isT(census.kinds.size());
    std::ranges::transform(census.kinds, isT.begin(),
                           [](Component* component) { return dynamic_cast<T*>(component) != nullptr; });
    const Object* last = nullptr;
    for (const Census::Member& member : census.members) {
        // The components of an object follow one another in the census, so comparing with the last
        // object is enough to skip a second match on it.
        if (isT[member.kind] && member.object != last) {
            last = member.object;
            if (member.object->IsInView()) {
                found.push_back(dynamic_cast<T*>(member.component));
            }
        }
    }
    return found;
}

std::vector<Object*> Inspector::Matches(std::string_view address) const {
    const Question question(*this);
    // The sorting below asks where things are on the screen, which needs settled layouts.
    _world.SettleLayouts();
    std::vector<Object*> matches;
    _world.Root().Search([&](const Object& object) {
        // The cheap test on the name comes first, because building an address is the costly part.
        if (NameFits(object.name, address) && object.Address(_addresses) == address) {
            matches.push_back(const_cast<Object*>(&object));
        }
        // Never accepts an object, so that the search goes on through the whole scene.
        return false;
    });
    // False sorts before true: first what is on the screen, then what is in view but scrolled or
    // clipped away, then what is hidden. The sort is stable, so equals stay in scene order, and
    // `Find` takes the first.
    std::ranges::stable_sort(matches, {},
                             [](const Object* object) { return std::pair(!IsOnScreen(*object), !object->IsInView()); });
    return matches;
}

// Tells a mistyped address from a numbered thing that isn't there now. For "Bag/Cell 12/Icon" the
// first digit leads back to the slash after "Bag"; if something is called "Bag", the answer is an
// empty list. An address without a digit, or without a slash before it, throws when nothing
// matches.
std::vector<Object*> Inspector::KnownMatches(std::string_view address) const {
    std::vector<Object*> matches = Matches(address);
    if (matches.empty()) {
        const std::size_t number = address.find_first_of("0123456789");
        const std::size_t holderEnd = address.rfind('/', number);
        if (number == std::string_view::npos || Matches(address.substr(0, holderEnd)).empty()) {
            ThrowUnknown(address);
        }
    }
    return matches;
}

Object& Inspector::Find(std::string_view address) const {
    const std::vector<Object*> matches = Matches(address);
    if (matches.empty()) {
        ThrowUnknown(address);
    }
    return *matches.front();
}

bool Inspector::IsShown(std::string_view address) const {
    return std::ranges::any_of(KnownMatches(address), &Object::IsInView);
}

// Prefers a label at the address itself, then takes the first one in view below it. So a button
// can be asked for its text without naming the label inside.
std::string Inspector::Text(std::string_view address) const {
    if (const std::vector<std::string> texts = Texts(address); !texts.empty()) {
        return texts.front();
    }
    const Object& object = Find(address);
    const std::vector<Label*> labels = AllInView<Label>(object);
    if (labels.empty()) {
        throw Error(fmt::format("{} {}", address, object.IsInView() ? "shows no label" : "is hidden"));
    }
    return labels.front()->Text();
}

// Unlike `Text`, this answers an unknown address with an empty list, not an error.
std::vector<std::string> Inspector::Texts(std::string_view address) const {
    std::vector<std::string> texts;
    for (const Object* object : Matches(address)) {
        if (const auto* label = object->Get<Label>(); label != nullptr && object->IsInView()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

bool Inspector::CanTap(std::string_view address) const {
    // Goes out of scope at the return and restores the scrolling, so that asking leaves the scene
    // as it was.
    Probe probe(_world);
    return std::ranges::any_of(KnownMatches(address), [&](Object* object) { return probe.Try(*object).has_value(); });
}

Vec2 Inspector::Reach(std::string_view address) const {
    Probe probe(_world);
    std::string excuse;
    for (Object* object : Matches(address)) {
        if (const std::optional<Vec2> point = probe.Try(*object)) {
            probe.KeepScrolling();
            return *point;
        }
        // The first match supplies the excuse, but a later one that is a control in view replaces
        // it. The error then speaks of something the player might have tapped, not of a hidden
        // namesake. An excuse that is still empty after the loop means that nothing matched.
        if (excuse.empty() || (object->IsInView() && object->Get<PointerHandler>() != nullptr)) {
            excuse = probe.Excuse(*object);
        }
    }
    if (excuse.empty()) {
        ThrowUnknown(address);
    }
    throw Error(fmt::format("{} {}", address, excuse));
}

// The order of the list decides: the first control that can be pressed wins, and the view stays
// scrolled to it.
std::optional<Vec2> Inspector::ReachFirst(const std::vector<Object*>& controls) const {
    Probe probe(_world);
    for (Object* control : controls) {
        if (const std::optional<Vec2> point = probe.Try(*control)) {
            probe.KeepScrolling();
            return point;
        }
    }
    return std::nullopt;
}

// Includes controls that are covered or scrolled off the screen; none of them is tried.
std::vector<Object*> Inspector::ShownControls() const {
    std::vector<Object*> controls;
    for (const PointerHandler* handler : AllInView<PointerHandler>(_world.Root())) {
        controls.push_back(&handler->Owner());
    }
    return controls;
}

View Inspector::Look() const {
    // Held over all the parts below, so that they share one census, and the controls are tried
    // just once for both the names and the rectangles.
    const Question question(*this);
    return {.time = _world.Time(),
            .controls = Controls(),
            .rects = ControlRects(),
            .labels = Labels(),
            .units = Units(),
            .numbers = Numbers(),
            .faintNumbers = Numbers(true),
            .barWarnings = BarWarnings(),
            .spotlight = Spotlight()};
}

std::vector<std::string> Inspector::Controls() const {
    const Question question(*this);
    std::vector<std::string> controls;
    std::set<std::string> listed;
    for (const auto& [control, part] : Reachable()) {
        // Several controls may share an address; it is listed once, at its first place.
        // `ControlRects` keeps the rectangle of that same first one.
        if (std::string address = control->Address(_addresses); listed.insert(address).second) {
            controls.push_back(std::move(address));
        }
    }
    return controls;
}

std::map<std::string, Rect> Inspector::ControlRects() const {
    const Question question(*this);
    std::map<std::string, Rect> rects;
    for (const auto& [control, part] : Reachable()) {
        rects.emplace(control->Address(_addresses), part);
    }
    return rects;
}

const std::vector<std::pair<Object*, Rect>>& Inspector::Reachable() const {
    // Outside a question the stored list may come from an earlier frame, so it is made anew.
    if (!_reachable || _questions == 0) {
        Probe probe(_world);
        _reachable.emplace();
        for (const PointerHandler* handler : AllInView<PointerHandler>(_world.Root())) {
            if (probe.Try(handler->Owner())) {
                // Measured while the probe still has the control in view. For a row that had to be
                // scrolled to, this is where it lies after that scroll and not where it is now.
                _reachable->emplace_back(&handler->Owner(), VisiblePart(handler->Owner()));
            }
        }
    }
    return *_reachable;
}

std::map<std::string, std::string> Inspector::Labels() const {
    const Question question(*this);
    std::map<std::string, std::string> labels;
    for (const Label* label : AllInView<Label>(_world.Root())) {
        // Being in view doesn't rule out being scrolled or clipped away, hence the second test.
        if (!label->Text().empty() && IsOnScreen(label->Owner())) {
            labels.emplace(label->Owner().Address(_addresses), label->Text());
        }
    }
    return labels;
}

/// What a health bar draws, on the screen: the track that holds its fills.
Rect BarBox(const Object& bar) {
    Rect box;
    for (const Object* part : bar.Children()) {
        if (!part->IsInView()) {
            continue;
        }
        const Rect drawn = part->ScreenRect();
        // An empty box means that nothing has been added yet, so the first part replaces it.
        // Merging with it would pull the box towards its zero corner.
        box = box.IsEmpty() ? drawn
                            : Rect{{std::min(box.min.x, drawn.min.x), std::min(box.min.y, drawn.min.y)},
                                   {std::max(box.max.x, drawn.max.x), std::max(box.max.y, drawn.max.y)}};
    }
    return box;
}

std::vector<UnitView> Inspector::Units() const {
    DrawList drawList;
    // Collected over the whole scene, since the units' order of drawing is read from it at the
    // end.
    drawList.Collect(_world);
    std::vector<std::pair<std::size_t, std::size_t>> order;
    std::vector<UnitView> units;
    for (const game::Unit* unit : AllInView<game::Unit>(_world.Root())) {
        const Vec2 position = unit->Owner().WorldPosition();
        UnitView view{.kind = std::string(unit->KindName()),
                      .x = position.x,
                      .y = position.y,
                      .state = std::string(unit->StateName()),
                      .health = unit->CurrentHealth()};
        // The figure is the unit's first animator; the effects that it also carries come after it.
        const std::vector<engine::RigView*> figures = AllInView<engine::RigView>(unit->Owner());
        // A negative number stands for no current clip and must not be used as an index.
        if (!figures.empty() && figures.front()->GetAnimator().Current() >= 0) {
            const engine::Animator& figure = figures.front()->GetAnimator();
            view.clip = figure.Clips()[static_cast<std::size_t>(figure.Current())].name;
            view.clipTime = figure.PoseTime();
        }
        view.onScreen = _world.GetCamera().WorldToScreen(position);
        if (!figures.empty()) {
            view.box = figures.front()->Covered(DrawnFrom(figures.front()->Owner()));
            // `units.size()` is the index that this unit gets when it is added below, so the two
            // must stay in this order. A figure missing from the draw list counts as place 0.
            order.emplace_back(drawList.PlaceOf(figures.front()->Owner()).value_or(0), units.size());
        }
        const std::vector<game::HealthSlider*> bars = AllInView<game::HealthSlider>(unit->Owner());
        // A bar that has faded to half or less is treated as not there, and its box stays unset.
        if (!bars.empty() && Opacity(bars.front()->Owner()) > 0.5F) {
            view.bar = BarBox(bars.front()->Owner());
        }
        units.push_back(std::move(view));
    }
    std::ranges::sort(order);
    // Turns places in the draw list into ranks without gaps: units at places 40, 12 and 27 get 2,
    // 0 and 1. A unit without a figure isn't ranked.
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        units[order[rank].second].drawn = static_cast<int>(rank);
    }
    return units;
}

// Gives either the clearly visible numbers or, with `faint`, those dimmed by the objects around
// them. A fade of 0.9 in an object at 0.5 comes to 0.45 and is faint. With a fade of its own at
// 0.5 or less, a number is in neither list.
std::vector<NumberView> Inspector::Numbers(bool faint) const {
    std::vector<NumberView> numbers;
    for (const game::DamageText* number : AllInView<game::DamageText>(_world.Root())) {
        const Label& words = number->Words();
        // A number's own fade lowers its colour's opacity; a crowd lowers that of its object.
        const float fade = words.GetColor().a;
        if (words.Text().empty() || !words.Owner().IsInView() || fade <= 0.5F ||
            (fade * Opacity(words.Owner()) <= 0.5F) != faint) {
            continue;
        }
        const TextLayout& laid = words.Laid();
        // The outline shrinks with the text if the layout made it smaller: 4 pixels at size 40
        // become 3 at size 30.
        const float outline = words.Style().outline * laid.size / words.Style().size;
        const float baseline = laid.end.y;
        // The box spans the letters from the baseline up to the height of a capital, with y
        // pointing down. Without glyphs it has no width and sits at the end of the line.
        const Rect letters{{laid.glyphs.empty() ? laid.end.x : laid.glyphs.front().position.x,
                            baseline - (TextLayout::kCapHeight * laid.size)},
                           {laid.end.x, baseline}};
        numbers.push_back({number->Serial(), words.Text(), DrawnFrom(words.Owner()).Bounds(letters.Grown(outline))});
    }
    return numbers;
}

std::vector<BarWarningView> Inspector::BarWarnings() const {
    std::vector<BarWarningView> bars;
    for (const game::ProgressBarAttack* bar : AllInView<game::ProgressBarAttack>(_world.Root())) {
        bars.push_back({bar->Track().ScreenRect(), bar->FillShown()});
    }
    return bars;
}

// Names what the tutorial wants tapped. The mask may point at a holder, so the first control in
// view inside it is preferred, and the target itself serves if there is none. Filters without a
// target are passed over, and no answer means that no spotlight is on.
std::optional<std::string> Inspector::Spotlight() const {
    for (const ClickFilter* filter : AllInView<ClickFilter>(_world.Root())) {
        if (const Object* target = filter->mask.Target()) {
            const std::vector<PointerHandler*> controls = AllInView<PointerHandler>(*target);
            return (controls.empty() ? *target : controls.front()->Owner()).Address();
        }
    }
    return std::nullopt;
}

} // namespace playtest
