/*
 * Reads the sprite index once, at construction, into a map keyed by name, and answers sprite
 * look-ups from that map alone. Rigs are read and parsed on first request and then kept, so the
 * references handed out last as long as the catalogue.
 */
#include "engine/Assets.h"

#include "engine/Error.h"
#include "engine/animation/Rig.h"
#include "engine/device/Files.h"

#include <sstream>

namespace engine {

Assets::Assets(Files& files) : _files(files) {
    const std::string path = files.AssetDirectory() + "/art/index.txt";
    std::istringstream index(files.Read(path));
    SpriteInfo sprite;
    while (index >> sprite.name) {
        Vec2 size{0};
        if (!(index >> sprite.box.min.x >> sprite.box.min.y >> size.x >> size.y >> sprite.borderMin.x >>
              sprite.borderMin.y >> sprite.borderMax.x >> sprite.borderMax.y)) {
            throw Error(path + " is damaged at " + sprite.name);
        }
        // The index gives a corner and a size: a corner of 10 20 with a size of 30 40 ends at (40,
        // 60).
        sprite.box.max = sprite.box.min + size;
        sprite.number = static_cast<int>(_sprites.size());
        // A repeated name keeps its first entry, and as the map doesn't grow, the numbers still
        // run without gaps.
        _sprites.emplace(sprite.name, sprite);
    }
}

Assets::~Assets() = default;

const SpriteInfo& Assets::Find(const Sprite& sprite) const {
    const auto found = _sprites.find(sprite.name);
    if (found == _sprites.end()) {
        throw Error("the packaged folder has no sprite " + sprite.name);
    }
    return found->second;
}

const Rig& Assets::LoadRig(const std::string& name) {
    // This makes an empty entry before the parse, so after a failure the next request tries again.
    std::unique_ptr<Rig>& rig = _rigs[name];
    if (!rig) {
        const std::string path = _files.AssetDirectory() + "/rigs/" + name + ".json";
        const std::string text = _files.Read(path);
        try {
            rig = std::make_unique<Rig>(Rig::Parse(text, *this));
        } catch (const std::exception& error) {
            throw Error(path + ": " + error.what());
        }
    }
    return *rig;
}

} // namespace engine
