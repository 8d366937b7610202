/*
 * Reads a skeleton and its clips from JSON and works out where the bones stand at a moment.
 * `Parse` turns names into positions once, so that `Sample` and `Pose` only index: `Sample` lays a
 * clip's keyed values over the rest values, and `Pose` turns the result into transforms and alphas
 * that include those of the parents. Bones, values and posed bones share the file's bone order,
 * while `parentsFirst` gives the order to work in.
 */
#include "engine/animation/Rig.h"

#include "engine/Assets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// In the order of their enums.
constexpr std::array<std::string_view, Rig::ChannelCount> kChannelNames{"x",      "y",      "rotate", "scale",
                                                                        "scaleX", "scaleY", "alpha"};
constexpr std::array<std::string_view, 6> kEaseNames{"linear", "smooth", "in", "out", "back", "step"};
// Other fields of a bone are read as channels, so a misspelt one is refused as an unknown channel.
constexpr std::array<std::string_view, 6> kBoneFields{"name", "parent", "pivot", "at", "sprite", "tint"};

template <class Names>
std::size_t PositionOf(const Names& names, const std::string& name, const std::string& what) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw Error("unknown " + what + " \"" + name + '"');
    }
    return static_cast<std::size_t>(found - names.begin());
}

/// Puts the place in the file before any error that `read` raises.
template <class Read>
auto Reading(const std::string& place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        // Nested calls build a path from the outside in, as in "bad rig: clip walk: arm: a track
        // needs keys".
        throw Error(place + ": " + error.what());
    }
}

Vec2 ReadPoint(const Json& json, const char* field) {
    return json.contains(field) ? Vec2(json[field].at(0).get<float>(), json[field].at(1).get<float>()) : Vec2(0);
}

Rig::Bone ReadBone(const Json& json, const std::vector<std::string>& boneNames, const Assets& assets) {
    Rig::Bone bone;
    bone.pivot = ReadPoint(json, "pivot");
    bone.at = ReadPoint(json, "at");
    if (json.contains("parent")) {
        bone.parent = static_cast<int>(PositionOf(boneNames, json["parent"].get<std::string>(), "bone"));
    }
    if (json.contains("sprite")) {
        // The bone keeps the asset's address, so the assets must outlast the rig.
        bone.sprite = &assets.Find(json["sprite"].get<std::string>());
    }
    const std::optional<Color> tint = Color::Parse(json.value("tint", "#ffffff"));
    if (!tint) {
        throw Error("a tint is written #rrggbb");
    }
    bone.tint = *tint;
    for (const auto& field : json.items()) {
        if (std::ranges::find(kBoneFields, field.key()) == kBoneFields.end()) {
            bone.rest[PositionOf(kChannelNames, field.key(), "channel")] = field.value().get<float>();
        }
    }
    return bone;
}

// Counts the steps from each bone up to its root and sorts by that depth. For a hand, its arm and
// the arm's body, listed so, the depths are 2, 1 and 0, and the order is 2, 1, 0. Bones of equal
// depth keep the file's order.
std::vector<std::size_t> OrderParentsFirst(const std::vector<Rig::Bone>& bones, const std::vector<std::string>& names) {
    std::vector<std::size_t> order;
    std::vector<std::size_t> depths(bones.size());
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        for (int above = bones[bone].parent; above >= 0; above = At(bones, above).parent) {
            // A chain without a ring has fewer steps than there are bones, so a count above their
            // number proves one.
            if (++depths[bone] > bones.size()) {
                throw Error("the parents of bone " + names[bone] + " form a ring");
            }
        }
        order.push_back(bone);
    }
    std::ranges::stable_sort(order, {}, [&](std::size_t bone) { return depths[bone]; });
    return order;
}

std::vector<Rig::Key> ReadKeys(const Json& json) {
    std::vector<Rig::Key> keys;
    for (const Json& key : json) {
        const std::size_t ease =
            PositionOf(kEaseNames, key.size() > 2 ? key.at(2).get<std::string>() : "smooth", "ease");
        keys.push_back({key.at(0).get<float>(), key.at(1).get<float>(), static_cast<Ease>(ease)});
    }
    // `ValueAt` relies on both: it reads the first key without a test and searches by time. Two
    // keys at the same time are allowed and make a jump.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Rig::Key::time)) {
        throw Error("a track needs keys, in the order of their times");
    }
    return keys;
}

std::vector<Rig::Track> ReadTracks(const Json& json, const std::vector<std::string>& boneNames) {
    std::vector<Rig::Track> tracks;
    for (const auto& bone : json.items()) {
        const std::size_t position = PositionOf(boneNames, bone.key(), "bone");
        for (const auto& track : bone.value().items()) {
            const auto channel = static_cast<Rig::Channel>(PositionOf(kChannelNames, track.key(), "channel"));
            tracks.push_back({position, channel, Reading(bone.key(), [&] { return ReadKeys(track.value()); })});
        }
    }
    return tracks;
}

