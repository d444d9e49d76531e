/*
 * Steps small engines frame by frame and compares what an animator puts on a sprite or a text
 * (picture, offset, scale, colour) with values worked out separately. The first tests look at
 * chosen moments, with expectations derived from frame rate, speed and clip length. The schedule
 * tests place readers before and after the animator in the update order and follow it for hundreds
 * of frames, with a second sum of the time beside it. The fixtures keep a service context alive
 * for the whole test, because pictures are named through it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/context/ServiceContext.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

using namespace brimble::engine;

namespace {

// The step is fixed, so a number of frames translates directly into clip time: 6 frames are 0.1 s
// and 30 are 0.5 s.
constexpr double kFrame = 1.0 / 60.0;

// Builds picture names by adding an index to the prefix. Cycle("man1_walk", 4, 10) gives
// man1_walk_0 to man1_walk_3 at 0.1 s each, a clip of 0.4 s.
AnimationClip Cycle(const std::string& prefix, int frames, float rate, bool loop = true) {
    AnimationClip clip;
    for (int i = 0; i < frames; ++i) clip.frames.push_back(prefix + "_" + std::to_string(i));
    clip.frameRate = rate;
    clip.loop = loop;
    return clip;
}

// Pictures are interned in the context's table.
class WithContext : public ::testing::Test {
  protected:
    ServiceContext context{ServiceContext::Services{}};
};
class AnimatorMotionTest : public WithContext {};
class AnimatorScheduleTest : public WithContext {};

class AnimatorTest : public ::testing::Test {
  protected:
    // The order of the states matters: the first one added, Walk, is what plays once the engine
    // steps. Run and Angry can be triggered by their state names, while Flash is registered
    // separately because it changes no state.
    AnimatorTest() {
        SceneObject& o = engine.CreateObject("human");
        sprite = &o.AddComponent<SpriteRenderer>();
        animator = &o.AddComponent<Animator>();
        animator->AddState("Walk", Cycle("man1_walk", 4, 10.0f));
        animator->AddState("Run", Cycle("man1_run", 4, 10.0f));
        animator->AddState("Angry", Cycle("man1_angry", 2, 10.0f, /*loop=*/false));
        animator->AddFlashTrigger("Flash");
    }
    void Seconds(double s) {
        // Adding one half rounds to the nearest whole frame. Without it a quotient such as 5.9999
        // would be cut to 5, and the test would run a frame short.
        for (int i = 0; i < int(s / kFrame + 0.5); ++i) engine.Step(kFrame);
    }

    // Declared before the engine, so it is built first and destroyed last, and the objects in the
    // engine have a context for their whole life.
    ServiceContext context{ServiceContext::Services{}};
    Engine engine;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FramesAdvanceWithTimeAndSpeed) {
    // The first state plays from the start once enabled.
    engine.Step(kFrame);
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_EQ(sprite->Picture(), "man1_walk_0");
    // Together with the step above this makes 15 frames, or 0.25 s. At 10 pictures a second that
    // is 2.5, so picture 2 shows.
    Seconds(0.25 - kFrame);
    EXPECT_EQ(sprite->Picture(), "man1_walk_2");
    // The time is now 0.45 s, which gives index 4, and a clip of four pictures wraps that to 0.
    Seconds(0.2);
    EXPECT_EQ(sprite->Picture(), "man1_walk_0") << "looping clips wrap";
    animator->SetSpeed(2.0f);
    // At double speed 0.15 s counts as 0.3 s. The time reaches 0.75 s, index 7, which wraps to 3.
    Seconds(0.15);
    EXPECT_EQ(sprite->Picture(), "man1_walk_3");
    animator->SetSpeed(0.0f);
    // At speed 0 the clip time stands still, so a whole second leaves the picture as it was.
    Seconds(1.0);
    EXPECT_EQ(sprite->Picture(), "man1_walk_3");
}

