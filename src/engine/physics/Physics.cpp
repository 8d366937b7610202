/*
 * Keeps the colliders in one Box2D tree per tag, and answers queries and finds contacts from those
 * trees. Changed colliders only join a queue; `Sync` brings the trees up to date before a query or
 * a step reads them. Serials identify one stay of a collider, from its appearance to its
 * withdrawal, and order all results. Each step compares the pairs that touch now with those of the
 * step before to tell exits, entries and stays apart.
 */
#include "engine/physics/Physics.h"

#include "engine/World.h"

#include <algorithm>
#include <array>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>

namespace engine {
namespace {

/// Stands in for Box2D's far thicker polygon skin: just enough that rounding never parts shapes that touch.
constexpr float kSkin = 1e-5F;
/// The tree's arithmetic would overflow on shapes much further out.
constexpr float kFarthest = 1e9F;

// NaN fails these comparisons and is refused with the rest. So is a box turned inside out, such as
// that of a circle with a negative radius.
bool IsSane(const Rect& bounds) {
    const auto isNear = [](Vec2 point) { return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest; };
    return isNear(bounds.min) && isNear(bounds.max) && bounds.min.x <= bounds.max.x && bounds.min.y <= bounds.max.y;
}

b2AABB ToBox2d(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

} // namespace

/// Convex points in the world, swollen by a radius; a circle is one point.
class Physics::Shape {
public:
    explicit Shape(const Rect& box)
        : bounds(box), _points{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, _count(4) {}
    Shape(Vec2 centre, float radius)
        : bounds{centre - radius, centre + radius}, _points{centre}, _count(1), _radius(radius) {}
    explicit Shape(const Collider& collider)
        : bounds(collider.Bounds()), _count(collider._points.size()), _radius(collider.WorldRadius()) {
        const Affine& toWorld = collider.Owner().ToWorld();
        std::ranges::transform(collider._points, _points.begin(), [&](Vec2 point) { return toWorld * point; });
    }

    bool Overlaps(const Collider& collider) const {
        // A wide circle swallows most of what it finds, and needs no exact test for those.
        if (_count == 1 && Distance(_points[0], collider.Owner().ToWorld() * collider._points[0]) <= _radius) {
            return true;
        }
        const Shape other(collider);
        // Far from the world's origin the test's rounding errors would outgrow the skin.
        const Vec2 origin = other.bounds.Centre();
        // Both shapes are shifted by the same origin, so their places relative to each other stay
        // the same.
        const b2PolygonShape first = Around(origin);
        const b2PolygonShape second = other.Around(origin);
        const b2Transform identity({0, 0}, b2Rot(0));
        return b2TestOverlap(&first, 0, &second, 0, identity, identity);
    }

    Rect bounds;

private:
    /// Filled in by hand: `Set` asserts on flat outlines, while the overlap test minds neither those nor mirrored ones.
    b2PolygonShape Around(Vec2 origin) const {
        b2PolygonShape polygon;
        polygon.m_count = static_cast<int>(_count);
        // Both shapes get the skin, so outlines about 2e-5 apart still count as touching.
        polygon.m_radius = _radius + kSkin;
        for (std::size_t position = 0; position < _count; ++position) {
            polygon.m_vertices[position].Set(_points[position].x - origin.x, _points[position].y - origin.y);
        }
        return polygon;
    }

    std::array<Vec2, b2_maxPolygonVertices> _points{};
    std::size_t _count;
    float _radius = 0;
};

/// The colliders of one tag, in a tree of their own so that a query never wades through the others.
struct Physics::Group {
    struct Search {
        bool QueryCallback(int proxy) const {
            auto* collider = static_cast<Collider*>(tree.GetUserData(proxy));
            // A query from a hide call can come before the collider has had its own.
            if (collider->Owner().IsShown() && shape.Overlaps(*collider)) {
                found.push_back(collider);
            }
            // True keeps the query going; false would end it at the first candidate.
            return true;
        }