Clip ReadClip(const Json& json, const std::string& name) {
    Clip clip{.name = name,
              .length = json.at("length").get<float>(),
              .loops = json.value("loop", false),
              .next = json.value("next", ""),
              .trigger = json.value("trigger", name)};
    if (clip.length < 0) {
        throw Error("its length is negative");
    }
    for (const Json& event : json.value("events", Json::array())) {
        clip.events.push_back({event.at(0).get<float>(), event.at(1).get<std::string>()});
    }
    return clip;
}

/// A file may refer to a clip by its trigger or by its name; the animator knows only triggers.
std::string TriggerOf(const std::vector<Clip>& clips, const std::string& reference) {
    if (reference.empty()) {
        return reference;
    }
    // The triggers of all clips are tried before the names, so where one clip's name is another's
    // trigger, the trigger wins.
    for (const auto field : {&Clip::trigger, &Clip::name}) {
        if (const auto found = std::ranges::find(clips, reference, field); found != clips.end()) {
            return found->trigger;
        }
    }
    throw Error("unknown clip \"" + reference + '"');
}

Rig ReadRig(const Json& json, const Assets& assets) {
    Rig rig;
    std::vector<std::string> boneNames;
    // The names are gathered in a pass of their own, since a bone may have a parent further down.
    for (const Json& bone : json.at("bones")) {
        const auto name = bone.at("name").get<std::string>();
        if (std::ranges::find(boneNames, name) != boneNames.end()) {
            throw Error("two bones are named \"" + name + '"');
        }
        boneNames.push_back(name);
    }
    for (const Json& bone : json.at("bones")) {
        rig.bones.push_back(
            Reading("bone " + boneNames[rig.bones.size()], [&] { return ReadBone(bone, boneNames, assets); }));
    }
    rig.parentsFirst = OrderParentsFirst(rig.bones, boneNames);
    if (const auto body = std::ranges::find(boneNames, "body"); body != boneNames.end()) {
        rig.body = static_cast<int>(body - boneNames.begin());
    }
    for (const Json& clip : json.value("clips", Json::array())) {
        const auto name = clip.at("name").get<std::string>();
        Reading("clip " + name, [&] {
            rig.clips.push_back(ReadClip(clip, name));
            // Added in step with the clip, so one position serves both lists; `Sample` counts on
            // it.
            rig.tracks.push_back(ReadTracks(clip.value("tracks", Json::object()), boneNames));
        });
    }
    // Done once all clips are read, since a clip may lead to a later one.
    for (Clip& clip : rig.clips) {
        clip.next = Reading("after clip " + clip.name, [&] { return TriggerOf(rig.clips, clip.next); });
    }
    rig.start = Reading("start", [&] { return TriggerOf(rig.clips, json.value("start", "")); });
    return rig;
}

float ValueAt(const std::vector<Rig::Key>& keys, float time) {
    // Finds the first key after `time`, so the one before it is at or before `time` and the
    // divisor below is above 0. With 0 at 0 s and 10 at 1 s, eased linearly, 0.25 s gives 2.5.
    // Outside the keys the nearest end value holds. The ease belongs to the key being approached.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Rig::Key& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

Rig Rig::Parse(const std::string& json, const Assets& assets) {
    return Reading("bad rig", [&] { return ReadRig(Json::parse(json), assets); });
}

std::vector<Rig::Values> Rig::Sample(int clip, float time) const {
    std::vector<Values> values(bones.size());
    // Channels without a track keep their rest value; a keyed value replaces it and is not added
    // to it. A negative clip gives the rest pose.
    std::ranges::transform(bones, values.begin(), &Bone::rest);
    if (clip >= 0) {
        for (const Track& track : At(tracks, clip, "the rig's clips")) {
            values[track.bone][track.channel] = ValueAt(track.keys, time);
        }
    }
    return values;
}

std::vector<Rig::PosedBone> Rig::Pose(const std::vector<Values>& values) const {
    std::vector<PosedBone> posed(bones.size());
    for (const std::size_t position : parentsFirst) {
        const Bone& bone = bones[position];
        const Values& value = At(values, position, "the rig's bones");
        Affine local = Affine::Of(bone.pivot + Vec2(value[X], value[Y]), value[Rotate],
                                  Vec2(value[ScaleX], value[ScaleY]) * value[Scale]);
        // Shifts the origin so that turning and scaling leave the pivot in place: with the pivot
        // at 10 and a scale of 2, the origin becomes 10 - 20 = -10, and the point 10 lands on 2 *
        // 10 - 10 = 10.
        local.origin = local * -bone.pivot;
        const PosedBone parent = bone.parent >= 0 ? At(posed, bone.parent) : PosedBone();
        // The bone's own alpha is clamped before it multiplies the parent's: 0.5 under 0.5 gives
        // 0.25, and 3 counts as 1.
        posed[position] = {parent.transform * local, parent.alpha * std::clamp(value[Alpha], 0.F, 1.F)};
    }
    return posed;
}

} // namespace engine
