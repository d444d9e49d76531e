#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameClock.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/PictureHandle.h"

namespace brimble::engine {

class Engine;
class Renderer;
class SpriteRenderer;

/// Plays named states, each an AnimationClip, on a renderer: the SpriteRenderer on its own
/// object by default (frames set its picture when a state starts or the frame changes; motion
/// sets the renderer's offset, scale and alpha, worked out when the renderer's motion is read).
/// Frames advance in Update by the frame time times `Speed()`. The first state added plays when
/// the animator is first enabled, unless a state was played before.
///
/// Triggers act at once: a trigger named after a state moves to that state (from its start;
/// nothing happens if it is the state already playing); a flash trigger (AddFlashTrigger)
/// makes the renderer white-hot for a moment and fades back, leaving the state and the tint as
/// they were. Unknown triggers are ignored.
///
/// The time runs on an engine clock (`Engine::AttachClock`): Update is called only on the
/// frames where the picture changes, a flash runs or a clip ends; the motion is worked out
/// from the time when it is read. Made on the current engine's objects.
class alignas(64) Animator : public Component {
  public:
    Animator();
    ~Animator() override;

    /// Adds (or replaces) the state `name` playing `clip`.
    void AddState(std::string name, AnimationClip clip);
    bool HasState(std::string_view name) const;
    /// The picture ids of every state's frames, state by state as added (for content checks).
    std::vector<std::string> FramePictures() const;
    /// Registers `name` as a flash trigger lasting `seconds` of game time.
    void AddFlashTrigger(std::string name, float seconds = 0.15f);
    /// Draws on `renderer` instead of the one on this object (it must outlive the animator,
    /// or be on this object or below it). Null goes back to the default.
    void SetTarget(Renderer* renderer);

    /// Starts `state` at `normalizedTime` (0..1 of its clip; looping clips wrap). Only layer 0
    /// exists. Returns false, changing nothing, when there is no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    /// Fires the trigger `name` (see the class comment).
    void SetTrigger(std::string_view name);

    /// Playback speed factor; 1 by default, 0 holds the frame.
    float Speed() const { return _clock.speed; }
    void SetSpeed(float speed);
    /// Name of the playing state; empty before any.
    const std::string& CurrentState() const;
    /// Time into the current state as a fraction of its clip (grows past 1 for looping clips).
    float NormalizedTime() const;
    /// Index of the frame shown now (0 when the clip has no frames).
    int CurrentFrame() const { return _frame; }
    /// A non-looping clip reached its end (until another state starts).
    bool IsFinished() const { return _finished; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct State {
        std::string name;
        AnimationClip clip;
        std::vector<PictureHandle> frames;  // clip.frames, as handles
        bool hasMotion = false;             // clip.HasMotion()
    };
    struct FlashTrigger {
        std::string name;
        float seconds;
    };
    int FindState(std::string_view name) const;
    void Enter(int state, float normalizedTime);
    /// Keeps what a frame change needs of the playing state in the animator itself.
    void Load(int state);
    void Apply();
    /// Shows raw frame `rawFrame` of the playing state (the one the time is at).
    void Apply(long rawFrame);
    /// Sets the clock's marks: the next time at which the picture changes or the clip ends.
    void Reschedule();
    friend class Renderer;
    /// A parked clock (never due: one picture, no flash) is brought up to date before its time
    /// is read, and back into the engine's walk before it is changed.
    void CatchUpClock() const;
    void ResumeClock();
    /// Makes `r` take its motion from this animator when it is next read.
    void LinkMotion(Renderer& r);
    /// Leaves the motion as it is now on the renderer and stops giving it more.
    void UnlinkMotion();
    /// The playing clip's motion (offset, alpha, scale) at the current time, on `r`.
    void WriteMotion(Renderer& r) const;
    void EndFlash();
    Renderer* Target();
    /// `r` as a sprite, or null; a renderer's kind is asked once, not at every picture.
    SpriteRenderer* SpriteOf(Renderer& r);

    // A frame change reads the component's line and the next one: the class is aligned to a
    // line, and what Update, Apply and Reschedule read comes first.
    bool _finished = false;
    bool _still = false;  // nothing to do while the frame index stays
    FrameClock& _clock;   // the time, seconds into the current state at speed; and the speed
    float _flashLeft = 0.0f;
    // The playing clip as Load found it, so that a frame change reads only the animator.
    float _frameRate = 0.0f;
    float _length = 0.0f;
    int _rawFrame = -1;  // frame index before wrapping
    const PictureHandle* _frames = nullptr;
    Renderer* _target = nullptr;
    Renderer* _ownRenderer = nullptr;
    SpriteRenderer* _sprite = nullptr;  // the renderer of `_kindOf` as a sprite, or null
    // The picture this animator last gave its sprite: while the frame stays, the sprite (in
    // another part of memory) is not touched.
    PictureHandle _shown;
    const Renderer* _shownOn = nullptr;
    int _frameCount = 0;
    int _current = -1;
    int _frame = 0;
    bool _loop = true;
    bool _hasMotion = false;
    bool _moving = false;  // only a new motion while the frame index stays

    Engine& _engine;  // the one the clock is from
    const Renderer* _kindOf = nullptr;
    // A new motion to read each time it changes: the clock's frame count, so that a frame
    // whose time moved brings a new motion without this animator being called.
    std::uint32_t& _motionTick;
    float _flashSeconds = 0.0f;
    bool _motionApplied = false;
    std::vector<State> _states;
    std::vector<FlashTrigger> _flashTriggers;
    Renderer* _motionOn = nullptr;  // the renderer linked by LinkMotion

  public:
    // Declared last: the fields above come first in memory.
    /// Raised once with the state's name when a non-looping clip reaches its end (effects
    /// destroy themselves from it). Handlers may destroy the object.
    Event<const std::string&> ClipFinished;
};

}  // namespace brimble::engine
