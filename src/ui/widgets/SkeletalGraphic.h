#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class Image;
class UIRect;
}  // namespace brimble::engine

namespace brimble::ui {

/// A small skeletal animation drawn with interface images: each bone is an Image with a
/// UIRect, and named animations move, scale and fade the bones over time. Animations play on
/// numbered tracks (a later track wins over an earlier one on a bone both animate); each time
/// an animation on a track completes a play-through, `Complete` is raised. A non-looping
/// animation completes once and holds its last pose; a looping one completes every loop.
class SkeletalGraphic : public engine::Component {
  public:
    /// One bone's pose at `time` seconds: offset from its rest place (canvas pixels), size
    /// factor and alpha factor.
    struct Key {
        float time = 0.0f;
        engine::Vec2 offset;
        float scale = 1.0f;
        float alpha = 1.0f;
    };
    struct Timeline {
        int bone = 0;
        std::vector<Key> keys;  // in time order
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;
        std::vector<Timeline> timelines;
    };
    /// What plays on a track.
    struct TrackEntry {
        int trackIndex = 0;
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0.0f;
        bool completed = false;  // a non-looping animation that has reached its end
    };

    SkeletalGraphic(std::vector<engine::Image*> bones, std::vector<Animation> animations);

    /// Has animation data and every bone it was built with.
    bool IsValid() const;
    bool HasAnimation(std::string_view name) const;
    /// Plays `name` on `track` from its start, replacing what played there (which then
    /// completes no more). An unknown name changes nothing and returns null.
    const TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// What plays on `track`, or null.
    const TrackEntry* Current(int track) const;
    /// Raised after each completed play-through; handlers may set animations.
    engine::Event<const TrackEntry&>& Complete() { return _complete; }

    /// Advances every track by `seconds` and poses the bones (Update does this each frame).
    void Advance(float seconds);

  protected:
    void Update() override;

  private:
    struct Bone {
        engine::ComponentRef<engine::Image> image;
        engine::UIRect* rect = nullptr;
        engine::Vec2 restPosition;
        engine::Vec2 restSize;
        float restAlpha = 1.0f;
        bool restTaken = false;
    };
    const Animation* Find(std::string_view name) const;
    void Pose(const TrackEntry& entry);
    void PoseBone(Bone& bone, const Key& key);
    static Key Sample(const std::vector<Key>& keys, float time);

    std::vector<Bone> _bones;
    std::vector<Animation> _animations;
    std::vector<std::optional<TrackEntry>> _tracks;
    engine::Event<const TrackEntry&> _complete;
};

}  // namespace brimble::ui
