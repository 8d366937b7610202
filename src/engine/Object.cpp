/*
 * Keeps the scene tree and works out what follows from a node's place in it: visibility,
 * transforms, sizes and addresses. Changes run down the subtree. Moved only marks world transforms
 * stale, and ToWorld recomputes them when asked, while RefreshShown settles the shown flags at
 * once and then tells the components. Each object is owned by its parent's list, so moving or
 * destroying one goes through Detach, and a destroyed one is handed to the world instead of being
 * freed on the spot.
 */
#include "engine/Object.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/input/PointerHandler.h"

#include <algorithm>

namespace engine {

// A new object is active, so it is shown exactly when its parent is and needs no RefreshShown.
Object::Object(World& world, Object* parent, std::string objectName)
    : name(std::move(objectName)), _world(world), _parent(parent), _shown(parent == nullptr || parent->_shown) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, const Anchors& anchors) {
    Object& child = *_children.emplace_back(std::make_unique<Object>(_world, this, std::move(childName)));
    // Set directly, because a new child has no components to tell and its transform starts out
    // stale.
    child._anchors = anchors;
    child.TellParent();
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<Object>::get);
    return children;
}

Object& Object::Child(int position) const {
    return *At(_children, position, name);
}

Object& Object::Find(std::string_view descendantName) const {
    if (Object* found = Search([descendantName](const Object& object) { return object.name == descendantName; })) {
        return *found;
    }
    throw Error(name + " holds nothing named " + std::string(descendantName));
}

Object* Object::Search(const std::function<bool(const Object&)>& test) const {
    for (const auto& child : _children) {
        // Each child is tested before its own descendants, and its whole branch before the next
        // sibling. The object that is asked is not tested itself.
        if (Object* found = test(*child) ? child.get() : child->Search(test)) {
            return found;
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

void Object::SetParent(Object& parent) {
    // IsWithin is true for the object itself, so this refuses both itself and its descendants,
    // which would close the tree into a loop. It also keeps the root from moving within its own
    // tree, as Detach needs a parent.
    if (_destroyed || parent._destroyed || parent.IsWithin(*this)) {
        throw Error(name + " cannot be put under " + parent.name);
    }
    // Read before Detach, while the old parent still decides it.
    const Vec2 position = WorldPosition();
    parent._children.push_back(Detach());
    _parent = &parent;
    // The new parent may turn, scale or size the object differently even when the local position
    // comes out unchanged, and SetLocalPosition would then stir nothing.
    Moved();
    SetWorldPosition(position);
    TellParent();
    RefreshShown();
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    // From the back, so that emptying a long list costs no more than filling it.
    const auto own =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Object> self = std::move(*own);
    // The base of a reverse iterator lies one past its element, so the step forward comes first.
    // For the last of three children, own.base() is the end and next(own).base() is index 2.
    siblings.erase(std::next(own).base());
    // _parent still names the old parent here, so it is the one that hears of the loss, with the
    // child already gone from its list.
    TellParent();
    return self;
}

// Needs a parent. The whole subtree is marked first, so a call back into Destroy from a component
// returns at once. The components are gathered before any of them runs, since one may rearrange
// the tree, and references to the objects expire only after the components have been destroyed.
void Object::Destroy() {
    if (_destroyed) {
        return;
    }
    MarkDestroyed();
    RefreshShown();
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) {
        component->Destroy();
    }
    ExpireAll();
    _world._destroyedObjects.push_back(Detach());
}

void Object::DestroyChildren() {
    const std::vector<Object*> children = Children();
    // A child that goes while another is being destroyed is still in the copied list. The check in
    // Destroy skips it, and the world's list still holds its memory.
    std::for_each(children.rbegin(), children.rend(), [](Object* child) { child->Destroy(); });
}

void Object::MarkDestroyed() {
    _destroyed = true;
    for (const auto& child : _children) {
        child->MarkDestroyed();
    }
}

void Object::ExpireAll() {
    ExpireRefs();
    for (const auto& child : _children) {
        child->ExpireAll();
    }
}

void Object::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->CollectComponents(components);
    }
}

void Object::SetActive(bool active) {
    if (active != _active) {
        _active = active;
        TellParent();
        RefreshShown();
    }
}

