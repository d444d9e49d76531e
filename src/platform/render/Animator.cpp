#include "platform/render/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace brimble::platform {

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
}  // namespace

namespace {
std::vector<PictureHandle> HandlesOf(const AnimationClip& clip) {
    std::vector<PictureHandle> frames;
    frames.reserve(clip.frames.size());
    for (const std::string& id : clip.frames) frames.push_back(PictureHandle::Of(id));
    return frames;
}
}  // namespace

void Animator::AddState(std::string name, AnimationClip clip) {
    if (const int i = FindState(name); i >= 0) {
        // The renderer keeps the motion of the clip being replaced.
        if (i == _current) UnlinkMotion();
        State& state = _states[std::size_t(i)];
        state.frames = HandlesOf(clip);
        state.hasMotion = clip.HasMotion();
        state.clip = std::move(clip);
        if (i == _current) Apply();
        return;
    }
    std::vector<PictureHandle> frames = HandlesOf(clip);
    const bool hasMotion = clip.HasMotion();
    _states.push_back({std::move(name), std::move(clip), std::move(frames), hasMotion});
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
    Enter(i, normalizedTime);
    return true;
}

void Animator::SetTrigger(std::string_view name) {
    for (const auto& f : _flashTriggers) {
        if (f.name != name) continue;
        _flashSeconds = f.seconds;
        _flashLeft = f.seconds;
        if (Renderer* r = Target()) r->SetFlash(1.0f);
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
    return length > 0.0f ? _time / length : 0.0f;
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
    _time = t * clip.Length();
    _finished = false;
    _shown = PictureHandle();  // a state that starts sets its picture, whatever was shown
    Apply();
}

void Animator::OnEnable() {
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
    UnlinkMotion();
    _target = renderer;
    _still = false;
    _moving = false;
}

void Animator::EndFlash() {
    if (_flashLeft <= 0.0f) return;
    _flashLeft = 0.0f;
    if (Renderer* r = Target()) r->SetFlash(0.0f);
}

void Animator::Update() {
    // Not GetEngine(): that reads the object, another cache line per animator.
    const float dt = Engine::Current().DeltaTime();
    if (_flashLeft > 0.0f) {
        _flashLeft -= dt;
        if (_flashLeft <= kTimeEpsilon)
            EndFlash();
        else if (Renderer* r = Target())
            r->SetFlash(_flashLeft / _flashSeconds);
    }
    if (_current < 0) return;
    _time = std::max(0.0f, _time + dt * _speed);
    // Most frames show the same picture: then a clip without motion touches neither the clip
    // nor the renderer (elsewhere in memory), and one with motion only moves the renderer.
    const bool sameFrame = long(std::floor(_time * _frameRate + kTimeEpsilon)) == _rawFrame;
    if (!sameFrame || !(_still || _moving))
        Apply();
    else if (_moving)
        ++_motionTick;  // the renderer works it out if it is drawn
    if (_loop || _finished || _time + kTimeEpsilon < _length) return;
    const State& state = _states[std::size_t(_current)];
    _finished = true;
    // A copy: a handler may add states or destroy this object.
    const std::string name = state.name;
    ClipFinished.Raise(name);
}

void Animator::Apply() {
    if (_current < 0) return;
    const State& state = _states[std::size_t(_current)];
    const AnimationClip& clip = state.clip;
    const float length = clip.Length();
    _length = length;
    _loop = clip.loop;
    _frameRate = clip.frameRate;
    const long rawFrame = long(std::floor(_time * clip.frameRate + kTimeEpsilon));
    _rawFrame = int(rawFrame);
    _still = false;
    _moving = false;
    Renderer* r = Target();
    if (!r) return;

    if (!state.frames.empty()) {
        const auto n = long(state.frames.size());
        long i = rawFrame;
        i = clip.loop ? i % n : std::min(i, n - 1);
        _frame = int(i);
        const PictureHandle frame = state.frames[std::size_t(i)];
        if ((frame != _shown || r != _shownOn) && r->Kind() == RenderKind::Sprite) {
            auto& sprite = static_cast<SpriteRenderer&>(*r);
            if (sprite.Handle() != frame) sprite.SetPicture(frame);
            _shown = frame;
            _shownOn = r;
        }
    } else {
        _frame = 0;
    }

    if (!state.hasMotion) {
        _still = true;
        return;
    }
    LinkMotion(*r);
    _moving = true;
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
    // Only a rise and a fade follow the progress through the clip.
    float progress = 1.0f;
    const float length = _length;
    if (length > 0.0f && (clip.rise != 0.0f || clip.fadeOut))
        progress = clip.loop ? std::fmod(_time, length) / length : std::min(_time / length, 1.0f);
    // A motion a clip does not have costs no sine (the crowd's pointers bob every frame).
    const float bob =
        clip.bobAmplitude != 0.0f ? clip.bobAmplitude * Wave(_time, clip.bobPeriod) : 0.0f;
    const float pulse =
        clip.pulseAmount != 0.0f ? clip.pulseAmount * Wave(_time, clip.pulsePeriod) : 0.0f;
    // The fields, not the setters: those read the motion first.
    r._motionOffset = {0.0f, clip.rise * progress + bob};
    r._motionAlpha = clip.fadeOut ? FadeAlpha(progress, clip.fadeStart) : 1.0f;
    r._motionScale = 1.0f + pulse;
}

Renderer* Animator::Target() {
    if (_target) return _target;
    if (!_ownRenderer) _ownRenderer = Object().GetComponent<Renderer>();
    return _ownRenderer;
}

}  // namespace brimble::platform
