#pragma once

#include "engine/physics/Collider.h"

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
    void ReportContacts(const std::string& tag, const std::string& otherTag);

private:
    friend class Collider;
    friend class World;

    class Shape;
    struct Group;
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        /// A collider that went away and came back has a new serial, and so makes a new contact.
        std::pair<long, long> serials;
    };
    struct Rule {
        Group* first;
        Group* second;
    };

    void Queue(Collider& collider);
    void Withdraw(Collider& collider);
    void Sync();
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    std::size_t GroupOf(const std::string& tag);
    std::vector<Collider*> Overlap(const Shape& shape, std::string_view tag);
    void Step();
    std::vector<Contact> FindContacts();
    static bool IsIntact(const Contact& contact);
    static void Report(const Contact& contact, void (Component::*call)(Collider&));

    std::vector<std::unique_ptr<Group>> _groups;
    std::vector<Ref<Collider>> _queued;
    std::vector<Rule> _rules;
    std::vector<Contact> _contacts;
    long _lastSerial = 0;
};

} // namespace engine
