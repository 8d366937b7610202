#pragma once

#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace engine {

/// Answers overlap queries and reports contacts. Results come in the order in which the colliders appeared.
class Physics {
public:
    Physics();
    ~Physics();

    /// With a tag, only the colliders whose object carries it.
    std::vector<Collider*> OverlapBox(const Rect& box, std::string_view tag = {});
    std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, std::string_view tag = {});

    /// From now on the components of objects with these two tags hear of their contacts with each other. A contact
    /// also ends when either collider is disabled or hidden; one that was destroyed is reported to nobody.
    void ReportContacts(std::string tag, std::string otherTag);

private:
    friend class Collider;
    friend class World;

    class Shape;
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        bool operator==(const Contact& other) const;
    };
    struct Rule {
        std::string tag;
        std::string otherTag;
        std::vector<Ref<Collider>> colliders;
    };

    void Queue(Collider& collider);
    void Withdraw(Collider& collider);
    void Sync();
    void Step();
    std::vector<Collider*> Overlap(const Shape& shape, std::string_view tag);
    static void Report(const Contact& contact, void (Component::*call)(Collider&));

    std::unique_ptr<b2DynamicTree> _tree;
    std::vector<Ref<Collider>> _queued;
    std::vector<Rule> _rules;
    std::vector<Contact> _contacts;
    long _lastSerial = 0;
};

} // namespace engine
