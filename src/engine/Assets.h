#pragma once

#include "engine/drawing/Sprite.h"

#include <map>
#include <memory>

namespace engine {

class Files;
struct Rig;

/// The catalogue of the packaged folder's sprites and rigs. Asking for one that isn't there is an error.
class Assets {
public:
    explicit Assets(Files& files);
    ~Assets();

    const SpriteInfo& Find(const Sprite& sprite) const;
    const Rig& LoadRig(const std::string& name);

private:
    Files& _files;
    std::map<std::string, SpriteInfo> _sprites;
    std::map<std::string, std::unique_ptr<Rig>> _rigs;
};

} // namespace engine
