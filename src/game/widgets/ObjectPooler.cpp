/*
 * Fills a ring of hidden objects for each tag on the first frame, then hands them out in turn.
 * Before that frame no tag is known, so a spawn gets null.
 */
#include "game/widgets/ObjectPooler.h"

namespace game {

void ObjectPooler::OnFirstFrame() {
    for (Pool& pool : std::exchange(_pools, {})) {
        Ring& ring = _poolDictionary[pool.tag];
        ring.prefab = std::move(pool.prefab);
        for (int made = 0; made < pool.size; ++made) {
            Object& object = Instantiate(ring.prefab, Owner());
            object.SetActive(false);
            ring.objects.emplace_back(object);
        }
    }
}

Object* ObjectPooler::SpawnFromPool(std::string_view tag, Vec2 position, Object& parent) {
    const auto entry = _poolDictionary.find(tag);
    if (entry == _poolDictionary.end()) {
        log::Warning("Pool with tag {} doesn't exist.", tag);
        return nullptr;
    }
    Object& object = Take(entry->second);
    object.SetActive(true);
    if (object.Parent() != &parent) {
        object.SetParent(parent);
    }
    object.SetWorldPosition(position);
    return &object;
}

Object& ObjectPooler::Take(Ring& ring) const {
    // A pool of size 0 ends here, which also keeps the remainder below from dividing by zero.
    if (ring.objects.empty()) {
        return Instantiate(ring.prefab, Owner());
    }
    Ref<Object>& object = ring.objects[ring.oldest];
    // With three objects the index runs 0, 1, 2, 0, so the fourth spawn takes the first object
    // back.
    ring.oldest = (ring.oldest + 1) % ring.objects.size();
    // An object that has been destroyed since its last turn is replaced in its own slot.
    if (!object) {
        object = Instantiate(ring.prefab, Owner());
    }
    return *object;
}

} // namespace game