// The last argument is a share of the clip and not seconds. The picture is checked without
// stepping the engine, so Play has to apply it at once.
TEST_F(AnimatorTest, PlayStartsAStateAtANormalisedTime) {
    EXPECT_TRUE(animator->Play("Run", 0, 0.5f));
    EXPECT_EQ(sprite->Picture(), "man1_run_2");
    // Past 1 a looping clip uses the fraction: 1.75 becomes 0.75 of four pictures, which is
    // picture 3.
    EXPECT_TRUE(animator->Play("Run", 0, 1.75f));
    EXPECT_EQ(sprite->Picture(), "man1_run_3");
    // An unknown state is refused with false, and the state already playing stays current.
    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_EQ(animator->CurrentState(), "Run");
}

TEST_F(AnimatorTest, TriggersSwitchStatesAndTheEndEventFiresOnce) {
    std::vector<std::string> finished;
    animator->ClipFinished.Add([&](const std::string& state) { finished.push_back(state); });
    engine.Step(kFrame);
    animator->SetTrigger("Run");
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(sprite->Picture(), "man1_run_0");
    // A tenth of a second brings Run to its second picture. If the next trigger restarted the
    // state, the picture would go back to man1_run_0.
    Seconds(0.1);
    animator->SetTrigger("Run");  // the state already playing goes on
    EXPECT_EQ(sprite->Picture(), "man1_run_1");
    // A name that matches no state or trigger changes nothing and raises no error.
    animator->SetTrigger("NoSuchTrigger");
    EXPECT_EQ(animator->CurrentState(), "Run");

    animator->SetTrigger("Angry");
    // Angry has two pictures at 10 a second and lasts 0.2 s, so a full second runs well past its
    // end. Run loops and does not report an end, which is why the list holds Angry alone.
    Seconds(1.0);
    EXPECT_EQ(finished, (std::vector<std::string>{"Angry"}));
    EXPECT_EQ(sprite->Picture(), "man1_angry_1") << "a finished clip holds its last frame";
    EXPECT_TRUE(animator->IsFinished());
    Seconds(1.0);
    // Another second on the finished clip must add no second event.
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimatorTest, FlashBrieflyTurnsWhiteHotThenRestores) {
    const Color tint{0.2f, 0.4f, 0.6f, 1.0f};
    sprite->SetTint(tint);
    engine.Step(kFrame);
    animator->SetTrigger("Run");
    animator->SetTrigger("Flash");
    EXPECT_EQ(animator->CurrentState(), "Run") << "the flash leaves the state as it is";
    // The flash is at full strength as soon as the trigger is set, before any frame has run.
    EXPECT_FLOAT_EQ(sprite->Flash(), 1.0f);
    Seconds(0.1);
    EXPECT_GT(sprite->Flash(), 0.0f);
    // By 0.2 s it must be exactly 0 and not merely small, so that the drawn colour equals the
    // sprite's own tint again.
    Seconds(0.1);
    EXPECT_EQ(sprite->Flash(), 0.0f);
    EXPECT_EQ(sprite->Tint(), tint);
    EXPECT_EQ(sprite->DrawnTint(), tint);
}

TEST_F(AnimatorMotionTest, FloatingTextRisesFadesAndEndsItsEffect) {
    Engine engine;
    SceneObject& fx = engine.CreateObject("textFx");
    auto& text = fx.AddComponent<WorldText>("Combo!");
    auto& animator = fx.AddComponent<Animator>();
    AnimationClip clip;
    clip.loop = false;
    // The clip has no pictures, so its length comes from this duration and not from a frame count.
    clip.duration = 1.0f;
    clip.rise = 1.5f;
    clip.fadeOut = true;
    animator.AddState("Float", clip);
    // The object is destroyed from inside its own animator's event, while the engine is in the
    // middle of a step. The engine has to cope with that.
    animator.ClipFinished.Add([&](const std::string&) { engine.Destroy(fx); });

    // Half of the one second has passed, so the text has risen half of 1.5 units and its alpha is
    // half gone.
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_NEAR(text.MotionOffset().y, 0.75f, 0.03f);
    EXPECT_NEAR(text.DrawnTint().a, 0.5f, 0.03f);
    // With these there are 61 steps, one more than the 60 the clip lasts, so a small rounding
    // error in the summed time cannot delay the end past the check.
    for (int i = 0; i < 31; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.FindObject("textFx"), nullptr);
}

