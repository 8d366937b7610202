/*
 * Poses and paints a keyframed cut-out figure, and measures the area it covers. Attaching loads
 * the rig and hands its clips to a new animator. A draw then samples the current clip at the
 * animator's pose time, blends it with the pose shown before a clip change, and paints a quad for
 * each bone that shows. The snapshots behind that blend carry over between draws, so drawing
 * changes state although it is const.
 */
#include "engine/animation/RigView.h"

#include "engine/Assets.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kCrossFadeSeconds = 0.07;

} // namespace

void RigView::OnAttach() {
    _rig = &GetWorld().GetAssets().LoadRig(_rigName);
    _animator = Owner().Add<Animator>();
    Graphic::OnAttach();
    // The animator's clip number also serves as an index into the rig's clips, so they must go in
    // in the rig's order.
    for (const Clip& clip : _rig->clips) {
        _animator->AddClip(clip);
    }
    if (!_rig->start.empty()) {
        _animator->SetTrigger(_rig->start);
    }
}

void RigView::Draw(const Brush& brush) const {
    // Clips added after the rig's own have no tracks.
    const int clip = _animator->Current() < static_cast<int>(_rig->clips.size()) ? _animator->Current() : -1;
    Snapshot now{clip, GetWorld().Time(), _rig->Sample(clip, _animator->PoseTime())};
    CrossFade(now);
    const std::vector<Rig::PosedBone> pose = _rig->Pose(now.values);
    // Kept after the blend, so a clip that changes in mid-fade starts from the mixture last drawn.
    _lastDrawn = std::move(now);

    Brush boneBrush = brush;
    for (std::size_t position = 0; position < pose.size(); ++position) {
        const Rig::Bone& bone = _rig->bones[position];
        if (bone.sprite != nullptr && pose[position].alpha > 0) {
            boneBrush.toScreen = brush.toScreen * pose[position].transform;
            const Rect area{bone.sprite->box.min + bone.at, bone.sprite->box.max + bone.at};
            boneBrush.Quad(bone.sprite, area, bone.tint.Faded(pose[position].alpha));
        }
    }
}

// Climbs from the bone through its parents, so the body counts along with whatever hangs below it.
bool RigView::IsOfFigure(std::size_t bone) const {
    if (_rig->body < 0) {
        return true;
    }
    for (int above = static_cast<int>(bone); above >= 0; above = _rig->bones[static_cast<std::size_t>(above)].parent) {
        if (above == _rig->body) {
            return true;
        }
    }
    return false;
}

Rect RigView::Covered(const Affine& toScreen) const {
    const int clip = _animator->Current() < static_cast<int>(_rig->clips.size()) ? _animator->Current() : -1;
    const std::vector<Rig::PosedBone> pose = _rig->Pose(_rig->Sample(clip, _animator->PoseTime()));
    std::optional<Rect> covered;
    for (std::size_t position = 0; position < pose.size(); ++position) {
        const Rig::Bone& bone = _rig->bones[position];
        if (bone.sprite == nullptr || pose[position].alpha <= 0 || !IsOfFigure(position)) {
            continue;
        }
        const Rect area{bone.sprite->box.min + bone.at, bone.sprite->box.max + bone.at};
        const Rect part = (toScreen * pose[position].transform).Bounds(area);
        covered = covered ? Rect{{std::min(covered->min.x, part.min.x), std::min(covered->min.y, part.min.y)},
                                 {std::max(covered->max.x, part.max.x), std::max(covered->max.y, part.max.y)}}
                          : part;
    }
    return covered.value_or(Rect{});
}

void RigView::CrossFade(Snapshot& now) const {
    // The last snapshot dates from the draw before the change, so a figure left undrawn for 0.07
    // seconds switches at once. On the first draw it holds no values, and nothing blends.
    if (now.clip != _lastDrawn.clip) {
        _fadeFrom = _lastDrawn;
    }
    const auto share = static_cast<float>((now.time - _fadeFrom.time) / kCrossFadeSeconds);
    if (share >= 1) {
        return;
    }
    for (std::size_t bone = 0; bone < _fadeFrom.values.size(); ++bone) {
        Rig::Values from = _fadeFrom.values[bone];
        Rig::Values& to = now.values[bone];
        // A bone that could not be seen has no place to come from.
        if (from[Rig::Alpha] <= 0) {
            continue;
        }
        // The short way round, or a finished spin would unwind.
        from[Rig::Rotate] = to[Rig::Rotate] + std::remainder(from[Rig::Rotate] - to[Rig::Rotate], 360.F);
        // For a turn from 350 to 0 degrees the start has become -10, so the blend covers 10
        // degrees. Alpha is not in the list and takes its new value at once.
        for (const Rig::Channel channel : {Rig::X, Rig::Y, Rig::Rotate, Rig::Scale, Rig::ScaleX, Rig::ScaleY}) {
            to[channel] = Lerp(from[channel], to[channel], share);
        }
    }
}

} // namespace engine
