#include "engine/render/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace brimble::engine {

namespace {
// Frame times add up with rounding: 9 frames of 1/60 s must make the 0.15 s flash.
constexpr float kTimeEpsilon = 1e-4f;

float Wave(float time, float period) {
    if (period <= 0.0f) return 0.0f;
    return std::sin(2.0f * std::numbers::pi_v<float> * time / period);
}

float FadeAlpha(float progress, float fadeStart) {
    if (progress <= fadeStart) return 1.0f;
    return std::max(0.0f, 1.0f - (progress - fadeStart) / (1.0f - fadeStart));
}

long RawFrame(float time, float frameRate) {
    return long(std::floor(time * frameRate + kTimeEpsilon));
}

// The float next to a time (>= 0) upwards and downwards.
float FloatAbove(float t) {
    return std::nextafter(t, std::numeric_limits<float>::infinity());
}
float FloatBelow(float t) {
    return t > 0.0f ? std::nextafter(t, 0.0f) : t;
}

// The first time at which `reached` holds, found exactly from a close guess by stepping one
// float at a time (`reached` grows with the time). When the steps do not meet, a time not
// after it: the clock is then due a little too soon and Update finds nothing to do.
template <class Reached>
float FirstTime(float guess, Reached reached) {
    constexpr int kSteps = 8;
    float t = std::max(0.0f, guess);
    if (reached(t)) {
        for (int i = 0; i < kSteps; ++i) {
            const float before = FloatBelow(t);
            if (before == t || !reached(before)) return t;
            t = before;
        }
        return 0.0f;
    }
    for (int i = 0; i < kSteps; ++i) {
        const float after = FloatAbove(t);
        if (reached(after)) return after;
        t = after;
    }
    return t;
}

// The first time showing raw frame `frame` or a later one. floor(x) reaches a whole number
// exactly when x does, which spares the floor.
float FirstTimeOfFrame(long frame, float frameRate) {
    constexpr long kWholeFloats = 1L << 24;  // every whole number below is a float
    if (frame <= 0) return 0.0f;
    if (frame >= kWholeFloats) return 0.0f;
    const float whole = float(frame);
    return FirstTime((whole - kTimeEpsilon) / frameRate,
                     [&](float t) { return t * frameRate + kTimeEpsilon >= whole; });
}

}  // namespace

namespace {
std::vector<PictureHandle> HandlesOf(const AnimationClip& clip) {
    std::vector<PictureHandle> frames;
    frames.reserve(clip.frames.size());
    for (const std::string& id : clip.frames) frames.push_back(PictureHandle::Of(id));
    return frames;
}
}  // namespace

Animator::Animator()
    : _clock(Engine::Current().AttachClock(*this)),
      _engine(Engine::Current()),
      _motionTick(_clock.frames) {}

Animator::~Animator() {
    _engine.ReleaseClock(*this);
}

void Animator::CatchUpClock() const {
    if (_clock.parked) _engine.CatchUpClock(*this, _clock);
}

void Animator::ResumeClock() {
    if (_clock.parked) _engine.ResumeClock(*this);
}

void Animator::SetSpeed(float speed) {
    ResumeClock();
    _clock.speed = speed;
}

void Animator::AddState(std::string name, AnimationClip clip) {
    ResumeClock();
    if (const int i = FindState(name); i >= 0) {
        // The renderer keeps the motion of the clip being replaced.
        if (i == _current) UnlinkMotion();
        State& state = _states[std::size_t(i)];
        state.frames = HandlesOf(clip);
        state.hasMotion = clip.HasMotion();
        state.clip = std::move(clip);
        if (i == _current) {
            Load(i);
            Apply();
        }
        return;
    }
    std::vector<PictureHandle> frames = HandlesOf(clip);
    const bool hasMotion = clip.HasMotion();
    _states.push_back({std::move(name), std::move(clip), std::move(frames), hasMotion});
    if (_current >= 0) Load(_current);  // the states may have moved
    // The first state is the default one, also when states are added to a running animator.
    if (_current < 0 && IsActiveAndEnabled()) Enter(0, 0.0f);
}

std::vector<std::string> Animator::FramePictures() const {
    std::vector<std::string> pictures;
    for (const State& state : _states)
        pictures.insert(pictures.end(), state.clip.frames.begin(), state.clip.frames.end());
    return pictures;
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) >= 0;
}

