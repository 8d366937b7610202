#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

namespace game {

/// Makes a telegraph for each area attack, at a world position. The attacker takes the component from the object and
/// sets it up.
class ProgressAttackSpawner : public Component, public SingleInstance<ProgressAttackSpawner> {
public:
    struct Links {
        Template<Object> bar;
        Template<Object> ellipse;
        Template<Object> lava;
        Template<Object> arrow;
    };
    explicit ProgressAttackSpawner(Links links) : _links(std::move(links)) {}

    /// A `ProgressBarAttack`, at the feet of a unit that has this position.
    Object& Spawn(Vec2 position) { return Place(_links.bar, position - Vec2(0, kBarDrop)); }
    Object& SpawnEllipseArea(Vec2 position) { return Place(_links.ellipse, position); }
    Object& SpawnLavaArea(Vec2 position) { return Place(_links.lava, position); }
    Object& SpawnArrowArea(Vec2 position) { return Place(_links.arrow, position); }

private:
    static constexpr float kBarDrop = 0.4F;

    Object& Place(const Template<Object>& telegraph, Vec2 position) {
        Object& object = Instantiate(telegraph, Owner());
        object.SetWorldPosition(position);
        return object;
    }

    Links _links;
};

} // namespace game
