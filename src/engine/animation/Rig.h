#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/drawing/Sprite.h"

#include <array>

namespace engine {

class Assets;

/// A cut-out figure and its keyframed clips, as docs/assets.md describes them.
struct Rig {
    enum Channel { X, Y, Rotate, Scale, ScaleX, ScaleY, Alpha, ChannelCount };
    using Values = std::array<float, ChannelCount>;

    struct Bone {
        int parent = -1;
        Vec2 pivot{0};
        Vec2 at{0};
        const SpriteInfo* sprite = nullptr;
        Color tint;
        Values rest{0, 0, 0, 1, 1, 1, 1};
    };
    struct Key {
        float time;
        float value;
        Ease ease;
    };
    struct Track {
        std::size_t bone;
        Channel channel;
        std::vector<Key> keys;
    };
    struct PosedBone {
        Affine transform;
        float alpha = 1;
    };

    static Rig Parse(const std::string& json, const Assets& assets);
    /// Every bone's channels at a moment of a clip; clip -1 is the rest pose.
    std::vector<Values> Sample(int clip, float time) const;
    /// Where those channels put every bone.
    std::vector<PosedBone> Pose(const std::vector<Values>& values) const;

    std::vector<Bone> bones;
    /// Positions in `bones`, with every parent before its children.
    std::vector<std::size_t> parentsFirst;
    /// The bone named "body", which carries the figure itself; the effects around it hang elsewhere. -1 for none.
    int body = -1;
    std::vector<Clip> clips;
    /// The tracks of each clip.
    std::vector<std::vector<Track>> tracks;
    std::string start;
};

} // namespace engine