void Animator::AddFlashTrigger(std::string name, float seconds) {
    assert(seconds > 0.0f);
    for (auto& f : _flashTriggers) {
        if (f.name == name) {
            f.seconds = seconds;
            return;
        }
    }
    _flashTriggers.push_back({std::move(name), seconds});
}

int Animator::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return int(i);
    return -1;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    assert((layer == 0 || layer == -1) && "the animator has one layer");
    (void)layer;
    const int i = FindState(state);
    if (i < 0) return false;
    ResumeClock();
    Enter(i, normalizedTime);
    return true;
}

void Animator::SetTrigger(std::string_view name) {
    ResumeClock();
    for (const auto& f : _flashTriggers) {
        if (f.name != name) continue;
        _flashSeconds = f.seconds;
        _flashLeft = f.seconds;
        if (Renderer* r = Target()) r->SetFlash(1.0f);
        _clock.DueEveryFrame();
        return;
    }
    const int i = FindState(name);
    if (i >= 0 && i != _current) Enter(i, 0.0f);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return _current >= 0 ? _states[std::size_t(_current)].name : none;
}

float Animator::NormalizedTime() const {
    if (_current < 0) return 0.0f;
    const float length = _states[std::size_t(_current)].clip.Length();
    CatchUpClock();
    return length > 0.0f ? _clock.time / length : 0.0f;
}

void Animator::Enter(int state, float normalizedTime) {
    const AnimationClip& clip = _states[std::size_t(state)].clip;
    if (_motionApplied && !clip.HasMotion()) {
        UnlinkMotion();
        if (Renderer* r = Target()) {
            r->SetMotionOffset({});
            r->SetMotionScale(1.0f);
            r->SetMotionAlpha(1.0f);
        }
        _motionApplied = false;
    }
    float t = normalizedTime;
    if (clip.loop)
        t -= std::floor(t);
    else
        t = std::clamp(t, 0.0f, 1.0f);
    _current = state;
    _clock.time = t * clip.Length();
    _finished = false;
    Load(state);
    _shown = PictureHandle();  // a state that starts sets its picture, whatever was shown
    Apply();
}

void Animator::Load(int state) {
    const State& s = _states[std::size_t(state)];
    _frames = s.frames.data();
    _frameCount = int(s.frames.size());
    _frameRate = s.clip.frameRate;
    _length = s.clip.Length();
    _loop = s.clip.loop;
    _hasMotion = s.hasMotion;
}

void Animator::OnEnable() {
    ResumeClock();
    assert(&GetEngine() == &_engine && "an animator is made on the current engine's objects");
    if (_current < 0 && !_states.empty())
        Enter(0, 0.0f);
    else if (_current >= 0) {
        _shown = PictureHandle();
        Apply();
    }
}

void Animator::OnDisable() {
    EndFlash();
    UnlinkMotion();
}

void Animator::SetTarget(Renderer* renderer) {
    ResumeClock();
    UnlinkMotion();
    _target = renderer;
    _still = false;
    _moving = false;
    _clock.DueEveryFrame();
}

void Animator::EndFlash() {
    if (_flashLeft <= 0.0f) return;
    _flashLeft = 0.0f;
    if (Renderer* r = Target()) r->SetFlash(0.0f);
}

void Animator::Update() {
    // The clock has added this frame's time; it calls here only when something may change.
    // Not _engine: a field off the lines a frame change reads.
    const float dt = Engine::Current().DeltaTime();
    if (_flashLeft > 0.0f) {
        _flashLeft -= dt;
        if (_flashLeft <= kTimeEpsilon)
            EndFlash();
        else if (Renderer* r = Target())
            r->SetFlash(_flashLeft / _flashSeconds);
    }
    bool applied = false;  // and rescheduled
    if (_current >= 0) {
        const long rawFrame = RawFrame(_clock.time, _frameRate);
        if (rawFrame != _rawFrame || !(_still || _moving)) {
            Apply(rawFrame);
            applied = true;
        }
    }
    const bool ends =
        _current >= 0 && !_loop && !_finished && _clock.time + kTimeEpsilon >= _length;
    _finished = _finished || ends;
    if (!applied || ends) Reschedule();
    if (!ends) return;
    // A copy: a handler may add states or destroy this object.
    const std::string name = _states[std::size_t(_current)].name;
    ClipFinished.Raise(name);
}

void Animator::Apply() {
    if (_current >= 0) Apply(RawFrame(_clock.time, _frameRate));
}