        const b2DynamicTree& tree;
        const Shape& shape;
        std::vector<Collider*>& found;
    };

    // Reads the tree as it stands, so the caller must have called `Sync`.
    void Collect(const Shape& shape, std::vector<Collider*>& found) const {
        Search search{tree, shape, found};
        tree.Query(&search, ToBox2d(shape.bounds));
    }

    std::string tag;
    b2DynamicTree tree;
    std::vector<Collider*> members;
};

Physics::Physics() = default;
Physics::~Physics() = default;

std::vector<Collider*> Physics::OverlapBox(const Rect& box, std::string_view tag) {
    return Overlap(Shape(box), tag);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, std::string_view tag) {
    return Overlap(Shape(centre, radius), tag);
}

std::vector<Collider*> Physics::Overlap(const Shape& shape, std::string_view tag) {
    std::vector<Collider*> found;
    if (!IsSane(shape.bounds)) {
        return found;
    }
    // Lets a query see what was moved or shown earlier in the same frame.
    Sync();
    for (const auto& group : _groups) {
        if (tag.empty() || group->tag == tag) {
            group->Collect(shape, found);
        }
    }
    // The trees yield candidates in an order that depends on their inner structure.
    std::ranges::sort(found, {}, &Collider::_serial);
    return found;
}

void Physics::ReportContacts(const std::string& tag, const std::string& otherTag) {
    // Creates the group if no collider has carried the tag yet. Rules may keep plain pointers to
    // groups, because the vector owns them through `unique_ptr` and its growth does not move them.
    Group* first = At(_groups, GroupOf(tag)).get();
    Group* second = At(_groups, GroupOf(otherTag)).get();
    // The order of the tags does not matter: a rule for A and B also covers B and A, which would
    // otherwise report each contact twice.
    const bool isKnown = std::ranges::any_of(
        _rules, [&](const Rule& rule) { return std::minmax(rule.first, rule.second) == std::minmax(first, second); });
    if (!isKnown) {
        _rules.push_back({first, second});
    }
}

// Groups are only ever appended, so the position stays valid for colliders to keep.
std::size_t Physics::GroupOf(const std::string& tag) {
    const auto position = static_cast<std::size_t>(std::ranges::find(_groups, tag, &Group::tag) - _groups.begin());
    if (position == _groups.size()) {
        _groups.emplace_back(std::make_unique<Group>())->tag = tag;
    }
    return position;
}

void Physics::Queue(Collider& collider) {
    // Only a collider that was away gets a new serial; one that merely moves keeps its own, and
    // with it its contacts.
    if (collider._serial == 0) {
        collider._serial = ++_lastSerial;
    }
    if (!std::exchange(collider._isQueued, true)) {
        _queued.emplace_back(collider);
    }
}

// An entry still in the queue may stay there: `Sync` skips it for its serial of 0. If the collider
// returns before that, the same entry serves its new stay.
void Physics::Withdraw(Collider& collider) {
    Unplace(collider);
    collider._serial = 0;
}

void Physics::Sync() {
    for (const Ref<Collider>& entry : _queued) {
        // Null once the collider has been destroyed.
        if (Collider* collider = entry.Get()) {
            collider->_isQueued = false;
            if (collider->_enabled && collider->_serial != 0) {
                Place(*collider);
            }
        }
    }
    _queued.clear();
}

void Physics::Place(Collider& collider) {
    // Reading the bounds freshens the transform, without which the next move would go unreported.
    const Rect bounds = collider.Bounds();
    if (!IsSane(bounds)) {
        // It leaves the tree but keeps its serial, so a later move back within range places it
        // again.
        Unplace(collider);
        return;
    }
    // With an unchanged tag the proxy only moves. Otherwise the collider has to change trees.
    if (collider._proxy >= 0 && _groups[collider._group]->tag == collider.Owner().tag) {
        _groups[collider._group]->tree.MoveProxy(collider._proxy, ToBox2d(bounds), {0, 0});
        return;
    }
    Unplace(collider);
    collider._group = GroupOf(collider.Owner().tag);
    Group& group = *_groups[collider._group];
    collider._proxy = group.tree.CreateProxy(ToBox2d(bounds), &collider);
    group.members.push_back(&collider);
}

void Physics::Unplace(Collider& collider) {
    // `_group` means something only while there is a proxy, and the check lets this be called for
    // a collider that is in no tree.
    if (collider._proxy >= 0) {
        Group& group = *_groups[collider._group];
        group.tree.DestroyProxy(std::exchange(collider._proxy, -1));
        std::erase(group.members, &collider);
    }
}

std::vector<Physics::Contact> Physics::FindContacts() {
    Sync();
    std::vector<Contact> contacts;
    std::vector<Collider*> found;
    for (const Rule& rule : _rules) {
        // The smaller group does the searching: one collider against 200 takes one query instead
        // of 200.
        const bool firstIsFewer = rule.first->members.size() <= rule.second->members.size();
        for (Collider* seeker : (firstIsFewer ? rule.first : rule.second)->members) {
            found.clear();
            (firstIsFewer ? rule.second : rule.first)->Collect(Shape(*seeker), found);
            for (Collider* other : found) {
                // Puts the pair back in the order of the rule, whichever side searched. Otherwise
                // a change in group sizes would turn it round and look like a new contact.
                Collider* first = firstIsFewer ? seeker : other;
                Collider* second = firstIsFewer ? other : seeker;
                // Within a single group each pair is found from both sides: of serials 3 and 7,
                // the pair (3, 7) stays and (7, 3) is dropped.
                const bool isRepeat = rule.first == rule.second && first->_serial > second->_serial;
                if (&first->Owner() != &second->Owner() && !isRepeat) {
                    contacts.push_back({first, second, {first->_serial, second->_serial}});
                }
            }
        }
    }
    // `Step` relies on this order for its binary searches.
    std::ranges::sort(contacts, {}, &Contact::serials);
    return contacts;
}

void Physics::Step() {
    std::vector<Contact> touching = FindContacts();
    const std::vector<Contact> before = std::exchange(_contacts, {});
    const auto holds = [](const std::vector<Contact>& sorted, const Contact& contact) {
        return std::ranges::binary_search(sorted, contact.serials, {}, &Contact::serials);
    };
    for (const Contact& contact : before) {
        if (!holds(touching, contact)) {
            Report(contact, &Component::OnContactExit);
        }
    }
    // A callback may take a collider away. Its new contacts then never begin, and its old ones end at the next step.
    std::erase_if(touching, [&](const Contact& contact) {
        const bool isNew = !holds(before, contact);
        // Dropping a new pair here spares it an exit without an entry. An old pair is kept, so
        // that the next step, which no longer finds its serials, reports the exit.
        if (!IsIntact(contact)) {
            return isNew;
        }
        Report(contact, isNew ? &Component::OnContactEnter : &Component::OnContactStay);
        return false;
    });
    _contacts = std::move(touching);
}

bool Physics::IsIntact(const Contact& contact) {
    // Comparing serials also catches a collider that was disabled and enabled again by a callback:
    // it is alive, but in a new stay.
    return contact.first && contact.second &&
           contact.serials == std::pair(contact.first->_serial, contact.second->_serial);
}

void Physics::Report(const Contact& contact, void (Component::*call)(Collider&)) {
    const auto tell = [call](const Ref<Collider>& listener, const Ref<Collider>& other) {
        if (!listener) {
            return;
        }
        for (Component* component : listener->Owner().Components()) {
            // Checked again for each component, since the call before may have destroyed either
            // collider or hidden the component.
            if (listener && other && component->_shown && !component->_destroyed) {
                component->GetWorld().Guard([&] { (component->*call)(*other); });
            }
        }
    };
    tell(contact.first, contact.second);
    tell(contact.second, contact.first);
}

} // namespace engine