TEST_F(AnimatorMotionTest, AFadeCanWaitWhileTheTextRises) {
    Engine engine;
    SceneObject& fx = engine.CreateObject("textFx");
    auto& text = fx.AddComponent<WorldText>("Combo!");
    AnimationClip clip;
    clip.loop = false;
    clip.duration = 1.2f;
    clip.rise = 1.2f;
    clip.fadeOut = true;
    // The fade begins at this share of the clip: two thirds of 1.2 s is 0.8 s, or frame 48. The
    // remaining 0.4 s take alpha from 1 to 0, so frame 60, at 1.0 s, is halfway.
    clip.fadeStart = 2.0f / 3.0f;
    fx.AddComponent<Animator>().AddState("Float", clip);

    struct Case {
        int frames;  // since the start
        float alpha;
    };
    int stepped = 0;
    for (const Case& c : {Case{30, 1.0f}, Case{48, 1.0f}, Case{60, 0.5f}, Case{72, 0.0f}}) {
        // The count carries over between cases, so frames are measured from the start of the clip
        // and the cases must be in rising order.
        for (; stepped < c.frames; ++stepped) engine.Step(kFrame);
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(text.DrawnTint().a, c.alpha, 0.03f);
        // The rise goes on evenly through the hold and the fade.
        EXPECT_NEAR(text.MotionOffset().y, float(c.frames * kFrame), 0.03f);
    }
}

TEST_F(AnimatorMotionTest, ABobAndAPulseMoveEveryFrameWhileThePictureHolds) {
    Engine engine;
    SceneObject& pointer = engine.CreateObject("pointer");
    auto& sprite = pointer.AddComponent<SpriteRenderer>();
    // Two pictures at 2 a second hold for 0.5 s each. In 45 frames the picture changes once, at
    // frame 30, while offset and scale differ from frame to frame.
    AnimationClip clip = Cycle("pointer", 2, 2.0f);
    clip.bobAmplitude = 0.12f;
    clip.bobPeriod = 1.0f;
    clip.pulseAmount = 0.1f;
    clip.pulsePeriod = 0.5f;
    pointer.AddComponent<Animator>().AddState("Point", clip);

    const float twoPi = 2.0f * 3.14159265f;
    for (int frame = 1; frame <= 45; ++frame) {
        engine.Step(kFrame);
        SCOPED_TRACE(frame);
        const float t = float(frame * kFrame);
        EXPECT_EQ(sprite.Picture(), t < 0.5f ? "pointer_0" : "pointer_1");
        EXPECT_NEAR(sprite.MotionOffset().y, 0.12f * std::sin(twoPi * t), 1e-4f);
        // The pulse has half the period of the bob, so it swings twice as fast. At frame 15 the
        // bob is at its peak of 0.12 while the scale is back at 1.
        EXPECT_NEAR(sprite.MotionScale(), 1.0f + 0.1f * std::sin(twoPi * t / 0.5f), 1e-4f);
        // A clip without a fade must leave alpha alone even though it moves the sprite.
        EXPECT_FLOAT_EQ(sprite.DrawnTint().a, sprite.Tint().a);
    }
}