void Animator::Apply(long rawFrame) {
    _rawFrame = int(rawFrame);
    _still = false;
    _moving = false;
    Renderer* r = Target();
    if (!r) {
        Reschedule();
        return;
    }

    if (_frameCount > 0) {
        const long n = _frameCount;
        long i = rawFrame;
        i = _loop ? i % n : std::min(i, n - 1);
        _frame = int(i);
        const PictureHandle frame = _frames[std::size_t(i)];
        if (frame != _shown || r != _shownOn) {
            if (SpriteRenderer* sprite = SpriteOf(*r)) {
                if (sprite->Handle() != frame) sprite->SetPicture(frame);
                _shown = frame;
                _shownOn = r;
            }
        }
    } else {
        _frame = 0;
    }

    if (_hasMotion) {
        LinkMotion(*r);
        _moving = true;
    } else {
        _still = true;
    }
    Reschedule();
}

void Animator::Reschedule() {
    // A flash fades every frame; without a renderer to draw on, every frame looks for one.
    if (_flashLeft > 0.0f || _frameRate < 0.0f || (_current >= 0 && !(_still || _moving))) {
        _clock.DueEveryFrame();
        return;
    }
    float from = -FrameClock::kNever;
    float until = FrameClock::kNever;
    if (_current >= 0) {
        // Only a clip of two pictures or more shows a new one when the frame index moves.
        if (_frameCount > 1 && _frameRate > 0.0f) {
            // The frame index follows the time: it can only fall if the time does.
            from = _clock.time;
            if (_loop || _rawFrame < _frameCount - 1)
                until = FirstTimeOfFrame(long(_rawFrame) + 1, _frameRate);
        }
        if (!_loop && !_finished) {
            const float length = _length;
            until = std::min(until, FirstTime(length - kTimeEpsilon,
                                              [&](float t) { return t + kTimeEpsilon >= length; }));
        }
    }
    _clock.QuietWithin(from, until);
}

void Animator::LinkMotion(Renderer& r) {
    ++_motionTick;
    _motionApplied = true;
    if (r._motionSource == this) return;
    if (Animator* other = r._motionSource) {
        // Two animators on one renderer: the later one this frame wins, as it would writing.
        r.ResolveMotion();
        other->_moving = false;
        other->_motionOn = nullptr;
        other->ResumeClock();
        other->_clock.DueEveryFrame();  // to take it back, as it would writing every frame
    }
    UnlinkMotion();
    r._motionSource = this;
    r._motionTick = _motionTick - 1;
    _motionOn = &r;
}

void Animator::UnlinkMotion() {
    if (!_motionOn) return;
    if (_motionOn->_motionSource == this) {
        _motionOn->ResolveMotion();
        _motionOn->_motionSource = nullptr;
    }
    _motionOn = nullptr;
}

void Animator::WriteMotion(Renderer& r) const {
    const AnimationClip& clip = _states[std::size_t(_current)].clip;
    CatchUpClock();
    const float time = _clock.time;
    // Only a rise and a fade follow the progress through the clip.
    float progress = 1.0f;
    const float length = _length;
    if (length > 0.0f && (clip.rise != 0.0f || clip.fadeOut))
        progress = clip.loop ? std::fmod(time, length) / length : std::min(time / length, 1.0f);
    // A motion a clip does not have costs no sine (the crowd's pointers bob every frame).
    const float bob =
        clip.bobAmplitude != 0.0f ? clip.bobAmplitude * Wave(time, clip.bobPeriod) : 0.0f;
    const float pulse =
        clip.pulseAmount != 0.0f ? clip.pulseAmount * Wave(time, clip.pulsePeriod) : 0.0f;
    // The fields, not the setters: those read the motion first.
    r._motionOffset = {0.0f, clip.rise * progress + bob};
    r._motionAlpha = clip.fadeOut ? FadeAlpha(progress, clip.fadeStart) : 1.0f;
    r._motionScale = 1.0f + pulse;
}

SpriteRenderer* Animator::SpriteOf(Renderer& r) {
    if (&r != _kindOf) {
        _kindOf = &r;
        _sprite = r.Kind() == RenderKind::Sprite ? static_cast<SpriteRenderer*>(&r) : nullptr;
    }
    return _sprite;
}

Renderer* Animator::Target() {
    if (_target) return _target;
    if (!_ownRenderer) _ownRenderer = Object().GetComponent<Renderer>();
    return _ownRenderer;
}

}  // namespace brimble::engine
