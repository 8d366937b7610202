#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class AddressBook;
class Graphic;

/// Where a rectangle sits in its parent's. Each corner is an anchor (a share of the parent, from its lower left) plus
/// an offset. The default is a point at the parent's centre.
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};

    bool operator==(const Anchors&) const = default;
};

/// A node of the scene: a transform, a rectangle centred on its origin, components and children. Local and world
/// spaces have y upwards; screen positions are reference pixels from the top left.
class Object final : public Referable {
public:
    Object(World& world, Object* parent, std::string objectName);
    ~Object();

    World& GetWorld() const { return _world; }

    Object& AddChild(std::string childName, const Anchors& anchors = {});
    Object* Parent() const { return _parent; }
    /// A copy, so the caller may add and destroy children as it goes.
    std::vector<Object*> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int position) const;
    /// The first descendant of that name, depth first; an error when there is none.
    Object& Find(std::string_view descendantName) const;
    /// The first descendant that passes the test, depth first, or null.
    Object* Search(const std::function<bool(const Object&)>& test) const;
    /// True for the ancestor itself too.
    bool IsWithin(const Object& ancestor) const;
    /// Makes this the parent's last child, keeping its world position and its local scale.
    void SetParent(Object& parent);

    /// Hides at once and empties every `Ref`; the memory lasts until the end of the frame.
    void Destroy();
    void DestroyChildren();

    void SetActive(bool active);
    /// Its own switch, whatever its ancestors'.
    bool IsActive() const { return _active; }
    /// Active together with all its ancestors.
    bool IsShown() const { return _shown; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& Add(typename T::Links links) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::move(links))));
    }
    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T& Require(Place place = Place::Here()) const {
        if (T* match = Get<T>()) {
            return *match;
        }
        throw Error(name + " lacks a component that is needed", place);
    }
    std::vector<Component*> Components() const;

    /// From the place that the anchors give, which by default is the parent's origin.
    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// Degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    const Affine& ToWorld() const;
    Affine ToScreen() const;
    /// This object's transform inside a parent of the given transform and size.
    Affine Within(const Affine& parent, Vec2 parentSize) const;

    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    /// The lower-left offset. One that turns the rectangle inside out takes it and all under it out of view.
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    /// Keeps the left edge.
    void SetWidth(float width);
    /// Keeps the top edge.
    void SetHeight(float height);
    Vec2 Size() const;
    Vec2 SizeWithin(Vec2 parentSize) const;
    Rect ScreenRect() const;
    /// Shown, and neither it nor an ancestor is inside out or fully transparent.
    bool IsInView() const;

    /// What scripts call it: its screen, the controls that it sits in, then its name, as in "Shop/Offer2/Price". A
    /// '#' in a name stands for the position, among its active siblings, of the nearest child of a numbering parent.
    std::string Address() const;
    /// The same, for one who asks the addresses of many objects while none is made, destroyed, moved to another
    /// parent or switched on or off: `book` counts the children of each numbering parent once, not for every address.
    std::string Address(AddressBook& book) const;

    std::string name;
    std::string tag;
    /// Multiplies the opacity of everything drawn at and under it.
    float opacity = 1;
    /// Higher layers are drawn later. Without one, an object is in its parent's layer.
    std::optional<int> layer;
    /// Takes the presses that land on its rectangle, so that nothing under it gets them.
    bool blocksPointer = false;
    /// Promises to paint its whole rectangle, so that what lies wholly under it need not be drawn.
    bool isOpaque = false;
    bool clipsChildren = false;
    /// Draws its children from the highest to the lowest, in place of their own order. At one height the oldest is in
    /// front.
    bool sortsChildrenByHeight = false;
    /// Undoes a mirrored parent, so that bars and lettering read the right way round.
    bool neverMirrors = false;
    /// Its name begins the addresses under it.
    bool isScreen = false;
    bool numbersChildren = false;

private:
    friend class Component;
    friend class DrawList;
    friend class Graphic;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshShown();
    void MarkShown(std::vector<Component*>& changed);
    void Moved();
    void TellParent() const;
    void CollectComponents(std::vector<Component*>& components) const;
    void MarkDestroyed();
    void ExpireAll();
    Vec2 ParentSize() const;
    Vec2 AnchoredCentre(Vec2 parentSize) const;
    std::string Address(AddressBook* book) const;
    /// What the addresses of its children begin with.
    std::string Lead(AddressBook* book) const;
    std::string NumberedName(AddressBook* book) const;
    int ActiveSiblingsBefore() const;

    World& _world;
    Object* _parent;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Graphic*> _graphics;
    Anchors _anchors;
    Vec2 _position{0};
    Vec2 _scale{1};
    float _rotation = 0;
    mutable Affine _toWorld;
    mutable bool _toWorldIsStale = true;
    bool _active = true;
    bool _shown;
    bool _destroyed = false;
};

/// What `Object::Address` has found on its way: the positions of numbered children among their active siblings, and
/// what the addresses under an object begin with.
class AddressBook {
private:
    friend class Object;

    int PositionOf(const Object& numbered);

    std::unordered_map<const Object*, int> _positions;
    std::unordered_map<const Object*, std::string> _leads;
};

} // namespace engine