TEST_F(AnimatorMotionTest, MotionReadLateIsTheLastFramesAndStaysWhenTheAnimatorStops) {
    Engine engine;
    auto& first = engine.CreateObject("sign").AddComponent<SpriteRenderer>();
    auto& second = engine.CreateObject("sign2").AddComponent<SpriteRenderer>();
    SceneObject& pointer = engine.CreateObject("pointer");
    auto& animator = pointer.AddComponent<Animator>();
    // The animator drives a sprite on another object, so its own life and that of the sprite can
    // be separated below.
    animator.SetTarget(&first);
    AnimationClip clip = Cycle("pointer", 1, 1.0f);
    clip.bobAmplitude = 0.12f;
    clip.bobPeriod = 1.0f;
    animator.AddState("Point", clip);
    // The argument counts the frames the animator has lived through while enabled, not the frames
    // the engine has stepped.
    const auto bobAt = [](int frames) {
        return 0.12f * std::sin(2.0f * 3.14159265f * float(frames * kFrame));
    };

    for (int i = 0; i < 20; ++i) engine.Step(kFrame);  // nobody reads in between
    EXPECT_NEAR(first.MotionOffset().y, bobAt(20), 1e-4f);
    // Set from outside, the motion holds until the next frame.
    first.SetMotionOffset({0.0f, 5.0f});
    // The drawn position is the object's position plus the offset, and the object itself is not
    // moved.
    EXPECT_FLOAT_EQ(first.DrawnPosition().y, first.GetTransform().Position().y + 5.0f);
    first.ClearMotion();
    EXPECT_FLOAT_EQ(first.MotionOffset().y, 0.0f);
    // The offset is computed anew from the clip time, so neither the value set from outside nor
    // the clearing leaves a trace at frame 21.
    engine.Step(kFrame);
    EXPECT_NEAR(first.MotionOffset().y, bobAt(21), 1e-4f);

    // Switched off, the animator leaves its last motion; switched on, it goes on from there.
    for (int i = 0; i < 4; ++i) engine.Step(kFrame);
    animator.SetEnabled(false);
    // These ten frames do not count. The sprite stays at frame 25, and the first frame after
    // switching on is 26, not 36.
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_NEAR(first.MotionOffset().y, bobAt(25), 1e-4f);
    animator.SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_NEAR(first.MotionOffset().y, bobAt(26), 1e-4f);

    // A new target: the old one keeps what it had.
    animator.SetTarget(&second);
    // The clip time belongs to the animator and not to the target, so the second sprite starts at
    // frame 27 while the first stays at 26.
    engine.Step(kFrame);
    EXPECT_NEAR(first.MotionOffset().y, bobAt(26), 1e-4f);
    EXPECT_NEAR(second.MotionOffset().y, bobAt(27), 1e-4f);

    engine.Step(kFrame);
    engine.Destroy(pointer);
    // Destroy takes effect after the next frame's updates: the animator still runs in this step,
    // its 29th, and no longer in the one after. The sprite then keeps the motion of frame 29.
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_NEAR(second.MotionOffset().y, bobAt(29), 1e-4f);
}

// Reads the animator in its own turn of the frame, before or after the animator's, and checks
// it against the animator's rule worked out frame by frame: the time adds up as
// `time = max(0, time + dt * speed)`, the frame is floor(time * rate), wrapped or held.
class Probe : public Component {
  public:
    Probe(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    Animator* animator = nullptr;
    SpriteRenderer* sprite = nullptr;
    AnimationClip clip;
    std::vector<float> speeds;  // set by the first probe, one a frame, cycling
    float time = 0.0f;          // the rule's time as this probe expects to read it
    bool finished = false;

    // The rule's next frame: the probe after the animator reads it in the same frame.
    void Advance(float dt, float speed) {
        // Negative speeds run the time backwards, but it stops at 0 and does not wrap to the end
        // of the clip.
        time = std::max(0.0f, time + dt * speed);
        // The small allowance accepts a float sum that lands just short of the clip's length. Once
        // set, the end stays set, as nothing here clears it.
        if (!clip.loop && time + 1e-4f >= clip.Length()) finished = true;
    }

  protected:
    void Update() override {
        _log.push_back(_name);
        const auto n = long(clip.frames.size());
        // The allowance keeps a sum such as 2.99999 from being read as picture 2 when it stands
        // for 3.
        const long raw = long(std::floor(time * clip.frameRate + 1e-4f));
        // Index 6 becomes 2 in a looping clip of four, and 4 in a one-shot clip of five. The time
        // is not negative, so the remainder is not either.
        const long frame = clip.loop ? raw % n : std::min(raw, n - 1);
        EXPECT_EQ(animator->CurrentFrame(), frame) << _name << " at " << time;
        EXPECT_EQ(sprite->Picture(), clip.frames[std::size_t(frame)]) << _name << " at " << time;
        EXPECT_EQ(animator->IsFinished(), finished) << _name << " at " << time;
        // The time is not wrapped for looping clips, so this value passes 1: a clip of 0.5 s reads
        // 2 after one second.
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), time / clip.Length()) << _name;
    }

  private:
    std::string _name;
    std::vector<std::string>& _log;
};

}  // namespace