void Object::RefreshShown() {
    // The whole subtree is marked before any call runs, since a call may rearrange it.
    std::vector<Component*> changed;
    MarkShown(changed);
    for (Component* component : changed) {
        component->SyncShown();
    }
}

void Object::MarkShown(std::vector<Component*>& changed) {
    const bool shown = _active && !_destroyed && (_parent == nullptr || _parent->_shown);
    // What lies below depends on this flag and its own switches, so an unchanged flag ends the
    // walk. Switching off a child of a hidden parent tells no component.
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    for (const auto& component : _components) {
        changed.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->MarkShown(changed);
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    // Queued before OnAttach, so that components added from within that call come later in the
    // queue.
    _world._uncreated.emplace_back(attached);
    attached.OnAttach();
    return attached;
}

std::vector<Component*> Object::Components() const {
    std::vector<Component*> components(_components.size());
    std::ranges::transform(_components, components.begin(), &std::unique_ptr<Component>::get);
    return components;
}

void Object::TellParent() const {
    if (_parent != nullptr) {
        for (const auto& component : _parent->_components) {
            component->OnChildrenChanged();
        }
    }
}

void Object::Moved() {
    // Reading a transform freshens all its ancestors, so everything under a stale one is stale already.
    if (_toWorldIsStale) {
        return;
    }
    // Set before the calls, so that a component reading the transform in OnMoved gets the new one.
    _toWorldIsStale = true;
    for (const auto& component : _components) {
        component->OnMoved();
    }
    for (const auto& child : _children) {
        child->Moved();
    }
}

void Object::SetLocalPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) {
        Moved();
    }
}

void Object::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) {
        Moved();
    }
}

void Object::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) {
        Moved();
    }
}

void Object::SetWorldPosition(Vec2 position) {
    // Takes the point into the parent's space, then subtracts the place that the anchors give.
    // Under an unscaled parent 100 wide at x 10, with both anchors at 1, world x 70 becomes 60,
    // less 50, so the local x is 10. The object must have a parent.
    SetLocalPosition(_parent->ToWorld().Inverse() * position - AnchoredCentre(ParentSize()));
}

Vec2 Object::AnchoredCentre(Vec2 parentSize) const {
    // The parent's origin is its centre, so a share a lies at (a - 0.5) * size, and this is the
    // mean of the two corners. In a parent 200 wide, anchors 0 and 0.5 with offsets 10 and 0 put
    // the corners at -90 and 0, and the centre at -45.
    return ((_anchors.min + _anchors.max - 1.F) * parentSize + _anchors.offsetMin + _anchors.offsetMax) / 2.F;
}

Affine Object::Within(const Affine& parent, Vec2 parentSize) const {
    const Vec2 position = AnchoredCentre(parentSize) + _position;
    if (neverMirrors && parent.x.x < 0) {
        // The object's place is unmirrored along with its content. At 30 under a parent mirrored
        // about x 100 it lands at 130, not 70.
        return Affine{-parent.x, parent.y, parent.origin} * Affine::Of(position, _rotation, _scale);
    }
    return parent * Affine::Of(position, _rotation, _scale);
}

const Affine& Object::ToWorld() const {
    if (_toWorldIsStale) {
        _toWorld = Within(_parent != nullptr ? _parent->ToWorld() : Affine(), ParentSize());
        _toWorldIsStale = false;
    }
    return _toWorld;
}

Affine Object::ToScreen() const {
    const Camera& camera = _world.GetCamera();
    // The camera's own object takes the lens in place of the chain above it, so what hangs from it
    // is placed without the camera's view.
    if (this == &camera.Owner()) {
        return camera.Lens();
    }
    return Within(_parent != nullptr ? _parent->ToScreen() : camera.View(), ParentSize());
}

void Object::SetAnchors(const Anchors& anchors) {
    if (std::exchange(_anchors, anchors) != anchors) {
        Moved();
    }
}

void Object::SetOffsetMin(Vec2 offset) {
    SetAnchors({_anchors.min, _anchors.max, offset, _anchors.offsetMax});
}

void Object::SetOffsetMax(Vec2 offset) {
    SetAnchors({_anchors.min, _anchors.max, _anchors.offsetMin, offset});
}

