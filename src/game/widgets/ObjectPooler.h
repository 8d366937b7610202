#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

#include <map>

namespace game {

/// Makes the battle's short-lived objects ahead of time and hands them out by tag, each kind in a ring.
class ObjectPooler : public Component, public SingleInstance<ObjectPooler> {
public:
    struct Pool {
        std::string tag;
        Template<Object> prefab;
        /// With 0 every spawn makes a fresh object, as suits those that destroy themselves.
        int size = 0;
    };
    struct Links {
        std::vector<Pool> pools;
    };
    explicit ObjectPooler(Links links) : _pools(std::move(links.pools)) {}

    /// The tag's oldest object, even if it is still in use, shown and then put at a world position under the parent.
    /// Null when the tag has no pool.
    Object* SpawnFromPool(std::string_view tag, Vec2 position, Object& parent);

private:
    struct Ring {
        Template<Object> prefab;
        std::vector<Ref<Object>> objects;
        std::size_t oldest = 0;
    };

    void OnFirstFrame() override;
    Object& Take(Ring& ring) const;

    std::vector<Pool> _pools;
    std::map<std::string, Ring, std::less<>> _poolDictionary;
};

} // namespace game