// However few frames the animator is called on, what it shows, when it ends and what it reads
// are those of a time summed every frame, in its own turn of the frame.
TEST_F(AnimatorScheduleTest, PicturesAndEndsFollowTheTimeSummedEveryFrame) {
    struct Case {
        const char* name;
        int frames;
        float rate;
        bool loop;
        std::vector<float> speeds;
    };
    const Case cases[] = {
        {"walk", 4, 8.0f, true, {1.0f}},
        {"run, changing speed", 4, 12.0f, true, {1.0f, 2.5f, 0.0f, 0.7f, 1.0f}},
        {"backwards", 3, 10.0f, true, {1.0f, 1.0f, -1.0f, 1.0f, -0.5f}},
        {"once", 5, 10.0f, false, {1.0f}},
        {"once, slow", 2, 4.0f, false, {0.3f, 1.0f}},
        {"one picture", 1, 12.0f, true, {1.0f}},
    };
    // The headless game's frame time, and frame times as a window meets them.
    const std::vector<double> frameTimes[] = {
        {1.0 / 60.0}, {1.0 / 60.0, 1.0 / 30.0, 0.0137, 1.0 / 144.0, 0.05, 1.0 / 60.0}};
    // Pairs every clip with both lists of frame times, which makes twelve runs. The pairs hold
    // copies, and the loop keeps the returned list alive until it ends.
    for (const auto& [c, dts] : [&] {
             std::vector<std::pair<Case, std::vector<double>>> runs;
             for (const Case& c : cases)
                 for (const auto& dts : frameTimes) runs.emplace_back(c, dts);
             return runs;
         }()) {
        SCOPED_TRACE(std::string(c.name) + (dts.size() > 1 ? ", uneven frames" : ""));
        Engine engine;
        std::vector<std::string> log;
        // The objects are created in the order before, human, after, and the expected log relies
        // on updates following that order.
        auto& before = engine.CreateObject("before").AddComponent<Probe>("before", log);
        SceneObject& o = engine.CreateObject("human");
        auto& sprite = o.AddComponent<SpriteRenderer>();
        auto& animator = o.AddComponent<Animator>();
        auto& after = engine.CreateObject("after").AddComponent<Probe>("after", log);
        const AnimationClip clip = Cycle(c.name, c.frames, c.rate, c.loop);
        animator.AddState("State", clip);
        // The event goes into the same log as the probes, so its place there shows that it fires
        // in the animator's own turn.
        animator.ClipFinished.Add([&](const std::string&) { log.push_back("finished"); });
        for (Probe* p : {&before, &after}) {
            p->animator = &animator;
            p->sprite = &sprite;
            p->clip = clip;
        }
        for (int frame = 0; frame < 240; ++frame) {
            // The frame time is narrowed to float once and that value goes to both the probes and
            // the engine, so they add the same numbers.
            const auto dt = float(dts[std::size_t(frame) % dts.size()]);
            // The speed changes every seven frames, which puts changes in the middle of a picture
            // as well as at its edges.
            const float speed = c.speeds[std::size_t(frame / 7) % c.speeds.size()];
            animator.SetSpeed(speed);  // before the frame: "before" reads last frame's
            const bool wasFinished = after.finished;
            // The later probe reads after the animator has moved on, so its expected time is
            // advanced before the step. The earlier one still reads the previous frame's time and
            // is advanced after it.
            after.Advance(dt, speed);
            log.clear();
            engine.Step(double(dt));
            before.Advance(dt, speed);
            // True on the single frame where the clip ends. The old flag has to be saved before
            // Advance, which may change it.
            const bool ends = !wasFinished && after.finished;
            EXPECT_EQ(log, ends ? (std::vector<std::string>{"before", "finished", "after"})
                                : (std::vector<std::string>{"before", "after"}))
                << "frame " << frame;
            // Every later frame would probably fail for the same reason, so the first wrong one
            // ends the test.
            if (HasFailure()) return;
        }
    }
}

