/*
 * Plays keyframed animations by moving, resizing and fading interface images. SetAnimation fills a
 * track and poses its first frame at once; after that Update hands the frame time to Advance,
 * which moves each track's clock, samples its timelines and writes the result to the bones. Tracks
 * are posed in rising order, so a later one overwrites an earlier one on a shared bone. Poses are
 * relative to a rest state taken when a bone is first posed.
 */
#include "ui/widgets/SkeletalGraphic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace brimble::ui {

SkeletalGraphic::SkeletalGraphic(std::vector<engine::Image*> bones,
                                 std::vector<Animation> animations)
    : _animations(std::move(animations)) {
    for (engine::Image* image : bones) {
        Bone bone;
        // A null image still takes a slot, so bone indexes in the timelines keep matching the
        // list.
        if (image != nullptr) bone.image = engine::ComponentRef<engine::Image>(*image);
        _bones.push_back(bone);
    }
}

bool SkeletalGraphic::IsValid() const {
    if (_animations.empty() || _bones.empty()) return false;
    return std::all_of(_bones.begin(), _bones.end(),
                       [](const Bone& b) { return b.image.Get() != nullptr; });
}

bool SkeletalGraphic::HasAnimation(std::string_view name) const {
    return Find(name) != nullptr;
}

const SkeletalGraphic::Animation* SkeletalGraphic::Find(std::string_view name) const {
    for (const Animation& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

const SkeletalGraphic::TrackEntry* SkeletalGraphic::SetAnimation(int track, std::string_view name,
                                                                 bool loop) {
    const Animation* animation = Find(name);
    if (animation == nullptr || track < 0) return nullptr;
    // Growing may move the entries, so a pointer returned earlier must not be used after a call
    // that adds a track.
    if (std::size_t(track) >= _tracks.size()) _tracks.resize(std::size_t(track) + 1);
    _tracks[std::size_t(track)] = TrackEntry{track, animation, loop, 0.0f, false};
    Pose(*_tracks[std::size_t(track)]);
    return &*_tracks[std::size_t(track)];
}

const SkeletalGraphic::TrackEntry* SkeletalGraphic::Current(int track) const {
    if (track < 0 || std::size_t(track) >= _tracks.size() || !_tracks[std::size_t(track)])
        return nullptr;
    return &*_tracks[std::size_t(track)];
}

void SkeletalGraphic::Update() {
    Advance(GetEngine().DeltaTime());
}

void SkeletalGraphic::Advance(float seconds) {
    // Indexed, with the size read anew on each pass: a Complete handler may call SetAnimation and
    // grow the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        if (!_tracks[i]) continue;
        TrackEntry& entry = *_tracks[i];
        if (entry.completed) {
            Pose(entry);  // holds its last pose over the tracks below it
            continue;
        }
        const float duration = entry.animation->duration;
        entry.time += seconds;
        bool completedNow = false;
        if (entry.time >= duration) {
            completedNow = true;
            // A loop at 1.25 s of a 1 s animation goes on from 0.25. A duration of zero cannot be
            // wrapped, so such an animation ends even when looping.
            if (entry.loop && duration > 0.0f) {
                entry.time = std::fmod(entry.time, duration);
            } else {
                entry.time = duration;
                entry.completed = true;
            }
        }
        Pose(entry);
        if (completedNow) {
            // A copy: a handler may replace what plays on this track.
            const TrackEntry done = entry;
            _complete.Raise(done);
        }
    }
}

void SkeletalGraphic::Pose(const TrackEntry& entry) {
    if (!IsValid()) return;
    for (const Timeline& timeline : entry.animation->timelines) {
        if (timeline.bone < 0 || std::size_t(timeline.bone) >= _bones.size()) continue;
        if (timeline.keys.empty()) continue;
        PoseBone(_bones[std::size_t(timeline.bone)], Sample(timeline.keys, entry.time));
    }
}

void SkeletalGraphic::PoseBone(Bone& bone, const Key& key) {
    engine::Image* image = bone.image.Get();  // live: Pose checked every bone
    // Taken once, before the first write; taking it again later would stack offsets and factors on
    // a posed bone.
    if (!bone.restTaken) {
        bone.rect = image->Object().GetComponent<engine::UIRect>();
        if (bone.rect != nullptr) {
            bone.restPosition = bone.rect->AnchoredPosition();
            bone.restSize = bone.rect->SizeDelta();
        }
        bone.restAlpha = image->GetColor().a;
        bone.restTaken = true;
    }
    if (bone.rect != nullptr) {
        bone.rect->SetAnchoredPosition(bone.restPosition + key.offset);
        bone.rect->SetSizeDelta(bone.restSize * key.scale);
    }
    engine::Color color = image->GetColor();
    color.a = bone.restAlpha * key.alpha;
    image->SetColor(color);
}

// Blends linearly between the two keys around `time` and holds the end keys outside their range.
// The list must not be empty, which Pose checks. With scale 0.9 at 0.2 s and 1.0 at 0.4 s, a time
// of 0.3 gives t = 0.5 and scale 0.95.
SkeletalGraphic::Key SkeletalGraphic::Sample(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
        return {time, a.offset + (b.offset - a.offset) * t, a.scale + (b.scale - a.scale) * t,
                a.alpha + (b.alpha - a.alpha) * t};
    }
    return keys.back();
}

}  // namespace brimble::ui
