/*
 * Drives an Engine by hand with Step and checks when components, tasks and objects get their turn.
 * Probe components append each hook call to the shared gCalls list, so a test compares the whole
 * order at once, often clearing the list between stages. Time moves only through the seconds
 * passed to Step: 0.02 makes one fixed step, while a single 1/60 is too short for one. Plain
 * Destroy takes effect at the end of a frame, DestroyImmediate at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace brimble::engine;

namespace {

// Shared by every Probe in a test; SetUp empties it, so no calls carry over from the test before.
std::vector<std::string> gCalls;

class Probe : public Component {
  public:
    explicit Probe(std::string name) : _name(std::move(name)) {}

  protected:
    void Awake() override { gCalls.push_back(_name + ".Awake"); }
    void OnEnable() override { gCalls.push_back(_name + ".OnEnable"); }
    void Start() override { gCalls.push_back(_name + ".Start"); }
    void Update() override { gCalls.push_back(_name + ".Update"); }
    void FixedUpdate() override { gCalls.push_back(_name + ".FixedUpdate"); }
    void OnApplicationPause(bool p) override {
        gCalls.push_back(_name + (p ? ".Pause" : ".Resume"));
    }
    void OnDisable() override { gCalls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(_name + ".OnDestroy"); }

  private:
    std::string _name;
};

class EngineLifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { gCalls.clear(); }
    Engine engine;
};

TEST_F(EngineLifecycleTest, ComponentLifecycleRunsInOrder) {
    SceneObject& o = engine.CreateObject("o");
    o.AddComponent<Probe>("a");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    gCalls.clear();
    // The first Step also runs Start, ahead of the fixed step and the Update.
    engine.Step(0.02);  // exactly one fixed step
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update"}));
    gCalls.clear();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    o.SetActive(false);
    o.SetActive(true);
    engine.Destroy(o);
    EXPECT_TRUE(engine.FindObject("o") != nullptr) << "destroy waits for the end of the frame";
    // The object is still live during this frame, so it gets a last Update before OnDisable and
    // OnDestroy. FixedUpdate is absent because 1/60 s is less than the 0.02 s of a fixed step.
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Pause", "a.Resume", "a.OnDisable", "a.OnEnable",
                                                "a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(engine.FindObject("o"), nullptr);
}

// The frame's input goes first, before even a Start, at the time of the frame before.
TEST_F(EngineLifecycleTest, TheInputSourceIsTheFirstPhaseOfTheFrame) {
    struct Input : InputSource {
        Engine* engine = nullptr;
        // Reads the frame count at the moment of the call: 0 in the first Step shows that input
        // comes before the count goes up.
        void DispatchInput() override {
            gCalls.push_back("input at frame " + std::to_string(engine->FrameCount()));
        }
    } input;
    input.engine = &engine;
    engine.SetInputSource(&input);
    engine.CreateObject("o").AddComponent<Probe>("a");
    gCalls.clear();
    engine.Step(0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"input at frame 0", "a.Start", "a.FixedUpdate",
                                                "a.Update"}));
    // The source is a local that ends before the fixture's engine does, so it is taken out again.
    // The next Step then shows a frame without the input phase, and without a second Start.
    engine.SetInputSource(nullptr);
    gCalls.clear();
    engine.Step(0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.FixedUpdate", "a.Update"}));
}

// A kept ref is null from the destroy on, though the memory lives to the end of the frame, and
// the component that takes its slot next is not mistaken for it.
TEST_F(EngineLifecycleTest, AComponentRefKnowsWhenItsComponentIsGone) {
    Probe& first = engine.CreateObject("first").AddComponent<Probe>("a");
    const ComponentRef<Probe> ref(first);
    const ComponentId firstId = first.Id();  // read now: its memory goes with the frame
    EXPECT_EQ(ref.Get(), &first);
    EXPECT_EQ(ComponentRef<Probe>().Get(), nullptr);

    engine.Destroy(first.Object());
    EXPECT_EQ(ref.Get(), &first) << "until the end of the frame";
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(ref.Get(), nullptr);

    Probe& second = engine.CreateObject("second").AddComponent<Probe>("b");
    // The index alone cannot tell the two components apart, so the old ref has to compare more
    // than the slot to stay null.
    EXPECT_EQ(second.Id().component.index, firstId.component.index) << "its slot taken again";
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref.Is(second));
    const ComponentRef<Probe> now(second);
    engine.DestroyImmediate(second.Object());
    EXPECT_EQ(now.Get(), nullptr) << "gone at once, its memory still there";

    // An engine of its own, in an optional, can be destroyed while the ref lives on. Get must then
    // return null without reaching into the dead engine.
    std::optional<Engine> other(std::in_place);
    const ComponentRef<Probe> far(other->CreateObject("far").AddComponent<Probe>("c"));
    EXPECT_NE(far.Get(), nullptr);
    other.reset();
    EXPECT_EQ(far.Get(), nullptr) << "outlived its engine";
}

TEST_F(EngineLifecycleTest, FindObjectsListsTheLiveOnesWithTheNameInCreationOrder) {
    SceneObject& first = engine.CreateObject("twin");
    engine.CreateObject("other");
    // A child with the same name is listed too, so the search is not limited to root objects.
    SceneObject& second = engine.CreateObject("twin", &first.GetTransform());
    SceneObject& third = engine.CreateObject("twin");
    second.SetActive(false);  // switched off, still live
    engine.DestroyImmediate(third);
    std::vector<SceneObject*> found;
    engine.FindObjects("twin", found);
    EXPECT_EQ(found, (std::vector<SceneObject*>{&first, &second}));
    found.clear();
    engine.FindObjects("nobody", found);
    EXPECT_TRUE(found.empty());
}

TEST_F(EngineLifecycleTest, TemplateWakesAfterItIsBuiltInCreationOrder) {
    // Components added while the template function runs do not wake yet: "built" is logged before
    // the first Awake. Hooks can therefore count on the whole tree being there.
    ObjectTemplate tmpl = [](Engine& e) -> SceneObject& {
        SceneObject& root = e.CreateObject("root");
        root.AddComponent<Probe>("root");
        SceneObject& child = e.CreateObject("child", &root.GetTransform());
        child.AddComponent<Probe>("child");
        gCalls.push_back("built");
        return root;
    };
    SceneObject& parent = engine.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject& inst = engine.Instantiate(tmpl, &parent.GetTransform(), {3, 4, 0});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable",
                                                "child.Awake", "child.OnEnable"}));
    // The position given to Instantiate is in world space. With the parent at x = 10, a world x of
    // 3 becomes a local x of 3 - 10 = -7.
    EXPECT_EQ(inst.GetTransform().Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(inst.GetTransform().LocalPosition(), (Vec3{-7, 4, 0}));
}

TEST_F(EngineLifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    SceneObject& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = engine.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(gCalls.empty());
    // The child's own flag stays on; it is inactive only through its parent. That is why switching
    // the parent on is enough to wake it.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(parent.GetComponentInChildren<Probe>(), nullptr);
    // The argument true includes inactive objects in the search, which the plain call leaves out.
    EXPECT_NE(parent.GetComponentInChildren<Probe>(true), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(EngineLifecycleTest, FixedStepsFollowGameTime) {
    SceneObject& o = engine.CreateObject("o");
    o.AddComponent<Probe>("p");
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60.0);
    // 60 frames of 1/60 s make one second of game time, and 1 / 0.02 gives 50 fixed steps, so some
    // frames have none.
    EXPECT_EQ(engine.FixedStepCount(), 50u);
    EXPECT_NEAR(engine.GameTime(), 1.0, 1e-9);
}

// A coroutine that logs each stage it reaches, with one wait counted in frames and one in seconds,
// so the log shows how far it got and in which frame.
struct Sequencer : Component {
    std::vector<std::string> log;
    Task Run() {
        log.push_back("first");
        co_await WaitNextFrame();
        log.push_back("next frame " + std::to_string(GetEngine().FrameCount()));
        co_await WaitSeconds(2);
        log.push_back("after 2s at frame " + std::to_string(GetEngine().FrameCount()));
    }
};

TEST_F(EngineLifecycleTest, DelayedTasksRunOnTheMainLoop) {
    SceneObject& o = engine.CreateObject("o");
    auto& s = o.AddComponent<Sequencer>();
    s.StartTask(s.Run());
    EXPECT_EQ(s.log, (std::vector<std::string>{"first"})) << "the body runs at once";
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(s.log.back(), "next frame 1");
    // The two seconds count from frame 1, where the first wait ended. These 119 frames reach frame
    // 120, only 119/60 s later, so the task still waits; the next one completes 120/60 = 2 s.
    for (int i = 0; i < 119; ++i) engine.Step(1.0 / 60.0);
    EXPECT_EQ(s.log.size(), 2u);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(s.log.back(), "after 2s at frame 121");
}

TEST_F(EngineLifecycleTest, TasksAreDroppedWhenTheirObjectGoesOff) {
    SceneObject& o = engine.CreateObject("o");
    auto& s = o.AddComponent<Sequencer>();
    int fired = 0;
    s.Invoke(0.5, [&] { ++fired; });
    s.StartTask(s.Run());
    o.SetActive(false);
    // 200 frames are over 3.3 s, well past both the 0.5 s call and the task's waits. The log keeps
    // just the entry written before the object went off, and nothing stays pending.
    for (int i = 0; i < 200; ++i) engine.Step(1.0 / 60.0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(s.log.size(), 1u);
    EXPECT_EQ(engine.Tasks().PendingCount(), 0u);
}

TEST_F(EngineLifecycleTest, DelayedDestroyAndChildrenGoTogether) {
    SceneObject& o = engine.CreateObject("o");
    SceneObject& child = engine.CreateObject("child", &o.GetTransform());
    child.AddComponent<Probe>("c");
    engine.Destroy(o, 1.0);
    // 59 frames come to about 0.983 s, short of the one second delay; the 60th reaches it, and the
    // child goes in the same frame as its parent.
    for (int i = 0; i < 59; ++i) engine.Step(1.0 / 60.0);
    EXPECT_NE(engine.FindObject("child"), nullptr);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(engine.FindObject("child"), nullptr);
    EXPECT_EQ(gCalls.back(), "c.OnDestroy");
}

}  // namespace