void Object::SetWidth(float width) {
    if (const float change = width - Size().x; change != 0) {
        // Going from 80 to 100 moves only the right edge, by 20, and so the centre by 10. Setting
        // offsets or anchors directly does not tell the parent's components; SetWidth and
        // SetHeight do.
        SetOffsetMax(_anchors.offsetMax + Vec2(change, 0));
        TellParent();
    }
}

void Object::SetHeight(float height) {
    if (const float change = height - Size().y; change != 0) {
        // With y upwards the minimum is the lower edge, so growing by 20 lowers it by 20.
        SetOffsetMin(_anchors.offsetMin - Vec2(0, change));
        TellParent();
    }
}

Vec2 Object::ParentSize() const {
    return _parent != nullptr ? _parent->Size() : Vec2(0);
}

Vec2 Object::Size() const {
    // When the anchors coincide the parent's size is multiplied by zero, so the climb through the
    // ancestors is spared.
    return SizeWithin(_anchors.min == _anchors.max ? Vec2(0) : ParentSize());
}

Vec2 Object::SizeWithin(Vec2 parentSize) const {
    return (_anchors.max - _anchors.min) * parentSize + _anchors.offsetMax - _anchors.offsetMin;
}

Rect Object::ScreenRect() const {
    return ToScreen().Bounds(Rect::Around(Vec2(0), Size()));
}

bool Object::IsInView() const {
    if (!_shown) {
        return false;
    }
    const Vec2 size = Size();
    // A size of zero passes, so a plain holder does not take its children out of view.
    return size.x >= 0 && size.y >= 0 && opacity > 0 && (_parent == nullptr || _parent->IsInView());
}

std::string Object::Address() const {
    return Address(nullptr);
}

std::string Object::Address(AddressBook& book) const {
    return Address(&book);
}

std::string Object::Address(AddressBook* book) const {
    return (isScreen || _parent == nullptr ? std::string() : _parent->Lead(book)) + NumberedName(book);
}

std::string Object::Lead(AddressBook* book) const {
    if (book != nullptr) {
        if (const auto known = book->_leads.find(this); known != book->_leads.end()) {
            return known->second;
        }
    }
    std::string lead = isScreen || _parent == nullptr ? std::string() : _parent->Lead(book);
    // Other ancestors add nothing. If a plain Row sits between Offer2 and Price, its lead is still
    // "Shop/Offer2/".
    if (isScreen || Get<PointerHandler>() != nullptr) {
        lead += NumberedName(book) + '/';
    }
    if (book != nullptr) {
        book->_leads.emplace(this, lead);
    }
    return lead;
}

std::string Object::NumberedName(AddressBook* book) const {
    const std::size_t mark = name.find('#');
    if (mark == std::string::npos) {
        return name;
    }
    const Object* numbered = this;
    // The climb starts at the object itself, so a "Label#" anywhere inside the third active row of
    // a numbering list becomes "Label2". With no numbering parent above, the name keeps its '#'.
    while (numbered->_parent != nullptr && !numbered->_parent->numbersChildren) {
        numbered = numbered->_parent;
    }
    if (numbered->_parent == nullptr) {
        return name;
    }
    const int position = book != nullptr ? book->PositionOf(*numbered) : numbered->ActiveSiblingsBefore();
    return std::string(name).replace(mark, 1, std::to_string(position));
}

int Object::ActiveSiblingsBefore() const {
    int position = 0;
    for (const auto& sibling : _parent->_children) {
        if (sibling.get() == this) {
            break;
        }
        // Inactive siblings take no number. Of three with the middle one off, the last gets 1, and
        // so does the middle one if asked.
        position += sibling->_active ? 1 : 0;
    }
    return position;
}

int AddressBook::PositionOf(const Object& numbered) {
    if (const auto known = _positions.find(&numbered); known != _positions.end()) {
        return known->second;
    }
    // Counting all the siblings at once spares the next of them a count of their own.
    int position = 0;
    for (const Object* sibling : numbered.Parent()->Children()) {
        // Stored before the sibling itself is counted, which gives the same numbers as
        // ActiveSiblingsBefore.
        _positions.emplace(sibling, position);
        position += sibling->IsActive() ? 1 : 0;
    }
    return _positions.at(&numbered);
}

} // namespace engine