namespace {
// Reads the animator's time in its own turn of the frame, on the frames asked.
class TimeReader : public Component {
  public:
    Animator* animator = nullptr;
    int every = 1;
    std::vector<float> read;  // one a frame: the time read, or -1 when not read

  protected:
    void Update() override {
        // The test picks its reading frames by its own counter, which starts at 1, so both lists
        // match only if the engine's frame count is also 1 during the first step.
        const bool reads = int(Engine::Current().FrameCount()) % every == 0;
        // The marker -1 cannot be mistaken for a reading, because the time does not go below 0.
        read.push_back(reads ? animator->NormalizedTime() : -1.0f);
    }
};
}  // namespace

// A clip of one picture is never due: the animator leaves the walk, and what it reads when it
// is asked, however seldom, is bit for bit the time summed every frame in its own turn.
TEST_F(AnimatorScheduleTest, AClockLeftOutOfTheWalkReadsTheTimeSummedEveryFrame) {
    const std::vector<float> speedCases[] = {{1.0f}, {1.0f, 2.5f, 0.0f, -1.0f, 0.7f}};
    const std::vector<double> frameTimes[] = {
        {1.0 / 60.0}, {1.0 / 60.0, 1.0 / 30.0, 0.0137, 1.0 / 144.0, 0.05, 1.0 / 60.0}};
    for (const auto& speeds : speedCases)
        for (const auto& dts : frameTimes)
            for (const int every : {1, 5, 100}) {
                SCOPED_TRACE(std::to_string(speeds.size()) + " speeds, " +
                             std::to_string(dts.size()) + " frame times, read every " +
                             std::to_string(every));
                Engine engine;
                auto& before = engine.CreateObject("before").AddComponent<TimeReader>();
                SceneObject& o = engine.CreateObject("pointer");
                o.AddComponent<SpriteRenderer>();
                auto& animator = o.AddComponent<Animator>();
                auto& after = engine.CreateObject("after").AddComponent<TimeReader>();
                // One picture at 12 a second makes a clip of 1/12 s, so the time runs far past its
                // length, and there is still no next picture to wait for.
                AnimationClip clip = Cycle("pointer", 1, 12.0f);
                clip.bobAmplitude = 0.1f;
                clip.bobPeriod = 0.5f;
                animator.AddState("Pointer", clip);
                before.animator = after.animator = &animator;
                before.every = after.every = every;
                const float length = clip.Length();
                // Kept as a float and added in the same order as the rule, because a sum in double
                // would round differently and the comparison is exact.
                float time = 0.0f;
                std::vector<float> expectBefore, expectAfter;
                for (int frame = 1; frame <= 300; ++frame) {
                    // The first change comes at frame 37, between the readings at 35 and 40 when
                    // every fifth frame is read, so a late reading has to account for both speeds.
                    const float speed = speeds[std::size_t(frame / 37) % speeds.size()];
                    // The speed is set only when it differs, so the animator gets no call on the
                    // other frames that might bring it up to date.
                    if (speed != animator.Speed()) animator.SetSpeed(speed);
                    const auto dt = float(dts[std::size_t(frame) % dts.size()]);
                    const bool reads = frame % every == 0;
                    // Recorded before the addition, as the first reader comes ahead of the
                    // animator and sees the previous frame's sum. The second reader's value is
                    // recorded after it.
                    expectBefore.push_back(reads ? time / length : -1.0f);
                    time = std::max(0.0f, time + dt * speed);
                    expectAfter.push_back(reads ? time / length : -1.0f);
                    engine.Step(double(dt));
                    if (frame == 3) {
                        // Two readers and the animator were added, so a walk of 2 leaves just the
                        // readers.
                        EXPECT_EQ(engine.UpdateWalkSize(), 2u) << "left the walk";
                    }
                }
                // The vectors are compared for exact equality, with no tolerance, so a single
                // rounding difference in 300 frames fails.
                EXPECT_EQ(before.read, expectBefore);
                EXPECT_EQ(after.read, expectAfter);
                // A reading from outside any update must also include the last frame.
                EXPECT_EQ(animator.NormalizedTime(), time / length);
            }
}
